/*
 * Sends a side window's hints to the main window's explanation line through WindowContext::explain
 * and keeps its tooltips in step with ViewOptions. The constructor connects the view's changed
 * signal and filters mouse moves over the window itself. Derived windows add further areas through
 * clearExplanationOver.
 */
#include "app_shared/side_window.h"

#include "app_shared/tooltip_panels.h"

#include <QMouseEvent>
#include <QStatusTipEvent>

namespace app {

SideWindow::SideWindow(WindowContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    clearExplanationOver(this);
    connect(&context.view(), &ViewOptions::changed, this, &SideWindow::applyTooltipSwitch);
}

void SideWindow::clearExplanationOver(QWidget* area) {
    // Without mouse tracking, moves would only arrive while a button is held.
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

void SideWindow::applyTooltipSwitch() {
    applyTooltips(this, m_context.view().tooltipsOn());
}

bool SideWindow::event(QEvent* event) {
    // The hints belong into the main window's explanation line; leaving a control (an empty
    // tip) leaves the last hint standing.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty()) {
            m_context.explain(tip);
        }
        // The event is consumed even when its tip is empty, so leaving a control never clears the
        // line.
        return true;
    }
    return QDialog::event(event);
}

bool SideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto* area = static_cast<QWidget*>(watched);
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Only a point with no child beneath it counts as bare background; over a child, that
        // child's status tip takes over.
        if (area->childAt(position) == nullptr) {
            m_context.explain(QStringLiteral(" "));
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
