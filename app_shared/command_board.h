#pragma once
// MainCommands: the menu bar of the main window, built from the menus' tables, and the
// switchboard behind it. A command acts only once its owner has provided a handler; until then
// its item stays disabled, so no click pretends to work. The year, the LAZ switch and the Euro
// display decide the rest of what is enabled and shown.

#include "app/menu_spec.h"
#include "engine/calc_year.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QString>

#include <functional>

namespace app {

class MainCommands : public QObject {
    Q_OBJECT
public:
    explicit MainCommands(QMainWindow* window);

    QMenu* addMenu(const MenuSpec& spec);
    QAction* action(const QString& id) const { return m_actions.value(id); }
    QMenu* menu(const QString& id) const { return m_menus.value(id); }
    QList<QMenu*> topMenus() const { return m_topMenus; }

    // The owner of a command hands over what it does; the item is enabled from then on as far
    // as its rules allow.
    void provide(const QString& id, std::function<void()> handler);
    bool isProvided(const QString& id) const { return m_handlers.contains(id); }
    // Runs the command as a click on its item would; nothing while it is disabled.
    void run(const QString& id);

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
    void updateStates();

    QMainWindow* m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QList<QMenu*> m_topMenus;
    QHash<QString, std::function<void()>> m_handlers;
    QSet<QString> m_hiddenByOwner;
    engine::CalcYear m_year{104};
    bool m_lazHidden = true;
    bool m_hasFile = false;
    bool m_frozen = false;
};

} // namespace app
