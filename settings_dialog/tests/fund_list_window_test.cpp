// The list "Gesetzliche Krankenversicherungen" opened by a left click on KrankBei: the funds of
// the start settings, a rate taken by a double click, and closing without one.

#include "settings_dialog/fund_list_window.h"
#include "settings_dialog/tests/dialog_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <fstream>

namespace settings_dialog {

namespace {

// Puts three funds into GEHALTOR.INI in the case's program home. The first rate is written with a
// point, the second with a comma, and the third fund has no rate at all.
void writeFunds(DialogFixture& f) {
    std::ofstream(f.base().context().programHome() / "GEHALTOR.INI")
        << "[Krankenkassenbeiträge]\nKasse1=AOK Baden-Württemberg\nBeitrag1=14.9\n"
           "Kasse2=Techniker Krankenkasse\nBeitrag2=13,7\nKasse3=Leere Kasse\n";
}

// The modal fund window's table is found by its objectName "Kassen".
QTableWidget* fundsOf(QWidget* modal) {
    return modal->findChild<QTableWidget*>(QStringLiteral("Kassen"));
}

// Double-clicks the centre of the cell's rectangle on the viewport, the widget that receives the
// table's mouse events.
void doubleClickCell(QTableWidget* table, int row, int column) {
    const QRect cell = table->visualItemRect(table->item(row, column));
    doubleClickAt(table->viewport(), cell.center());
}

} // namespace

// Qt Test case. Each private slot runs as one test, and QTEST_MAIN at the end creates the
// application and runs them.
class FundListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickTakesTheRate();
    void emptyRateAndClosingTakeNothing();
};

void FundListWindowTest::doubleClickTakesTheRate() {
    DialogFixture f;
    writeFunds(f);
    f.base().setGross(3000, 0);
    QString caption;
    QStringList names;
    QString warning;
    // The lambda captures by reference and fills caption, names and warning while the fund window
    // is modal. The checks below run once the click that opened it has returned.
    onNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        QTableWidget* table = fundsOf(modal);
        for (int row = 0; row < table->rowCount(); ++row) {
            names << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
        }
        warning = modal->findChild<QLabel*>(QStringLiteral("lblAchtung"))->text();
        // Double-clicking the rate column of the first fund adopts its rate, 14,9.
        doubleClickCell(table, 0, 1);
    });
    QVERIFY(f.commands().click(QStringLiteral("KrankBei"), Qt::LeftButton));
    QCOMPARE(caption, QStringLiteral("Gesetzliche Krankenversicherungen"));
    // All eight rows are listed although the file names only three funds. Row 8 shows an empty
    // name and rate.
    QCOMPARE(names.size(), 8);
    // The rate written with the other separator is read with the system's.
    QCOMPARE(names[0], QStringLiteral("AOK Baden-Württemberg|14,9"));
    QCOMPARE(names[1], QStringLiteral("Techniker Krankenkasse|13,7"));
    QCOMPARE(names[7], QStringLiteral("|"));
    QCOMPARE(warning, QStringLiteral("ACHTUNG: Werte für alte und neue Bundesländer können sich "
                                     "unterscheiden. Bitte halten Sie die Daten aktuell!"));
    QCOMPARE(f.model().profile().KvRate, 14.9f);
    // 14,9 % of the gross 3000 set above is 447,00, and the panel shows half of that, 223,50.
    QCOMPARE(f.panelText(presentation::AmountPanel::KrankBei), QStringLiteral("223,50  €"));
    QVERIFY(f.model().isDirty());
}

void FundListWindowTest::emptyRateAndClosingTakeNothing() {
    DialogFixture f;
    writeFunds(f);
    bool stillOpen = false;
    onNextModal([&](QWidget* modal) {
        // A fund without a rate has nothing to take.
        doubleClickCell(fundsOf(modal), 2, 1);
        stillOpen = modal->isVisible();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Schliessen")),
                          Qt::LeftButton);
    });
    QVERIFY(f.commands().click(QStringLiteral("KrankBei"), Qt::LeftButton));
    QVERIFY(stillOpen);
    // With nothing adopted the rate stays at 13.5, and the model is not marked dirty.
    QCOMPARE(f.model().profile().KvRate, 13.5f);
    QVERIFY(!f.model().isDirty());
}

} // namespace settings_dialog

QTEST_MAIN(settings_dialog::FundListWindowTest)
#include "fund_list_window_test.moc"
