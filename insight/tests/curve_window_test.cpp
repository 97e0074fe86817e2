// The "Verlauf" window over a fresh case: the range it opens with, refused entries, the cursor's
// figures against the main calculation, the overlaid year, the saved PNG and PDF, and the case
// left as it was.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "insight/curve_commands.h"
#include "insight/curve_window.h"
#include "presentation/amount_text.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using app::ContextFixture;
using engine::Money;
using insight::CurveWindow;

// Looks up one of the window's line edits, such as "Von", "Bis" or "Schritt", by object name.
// findChild gives null when no child has that name.
QLineEdit* box(QWidget& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Waits up to 30 seconds for the program and returns only its standard output, decoded as UTF-8.
// The exit code and standard error are not read. A tool that fails or cannot start gives an empty
// or partial string, which the callers' contains checks then report.
QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CurveWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The profile and dirty flag are read before the window is constructed and compared
    // afterwards. This shows that computing the opening curve leaves the case untouched. The point
    // count includes both ends: (10300 − 0) / 1 + 1 = 10301.
    void opensOnTwiceThePensionCeilingAndLeavesTheCaseAlone() {
        ContextFixture f;
        f.setGross(2500, 0);
        const engine::IncomeProfile before = f.model().currentCase().profile();
        const bool dirty = f.model().isDirty();
        CurveWindow window(f.context(), nullptr);
        QCOMPARE(box(window, "Von")->text(), QStringLiteral("0,00"));
        QCOMPARE(box(window, "Bis")->text(), QStringLiteral("10300,00")); // 2 × 5150 in 2004
        QCOMPARE(box(window, "Schritt")->text(), QStringLiteral("1,00"));
        QCOMPARE(window.mainCurve().curve.points.size(), std::size_t{10301});
        QVERIFY(f.model().currentCase().profile() == before);
        QCOMPARE(f.model().isDirty(), dirty);
    }

    void refusedEntriesKeepTheCurve() {
        // name labels the row in failure output through TableRow. title is the heading of the one
        // prompt the row must raise.
        struct Row {
            const char* name;
            QString from, to, step, title;
        };
        // Each row leaves one entry unacceptable. For example, 0 to 20000 in steps of 0,01 would
        // be 2 000 001 points, and 0,005 is finer than one cent.
        const Row rows[] = {
            {"empty step", QStringLiteral("0"), QStringLiteral("100"), QString(),
             QStringLiteral("Eingabe erforderlich!")},
            {"end below start", QStringLiteral("500"), QStringLiteral("100"), QStringLiteral("1"),
             QStringLiteral("Abbruch")},
            {"too many points", QStringLiteral("0"), QStringLiteral("20000"),
             QStringLiteral("0,01"), QStringLiteral("Abbruch")},
            {"half a cent", QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("0,005"),
             QStringLiteral("Abbruch")},
            {"sixty billion", QStringLiteral("60000000000"), QStringLiteral("60000001000"),
             QStringLiteral("1000"), QStringLiteral("Abbruch")},
        };
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            // A fresh fixture and window per row keep the prompt count at exactly one. They also
            // make the point count taken just before the click the one that must survive the
            // refusal.
            ContextFixture f;
            CurveWindow window(f.context(), nullptr);
            const std::size_t points = window.mainCurve().curve.points.size();
            box(window, "Von")->setText(r.from);
            box(window, "Bis")->setText(r.to);
            box(window, "Schritt")->setText(r.step);
            window.findChild<QPushButton*>(QStringLiteral("Berechnen"))->click();
            QCOMPARE(f.prompts().shown().size(), std::size_t{1});
            QCOMPARE(f.prompts().shown().front().title, r.title);
            // The prompt must carry some explanatory text, not only a title.
            QVERIFY(!f.prompts().shown().front().lines.join(QString()).isEmpty());
            QCOMPARE(window.mainCurve().curve.points.size(), points);
        }
    }

    void cursorShowsTheMainCalculationAndTheOverlaidYear() {
        ContextFixture f;
        CurveWindow window(f.context(), nullptr);
        window.resize(1000, 700);
        window.show();
        // Waiting for exposure gives the chart its real size before positions are computed from
        // its width and height.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box(window, "Von")->setText(QStringLiteral("1000"));
        box(window, "Bis")->setText(QStringLiteral("3000"));
        box(window, "Schritt")->setText(QStringLiteral("0,5"));
        window.findChild<QPushButton*>(QStringLiteral("Berechnen"))->click();
        auto* chart = window.findChild<QWidget*>(QStringLiteral("Diagramm"));
        QVERIFY(chart != nullptr);
        // The middle of a chart spanning 1000 to 3000 must map to a gross strictly inside that
        // range, which the check below relies on.
        QTest::mouseMove(chart, QPoint(chart->width() / 2, chart->height() / 2));
        const QString shown = window.findChild<QLabel*>(QStringLiteral("Cursor"))->text();
        // The figure under the cursor is the case recalculated at that gross.
        const QString grossText =
            shown.section(QStringLiteral("Brutto "), 1).section(QStringLiteral("   "), 0, 0);
        const auto gross = presentation::parseAmountText(grossText.chopped(3).toStdString(),
                                                         common::NumberFormat::german());
        QVERIFY(gross.has_value());
        QVERIFY(*gross > Money::whole(1000) && *gross < Money::whole(3000));
        // A copy of the case is recalculated at the parsed gross. Its payout, formatted with the
        // same year's suffix and German number format, must follow "Auszahlung " in the label.
        engine::Case check = f.model().currentCase();
        check.setGross(*gross);
        const std::string payout = presentation::AmountText(
            check.result().Payout, presentation::CurrencySuffix(check.profile().Year, false),
            common::NumberFormat::german());
        QVERIFY2(shown.contains(QStringLiteral("Auszahlung ") + QString::fromStdString(payout)),
                 qPrintable(shown));

        auto* second = window.findChild<QComboBox*>(QStringLiteral("Vergleichsjahr"));
        // Choosing 2001 by its item data, not by its position, adds the overlay curve.
        second->setCurrentIndex(second->findData(2001));
        QVERIFY(window.overlayCurve().has_value());
        // 1000 to 3000 EUR are 1955,83 to 5867,49 DM.
        QCOMPARE(window.overlayCurve()->curve.points.back().gross, Money::fromCents(586749));
        // A position three pixels away from the first gives a new move after the overlay exists.
        // The label must then add a "2001: Brutto" line in DM.
        QTest::mouseMove(chart, QPoint(chart->width() / 2 + 3, chart->height() / 2));
        const QString both = window.findChild<QLabel*>(QStringLiteral("Cursor"))->text();
        QVERIFY2(both.contains(QStringLiteral("\n2001: Brutto ")) &&
                     both.contains(QStringLiteral(" DM")),
                 qPrintable(both));
    }

    void savesPngAndPdf() {
        ContextFixture f;
        CurveWindow window(f.context(), nullptr);
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("verlauf.png"));
        const QString pdf = folder.filePath(QStringLiteral("verlauf.pdf"));
        // answerFile supplies the path that the next file dialog returns. So the two clicks save
        // without any user input, and only those two dialogs are recorded.
        f.prompts().answerFile(png);
        window.findChild<QPushButton*>(QStringLiteral("AlsPng"))->click();
        f.prompts().answerFile(pdf);
        window.findChild<QPushButton*>(QStringLiteral("AlsPdf"))->click();
        QCOMPARE(f.prompts().shown().size(), std::size_t{2}); // the two file dialogs only
        QCOMPARE(f.prompts().shown()[0].lines.join(QString()),
                 QStringLiteral("PNG-Dateien (*.png)"));
        const QImage picture(png);
        // The PNG comes out at 1600 × 1000 even though the window was never shown or resized.
        QCOMPARE(picture.size(), QSize(1600, 1000));
        // The PDF checks need the poppler tools. Without pdftotext the test stops here as skipped,
        // after the PNG has already been checked.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QString text = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The heading names the default case's year, tax class and region. "10.000" is a figure in
        // German thousands grouping that must appear in the extracted text.
        for (const QString& expected :
             {QStringLiteral("Verlauf 2004, Steuerklasse I, West"), QStringLiteral("Auszahlung"),
              QStringLiteral("Grenzbelastung Arbeitnehmer"), QStringLiteral("10.000")}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
        }
    }

    void commandOpensTheWindow() {
        ContextFixture f;
        insight::registerCurveCommands(f.commands(), f.context());
        QVERIFY(f.commands().isProvided(QStringLiteral("actVerlauf")));
        bool opened = false;
        // run() opens the window modally and blocks. The zero-delay timer fires inside that modal
        // loop, finds the window as the active modal widget and presses "Abbrechen" so that run()
        // returns. If no modal CurveWindow appears, opened stays false.
        QTimer::singleShot(0, [&opened] {
            if (auto* window = qobject_cast<CurveWindow*>(QApplication::activeModalWidget())) {
                opened = true;
                window->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
            }
        });
        f.commands().run(QStringLiteral("actVerlauf"));
        QVERIFY(opened);
    }
};

} // namespace

// QTEST_MAIN supplies main() with the QApplication that the widgets need. The moc include is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CurveWindowTest)
#include "curve_window_test.moc"
