// The window "Wie entsteht dieser Betrag?" through its widgets: opened by Ctrl+click, by the
// panel's menu and by its shortcut command, following the case, copying its text and printing
// into a PDF read back with pdftotext.

#include "app_shared/qt_text.h"
#include "app_shared/testing/context_fixture.h"
#include "insight/trace_commands.h"
#include "insight/trace_window.h"
#include "presentation/amount_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using app::ContextFixture;
using engine::Money;

// Gives an amount in the same form the heading shows it: German format followed by two blanks and
// the euro sign.
QString amount(Money m) {
    return app::qtText(presentation::AmountText(m, "  €", common::NumberFormat::german()));
}

// Saves a picture of the window when GEHALTOR_SCREENSHOTS names a folder.
void picture(QWidget& w, const char* name) {
    // The result of save() is ignored, so an unwritable folder does not fail the test.
    const QString folder = qEnvironmentVariable("GEHALTOR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        w.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }
}

// A fixture whose host carries amount panels as the main window does, with the window's
// openers registered on them.
struct PanelHost {
    ContextFixture f;
    // The labels must exist before registerCommands, because registration installs its filter only
    // on panels found by name at that moment. Setting the gross afterwards gives the model a
    // result for the headings to show.
    PanelHost() {
        int y = 40;
        for (const char* name : {"Steuern", "NettoE", "VorteilsGeld"}) {
            auto* panel = new QLabel(QStringLiteral("0,00"), &f.host());
            panel->setObjectName(QString::fromUtf8(name));
            panel->setGeometry(200, y, 80, 16);
            y += 20;
        }
        insight::registerCommands(f.commands(), f.context());
        f.setGross(2500, 0);
    }
    QLabel* panel(const char* name) { return f.host().findChild<QLabel*>(QString::fromUtf8(name)); }
    insight::TraceWindow* window() {
        // Gives null while no window is open, and again once a closed window has been deleted.
        return f.host().findChild<insight::TraceWindow*>(QStringLiteral("Berechnungsweg"));
    }
    QString heading() { return window()->findChild<QLabel*>(QStringLiteral("Betrag"))->text(); }
};

class TraceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlClickOpensTheFigureAndFollowsTheCase() {
        PanelHost h;
        QTest::mouseClick(h.panel("Steuern"), Qt::LeftButton);
        // Without Ctrl the filter lets the press through, so no window appears.
        QVERIFY(h.window() == nullptr); // the panel's own click stays its own
        QTest::mouseClick(h.panel("Steuern"), Qt::LeftButton, Qt::ControlModifier);
        insight::TraceWindow* w = h.window();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("Wie entsteht dieser Betrag?"));
        const Money tax = h.f.model().result().WageTaxMonthly;
        QVERIFY2(h.heading().startsWith(QStringLiteral("Lohnsteuer: ") + amount(tax) + " — "),
                 qPrintable(h.heading()));
        auto* steps = w->findChild<QTreeWidget*>(QStringLiteral("Schritte"));
        QCOMPARE(steps->topLevelItemCount(), 1);
        QTreeWidgetItem* top = steps->topLevelItem(0);
        QCOMPARE(top->text(0), h.heading());
        QVERIFY(top->childCount() >= 2);
        QVERIFY(top->child(0)->text(0).startsWith(QStringLiteral("Lohnsteuer mit Einmalbezug")));
        picture(*w, "berechnungsweg_lohnsteuer.png");

        // A recalculation redraws the same figure.
        h.f.setGross(4100, 0);
        const Money newTax = h.f.model().result().WageTaxMonthly;
        // The new gross must change the tax, otherwise the heading check below could pass without
        // the window being redrawn.
        QVERIFY(newTax != tax);
        QVERIFY(h.heading().startsWith(QStringLiteral("Lohnsteuer: ") + amount(newTax)));
        // An entry panel has no calculation: the window stays on its figure.
        QTest::mouseClick(h.panel("VorteilsGeld"), Qt::LeftButton, Qt::ControlModifier);
        // VorteilsGeld has no traced field, so Ctrl+clicking it leaves the open window on the tax
        // figure.
        QCOMPARE(w->panel(), QStringLiteral("Steuern"));
        // The one window follows the figure chosen next.
        QTest::mouseClick(h.panel("NettoE"), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(h.window(), w);
        QVERIFY(h.heading().startsWith(QStringLiteral("Auszahlung: ") +
                                       amount(h.f.model().result().Payout)));
        picture(*w, "berechnungsweg_auszahlung.png");
    }

    void panelMenuAndShortcutOpenTheWindow() {
        PanelHost h;
        // The Ctrl+right click opens the menu with exec(), which blocks. This callback runs inside
        // the menu's loop, makes the entry active and presses Return so that exec() returns that
        // action.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            auto* open = menu->findChild<QAction*>(QStringLiteral("actBerechnungswegPanel"));
            QVERIFY(open != nullptr);
            QCOMPARE(open->text(), QStringLiteral("&Berechnungsweg"));
            menu->setActiveAction(open);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(h.panel("NettoE"), Qt::RightButton, Qt::ControlModifier);
        QVERIFY(h.window() != nullptr);
        QCOMPARE(h.window()->panel(), QStringLiteral("NettoE"));
        h.window()->close(); // deleted on close

        auto* shortcut = h.f.host().findChild<QAction*>(QStringLiteral("actBerechnungsweg"));
        QVERIFY(shortcut != nullptr);
        QCOMPARE(shortcut->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        // Deletion after close is deferred, so the test waits until the old window is gone before
        // the shortcut opens a new one.
        QTRY_VERIFY(h.window() == nullptr);
        shortcut->trigger();
        // With the mouse over no panel and no figure shown before: the payout.
        QVERIFY(h.window() != nullptr);
        QCOMPARE(h.window()->panel(), QStringLiteral("NettoE"));
        QTest::mouseClick(h.panel("Steuern"), Qt::LeftButton, Qt::ControlModifier);
        // The last figure shown, Steuern, is picked instead of the NettoE fallback.
        shortcut->trigger();
        QCOMPARE(h.window()->panel(), QStringLiteral("Steuern"));
    }

    void copiesTheIndentedText() {
        PanelHost h;
        QTest::mouseClick(h.panel("Steuern"), Qt::LeftButton, Qt::ControlModifier);
        // Clearing first prevents earlier clipboard text from satisfying the comparison.
        QApplication::clipboard()->clear();
        h.window()->findChild<QPushButton*>(QStringLiteral("Kopieren"))->click();
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, app::qtText(insight::traceCopyText(h.window()->view())));
        QVERIFY(copied.startsWith(QStringLiteral("Wie entsteht dieser Betrag?\n\n") + h.heading() +
                                  "\n    Lohnsteuer mit Einmalbezug: "));
        // Twelve blanks mark a line three levels below the heading.
        QVERIFY(copied.contains(QStringLiteral("\n            Lohnsteuer Jahr: ")));
    }

    void printsIntoAPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils are not installed");
        }
        PanelHost h;
        QTest::mouseClick(h.panel("Steuern"), Qt::LeftButton, Qt::ControlModifier);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("berechnungsweg.pdf"));
        // The print button asks for a file through the same prompt mechanism, so the printout goes
        // into this PDF.
        h.f.prompts().answerFile(pdf);
        h.window()->findChild<QPushButton*>(QStringLiteral("Drucken"))->click();
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Wie entsteht dieser Betrag?")),
                 qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("gedruckt am ")));
        // pdftotext closes up the blanks before the euro sign.
        QVERIFY(printed.contains(QStringLiteral("Lohnsteuer: ") +
                                 amount(h.f.model().result().WageTaxMonthly).chopped(3)));
        QVERIFY(printed.contains(QStringLiteral("Vorsorgepauschale")));
        QVERIFY(printed.contains(QStringLiteral("§ 32a EStG")));
    }
};

} // namespace

QTEST_MAIN(TraceWindowTest)
#include "trace_window_test.moc"
