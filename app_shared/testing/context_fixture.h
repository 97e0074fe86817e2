#pragma once
// ContextFixture: a WindowContext over a fresh case for the window tests of the feature folders,
// without the main window — a new temporary program home, German number format, scripted
// Prompts, the command table declared on a board, and the explanation line recorded.

#include "app_shared/case_model.h"
#include "app_shared/command_board.h"
#include "app_shared/scripted_prompts.h"
#include "app_shared/view_options.h"
#include "app_shared/window_context.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace app {

// Start values of the test cases: class 1, no children, no church tax.
engine::StartValues testStartValues();

// The settings of a start in the temporary home: German format, the default storage folders,
// the start date 15 June 2004.
AppSettings testAppSettings(const std::filesystem::path& home);

class ContextFixture {
public:
    explicit ContextFixture(const engine::StartValues& start = testStartValues(), int month = 6);

    CaseModel& model() { return *m_model; }
    ScriptedPrompts& prompts() { return m_prompts; }
    ViewOptions& view() { return m_view; }
    CommandBoard& commands() { return *m_commands; }
    WindowContext& context() { return *m_context; }
    // The widget standing in for the main window: the parent of the windows under test.
    QWidget& host() { return m_host; }

    // What the explanation line shows now, trimmed as the main window shows it.
    QString explanation() const { return m_explanation; }

    // The main window's inputs, as one operation on the case each.
    void chooseYear(int year);
    void setGross(int whole, int cents);

private:
    QTemporaryDir m_home;
    ScriptedPrompts m_prompts;
    ViewOptions m_view;
    QWidget m_host;
    std::unique_ptr<CaseModel> m_model;
    CommandBoard* m_commands = nullptr;
    std::unique_ptr<WindowContext> m_context;
    QString m_explanation;
};

} // namespace app
