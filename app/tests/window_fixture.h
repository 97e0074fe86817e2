#pragma once
// WindowFixture: a main window over a fresh case for the window tests — a new temporary program
// home, German number format, scripted Prompts, and helpers that find controls by objectName.

#include "app/main_window.h"
#include "app_shared/case_model.h"
#include "app_shared/command_board.h"
#include "app_shared/scripted_prompts.h"
#include "app_shared/testing/context_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

namespace app {

class WindowFixture {
public:
    explicit WindowFixture(const engine::StartValues& start = testStartValues(), int month = 6);

    MainWindow& window() { return *m_window; }
    CaseModel& model() { return *m_model; }
    ScriptedPrompts& prompts() { return m_prompts; }

    template <typename T = QWidget> T* find(const QString& name) {
        return m_window->findChild<T*>(name);
    }
    QString text(const QString& labelName);
    QAction* action(const QString& id) { return m_window->commands().action(id); }

    void click(const QString& buttonName);
    void clickPanel(const QString& panelName, Qt::MouseButton button);
    void setGross(int whole, int cents);
    void chooseYear(int year);
    // The explanation line after the mouse enters the widget.
    QString explanationOver(QWidget* widget);

private:
    QTemporaryDir m_home;
    ScriptedPrompts m_prompts;
    std::unique_ptr<CaseModel> m_model;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace app
