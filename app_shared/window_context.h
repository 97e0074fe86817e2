#pragma once
// WindowContext: what a feature gets from the calculator — the case (CaseModel), the Prompts,
// the view options, the start settings, the command board, the parent widget and the
// explanation line. runModal() suspends and restores "immer im Vordergrund" in one place.
// Features never include the main window; the main window fills in the few things only it
// can do (its explanation line, its always-on-top flag).

#include "app_shared/app_settings.h"
#include "app_shared/case_model.h"
#include "app_shared/command_board.h"
#include "app_shared/prompts.h"
#include "app_shared/view_options.h"

#include "engine/case.h"

#include <QHash>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace app {

// A window that works on a working copy of the case rather than on the current case: the
// settings dialog opens it on its copy with a kind (which button opened it).
using CaseTool = std::function<void(engine::Case& edited, int kind)>;

// The tools the settings dialog offers, by the folder that provides them.
inline constexpr char kToolDeferredCompensation[] = "BAV"; // kinds 0–3
inline constexpr char kToolCompanyCar[] = "PkwNutzung";
inline constexpr char kToolGarnishment[] = "Pfaendung";

class WindowContext {
public:
    WindowContext(CaseModel& model, Prompts& prompts, ViewOptions& view, CommandBoard& commands,
                  AppSettings settings, QWidget* parent);

    CaseModel& model() const { return m_model; }
    Prompts& prompts() const { return m_prompts; }
    ViewOptions& view() const { return m_view; }
    CommandBoard& commands() const { return m_commands; }
    const AppSettings& settings() const { return m_settings; }
    const common::NumberFormat& format() const { return m_settings.format; }
    const std::filesystem::path& programHome() const { return m_settings.programHome; }
    QWidget* parent() const { return m_parent; }

    // Runs dialog modally; a window kept in the foreground steps back while it is open.
    int runModal(QDialog& dialog) const;

    // The main window's explanation line; a blank text empties it.
    void explain(const QString& text) const;

    // A folder hands over a tool once; the settings dialog offers its buttons only then.
    void provideCaseTool(const QString& id, CaseTool tool) { m_tools.insert(id, std::move(tool)); }
    const CaseTool* caseTool(const QString& id) const {
        const auto found = m_tools.constFind(id);
        return found == m_tools.constEnd() ? nullptr : &*found;
    }

    // Set by the main window.
    void setExplanationLine(std::function<void(const QString&)> show);
    void setTopmostSwitch(std::function<void(bool)> apply);

private:
    CaseModel& m_model;
    Prompts& m_prompts;
    ViewOptions& m_view;
    CommandBoard& m_commands;
    AppSettings m_settings;
    QWidget* m_parent;
    std::function<void(const QString&)> m_explanationLine;
    std::function<void(bool)> m_topmostSwitch;
    QHash<QString, CaseTool> m_tools;
};

} // namespace app
