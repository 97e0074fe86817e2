// The statistics command over a fresh case: the refusals, the prompts, the case left as it was,
// the net index with and without inflation, the text and the picture of the window.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "calculators/calculators_commands.h"
#include "calculators/statistics/statistics.h"
#include "calculators/tests/window_test_support.h"
#include "presentation/euro_display.h"
#include "profiles/ein_file.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTableWidget>

#include <functional>
#include <variant>

namespace {

using app::ContextFixture;
using calculators::testing::onNextWindow;

// The whole case as a profile file stores it, with what the file leaves out.
std::string caseState(const app::CaseModel& model) {
    // The profile file bytes, the direct gross, the gross bars, the payout and the dirty flag are
    // joined with "|". A comparison then catches changes the file alone would not show.
    const engine::Case& c = model.currentCase();
    return profiles::formatEinFile(c.profile(), common::NumberFormat::german()).bytes + "|" +
           std::to_string(c.profile().DirectGrossInput.units()) + "|" +
           std::to_string(c.grossBarWhole()) + "," + std::to_string(c.grossBarCents()) + "|" +
           std::to_string(c.result().Payout.units()) + "|" + (model.isDirty() ? "dirty" : "clean");
}

class StatisticsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void refusalsAndLimitLeaveTheCaseAsItWas() {
        struct Row {
            const char* name;
            bool oneOff;
            QString gross;
            app::Answer raises;
            QString title;
            QString text;
        };
        // The one-off payment is refused before any prompt is answered, so its gross is empty. A
        // gross of 13 000 with raises passes the limit in 1999, so the message names DM.
        const Row rows[] = {
            {"a one-off payment", true, QString(), app::Answer::No, QStringLiteral("Abbruch"),
             QStringLiteral("Vergleich nur ohne Einmalzahlungen möglich!")},
            {"13 000 with raises", false, QStringLiteral("13000"), app::Answer::Yes,
             QStringLiteral("Berechnung nicht möglich"),
             QStringLiteral("Ein Brutto-Einkommen liegt über 30000 DM!")},
        };
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            ContextFixture f;
            // Registering the commands makes "actStatistik" available to run.
            calculators::registerCommands(f.commands(), f.context());
            f.setGross(3100, 55);
            if (r.oneOff) {
                f.model().edit([](engine::Case& c) { c.setOneOffPayment(500); });
            }
            const std::string before = caseState(f.model());
            // Answers are queued before the command runs, because the command asks through modal
            // prompts.
            f.prompts().answerInput(r.gross);
            f.prompts().answerQuestion(r.raises);
            bool opened = true;
            // The flag starts true, so only the timer can clear it.
            onNextWindow([](QWidget&) {}, &opened);
            f.commands().run(QStringLiteral("actStatistik"));
            // When no window opens, the timer of onNextWindow has not run yet when the command
            // returns. This wait lets it run and set the flag.
            QTest::qWait(1);
            QVERIFY(!opened);
            QCOMPARE(f.prompts().shown().back().title, r.title);
            QCOMPARE(f.prompts().shown().back().lines, QStringList{r.text});
            // A refusal must leave everything untouched, including the dirty flag.
            QCOMPARE(caseState(f.model()), before);
        }
    }

    void aMiniJobWithAConstantRateStaysIdenticalAndTheWindowShowsTheRun() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        f.setGross(400, 0);
        f.model().edit([](engine::Case& c) {
            c.setMarginalOptions({true, false, false, 0, 0});
            c.setConstantRateMode(true);
            c.setConstantRatePercent(17.5);
        });
        // Marking the case saved makes it clean, so any edit by the run would show as "dirty" in
        // caseState.
        f.model().markSaved(QStringLiteral("minijob.ein"));
        const std::string before = caseState(f.model());
        // "abc" is refused and the gross is asked for again, which is prompt 1. Then "2000" is
        // accepted, and No answers the raises question.
        f.prompts().answerInput(QStringLiteral("abc"));
        f.prompts().answerInput(QStringLiteral("2000"));
        f.prompts().answerQuestion(app::Answer::No);
        QString nominal;
        onNextWindow([&](QWidget& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Statistische Betrachtungen zur "
                                                     "Lohnentwicklung 1992 bis 2002"));
            auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Tabelle"));
            QCOMPARE(grid->rowCount(), 16);
            // Column 0 holds the captions, so column 1 is 1992 and column 11 is 2002. Row 13 is
            // the net index.
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("2.000,00  €"));
            nominal = grid->item(13, 11)->text();
            auto* inflation = w.findChild<QCheckBox*>(QStringLiteral("Inflation"));
            // Ticking the Inflation box redraws the grid deflated, so the 2002 net index must
            // change.
            inflation->click();
            QVERIFY(grid->item(13, 11)->text() != nominal);
            w.findChild<QPushButton*>(QStringLiteral("TextZwischenablage"))->click();
            QVERIFY(QGuiApplication::clipboard()->text().endsWith(
                QStringLiteral("Nettoindex um Inflationsindex korrigiert!\r\n")));
            // The window is closed with Schliessen. A window still open afterwards would be
            // cancelled by onNextWindow.
            w.findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
        });
        f.commands().run(QStringLiteral("actStatistik"));
        QVERIFY(!nominal.isEmpty());
        QCOMPARE(f.prompts().shown()[0].title, QStringLiteral("Bruttoentgelt in € (max. 12.000)"));
        QCOMPARE(f.prompts().shown()[0].defaultText, QStringLiteral("2000,00"));
        QCOMPARE(f.prompts().shown()[1].kind, app::ShownPrompt::Kind::Input); // asked again
        QCOMPARE(f.prompts().shown()[2].title, QStringLiteral("Darstellung"));
        // The Darstellung question defaults to No.
        QCOMPARE(f.prompts().shown()[2].buttons, app::QuestionButtons::YesNoDefaultNo);
        QCOMPARE(caseState(f.model()), before);
    }

    void everyYearIsTheMainWindowsYearChange() {
        // Each column of the run is the main window's result after the same gross, health rate
        // and year change, whatever the change keeps or resets.
        struct Row {
            const char* name;
            std::function<void(engine::Case&)> set;
        };
        const Row rows[] = {
            {"short-term employment", [](engine::Case& c) { c.setShortTermEmployment(true); }},
            {"child-allowance box and AV unticked",
             [](engine::Case& c) {
                 c.setChildAllowances(2);
                 c.setChildAllowanceBox(false);
                 c.switchRate(engine::Branch::Av, false);
             }},
            {"Knappschaft", [](engine::Case& c) { c.setKnappschaft(true); }},
            {"constant rate", [](engine::Case& c) { c.setConstantRateMode(true); }},
        };
        const engine::Money gross = engine::Money::whole(2400);
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            ContextFixture f;
            f.model().edit(r.set);
            const auto outcome = calculators::runStatistics(f.model().currentCase(), gross, false);
            const auto* table = std::get_if<calculators::StatisticsTable>(&outcome);
            QVERIFY(table != nullptr);
            // When the case has no health rate, the run keeps it. The loop then leaves KvRate
            // alone instead of setting the year's average.
            const bool kvKept = f.model().profile().KvRate == 0;
            // Starting from 2004 makes each year selection below a real year change from a known
            // year.
            f.model().selectYear(engine::CalcYear::fromYear(2004), true);
            for (std::size_t i = 0; i < calculators::kStatisticsYears; ++i) {
                const int year = calculators::kStatisticsFirstYear + static_cast<int>(i);
                app::TableRow inYear(QString::number(year));
                if (!kvKept) {
                    // The year's average health rate is set before the year change, as the run
                    // does.
                    f.model().edit([i](engine::Case& c) {
                        c.profile().KvRate = static_cast<float>(calculators::kAverageKvRates[i]);
                    });
                }
                // The gross is set only in 1992. Later years get whatever the year change does to
                // it, as the run's columns do.
                if (i == 0) {
                    f.setGross(2400, 0);
                }
                f.model().selectYear(engine::CalcYear::fromYear(year), true);
                const engine::CalcResult& main = f.model().result();
                // Amounts are rounded to cents, and years up to 2001 are converted from DM to euro
                // for display, because the table holds euro.
                const auto eur = [year](engine::Money m) {
                    const engine::Money cents = m.roundedToCents();
                    return year <= 2001 ? presentation::dmToEurForDisplay(cents) : cents;
                };
                const calculators::StatisticsYear& column = table->years[i];
                QCOMPARE(column.gross, eur(f.model().profile().DirectGrossInput));
                QCOMPARE(column.wageTax, eur(main.WageTaxMonthly));
                QCOMPARE(column.soli, eur(main.SoliMonthly));
                QCOMPARE(column.churchTax, eur(main.ChurchTaxMonthly));
                QCOMPARE(column.flatTax, eur(main.FlatTaxShown));
                QCOMPARE(column.kv, eur(main.KvEmployee));
                QCOMPARE(column.rv, eur(main.RvEmployee));
                QCOMPARE(column.av, eur(main.AvEmployee));
                QCOMPARE(column.pv, eur(main.PvEmployee));
                QCOMPARE(column.payout, eur(main.Payout));
                QCOMPARE(column.personnelCost, eur(main.EmployerCost));
            }
        }
    }

    void thePictureIsSavedAsABitmap() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        // The save dialog is expected to open in this folder, so it is created first.
        const QString folder = QString::fromStdString(f.context().settings().start.folders[3]);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/statistik.bmp");
        f.prompts().answerInput(QStringLiteral("2000"));
        f.prompts().answerQuestion(app::Answer::Yes);
        // This answers the file prompt opened by GrafikSpeichern.
        f.prompts().answerFile(path);
        onNextWindow([&](QWidget& w) {
            QVERIFY(w.windowTitle().endsWith(
                QStringLiteral(" (mittlere tarifliche Entgelterhöhungen berücksichtigt)")));
            w.findChild<QPushButton*>(QStringLiteral("GrafikSpeichern"))->click();
            QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Grafik speichern"));
            QCOMPARE(f.prompts().shown().back().defaultText, folder);
            w.findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
        });
        f.commands().run(QStringLiteral("actStatistik"));
        QFile picture(path);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        // A BMP file begins with "BM", so these two bytes show the picture was written as a
        // bitmap.
        QCOMPARE(picture.read(2), QByteArray("BM"));
    }
};

} // namespace

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
