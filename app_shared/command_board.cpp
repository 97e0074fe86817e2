/*
 * Keeps every command as a QAction in one id-keyed hash, whatever built it: menu items and named
 * separators from addMenu, item-less commands from declare. Each action carries its rule bits as a
 * dynamic property, so updateState needs only the action, its id and the board's year, LAZ, file,
 * owner-hidden and frozen state. Handlers sit in a second hash and are looked up when an action
 * fires, so provide may come after the menus are built. Panel clicks reach ids through a third
 * hash keyed by panel and button.
 */
#include "app_shared/command_board.h"

#include <QWidget>

namespace app {

namespace {

constexpr char kRulesProperty[] = "menuRules";

// An action that never got the property, such as a named separator, reads as 0 and so has no
// rules.
unsigned rulesOf(const QAction* action) {
    return action->property(kRulesProperty).toUInt();
}

// Example: a right click on NettoE gives the key "NettoE/2", since Qt::RightButton is 2.
QString clickKey(const QString& panel, Qt::MouseButton button) {
    return panel + QLatin1Char('/') + QString::number(static_cast<int>(button));
}

} // namespace

CommandBoard::CommandBoard(QWidget* host) : QObject(host), m_host(host) {}

QAction* CommandBoard::newAction(const MenuItem& entry) {
    const QString id = QString::fromLatin1(entry.id);
    // Ids are unique across menu items and declared commands; a repeat stops the program.
    if (m_actions.contains(id)) {
        qFatal("command id %s declared twice", entry.id);
    }
    auto* action = new QAction(QString::fromUtf8(entry.caption), m_host);
    action->setObjectName(id);
    action->setProperty(kRulesProperty, entry.rules);
    if (*entry.shortcut != '\0') {
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    }
    action->setCheckable((entry.rules & kCheckable) != 0);
    action->setChecked((entry.rules & kChecked) != 0);
    m_actions.insert(id, action);
    // The handler is looked up when the action fires, so an action fired before provide does
    // nothing; updateState keeps it disabled meanwhile.
    connect(action, &QAction::triggered, this, [this, id] {
        const auto handler = m_handlers.constFind(id);
        if (handler != m_handlers.constEnd()) {
            (*handler)();
        }
    });
    return action;
}

QMenu* CommandBoard::addMenu(const MenuTable& table) {
    auto* top = new QMenu(QString::fromUtf8(table.caption), m_host);
    top->setObjectName(QString::fromLatin1(table.id));
    m_menus.insert(top->objectName(), top);
    m_topMenus << top;
    QMenu* current = top;
    for (const MenuItem& entry : table.items) {
        switch (entry.kind) {
        case MenuItem::Kind::Separator: {
            QAction* line = current->addSeparator();
            // Only named separators are registered, so setShown can hide them; they never get a
            // handler and stay disabled, which a separator does not show.
            if (*entry.id != '\0') {
                line->setObjectName(QString::fromLatin1(entry.id));
                m_actions.insert(line->objectName(), line);
            }
            break;
        }
        // Submenus nest one level only: SubmenuEnd returns to the top menu. The submenu's own
        // action carries the rules under the same id, so the whole submenu can be disabled or
        // hidden.
        case MenuItem::Kind::SubmenuBegin: {
            QMenu* sub = current->addMenu(QString::fromUtf8(entry.caption));
            sub->setObjectName(QString::fromLatin1(entry.id));
            sub->menuAction()->setObjectName(QString::fromLatin1(entry.id));
            sub->menuAction()->setProperty(kRulesProperty, entry.rules);
            m_menus.insert(sub->objectName(), sub);
            m_actions.insert(sub->objectName(), sub->menuAction());
            current = sub;
            break;
        }
        case MenuItem::Kind::SubmenuEnd:
            current = top;
            break;
        case MenuItem::Kind::Item: {
            QAction* action = newAction(entry);
            current->addAction(action);
            // The window shows the menu bar's shortcuts even while a menu is closed.
            m_host->addAction(action);
            break;
        }
        }
    }
    updateStates();
    return top;
}

void CommandBoard::declare(std::span<const PanelCommand> commands) {
    for (const PanelCommand& command : commands) {
        newAction(item(command.id, ""));
    }
    updateStates();
}

void CommandBoard::provide(const QString& id, std::function<void()> handler) {
    if (!m_actions.contains(id)) {
        qFatal("command %s is not declared in the menu table", qPrintable(id));
    }
    if (m_handlers.contains(id)) {
        qFatal("command %s is provided twice", qPrintable(id));
    }
    m_handlers.insert(id, std::move(handler));
    // Only this item can change; the start provides some hundred commands one by one.
    if (updateState(id, m_actions.value(id))) {
        emit statesChanged();
    }
}

void CommandBoard::run(const QString& id) {
    // Unknown ids give null and are ignored; trigger on a checkable item also toggles its check,
    // as a menu click would.
    QAction* target = action(id);
    if (target != nullptr && target->isEnabled()) {
        target->trigger();
    }
}

void CommandBoard::mapClick(const QString& panel, Qt::MouseButton button, const QString& id) {
    // Mapping before declaring stops the program, so ids are declared first; mapping the same
    // panel and button again replaces the earlier command.
    if (!m_actions.contains(id)) {
        qFatal("panel click %s runs the undeclared command %s", qPrintable(panel), qPrintable(id));
    }
    m_clicks.insert(clickKey(panel, button), id);
}

QString CommandBoard::commandOfClick(const QString& panel, Qt::MouseButton button) const {
    return m_clicks.value(clickKey(panel, button));
}

bool CommandBoard::click(const QString& panel, Qt::MouseButton button) {
    const QString id = commandOfClick(panel, button);
    // True even when the mapped command is disabled and run does nothing.
    if (id.isEmpty()) {
        return false;
    }
    run(id);
    return true;
}

void CommandBoard::setYear(engine::CalcYear year, const QString& netEntryCaption) {
    m_year = year;
    for (QAction* action : std::as_const(m_actions)) {
        if ((rulesOf(action) & kNetEntryCaption) != 0) {
            action->setText(netEntryCaption);
        }
    }
    updateStates();
}

void CommandBoard::setLazHidden(bool hidden) {
    m_lazHidden = hidden;
    updateStates();
}

void CommandBoard::setHasFile(bool hasFile) {
    m_hasFile = hasFile;
    updateStates();
}

void CommandBoard::setShown(const QString& id, bool shown) {
    if (shown) {
        m_hiddenByOwner.remove(id);
    } else {
        m_hiddenByOwner.insert(id);
    }
    updateStates();
}

void CommandBoard::setFrozen(bool frozen) {
    m_frozen = frozen;
    // The top menus' own actions are disabled here because m_actions holds no top menu;
    // updateStates then disables every item too, which also stops their shortcuts on the host.
    for (QMenu* top : std::as_const(m_topMenus)) {
        top->menuAction()->setEnabled(!frozen);
    }
    updateStates();
}

bool CommandBoard::updateState(const QString& id, QAction* action) {
    const int y = m_year.year();
    const unsigned rules = rulesOf(action);
    const bool submenu = action->menu() != nullptr;
    // Example: with a handler, a kFrom1999 item is disabled in 1998, and a kFrom2002 item in 2001.
    // Enabled and shown are decided apart; frozen only disables.
    bool enabled = submenu || m_handlers.contains(id);
    enabled = enabled && !((rules & kFrom1999) != 0 && y < 1999);
    enabled = enabled && !((rules & kFrom2002) != 0 && y < 2002);
    enabled = enabled && !((rules & kNeedsFile) != 0 && !m_hasFile);
    bool shown = (rules & kHidden) == 0;
    shown = shown && !((rules & kLazItem) != 0 && m_lazHidden);
    shown = shown && !((rules & kDmYearsOnly) != 0 && !m_year.isDm());
    shown = shown && !m_hiddenByOwner.contains(id);
    // Compared against the current state before it is set, with frozen included.
    const bool changed =
        action->isEnabled() != (enabled && !m_frozen) || action->isVisible() != shown;
    action->setEnabled(enabled && !m_frozen);
    action->setVisible(shown);
    return changed;
}

void CommandBoard::updateStates() {
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        updateState(it.key(), it.value());
    }
    // Emits even when nothing changed, unlike provide, which emits only when its one item changed.
    emit statesChanged();
}

} // namespace app
