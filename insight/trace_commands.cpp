/*
 * Connects the calculation-trace window to a host window's amount panels. An event filter on each
 * panel named by traceFigures opens it on Ctrl+left click, or through a one-entry menu on
 * Ctrl+right click. A window-wide Ctrl+Shift+B action opens it for the panel that panelForShortcut
 * picks. Every path calls showTrace with the chosen panel's object name. Registration must come
 * after the panels exist, since only the children present then get the filter.
 */
#include "insight/trace_commands.h"

#include "app_shared/qt_text.h"
#include "app_shared/window_context.h"
#include "insight/trace_logic.h"
#include "insight/trace_window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace insight {

namespace {

// Opens the window from the amount panels: Ctrl+click, and the menu of Ctrl+right click. The
// panels' own clicks (without Ctrl) stay theirs.
class PanelOpener : public QObject {
public:
    PanelOpener(app::WindowContext& context, QObject* parent)
        : QObject(parent), m_context(context) {}

protected:
    // Only presses with Ctrl held are handled. Returning true consumes them, so the panel's own
    // handler never sees a Ctrl+click. Other buttons and presses without Ctrl pass through
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        const QString panel = watched->objectName();
        if (mouse->button() == Qt::LeftButton) {
            showTrace(m_context, panel);
            return true;
        }
        if (mouse->button() == Qt::RightButton) {
            // The menu lives only for this press. exec() blocks until an entry is chosen or the
            // menu is dismissed, and the press is consumed in either case.
            QMenu menu;
            menu.setObjectName(QStringLiteral("Betragsmenue"));
            QAction* open = menu.addAction(QStringLiteral("&Berechnungsweg"));
            open->setObjectName(QStringLiteral("actBerechnungswegPanel"));
            open->setStatusTip(QStringLiteral("Zeigt, wie dieser Betrag entsteht"));
            if (menu.exec(mouse->globalPosition().toPoint()) == open) {
                showTrace(m_context, panel);
            }
            return true;
        }
        return false;
    }

private:
    app::WindowContext& m_context;
};

// The figure under the mouse, else the one shown last, else the payout.
QString panelForShortcut(QWidget* host) {
    // A widget under the cursor counts only if it lies inside the host and its name maps to a
    // traced field. Entry panels such as VorteilsGeld therefore fall through to the later choices.
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under != nullptr && host->isAncestorOf(under) &&
        traceFieldOfPanel(under->objectName().toStdString())) {
        return under->objectName();
    }
    if (const QString shown = shownTracePanel(); !shown.isEmpty()) {
        return shown;
    }
    return QStringLiteral("NettoE");
}

} // namespace

void registerCommands(app::CommandBoard& /*board*/, app::WindowContext& context) {
    QWidget* host = context.parent();
    // Without a parent widget there is nothing to filter or attach a shortcut to, so nothing is
    // registered.
    if (host == nullptr) {
        return;
    }
    // One filter object is shared by all panels and owned by the host. findChildren matches every
    // descendant with the figure's name, so duplicate names all get it.
    auto* opener = new PanelOpener(context, host);
    for (const TraceFigure& figure : traceFigures()) {
        const QList<QWidget*> panels = host->findChildren<QWidget*>(app::qtText(figure.panel));
        for (QWidget* panel : panels) {
            panel->installEventFilter(opener);
        }
    }
    auto* shortcut = new QAction(host);
    shortcut->setObjectName(QStringLiteral("actBerechnungsweg"));
    shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    // The shortcut fires while the host's top-level window is active, not only when the host
    // itself has focus.
    shortcut->setShortcutContext(Qt::WindowShortcut);
    host->addAction(shortcut);
    // The lambda keeps a reference to context, so the context must outlive the host's action.
    // Using host as the receiver drops the connection when the host is destroyed.
    QObject::connect(shortcut, &QAction::triggered, host,
                     [&context, host] { showTrace(context, panelForShortcut(host)); });
}

} // namespace insight
