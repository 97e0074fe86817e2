// The command table as a whole: ids unique and declared, shortcuts unique, every panel click
// running a declared command, and the board's rules for providing and running commands.

#include "app_shared/command_board.h"
#include "app_shared/main_menus.h"
#include "app_shared/testing/table_row.h"

#include <QSet>
#include <QTest>

namespace app {

// Each slot builds its own CommandBoard on a fresh host widget and declares the main commands, so
// no test depends on a board another test changed.
class CommandTableTest : public QObject {
    Q_OBJECT
private slots:
    void idsAreUniqueAndNamed();
    void noShortcutIsUsedTwice();
    void panelClicksRunDeclaredCommands();
    void aCommandActsOnlyOnceProvided();
    void rulesFollowYearAndFile();
};

void CommandTableTest::idsAreUniqueAndNamed() {
    QSet<QString> ids;
    for (const MenuTable& table : mainMenus()) {
        for (const MenuItem& entry : table.items) {
            // Submenu ends and separators with an empty id carry no command and are skipped; a
            // separator that has an id is checked like any other item.
            if (entry.kind == MenuItem::Kind::SubmenuEnd ||
                (entry.kind == MenuItem::Kind::Separator && *entry.id == '\0')) {
                continue;
            }
            const QString id = QString::fromLatin1(entry.id);
            const TableRow row(id);
            QVERIFY2(!id.isEmpty(), table.id);
            // An id already seen in any earlier table fails here, with the id as the message.
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.insert(id);
        }
    }
    // Panel command ids go into the same set, so a panel id may not repeat a menu id either.
    for (const PanelCommand& command : panelCommands()) {
        const QString id = QString::fromLatin1(command.id);
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids.insert(id);
    }
    QWidget host;
    CommandBoard board(&host);
    declareMainCommands(board);
    const QStringList declared = board.declaredIds();
    // Comparing as sets means the board must declare exactly the collected ids, none extra and
    // none missing, whatever the order of declaration.
    QCOMPARE(QSet<QString>(declared.begin(), declared.end()), ids);
}

void CommandTableTest::noShortcutIsUsedTwice() {
    QWidget host;
    CommandBoard board(&host);
    declareMainCommands(board);
    QHash<QKeySequence, QString> owners;
    // The three VWL conversions are keys of the window itself; their items only show them.
    for (const char* keys : {"Ctrl+Shift+U", "Ctrl+Shift+K", "Ctrl+Shift+F"}) {
        // Seeding the map with the window's own keys makes any declared action that reuses one of
        // them fail the check below.
        owners.insert(QKeySequence(QString::fromLatin1(keys)), QStringLiteral("window"));
    }
    for (const QString& id : board.declaredIds()) {
        // The action is used without a null check, so every declared id must have an action on the
        // board.
        const QKeySequence keys = board.action(id)->shortcut();
        // Commands without a shortcut are skipped; any number of them may have none.
        if (keys.isEmpty()) {
            continue;
        }
        QVERIFY2(
            !owners.contains(keys),
            qPrintable(
                QStringLiteral("%1 of %2 is taken by %3").arg(keys.toString(), id, owners[keys])));
        owners.insert(keys, id);
    }
    // A lower bound as well: more than 60 distinct shortcuts, the three window keys included, so a
    // board that lost its shortcuts fails even though nothing collides.
    QVERIFY(owners.size() > 60);
}

void CommandTableTest::panelClicksRunDeclaredCommands() {
    QWidget host;
    CommandBoard board(&host);
    declareMainCommands(board);
    for (const PanelClick& click : panelClicks()) {
        const QString panel = QString::fromUtf8(click.panel);
        const TableRow row(panel);
        // Each click in the table must map to its named command, and that command must also be
        // declared on the board.
        QCOMPARE(board.commandOfClick(panel, click.button), QString::fromLatin1(click.command));
        QVERIFY(board.isDeclared(QString::fromLatin1(click.command)));
    }
    // A click the table does not name runs nothing.
    QVERIFY(!board.click(QStringLiteral("Steuern"), Qt::LeftButton));
}

void CommandTableTest::aCommandActsOnlyOnceProvided() {
    QWidget host;
    CommandBoard board(&host);
    declareMainCommands(board);
    const QString id = QStringLiteral("actKirchensteuer");
    int runs = 0;
    // Before a handler is provided the action is disabled, running it does nothing, and the click
    // below reports that nothing ran.
    QVERIFY(!board.action(id)->isEnabled());
    board.run(id);
    QVERIFY(!board.click(QStringLiteral("SoliBei"), Qt::LeftButton));
    // Providing the handler enables the action; from then on both run and the KirchSteuer click
    // call it, so runs reaches 2.
    board.provide(id, [&runs] { ++runs; });
    QVERIFY(board.action(id)->isEnabled());
    board.run(id);
    QVERIFY(board.click(QStringLiteral("KirchSteuer"), Qt::LeftButton));
    QCOMPARE(runs, 2);
    // The Euro display freezes every command.
    board.setFrozen(true);
    // While frozen, run does not reach the handler, so runs stays at 2.
    board.run(id);
    QCOMPARE(runs, 2);
}

void CommandTableTest::rulesFollowYearAndFile() {
    QWidget host;
    CommandBoard board(&host);
    declareMainCommands(board);
    // These three get a handler so that any remaining disabled state comes from the year and file
    // rules alone.
    for (const char* id : {"actVergleichBrutto", "actSpeichern", "actVwlUKasse"}) {
        board.provide(QString::fromLatin1(id), [] {});
    }
    const auto enabled = [&board](const char* id) {
        return board.action(QString::fromLatin1(id))->isEnabled();
    };
    // In 1998 the brutto comparison and the VWL submenu stay disabled and the EUR direct entry is
    // visible; the second argument becomes the text of the DM/EUR direct entry.
    board.setYear(engine::CalcYear::fromYear(1998), QStringLiteral("Direkteingabe &Netto (DM)"));
    QVERIFY(!enabled("actVergleichBrutto"));
    QVERIFY(!enabled("mnuUmwidmungVwl"));
    QVERIFY(board.action(QStringLiteral("actDirekteingabeNettoEur"))->isVisible());
    // In 2002 this flips: both are enabled, the separate EUR entry is hidden, and
    // actDirekteingabeNetto carries the EUR text passed here.
    board.setYear(engine::CalcYear::fromYear(2002), QStringLiteral("Direkteingabe &Netto (EUR)"));
    QVERIFY(enabled("actVergleichBrutto"));
    QVERIFY(enabled("mnuUmwidmungVwl"));
    QVERIFY(!board.action(QStringLiteral("actDirekteingabeNettoEur"))->isVisible());
    QCOMPARE(board.action(QStringLiteral("actDirekteingabeNetto"))->text(),
             QStringLiteral("Direkteingabe &Netto (EUR)"));
    // Saving stays disabled despite its handler until the board is told a file is open.
    QVERIFY(!enabled("actSpeichern"));
    board.setHasFile(true);
    QVERIFY(enabled("actSpeichern"));
}

} // namespace app

QTEST_MAIN(app::CommandTableTest)
#include "command_table_test.moc"
