// The wage-tax table window over a fresh case: one window, the worked example typed in, the
// official steps with paging, the children view, the year kept while the main window changes
// it, the copy of the whole table and the print into a PDF.

#include "app_shared/testing/context_fixture.h"
#include "output/document_print.h"
#include "output/printer_choice_dialog.h"
#include "tables/tables_commands.h"
#include "tables/wage_tax_table_model.h"
#include "tables/wage_tax_table_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace tables {

// Each private slot runs on its own fixture, so no window or year carries over between tests.
class WageTaxTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnceAndShowsTheWorkedExample();
    void officialStepsAndPaging();
    void childrenViewOf1996();
    void keepsItsYearWhenTheMainWindowChangesIt();
    void copiesTheWholeTable();
    void printsOnePageIntoAPdf();
};

namespace {

// Runs the command and looks up the window among the host's children; nullptr when none was
// opened.
WageTaxTableWindow* open(app::ContextFixture& f) {
    f.commands().run(QStringLiteral("actLohnsteuertabellen"));
    return f.host().findChild<WageTaxTableWindow*>();
}

// Stops the run with qFatal when no child of that type and name exists, so a test never goes on
// with a null pointer.
template <typename T> T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no %s", name);
    }
    return found;
}

// Sets the text and then presses Return on the field, as a user finishes typing a value.
void typeInto(QWidget* window, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The model's display text of a cell; column 0 is the wage column.
QString cell(WageTaxTableWindow* window, int row, int column) {
    return window->model().index(row, column).data().toString();
}

QString head(WageTaxTableWindow* window, int column) {
    return window->model().headerData(column, Qt::Horizontal).toString();
}

} // namespace

// The fresh fixture is in 2004, so the window opens as a month table from 3,00 in steps of 3,00,
// and row 1 reads 6,00.
void WageTaxTableWindowTest::opensOnceAndShowsTheWorkedExample() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    WageTaxTableWindow* window = open(f);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Monats-Lohnsteuertabelle 2004"));
    // Running the command a second time must not add a second window.
    f.commands().run(QStringLiteral("actLohnsteuertabellen"));
    QCOMPARE(f.host().findChildren<WageTaxTableWindow*>().size(), 1);
    // From 2004 there are no official steps: the box is hidden, the head reads "bei".
    QVERIFY(!child<QAbstractButton>(window, "amtlich")->isVisible());
    QCOMPARE(head(window, 0), QStringLiteral("bei"));
    QCOMPARE(cell(window, 1, 0), QStringLiteral("6,00"));
    typeInto(window, "Sprung", QStringLiteral("1"));
    typeInto(window, "BruttoAb", QStringLiteral("2000"));
    QCOMPARE(child<QLineEdit>(window, "BruttoAb")->text(), QStringLiteral("2000,00"));
    // The end field shows start + 50 steps: 2000 + 50 · 1 = 2050,00.
    QCOMPARE(child<QLineEdit>(window, "Bis")->text(), QStringLiteral("2050,00"));
    QCOMPARE(cell(window, 0, 0), QStringLiteral("2000,00"));
    QCOMPARE(cell(window, 0, 1), QStringLiteral("266,33"));
    // A text that is no number counts as 0; the field never holds more than ten characters.
    QCOMPARE(child<QLineEdit>(window, "BruttoAb")->maxLength(), kFieldLength);
    child<QAbstractButton>(window, "Schliessen")->click();
    // Closing deletes the window later, so deferred deletes are sent before the host is searched
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.host().findChild<WageTaxTableWindow*>() == nullptr);
}

void WageTaxTableWindowTest::officialStepsAndPaging() {
    app::ContextFixture f;
    // 2002 has official steps: the step field is locked and the corner reads "bis".
    f.chooseYear(2002);
    registerCommands(f.commands(), f.context());
    WageTaxTableWindow* window = open(f);
    QCOMPARE(head(window, 0), QStringLiteral("bis"));
    QVERIFY(!child<QLineEdit>(window, "Sprung")->isEnabled());
    QCOMPARE(cell(window, 0, 0), QStringLiteral("2,99"));
    QCOMPARE(cell(window, 2, 0), QStringLiteral("8,99"));
    QCOMPARE(child<QLineEdit>(window, "Bis")->text(), QStringLiteral("153,00"));
    // "Weiter" makes the end value 153,00 the new start, and the cent off of 2002 shows it as
    // 152,99.
    child<QAbstractButton>(window, "Weiter")->click();
    QCOMPARE(cell(window, 0, 0), QStringLiteral("152,99"));
    typeInto(window, "BruttoAb", QStringLiteral("100"));
    // 100 snaps down to 33 whole steps of 3,00 = 99,00.
    QCOMPARE(child<QLineEdit>(window, "BruttoAb")->text(), QStringLiteral("99,00"));
    child<QAbstractButton>(window, "Zurueck")->click();
    // 99 − 150 is below zero, so with official steps the start returns to the default 3,00.
    QCOMPARE(child<QLineEdit>(window, "BruttoAb")->text(), QStringLiteral("3,00"));
    // Without the official steps the step is free and the head reads "bei".
    child<QAbstractButton>(window, "amtlich")->click();
    QVERIFY(child<QLineEdit>(window, "Sprung")->isEnabled());
    QCOMPARE(head(window, 0), QStringLiteral("bei"));
    typeInto(window, "Sprung", QStringLiteral("100"));
    typeInto(window, "BruttoAb", QStringLiteral("1000"));
    QCOMPARE(cell(window, 0, 0), QStringLiteral("1000,00"));
    QCOMPARE(cell(window, 1, 0), QStringLiteral("1100,00"));
    // The year table shows whole amounts.
    child<QAbstractButton>(window, "Jahres")->click();
    QCOMPARE(window->windowTitle(), QStringLiteral("Jahres-Lohnsteuertabelle 2002"));
    // The year table's cells carry no decimal comma.
    QVERIFY(!cell(window, 50, 3).contains(QLatin1Char(',')));
}

// In 1996 the children view has the wage column and six allowance columns; from 1996 the tax
// option reads "BemSt." and the first title drops the "Steuer " prefix.
void WageTaxTableWindowTest::childrenViewOf1996() {
    app::ContextFixture f;
    f.chooseYear(1996);
    registerCommands(f.commands(), f.context());
    WageTaxTableWindow* window = open(f);
    child<QAbstractButton>(window, "Kinder")->click();
    QCOMPARE(window->model().columnCount(), 7);
    QCOMPARE(head(window, 1), QStringLiteral("0,5"));
    QCOMPARE(head(window, 6), QStringLiteral("3,0"));
    QCOMPARE(child<QAbstractButton>(window, "Steuer")->text(), QStringLiteral("BemSt."));
    child<QAbstractButton>(window, "Klasse2")->click();
    QCOMPARE(head(window, 0), QStringLiteral("Stkl. 2"));
    QCOMPARE(child<QLineEdit>(window, "Titel1")->text(),
             QStringLiteral("Solizuschlag und KirchenSt bei Kindern in Klasse: 2"));
    child<QAbstractButton>(window, "KiSt9")->click();
    QCOMPARE(child<QLineEdit>(window, "Titel2")->text(),
             QStringLiteral("Kirchensteuer 9% für allgemeine Tabelle"));
    child<QAbstractButton>(window, "Allgemein")->click();
    QCOMPARE(child<QAbstractButton>(window, "Steuer")->text(), QStringLiteral("Steuer"));
    // Back in the general view the tax option keeps "Steuer" and the grid has six columns again.
    QCOMPARE(window->model().columnCount(), 6);
}

// The window keeps its own year after the main window switches to 1999; row 0 still starts at the
// 2004 default 3,00.
void WageTaxTableWindowTest::keepsItsYearWhenTheMainWindowChangesIt() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    WageTaxTableWindow* window = open(f);
    const QString before = cell(window, 30, 3);
    f.chooseYear(1999);
    child<QAbstractButton>(window, "Berechne")->click();
    QCOMPARE(window->windowTitle(), QStringLiteral("Monats-Lohnsteuertabelle 2004"));
    QCOMPARE(cell(window, 30, 3), before);
    QCOMPARE(cell(window, 0, 0), QStringLiteral("3,00"));
}

void WageTaxTableWindowTest::copiesTheWholeTable() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    WageTaxTableWindow* window = open(f);
    // The top-left cell selects the whole table.
    QHeaderView* header = window->grid().horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    child<QAbstractButton>(window, "Ablage")->click();
    const QString text = QApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral(
        "Monats-Lohnsteuertabelle 2004\r\nLohnsteuer (alle Steuerklassen)\r\nallgemeine "
        "Tabelle\r\n\r\nbei\tStkl. 1+4\tStkl. 2\tStkl. 3\tStkl. 5\tStkl. 6\r\n3,00\t")));
    // Four lines of caption and titles, the head line and one line per row.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 4 + 1 + kRows);
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
}

// Skipped where pdftotext is missing, since the page count and texts are read from its output.
void WageTaxTableWindowTest::printsOnePageIntoAPdf() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    output::setChosenPrinter(QString::fromUtf8(output::kPdfPrinter));
    WageTaxTableWindow* window = open(f);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabelle.pdf"));
    // Cancel first: nothing is printed.
    child<QAbstractButton>(window, "Drucken")->click();
    QVERIFY(!QFile::exists(pdf));
    // With no answer queued, the last shown prompt is the "Drucken?" question and no file is
    // written.
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Drucken?"));
    f.prompts().answerQuestion(app::Answer::Ok);
    f.prompts().answerFile(pdf);
    child<QAbstractButton>(window, "Drucken")->click();
    QVERIFY(QFile::exists(pdf));
    QProcess p;
    // With "-" pdftotext writes the text to standard output, and each page ends with a form feed.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    QVERIFY(text.contains(QStringLiteral("Monats-Lohnsteuertabelle 2004")));
    QVERIFY(text.contains(QStringLiteral("Stkl. 1+4")));
    QVERIFY(text.contains(QStringLiteral("153,00")));
    QVERIFY(text.contains(QStringLiteral("gedruckt am")));
}

} // namespace tables

// QTEST_MAIN creates the application and runs every private slot of the test class.
QTEST_MAIN(tables::WageTaxTableWindowTest)
#include "wage_tax_table_window_test.moc"
