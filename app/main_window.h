#pragma once
// MainWindow: the main window Lohn. It shows the current case of the CaseModel, turns every
// input into one CaseModel operation and redraws all panels after each recalculation. Its
// menus and toolbar are a switchboard: each menu's commands live in their own _commands unit.

#include "app/main_display_panels.h"
#include "app/main_panels.h"
#include "app_shared/app_settings.h"
#include "app_shared/case_model.h"
#include "app_shared/prompts.h"
#include "app_shared/view_options.h"
#include "app_shared/window_context.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

namespace app {

class FileSession;
class HelpWindow;
class MainClickPanels;
class CommandBoard;
class ToolbarPanels;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(CaseModel& model, Prompts& prompts, AppSettings settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    CaseModel& model() { return m_model; }
    Prompts& prompts() { return m_prompts; }
    CommandBoard& commands() { return *m_commands; }
    // What the feature folders get: the case, the prompts, the options, the board.
    WindowContext& context() { return *m_context; }
    ViewOptions& view() { return m_view; }
    FileSession& fileSession() { return *m_fileSession; }
    const std::filesystem::path& programHome() const { return m_settings.programHome; }
    const AppSettings& settings() const { return m_settings; }
    const common::NumberFormat& numberFormat() const { return m_settings.format; }

    // Commands that act on the window itself.
    void toggleConstantRateMode();
    void showInfo();
    void showHelp();
    void setTopmost(bool on);

    // Redraws every panel and input from the case.
    void refresh();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void wireInputs();
    void wireCommands();
    void layoutHeights();
    void applyTooltips();
    void showYearDependent();
    void applyView();
    void selectYear(int index);
    void chooseChildren(int index);
    void enterMoreChildren();
    void restoreChildren();
    void editComment();
    void setEuroDisplay(bool on);
    void toolbarPressed(int index);
    void updateToolbar();
    void showExplanation(const QString& text);

    CaseModel& m_model;
    Prompts& m_prompts;
    AppSettings m_settings;
    ViewOptions m_view;
    QWidget* m_workArea = nullptr; // Bild1
    ToolbarPanels* m_toolbar = nullptr;
    QLabel* m_status = nullptr; // lblStatus
    std::unique_ptr<MainPanels> m_panels;
    std::unique_ptr<MainDisplayPanels> m_display;
    CommandBoard* m_commands = nullptr;
    std::unique_ptr<WindowContext> m_context;
    FileSession* m_fileSession = nullptr;
    MainClickPanels* m_clicks = nullptr;
    QPointer<HelpWindow> m_help;
    presentation::AmountPanelTexts m_snapshot; // PanelSnapshot of the Euro display
    // What the year-dependent parts (captions, status tips, tags and tooltips, command states,
    // title) were last shown for: a recalculation that leaves all of it as it was, such as a
    // step of the gross bar, does not touch them.
    struct YearShown {
        engine::CalcYear year;
        bool eurInsteadOfSymbol = false;
        bool tooltipsOn = false;
        bool employerView = false;
        bool vlAddedToGross = false;
        bool constantRateMode = false;
        int taxClass = 0;
        int flatTaxRate = 0;
        float childAllowances = 0;
        float soliRate = 0;
        QString filePath;
        QString fileName;
        bool operator==(const YearShown&) const = default;
    };
    std::optional<YearShown> m_yearShown;
    bool m_askingForChildren = false;
};

} // namespace app
