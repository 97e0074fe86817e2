#pragma once
// CommandBoard: every command of the calculator by its id — the menu items built from the menu
// tables and the commands without an item that panel clicks and side windows run. The tables
// declare the ids; the folder that owns a command provides its handler once. A command acts
// only once it is provided; until then its item stays disabled, so no click pretends to work.
// The year, the LAZ switch, the file binding and the Euro display decide the rest of what is
// enabled and shown.

#include "app_shared/menu_table.h"
#include "engine/calc_year.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QString>

#include <functional>
#include <span>

namespace app {

class CommandBoard : public QObject {
    Q_OBJECT
public:
    // host carries the actions, so their shortcuts work while no menu is open.
    explicit CommandBoard(QWidget* host);

    // Builds a menu (child of host) from its table and declares its ids.
    QMenu* addMenu(const MenuTable& table);
    // Declares commands that have no menu item.
    void declare(std::span<const PanelCommand> commands);
    QAction* action(const QString& id) const { return m_actions.value(id); }
    QMenu* menu(const QString& id) const { return m_menus.value(id); }
    QList<QMenu*> topMenus() const { return m_topMenus; }
    bool isDeclared(const QString& id) const { return m_actions.contains(id); }
    QStringList declaredIds() const { return m_actions.keys(); }

    // The owner of a command hands over what it does; the item is enabled from then on as far
    // as its rules allow. An undeclared id or a second owner is a programming error and stops
    // the program at once.
    void provide(const QString& id, std::function<void()> handler);
    bool isProvided(const QString& id) const { return m_handlers.contains(id); }
    // Runs the command as a click on its item would; nothing while it is disabled.
    void run(const QString& id);

    // A click on a panel of the main window runs a command.
    void mapClick(const QString& panel, Qt::MouseButton button, const QString& id);
    QString commandOfClick(const QString& panel, Qt::MouseButton button) const;
    // Runs the command of the click; false when the click runs none.
    bool click(const QString& panel, Qt::MouseButton button);

    void setYear(engine::CalcYear year, const QString& netEntryCaption);
    void setLazHidden(bool hidden);
    void setHasFile(bool hasFile);
    // Items whose owner decides when they show, such as the recent files below "&Beenden".
    void setShown(const QString& id, bool shown);
    // The Euro display disables all seven menus.
    void setFrozen(bool frozen);

signals:
    // Something changed that enabled or showed items differently; the toolbar follows.
    void statesChanged();

private:
    QAction* newAction(const MenuItem& entry);
    void updateStates();
    // Enables and shows one item by its rules; true when that changed anything.
    bool updateState(const QString& id, QAction* action);

    QWidget* m_host;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QList<QMenu*> m_topMenus;
    QHash<QString, std::function<void()>> m_handlers;
    QHash<QString, QString> m_clicks; // "panel/button" → command id
    QSet<QString> m_hiddenByOwner;
    engine::CalcYear m_year{104};
    bool m_lazHidden = true;
    bool m_hasFile = false;
    bool m_frozen = false;
};

} // namespace app
