#pragma once
// DialogFixture: the settings dialog over the main window of a fresh case, as the window tests
// set it up (temporary program home, German number format, scripted Prompts), with the steps a
// user takes in it: choosing tabs, typing into boxes, clicking and double-clicking by objectName.

#include "app/tests/window_fixture.h"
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

    app::WindowFixture& main() { return m_main; }
    app::CaseModel& model() { return m_main.model(); }
    app::ScriptedPrompts& prompts() { return m_main.prompts(); }
    const engine::IncomeProfile& profile() { return m_main.model().profile(); }

    // What the next open() passes to the dialog.
    SettingsContext& context() { return m_context; }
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
    app::WindowFixture m_main;
    SettingsContext m_context;
    std::unique_ptr<SettingsDialog> m_dialog;
};

void doubleClickAt(QWidget* widget, QPoint position);

// Runs step on the modal window that the next exec() shows, once it is up; the window is closed
// afterwards if the step left it open.
void onNextModal(std::function<void(QWidget*)> step);

} // namespace settings_dialog
