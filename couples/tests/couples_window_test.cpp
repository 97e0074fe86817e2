// The couples window over a fresh case: one wage against the main window, the marking, the
// wife's child allowances copied to the husband with the child benefit, the VL message before
// 1999, church tax per spouse and the print into a PDF.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/tooltip_panels.h"
#include "couples/couples_commands.h"
#include "couples/couples_window.h"
#include "output/document_print.h"
#include "output/printer_choice_dialog.h"
#include "presentation/amount_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace couples {

// Each private slot is one test case that QtTest runs. Every case builds its own ContextFixture,
// so no model, year or prompt state carries over from one case to the next.
class CouplesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void oneWageMarksTheHusbandInClassThree();
    void wifeChildrenCopiedWithTheChildBenefit();
    void vlAbove78RefusedBefore1999();
    void churchTaxBoxesAppearWithTheOption();
    void printsOnePageIntoAPdf();
};

namespace {

// Looks a widget up by object name and aborts the whole run with qFatal if it is missing, so
// callers can use the pointer without a null check.
template <typename T> T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no %s", name);
    }
    return found;
}

// Runs act on the couples window the command opens, then closes it.
void withWindow(app::ContextFixture& f, const std::function<void(CouplesWindow&)>& act) {
    // A failing QVERIFY inside the timer lambda only returns from the lambda, before ran is set;
    // the check after the command then reports it as a failure of the test.
    bool ran = false;
    // The zero-delay timer is queued before the command runs, so it fires inside the window's
    // modal event loop once the window is up.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CouplesWindow*>(QApplication::activeModalWidget());
        QVERIFY(window != nullptr);
        act(*window);
        ran = true;
        // Accepting closes the window, which lets the command's run call return to the test.
        window->accept();
    });
    // Registering has to come first, or the command name below would not be known to the command
    // list.
    registerCommands(f.commands(), f.context());
    f.commands().run(QStringLiteral("actSteuerklassenwahl"));
    QVERIFY(ran);
}

QString label(QWidget* window, const char* name) {
    return child<QLabel>(window, name)->text();
}

} // namespace

// The expected figure comes from the main window's own engine: gross 3000 in tax class 3, taking
// wage tax plus solidarity surcharge per month.
void CouplesWindowTest::oneWageMarksTheHusbandInClassThree() {
    app::ContextFixture f;
    f.setGross(3000, 0);
    engine::Case main = f.model().currentCase();
    // The class is changed on a local copy of the case, so the window still opens on the fixture's
    // unchanged case.
    main.setTaxClass(3);
    const engine::Money classThree = main.result().WageTaxMonthly + main.result().SoliMonthly;
    withWindow(f, [&](CouplesWindow& w) {
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich"));
        QCOMPARE(label(&w, "Gueltig"), QStringLiteral("Angaben gültig für  2004"));
        // Both 0: every sum 0, the child-benefit block's IV/IV marked.
        QCOMPARE(w.result().marked, 5);
        // The checks right after setText expect the window to have recalculated while handling the
        // text change, with no event loop in between.
        child<QLineEdit>(&w, "LohnMann")->setText(QStringLiteral("3000"));
        QCOMPARE(label(&w, "Zelle4"), QString::fromUtf8(presentation::AmountText(
                                          classThree, "  €", common::NumberFormat::german())));
        // After the husband's wage is entered, the cheapest combination moves to cell 4. Only that
        // sum is drawn in red and carries the tooltip tag, while Summe1 has no tag.
        QCOMPARE(w.result().marked, 4);
        QLabel* marked = child<QLabel>(&w, "Summe4");
        QVERIFY(marked->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(app::tagOf(marked),
                 QStringLiteral("DBTTip:Die günstigste Kombination mit der geringsten Belastung "
                                "durch Steuern!"));
        QVERIFY(app::tagOf(child<QLabel>(&w, "Summe1")).isEmpty());
    });
}

// Worked example of the allowance buttons: KindFrau3 gives 1.5 and KindMann2 gives 1.0, so button
// n stands for n × 0.5 allowances.
void CouplesWindowTest::wifeChildrenCopiedWithTheChildBenefit() {
    app::ContextFixture f;
    f.chooseYear(2003);
    withWindow(f, [](CouplesWindow& w) {
        child<QAbstractButton>(&w, "KindFrau3")->click();
        QVERIFY(child<QAbstractButton>(&w, "KindMann3")->isChecked());
        QCOMPARE(child<QLineEdit>(&w, "Kindergeld")->text(), QStringLiteral("308,00"));
        // The child benefit also shows up in the result column as a deduction, with a minus sign
        // and the euro suffix.
        QCOMPARE(label(&w, "Kindergeld0"), QStringLiteral("-308,00  €"));
        QCOMPARE(w.input().husband.childAllowances, 1.5);
        // The husband's own choice changes only his count; the child benefit stays.
        child<QAbstractButton>(&w, "KindMann2")->click();
        QCOMPARE(w.input().husband.childAllowances, 1.0);
        QCOMPARE(w.input().wife.childAllowances, 1.5);
        QCOMPARE(child<QLineEdit>(&w, "Kindergeld")->text(), QStringLiteral("308,00"));
    });
}

void CouplesWindowTest::vlAbove78RefusedBefore1999() {
    app::ContextFixture f;
    f.chooseYear(1998);
    // The fixture is captured so the test can read the prompts the window raised.
    withWindow(f, [&f](CouplesWindow& w) {
        QLineEdit* vl = child<QLineEdit>(&w, "VLFrau");
        vl->setText(QStringLiteral("100"));
        // Lets pending events run, so the refusal and its prompt have happened before they are
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Falsche Eingabe"));
        QCOMPARE(f.prompts().shown().back().lines.front(),
                 QStringLiteral("Höchster Wert für vermögenswirksame Leistungen ist 78 DM pro "
                                "Monat!"));
        // After the refusal, both the field and the window's input are reset to the 78 limit.
        QCOMPARE(vl->text(), QStringLiteral("78"));
        QCOMPARE(w.input().wife.vl, engine::Money::whole(78));
    });
}

void CouplesWindowTest::churchTaxBoxesAppearWithTheOption() {
    app::ContextFixture f;
    withWindow(f, [](CouplesWindow& w) {
        // The window has to be shown first; otherwise isVisible reports false for every child,
        // whatever the option says.
        w.show();
        QVERIFY(!child<QAbstractButton>(&w, "KircheFrau")->isVisible());
        child<QAbstractButton>(&w, "Kirchensteuer")->click();
        QVERIFY(child<QAbstractButton>(&w, "KircheFrau")->isVisible());
        child<QLineEdit>(&w, "LohnFrau")->setText(QStringLiteral("2500"));
        const engine::Money before = w.result().wife.four;
        child<QAbstractButton>(&w, "KircheFrau")->click();
        // Only the wife has a wage, so her church tax raises her class-IV sum. The husband's stays
        // at a zero Money.
        QVERIFY(w.result().wife.four > before);
        QCOMPARE(w.result().husband.four, engine::Money());
    });
}

void CouplesWindowTest::printsOnePageIntoAPdf() {
    // The page count is read back through pdftotext, so without it the case is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    app::ContextFixture f;
    output::setChosenPrinter(QString::fromUtf8(output::kPdfPrinter));
    // The temporary folder and the PDF in it are removed when the test returns, so the file is
    // checked before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("paare.pdf"));
    withWindow(f, [&](CouplesWindow& w) {
        child<QLineEdit>(&w, "LohnMann")->setText(QStringLiteral("3000"));
        // The prompt answers are queued before the click, because the print asks its question and
        // the file name during the click.
        f.prompts().answerQuestion(app::Answer::Ok);
        f.prompts().answerFile(pdf);
        child<QAbstractButton>(&w, "Drucken")->click();
    });
    QVERIFY(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so exactly one form feed means a one-page print.
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    QVERIFY(text.contains(QStringLiteral("Steuerklassenwahl bei Eheleuten")));
    // The husband's wage of 3000 is printed in German format.
    QVERIFY(text.contains(QStringLiteral("3.000,00")));
    QVERIFY(text.contains(QStringLiteral("(Kindergeld statt Kinderfreibeträge)")));
}

} // namespace couples

// Because the test class is declared inside this source file, the moc output is included here.
// QTEST_MAIN supplies the application object and runs every slot.
QTEST_MAIN(couples::CouplesWindowTest)
#include "couples_window_test.moc"
