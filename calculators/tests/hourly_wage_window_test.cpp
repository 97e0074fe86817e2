// The hourly-wage calculator over a fresh case: transfer, refusal, run memory, files, hours check.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "calculators/calculators_commands.h"
#include "calculators/hourly_wage/hourly_wage_window.h"
#include "profiles/hourly_wage_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using app::ContextFixture;

// Runs the command and, once the window is up, acts on it.
void withWindow(ContextFixture& f, const std::function<void(QWidget&)>& act) {
    // Queued with zero delay and looked up as the active modal widget, so the action runs inside
    // the modal loop that the command's run starts below.
    QTimer::singleShot(0, [act] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window != nullptr);
        act(*window);
        // A window the action left open is cancelled, so the modal loop ends and run returns.
        if (window->isVisible()) {
            window->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        }
    });
    f.commands().run(QStringLiteral("actStundenlohnrechner"));
}

// Replaces a box's text with real key presses after focusing it, so the window reacts as it does
// to typing, including checks that fire when focus later leaves the box.
void type(QWidget& w, const char* name, const QString& text) {
    auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY2(box != nullptr, name);
    // The box only gets focus once its window is active.
    QApplication::setActiveWindow(&w);
    box->setFocus();
    // Selecting all first makes the keys replace the old text instead of appending to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

QString shown(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

class HourlyWageWindowTest : public QObject {
    Q_OBJECT
private slots:
    void transferPutsTheShownGrossIntoTheCaseWithOneOperation() {
        struct Row {
            const char* name;
            QString hours;
            QString wage;
            QString shownGross;
            qint64 grossCents;
            bool refused;
        };
        const Row rows[] = {
            {"7,5 × 12,35", QStringLiteral("7.5"), QStringLiteral("12,35"),
             QStringLiteral("92,63  €"), 9263, false},
            {"30000,99 on the bars", QStringLiteral("1"), QStringLiteral("30000,99"),
             QStringLiteral("30.000,99  €"), 3000099, false},
            {"30001,00 as direct gross", QStringLiteral("1"), QStringLiteral("30001"),
             QStringLiteral("30.001,00  €"), 3000100, false},
            {"100000 refused", QStringLiteral("1000"), QStringLiteral("100"),
             QStringLiteral("100.000,00  €"), 0, true},
        };
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            ContextFixture f;
            calculators::registerCommands(f.commands(), f.context());
            const float kvRate = f.model().profile().KvRate;
            int recalculations = 0;
            // Counts the model's recalculated signal to prove that a transfer recalculates exactly
            // once.
            QObject::connect(&f.model(), &app::CaseModel::recalculated, [&] { ++recalculations; });
            withWindow(f, [&](QWidget& w) {
                type(w, "Stunden1", r.hours);
                type(w, "Stundenlohn1", r.wage);
                // The period typed in "7.5" does not stay in the box as a period.
                QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Stunden1"))
                             ->text()
                             .contains(QLatin1Char('.')),
                         false);
                QCOMPARE(shown(w, "Brutto"), r.shownGross);
                w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
                // An accepted transfer closes the window; a refused one leaves it open.
                QCOMPARE(w.isVisible(), r.refused);
            });
            if (r.refused) {
                QCOMPARE(f.prompts().shown().back().lines,
                         QStringList{QStringLiteral("Brutto zu groß für Berechnung!")});
                QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Abbruch"));
                QCOMPARE(recalculations, 0);
                QVERIFY(!f.model().isDirty());
                continue;
            }
            QCOMPARE(recalculations, 1);
            QVERIFY(f.model().isDirty());
            QCOMPARE(f.model().directGrossInput(), engine::Money::fromCents(r.grossCents));
            // The transfer changes the gross but leaves other profile fields, KvRate among them,
            // as they were.
            QCOMPARE(f.model().profile().KvRate, kvRate);
        }
    }

    void taxFreePartAndRunMemoryAsEntered() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        withWindow(f, [&](QWidget& w) {
            type(w, "Stunden1", QStringLiteral("160"));
            type(w, "Stundenlohn1", QStringLiteral("12,50"));
            type(w, "Zuschlagstunden3_1", QStringLiteral("20"));
            w.findChild<QCheckBox*>(QStringLiteral("SpalteFrei3"))->setChecked(true);
            QCOMPARE(shown(w, "Zeilensumme1"), QStringLiteral("2.125,00  €"));
            QCOMPARE(shown(w, "Steuerfrei"), QStringLiteral("125,00  €"));
            type(w, "Stunden2", QStringLiteral("7,5"));
            w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
        });
        QCOMPARE(f.model().profile().TaxFreeMonthly, 125.0f);
        withWindow(f, [&](QWidget& w) {
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Stunden2"))->text(),
                     QStringLiteral("7,5"));
            QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("SpalteFrei3"))->isChecked());
        });
    }

    // 30 surcharge hours on 20 hours raise no prompt while typing; moving focus out of the line
    // raises one "Bitte korrigieren!" warning, and the box keeps the 30.
    void hoursCheckWhenAFieldIsLeftNotOnEveryKey() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        withWindow(f, [&](QWidget& w) {
            type(w, "Stunden1", QStringLiteral("20"));
            type(w, "Zuschlagstunden1_1", QStringLiteral("30"));
            QCOMPARE(f.prompts().shown().size(), std::size_t{0});
            w.findChild<QLineEdit*>(QStringLiteral("Stundenlohn1"))->setFocus();
            QCOMPARE(f.prompts().shown().size(), std::size_t{1});
            QCOMPARE(f.prompts().shown()[0].title, QStringLiteral("Bitte korrigieren!"));
            QCOMPARE(f.prompts().shown()[0].icon, common::MessageIcon::Exclamation);
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Zuschlagstunden1_1"))->text(),
                     QStringLiteral("30"));
        });
    }

    // Saves title, hours and a constant name under the folder offered as default, refuses a
    // two-field file by naming its path first and keeping the typed 9, then loads the saved table
    // back; the file on disk is read afterwards to prove the title was written.
    void saveAndLoadAndABadFileLeavesTheFields() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        const QString folder = QString::fromStdString(f.context().settings().start.folders[1]);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/juni.stt");
        const QString bad = folder + QStringLiteral("/kaputt.stt");
        QFile broken(bad);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\"Titel\",\"160\"\r\n");
        broken.close();
        // The answers are consumed in the order the window asks: save, bad load, good load.
        f.prompts().answerFile(path);
        f.prompts().answerFile(bad);
        f.prompts().answerFile(path);
        withWindow(f, [&](QWidget& w) {
            type(w, "Ueberschrift", QStringLiteral("Juni"));
            type(w, "Stunden3", QStringLiteral("7,5"));
            type(w, "FestName2", QStringLiteral("Zulage"));
            w.findChild<QPushButton*>(QStringLiteral("SchemaSpeichern"))->click();
            QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Stundentafel speichern"));
            QCOMPARE(f.prompts().shown().back().defaultText, folder);
            type(w, "Stunden3", QStringLiteral("9"));
            w.findChild<QPushButton*>(QStringLiteral("SchemaLaden"))->click();
            QCOMPARE(f.prompts().shown().back().lines.first(), bad);
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Stunden3"))->text(),
                     QStringLiteral("9"));
            w.findChild<QPushButton*>(QStringLiteral("SchemaLaden"))->click();
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Stunden3"))->text(),
                     QStringLiteral("7,5"));
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("FestName2"))->text(),
                     QStringLiteral("Zulage"));
            // The wage of the start settings, 0,00 in a fresh home.
            QCOMPARE(shown(w, "Zeilensumme3"), QStringLiteral("0,00  €"));
        });
        const profiles::HourlyWageRead read = profiles::readHourlyWageFile(path.toStdString());
        QVERIFY(read.status.ok());
        QCOMPARE(read.table.title, std::string("Juni"));
    }

    void negativeAndOverlongEntriesAreRefusedNamingTheField() {
        // Files whose numbers the boxes cannot hold are not loaded; a negative percentage typed
        // into the window is not transferred.
        struct Row {
            const char* name;
            std::function<void(profiles::HourlyWageTable&)> set; // empty: typed, not loaded
            QString line;
        };
        // The loaded rows write their table through the profile writer, which accepts what the
        // window then refuses to load; the message gives the file path, then the reason naming the
        // field by line or column.
        const Row rows[] = {
            {"15 characters of hours",
             [](profiles::HourlyWageTable& t) { t.hours[0] = "000000000000160"; },
             QStringLiteral("Im Feld \"Stunden Zeile 1\" steht \"000000000000160\", mehr als 12 "
                            "Zeichen passen nicht in das Feld.")},
            {"a negative wage", [](profiles::HourlyWageTable& t) { t.wages[2] = "-12,50"; },
             QStringLiteral("Im Feld \"Stundenlohn Zeile 3\" steht die negative Zahl -12,50; "
                            "bitte 0 oder mehr eingeben.")},
            {"a negative percentage typed",
             {},
             QStringLiteral("Im Feld \"Zuschlag in % Spalte 3\" steht die negative Zahl -50; "
                            "bitte 0 oder mehr eingeben.")},
        };
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            ContextFixture f;
            calculators::registerCommands(f.commands(), f.context());
            const QString folder = QString::fromStdString(f.context().settings().start.folders[1]);
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/falsch.stt");
            if (r.set) {
                profiles::HourlyWageTable table;
                table.hours[2] = "160";
                table.wages[2] = "12,50";
                r.set(table);
                QVERIFY(profiles::writeHourlyWageFile(path.toStdString(), table).ok());
                f.prompts().answerFile(path);
            }
            // Taken before the window opens, so an unchanged payout afterwards shows nothing was
            // transferred.
            const float payout = static_cast<float>(f.model().result().Payout.toDouble());
            withWindow(f, [&](QWidget& w) {
                type(w, "Stunden1", QStringLiteral("100"));
                type(w, "Stundenlohn1", QStringLiteral("10"));
                if (r.set) {
                    w.findChild<QPushButton*>(QStringLiteral("SchemaLaden"))->click();
                    QCOMPARE(f.prompts().shown().back().lines, (QStringList{path, r.line}));
                    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Stunden1"))->text(),
                             QStringLiteral("100"));
                    // Leaves the window open; withWindow then cancels it.
                    return;
                }
                // A -50 % in column 3 with 20 surcharge hours is refused only on take-over, with
                // "Abbruch" and the window still open.
                type(w, "Zuschlagstunden3_1", QStringLiteral("20"));
                type(w, "Zuschlag3", QStringLiteral("-50"));
                w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
                QVERIFY(w.isVisible());
                QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Abbruch"));
                QCOMPARE(f.prompts().shown().back().lines, QStringList{r.line});
            });
            QCOMPARE(static_cast<float>(f.model().result().Payout.toDouble()), payout);
            QCOMPARE(f.model().profile().TaxFreeMonthly, 0.0f);
            QVERIFY(!f.model().isDirty());
        }
    }
};

} // namespace

QTEST_MAIN(HourlyWageWindowTest)
#include "hourly_wage_window_test.moc"
