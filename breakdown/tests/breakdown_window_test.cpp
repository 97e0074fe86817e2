// The breakdown window opened by a right click on a deduction panel: the narrow and the wide
// form, the correction box, the clipboard, the differences of a net one-off payment and the
// print into a PDF read back with pdftotext.

#include "app_shared/qt_text.h"
#include "app_shared/testing/context_fixture.h"
#include "breakdown/breakdown_commands.h"
#include "breakdown/breakdown_window.h"
#include "presentation/amount_text.h"
#include "reverse/reverse_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using app::ContextFixture;
using engine::Money;

// Runs act on the modal window the next command opens, then closes it.
void onNextWindow(std::function<void(QWidget&)> act) {
    // A zero-time single shot runs once the command's modal loop is running, so
    // `activeModalWidget` is the window that command opened. A `QVERIFY` failure here leaves only
    // this lambda, but the failure is still recorded.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window != nullptr);
        act(*window);
        // `act` may already have closed the window, so "Schliessen" is clicked only while the
        // window is still visible.
        if (window->isVisible()) {
            window->findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
        }
    });
}

QString text(QWidget& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    // A missing label gives an empty string, so the comparison fails instead of dereferencing
    // null.
    return label != nullptr ? label->text() : QString();
}

QString amount(Money m) {
    // Uses the same euro suffix and German format as the window, so the strings compare equal.
    return app::qtText(presentation::AmountText(m, "  €", common::NumberFormat::german()));
}

// Saves a picture of the window when GEHALTOR_SCREENSHOTS names a folder.
void picture(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("GEHALTOR_SCREENSHOTS");
    // When the variable is unset, no picture is saved.
    if (!folder.isEmpty()) {
        w.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }
}

class BreakdownWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A right click on "Steuern" opens the narrow form with only the month column, and its width
    // is recorded. Then a one-off payment of 1000 makes the window opened from "PflegeBei" wider
    // and adds the middle column and the correction box.
    void narrowWithoutOneOff() {
        ContextFixture f;
        breakdown::registerCommands(f.commands(), f.context());
        f.setGross(2500, 0);
        int width = 0;
        onNextWindow([&](QWidget& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Aufteilung der Abgaben"));
            // Cells are named "AN" or "AG", then the row, an underscore and the column, so "AN0_0"
            // is the wage tax of the month.
            QCOMPARE(text(w, QStringLiteral("AN0_0")), amount(f.model().result().WageTaxMonthly));
            QVERIFY(w.findChild<QLabel*>(QStringLiteral("AN0_1")) == nullptr);
            QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("Korrektur"))->isVisible());
            // Four branch totals and the total of both sums, beside KV … PV and SV-AG.
            QVERIFY(w.findChild<QLabel*>(QStringLiteral("Gesamt4")) != nullptr);
            // The totals run from "Gesamt0" to "Gesamt4": four branches and the total of both
            // sums.
            QVERIFY(w.findChild<QLabel*>(QStringLiteral("Gesamt5")) == nullptr);
            width = w.width();
            picture(w, "aufteilung_schmal.png");
        });
        QVERIFY(f.commands().click(QStringLiteral("Steuern"), Qt::RightButton));
        // A positive width shows that the lambda did run inside the window.
        QVERIFY(width > 0);

        // Wide with a one-off payment, the correction box and the clipboard.
        f.model().edit([](engine::Case& c) { c.profile().OneOffPayment = 1000; });
        onNextWindow([&](QWidget& w) {
            QVERIFY(w.width() > width);
            QCOMPARE(text(w, QStringLiteral("KopfAN")), QStringLiteral("plus Jahr"));
            const engine::CalcResult& r = f.model().result();
            QCOMPARE(text(w, QStringLiteral("AN0_1")), amount(r.OneOffTax));
            const QString employerKv = QStringLiteral("AG1_1");
            QCOMPARE(text(w, employerKv), amount(r.KvEmployerOneOff));
            auto* box = w.findChild<QCheckBox*>(QStringLiteral("Korrektur"));
            QVERIFY(box->isVisible());
            box->setChecked(true);
            // When the box is checked, the employer KV middle cell adds the employee's KV one-off
            // to the employer's own.
            QCOMPARE(text(w, employerKv), amount(r.KvEmployerOneOff + r.KvOneOff));
            w.findChild<QPushButton*>(QStringLiteral("Zwischenablage"))->click();
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY(copied.startsWith(
                QStringLiteral("Arbeitnehmer\tMonat\tplus Jahr\tSumme\r\nLohnsteuer\t")));
            // The copy follows the checked box. The employer KV row holds the month part
            // (`KvEmployer` less `KvEmployerOneOff`) followed by the corrected middle.
            QVERIFY(copied.contains(QStringLiteral("\r\nKV\t") +
                                    amount(r.KvEmployer - r.KvEmployerOneOff) + QLatin1Char('\t') +
                                    amount(r.KvEmployerOneOff + r.KvOneOff)));
            box->setChecked(false);
            QCOMPARE(text(w, employerKv), amount(r.KvEmployerOneOff));
            picture(w, "aufteilung_breit.png");
            // A left click on a green total copies the branch totals, which make up four
            // CRLF-terminated lines starting at KV.
            QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Gesamt0")), Qt::LeftButton);
            QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("KV\t")));
            QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 4);
        });
        QVERIFY(f.commands().click(QStringLiteral("PflegeBei"), Qt::RightButton));
    }

    // With year 2001 the amounts show in DM. After a net one-off payment of 200 the window shows
    // after-less-before differences in the middle column and the before values in the month
    // column.
    void differencesOfASmallNetOneOff() {
        ContextFixture f;
        f.chooseYear(2001);
        f.setGross(4000, 0);
        breakdown::registerCommands(f.commands(), f.context());
        reverse::registerCommands(f.commands(), f.context());
        // The answer is queued before the command runs, so the command's input prompt takes it.
        f.prompts().answerInput(QStringLiteral("200"));
        f.commands().run(QStringLiteral("actNettoeinmalzahlung"));
        QVERIFY(f.model().netOneOff().has_value());
        const app::NetOneOffShown shown = *f.model().netOneOff();
        onNextWindow([&](QWidget& w) {
            QCOMPARE(text(w, QStringLiteral("KopfAN")), QStringLiteral("plus Monat"));
            const auto inDm = [&](Money m) {
                return app::qtText(
                    presentation::AmountText(m, " DM", common::NumberFormat::german()));
            };
            QCOMPARE(text(w, QStringLiteral("AN0_1")),
                     inDm(shown.after.WageTaxMonthly - shown.before.WageTaxMonthly));
            QCOMPARE(text(w, QStringLiteral("AG1_1")),
                     inDm(shown.after.KvEmployer - shown.before.KvEmployer));
            QCOMPARE(text(w, QStringLiteral("AN5_0")), inDm(shown.before.KvEmployee));
            picture(w, "aufteilung_nettoeinmalzahlung.png");
        });
        QVERIFY(f.commands().click(QStringLiteral("KrankBei"), Qt::RightButton));
        // The differences stay shown after the window closed.
        QVERIFY(f.model().netOneOff().has_value());
    }

    // A net one-off payment leaves a mode on that refuses both a second net one-off payment and
    // the gross-from-net command. Closing the breakdown window ends the mode but keeps the
    // differences shown.
    void closingEndsTheNetOneOffMode() {
        ContextFixture f;
        f.chooseYear(2001);
        f.commands().setYear(engine::CalcYear::fromYear(2001),
                             QStringLiteral("Direkteingabe &Netto (DM)"));
        f.setGross(4000, 0);
        breakdown::registerCommands(f.commands(), f.context());
        reverse::registerCommands(f.commands(), f.context());
        f.prompts().answerInput(QStringLiteral("200"));
        f.commands().run(QStringLiteral("actNettoeinmalzahlung"));
        // A second small one is refused and leaves the mode on: a gross from net is refused too.
        f.prompts().answerInput(QStringLiteral("100"));
        f.commands().run(QStringLiteral("actNettoeinmalzahlung"));
        QVERIFY(f.model().netOneOffMode());
        // Exactly one new prompt must follow, and it must be the refusal text.
        const std::size_t asked = f.prompts().shown().size();
        f.commands().run(QStringLiteral("actDirekteingabeNetto"));
        QCOMPARE(f.prompts().shown().size(), asked + 1);
        QCOMPARE(f.prompts().shown().back().lines,
                 QStringList{QStringLiteral("Bitte zuerst Nettoeinmalzahlung auf Null setzen!")});
        bool inMode = false;
        onNextWindow([&](QWidget& w) {
            // Read while the window is open, to show that the mode ends only when it closes.
            inMode = f.model().netOneOffMode();
            QCOMPARE(text(w, QStringLiteral("KopfAN")), QStringLiteral("plus Monat"));
        });
        QVERIFY(f.commands().click(QStringLiteral("KrankBei"), Qt::RightButton));
        QVERIFY(inMode);
        QVERIFY(!f.model().netOneOffMode());
        QVERIFY(f.model().netOneOff().has_value());
        // Now the gross from net asks for its target.
        f.commands().run(QStringLiteral("actDirekteingabeNetto"));
        QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Brutto für Wunschnetto"));
    }

    // Needs pdftotext. The test answers Yes to "Drucken?" and gives the PDF path. The window's
    // "Drucken" button writes the page, and pdftotext with "-layout" writes it to standard output,
    // where the title, the brutto line and the last comment lines are looked for.
    void printsIntoAPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils are not installed");
        }
        ContextFixture f;
        breakdown::registerCommands(f.commands(), f.context());
        f.setGross(3000, 0);
        f.model().editComment(QStringLiteral("eins\nzwei\ndrei\nvier\nfünf\nsechs\nsieben"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("aufteilung.pdf"));
        f.prompts().answerQuestion(app::Answer::Yes);
        f.prompts().answerFile(pdf);
        onNextWindow(
            [&](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("Drucken"))->click(); });
        QVERIFY(f.commands().click(QStringLiteral("Steuern"), Qt::RightButton));
        // The first prompt shown must be the print question with the Yes, No and Cancel buttons.
        const auto& asked = f.prompts().shown().front();
        QCOMPARE(asked.title, QStringLiteral("Drucken?"));
        QCOMPARE(asked.buttons, app::QuestionButtons::YesNoCancel);
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(printed.contains(QStringLiteral("Übersicht der Abgaben und Lohnnebenkosten")));
        QVERIFY(printed.contains(QStringLiteral("gezahltes Brutto:")));
        QVERIFY(printed.contains(QStringLiteral("Lohnnebenkosten")));
        QVERIFY(printed.contains(QStringLiteral("sechs")));
        QVERIFY(printed.contains(QStringLiteral("sieben")));
    }
};

} // namespace

// `QTEST_MAIN` builds the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(BreakdownWindowTest)
#include "breakdown_window_test.moc"
