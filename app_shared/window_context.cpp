/*
 * Holds references to the shared model, prompts, view options and command board, a copy of the
 * start settings, and two callbacks that the main window sets later. explain and runModal act
 * through those callbacks only when they have been set.
 */
#include "app_shared/window_context.h"

#include <QDialog>

namespace app {

WindowContext::WindowContext(CaseModel& model, Prompts& prompts, ViewOptions& view,
                             CommandBoard& commands, AppSettings settings, QWidget* parent)
    : m_model(model), m_prompts(prompts), m_view(view), m_commands(commands),
      m_settings(std::move(settings)), m_parent(parent) {}

int WindowContext::runModal(QDialog& dialog) const {
    // The flag is read once, before exec. The window is switched back to the foreground only when
    // it was switched off here, even if the model's flag changes while the dialog is open.
    const bool topmost = m_model.topmost();
    if (topmost && m_topmostSwitch) {
        m_topmostSwitch(false);
    }
    const int result = dialog.exec();
    if (topmost && m_topmostSwitch) {
        m_topmostSwitch(true);
    }
    return result;
}

void WindowContext::explain(const QString& text) const {
    if (m_explanationLine) {
        m_explanationLine(text);
    }
}

void WindowContext::setExplanationLine(std::function<void(const QString&)> show) {
    m_explanationLine = std::move(show);
}

void WindowContext::setTopmostSwitch(std::function<void(bool)> apply) {
    m_topmostSwitch = std::move(apply);
}

} // namespace app
