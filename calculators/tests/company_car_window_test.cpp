// The company-car window: from the panel's right button into the case, as the settings dialog's
// tool on its working copy, the driver toggle, the "1,5%" box and the car file.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "app_shared/tooltip_panels.h"
#include "calculators/calculators_commands.h"
#include "calculators/tests/window_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

using app::ContextFixture;
using calculators::testing::onNextWindow;

// Looks a line edit up by its object name; findChild gives nullptr when there is none, so every
// name the tests pass must exist in the window.
QLineEdit* box(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(QString::fromLatin1(name));
}
// Reads a label's text by object name; the amounts in these labels carry two spaces before the
// euro sign, as the expected strings show.
QString shown(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}
// In these tests a left double-click on a distance box is what toggles the driver for that part.
void doubleClick(QLineEdit* field) {
    QTest::mouseDClick(field, Qt::LeftButton);
}

class CompanyCarWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The right button on "VorteilsGeld" opens the window on the live case, and taking it over
    // writes the total into BenefitInKind and marks the model dirty.
    void rightClickOnThePanelPutsTheTotalIntoTheCase() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        onNextWindow([](QWidget& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Private PKW-Nutzung (ab 1996)"));
            box(w, "Listenpreis")->setText(QStringLiteral("35999"));
            QCOMPARE(shown(w, "Vorteil"), QStringLiteral("359,00  €"));
            doubleClick(box(w, "KmArbeit")); // 0 km: no driver
            QCOMPARE(app::tagOf(box(w, "KmArbeit")), QString());
            w.findChild<QCheckBox*>(QStringLiteral("Arbeit"))->setChecked(true);
            box(w, "KmArbeit")->setText(QStringLiteral("20"));
            // 359,00 plus the "KmArbeit" part for 20 km, 215,40.
            QCOMPARE(shown(w, "Vorteil"), QStringLiteral("574,40  €"));
            doubleClick(box(w, "KmArbeit"));
            // The driver raises only the "KmArbeit" part by half, 215,40 to 323,10, so 359,00 +
            // 323,10.
            QCOMPARE(shown(w, "Vorteil"), QStringLiteral("682,10  €"));
            QCOMPARE(app::tagOf(box(w, "KmArbeit")),
                     QStringLiteral("DBTTip:+50%, weil Fahrer gestellt. Doppelklick schaltet "
                                    "wieder auf normal."));
            // Besides the tag, the driver shows as red text in the distance box.
            QCOMPARE(box(w, "KmArbeit")->palette().color(QPalette::Text), QColor(Qt::red));
            box(w, "Weiterer")->setText(QStringLiteral("17,90"));
            // Gesamt adds the "Weiterer" amount to the benefit, 682,10 + 17,90 = 700,00, the value
            // expected in the case below.
            QCOMPARE(shown(w, "Gesamt"), QStringLiteral("700,00  €"));
            w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
        });
        // The checks below rely on the window having been taken over during this click.
        QVERIFY(f.commands().click(QStringLiteral("VorteilsGeld"), Qt::RightButton));
        QCOMPARE(f.model().profile().BenefitInKind, 700.0f);
        QVERIFY(f.model().isDirty());
    }

    // In the euro display mode the right button opens no window; with the mode off a window opens,
    // but the action never presses "Uebernehmen", so the typed list price reaches neither the
    // benefit nor the dirty flag.
    void ignoredInTheEuroDisplayAndCancelChangesNothing() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        f.model().setEuroDisplayMode(true);
        // Starts true so that only onNextWindow can clear it, which reports that no window came.
        bool opened = true;
        onNextWindow([](QWidget&) {}, &opened);
        f.commands().click(QStringLiteral("VorteilsGeld"), Qt::RightButton);
        // Lets the queued window check run before opened is read.
        QTest::qWait(1);
        QVERIFY(!opened);
        f.model().setEuroDisplayMode(false);
        onNextWindow([](QWidget& w) { box(w, "Listenpreis")->setText(QStringLiteral("40000")); });
        f.commands().click(QStringLiteral("VorteilsGeld"), Qt::RightButton);
        QCOMPARE(f.model().profile().BenefitInKind, 0.0f);
        QVERIFY(!f.model().isDirty());
    }

    // The same window runs as the settings dialog's company-car tool on a copy of the case; the
    // "Prozent15" box is visible only from 2003, where ticking it gives 359,00 × 1,5 = 538,50,
    // while in 2002 the hidden box leaves 359,00.
    void onePointFiveFrom2003AsTheSettingsDialogsTool() {
        struct Row {
            int year;
            bool offered;
            float benefit;
        };
        const Row rows[] = {{2002, false, 359.0f}, {2003, true, 538.5f}};
        for (const Row& r : rows) {
            app::TableRow row(QString::number(r.year));
            ContextFixture f;
            calculators::registerCommands(f.commands(), f.context());
            f.chooseYear(r.year);
            const app::CaseTool* tool =
                f.context().caseTool(QString::fromLatin1(app::kToolCompanyCar));
            QVERIFY(tool != nullptr);
            // The tool is handed this copy, so the model's own case must stay at 0.
            engine::Case copy = f.model().currentCase();
            onNextWindow([&](QWidget& w) {
                auto* onePointFive = w.findChild<QCheckBox*>(QStringLiteral("Prozent15"));
                QCOMPARE(onePointFive->isVisibleTo(&w), r.offered);
                box(w, "Listenpreis")->setText(QStringLiteral("35999"));
                onePointFive->setChecked(true);
                w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
            });
            (*tool)(copy, 0);
            QCOMPARE(copy.profile().BenefitInKind, r.benefit);
            QCOMPARE(f.model().profile().BenefitInKind, 0.0f); // only the working copy
        }
    }

    void whatTheBenefitBoxCannotHoldIsRefusedOnEveryPath() {
        // The panel's right button and the settings dialog's tool: a list price beyond what the
        // window counts with, then a benefit above 99.999,99, are refused and the window stays
        // open; 1 % of 9.999.999 (99.999,00) goes in.
        const QString tooLarge = QStringLiteral("Bitte im Feld \"Bruttolistenpreis\" eine Zahl "
                                                "von 0 bis 100.000.000,00 eingeben!");
        const QString boxFull = QStringLiteral("Bitte im Feld \"geldwerter Vorteil\" eine Zahl "
                                               "von 0 bis 99.999,99 eingeben!");
        // Runs the same refusals once through the panel and once through the tool, each with a
        // fresh fixture.
        for (const bool viaDialog : {false, true}) {
            app::TableRow row(viaDialog ? QStringLiteral("settings dialog")
                                        : QStringLiteral("panel"));
            ContextFixture f;
            calculators::registerCommands(f.commands(), f.context());
            engine::Case copy = f.model().currentCase();
            onNextWindow([&](QWidget& w) {
                QPushButton* take = w.findChild<QPushButton*>(QStringLiteral("Uebernehmen"));
                box(w, "Listenpreis")->setText(QStringLiteral("99999999999"));
                // With a list price beyond the limit, Gesamt stays empty instead of showing an
                // amount.
                QCOMPARE(shown(w, "Gesamt"), QString());
                take->click();
                QVERIFY(w.isVisible());
                QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Eingabe erforderlich!"));
                QCOMPARE(f.prompts().shown().back().lines, QStringList{tooLarge});
                box(w, "Listenpreis")->setText(QStringLiteral("10000000"));
                // 1 % of 10.000.000 is 100.000,00, one cent beyond what the benefit box takes.
                QCOMPARE(shown(w, "Gesamt"), QStringLiteral("100.000,00  €"));
                take->click();
                QVERIFY(w.isVisible());
                QCOMPARE(f.prompts().shown().back().lines, QStringList{boxFull});
                box(w, "Listenpreis")->setText(QStringLiteral("9999999"));
                take->click();
                // Only the accepted entry closes the window.
                QVERIFY(!w.isVisible());
            });
            if (viaDialog) {
                (*f.context().caseTool(QString::fromLatin1(app::kToolCompanyCar)))(copy, 0);
                QCOMPARE(copy.profile().BenefitInKind, 99999.0f);
            } else {
                f.commands().click(QStringLiteral("VorteilsGeld"), Qt::RightButton);
                QCOMPARE(f.model().profile().BenefitInKind, 99999.0f);
            }
            // Exactly the two refusals were prompted; the accepted entry adds no message.
            QCOMPARE(f.prompts().shown().size(), std::size_t{2});
        }
    }

    // Saves a car under the folder offered as default, loads a short file that is refused with its
    // path as the first message line and leaves the boxes as they were, then loads the saved car
    // back; the three file answers are queued in the order the window asks for them.
    void carFileRoundTripAndABrokenFile() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        const QString folder = QString::fromStdString(f.context().settings().start.folders[2]);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/dienstwagen.ato");
        const QString broken = folder + QStringLiteral("/kurz.ato");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only three fields, too few for the load to accept.
        file.write("\"B-XY 1\",\"35999\",#TRUE#\r\n");
        file.close();
        f.prompts().answerFile(path);
        f.prompts().answerFile(broken);
        f.prompts().answerFile(path);
        onNextWindow([&](QWidget& w) {
            box(w, "Kennzeichen")->setText(QStringLiteral("B-XY 1"));
            box(w, "Listenpreis")->setText(QStringLiteral("35999"));
            w.findChild<QCheckBox*>(QStringLiteral("Heimfahrten"))->setChecked(true);
            box(w, "KmHeim")->setText(QStringLiteral("300"));
            box(w, "AnzahlHeim")->setText(QStringLiteral("4"));
            // Double-clicking the "KmHeim" distance sets the driver for that part, and the file
            // keeps it.
            doubleClick(box(w, "KmHeim"));
            box(w, "Weiterer")->setText(QStringLiteral("50"));
            w.findChild<QPushButton*>(QStringLiteral("AutoSpeichern"))->click();
            QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Auto speichern"));
            QCOMPARE(f.prompts().shown().back().defaultText, folder);
            // Changed before loading so the test can see whether the broken file touched the
            // boxes.
            box(w, "KmHeim")->setText(QStringLiteral("1"));
            w.findChild<QPushButton*>(QStringLiteral("AutoLaden"))->click();
            QCOMPARE(f.prompts().shown().back().lines.first(), broken);
            QCOMPARE(box(w, "KmHeim")->text(), QStringLiteral("1"));
            w.findChild<QPushButton*>(QStringLiteral("AutoLaden"))->click();
            QCOMPARE(box(w, "Kennzeichen")->text(), QStringLiteral("B-XY 1"));
            QCOMPARE(box(w, "KmHeim")->text(), QStringLiteral("300"));
            // The 50 typed into "Weiterer" before saving comes back as 0 after loading.
            QCOMPARE(box(w, "Weiterer")->text(), QStringLiteral("0"));
            // 359,00 + 861,60 · 1,5 with the driver restored from the file.
            QCOMPARE(shown(w, "Gesamt"), QStringLiteral("1.651,40  €"));
        });
        // The action presses no take-over button; only the window's boxes are checked.
        f.commands().click(QStringLiteral("VorteilsGeld"), Qt::RightButton);
    }
};

} // namespace

QTEST_MAIN(CompanyCarWindowTest)
#include "company_car_window_test.moc"
