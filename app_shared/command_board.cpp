#include "app/main_commands.h"

#include <QMenuBar>

namespace app {

namespace {

constexpr char kRulesProperty[] = "menuRules";

unsigned rulesOf(const QAction* action) {
    return action->property(kRulesProperty).toUInt();
}

} // namespace

MainCommands::MainCommands(QMainWindow* window) : QObject(window), m_window(window) {}

QMenu* MainCommands::addMenu(const MenuSpec& spec) {
    QMenu* top = m_window->menuBar()->addMenu(QString::fromUtf8(spec.caption));
    top->setObjectName(QString::fromLatin1(spec.id));
    m_menus.insert(top->objectName(), top);
    m_topMenus << top;
    QMenu* current = top;
    for (const MenuItemSpec& entry : spec.items) {
        switch (entry.kind) {
        case MenuItemSpec::Kind::Separator: {
            QAction* line = current->addSeparator();
            if (*entry.id != '\0') {
                line->setObjectName(QString::fromLatin1(entry.id));
                m_actions.insert(line->objectName(), line);
            }
            break;
        }
        case MenuItemSpec::Kind::SubmenuBegin: {
            QMenu* sub = current->addMenu(QString::fromUtf8(entry.caption));
            sub->setObjectName(QString::fromLatin1(entry.id));
            sub->menuAction()->setObjectName(QString::fromLatin1(entry.id));
            sub->menuAction()->setProperty(kRulesProperty, entry.rules);
            m_menus.insert(sub->objectName(), sub);
            m_actions.insert(sub->objectName(), sub->menuAction());
            current = sub;
            break;
        }
        case MenuItemSpec::Kind::SubmenuEnd:
            current = top;
            break;
        case MenuItemSpec::Kind::Item: {
            auto* action = new QAction(QString::fromUtf8(entry.caption), m_window);
            action->setObjectName(QString::fromLatin1(entry.id));
            action->setProperty(kRulesProperty, entry.rules);
            if (*entry.shortcut != '\0') {
                action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            }
            action->setCheckable((entry.rules & kCheckable) != 0);
            action->setChecked((entry.rules & kChecked) != 0);
            current->addAction(action);
            // The window shows the menu bar's shortcuts even while a menu is closed.
            m_window->addAction(action);
            m_actions.insert(action->objectName(), action);
            connect(action, &QAction::triggered, this, [this, id = action->objectName()] {
                const auto handler = m_handlers.constFind(id);
                if (handler != m_handlers.constEnd()) {
                    (*handler)();
                }
            });
            break;
        }
        }
    }
    updateStates();
    return top;
}

void MainCommands::provide(const QString& id, std::function<void()> handler) {
    m_handlers.insert(id, std::move(handler));
    updateStates();
}

void MainCommands::run(const QString& id) {
    QAction* target = action(id);
    if (target != nullptr && target->isEnabled()) {
        target->trigger();
    }
}

void MainCommands::setYear(engine::CalcYear year, const QString& netEntryCaption) {
    m_year = year;
    for (QAction* action : std::as_const(m_actions)) {
        if ((rulesOf(action) & kNetEntryCaption) != 0) {
            action->setText(netEntryCaption);
        }
    }
    updateStates();
}

void MainCommands::setLazHidden(bool hidden) {
    m_lazHidden = hidden;
    updateStates();
}

void MainCommands::setHasFile(bool hasFile) {
    m_hasFile = hasFile;
    updateStates();
}

void MainCommands::setShown(const QString& id, bool shown) {
    if (shown) {
        m_hiddenByOwner.remove(id);
    } else {
        m_hiddenByOwner.insert(id);
    }
    updateStates();
}

void MainCommands::setFrozen(bool frozen) {
    m_frozen = frozen;
    for (QMenu* top : std::as_const(m_topMenus)) {
        top->menuAction()->setEnabled(!frozen);
    }
    updateStates();
}

void MainCommands::updateStates() {
    const int y = m_year.year();
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        QAction* action = it.value();
        const unsigned rules = rulesOf(action);
        const bool submenu = action->menu() != nullptr;
        bool enabled = submenu || m_handlers.contains(it.key());
        enabled = enabled && !((rules & kFrom1999) != 0 && y < 1999);
        enabled = enabled && !((rules & kFrom2002) != 0 && y < 2002);
        enabled = enabled && !((rules & kNeedsFile) != 0 && !m_hasFile);
        action->setEnabled(enabled && !m_frozen);
        bool shown = (rules & kHidden) == 0;
        shown = shown && !((rules & kLazItem) != 0 && m_lazHidden);
        shown = shown && !((rules & kDmYearsOnly) != 0 && !m_year.isDm());
        shown = shown && !m_hiddenByOwner.contains(it.key());
        action->setVisible(shown);
    }
    emit statesChanged();
}

} // namespace app
