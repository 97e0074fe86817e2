#pragma once
// TraceWindow: "Wie entsteht dieser Betrag?", the steps behind one figure of the main window as
// an indented list, with "&Kopieren" and "&Drucken". One window follows the figure chosen last
// and is redrawn whenever the case is recalculated. Opened by Ctrl+click on an amount panel,
// by the panel's menu on Ctrl+right click ("Berechnungsweg") or by Ctrl+Shift+B.

#include "app_shared/side_window.h"
#include "insight/trace_logic.h"

class QLabel;
class QTreeWidget;

namespace insight {

class TraceWindow : public app::SideWindow {
    Q_OBJECT
public:
    TraceWindow(app::WindowContext& context, QWidget* parent);

    // Shows the steps behind the figure of this amount panel.
    void showFigure(const QString& panel);
    QString panel() const { return m_panel; }
    const TraceView& view() const { return m_view; }

private:
    void refresh();
    void copy();
    void print();

    QString m_panel;
    TraceView m_view;
    QLabel* m_heading = nullptr;
    QTreeWidget* m_steps = nullptr;
};

// Opens (or brings up) the window on the figure of panel; nothing for a panel without one.
TraceWindow* showTrace(app::WindowContext& context, const QString& panel);
// The panel whose figure the open window shows; empty while none is open.
QString shownTracePanel();

} // namespace insight
