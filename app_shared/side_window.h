#pragma once
// SideWindow: the base of every window beside the main window. Its status tips go to the main
// window's explanation line, the line is emptied while the mouse is over its bare background,
// and its tooltips follow the tooltip switch of the "&Ansicht" menu.

#include "app_shared/window_context.h"

#include <QDialog>

namespace app {

class SideWindow : public QDialog {
    Q_OBJECT
public:
    SideWindow(WindowContext& context, QWidget* parent);

    WindowContext& context() const { return m_context; }

protected:
    // Over the bare background of area (the window itself is one) the explanation line is
    // emptied.
    void clearExplanationOver(QWidget* area);
    // Shows the tags' tooltips of every control now in the window as the switch says; call
    // again after controls were added or retagged.
    void applyTooltipSwitch();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowContext& m_context;
};

} // namespace app
