// The main window's amount panels open "Wie entsteht dieser Betrag?" on Ctrl+click without
// running their own click command; their plain clicks stay as they were.

#include "app/tests/window_fixture.h"
#include "insight/trace_window.h"

#include <QTest>

namespace app {

class TracePanelsTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlClickOpensTheWindowInPlaceOfThePanelCommand() {
        WindowFixture f;
        f.setGross(2000, 0);
        f.click(QStringLiteral("Command1")); // the payout view shows the personnel cost panel
        QTest::mouseClick(f.find<QLabel>(QStringLiteral("NettoP")), Qt::RightButton);
        QCOMPARE(f.prompts().shown().size(), std::size_t{1}); // its own message
        const auto* window =
            f.window().findChild<insight::TraceWindow*>(QStringLiteral("Berechnungsweg"));
        QVERIFY(window == nullptr);

        QTest::mouseClick(f.find<QLabel>(QStringLiteral("Steuern")), Qt::LeftButton,
                          Qt::ControlModifier);
        window = f.window().findChild<insight::TraceWindow*>(QStringLiteral("Berechnungsweg"));
        QVERIFY(window != nullptr);
        QCOMPARE(window->panel(), QStringLiteral("Steuern"));
        QVERIFY(window->view().heading.starts_with("Lohnsteuer: 266,33  € — "));
        QTest::mouseClick(f.find<QLabel>(QStringLiteral("NettoP")), Qt::LeftButton,
                          Qt::ControlModifier);
        QCOMPARE(window->panel(), QStringLiteral("NettoP"));
        QCOMPARE(f.prompts().shown().size(), std::size_t{1}); // no second message
    }
};

} // namespace app

QTEST_MAIN(app::TracePanelsTest)
#include "trace_panels_test.moc"
