#pragma once
// DialogFixture: the settings dialog over the WindowContext of a fresh case (temporary program
// home, German number format, scripted Prompts, no main window), with the steps a user takes in
// it: choosing tabs, typing into boxes, clicking and double-clicking by objectName, and the
// main window's panel texts and commands as the board and the presentation give them.

#include "app_shared/testing/context_fixture.h"
#include "presentation/euro_display.h"
#include "settings_dialog/settings_dialog.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace settings_dialog {

class DialogFixture {
public:
    explicit DialogFixture(int year = 2004,
                           const engine::StartValues& start = app::testStartValues(),
                           int month = 6);

    app::ContextFixture& base() { return m_base; }
    app::CaseModel& model() { return m_base.model(); }
    app::ScriptedPrompts& prompts() { return m_base.prompts(); }
    app::CommandBoard& commands() { return m_base.commands(); }
    app::ViewOptions& view() { return m_base.view(); }
    const engine::IncomeProfile& profile() { return m_base.model().profile(); }

    // The text of the main window's amount panel for the current case.
    QString panelText(presentation::AmountPanel panel);
    // The explanation line after the mouse enters the widget.
    QString explanationOver(QWidget* widget);
    // A new dialog over the current case, shown on tab.
    SettingsDialog& open(int tab = 0);
    SettingsDialog& dialog() { return *m_dialog; }
    bool isOpen() const { return m_dialog != nullptr && m_dialog->isVisible(); }
    // "&Schließen".
    void close();

    template <typename T = QWidget> T* find(const QString& name) {
        T* widget = m_dialog->findChild<T*>(name);
        if (widget == nullptr) {
            qWarning("no %s in the settings dialog", qPrintable(name));
        }
        return widget;
    }
    QString text(const QString& name);
    // The control is shown on its tab, whichever tab is in front.
    bool shown(const QString& name);

    void click(const QString& name);
    void doubleClick(const QString& name);
    // Replaces the text of a box keystroke by keystroke and finishes with Return.
    void type(const QString& box, const QString& text);
    // Chooses an entry of a list as the keyboard does.
    void choose(const QString& list, int index);

private:
    app::ContextFixture m_base;
    std::unique_ptr<SettingsDialog> m_dialog;
};

void doubleClickAt(QWidget* widget, QPoint position);

// Runs step on the modal window that the next exec() shows, once it is up; the window is closed
// afterwards if the step left it open.
void onNextModal(std::function<void(QWidget*)> step);

} // namespace settings_dialog
