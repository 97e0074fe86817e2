#pragma once
// MainWindow: the main window Lohn. It shows the current case of the CaseModel, turns every
// input into one CaseModel operation and redraws all panels after each recalculation. Its
// menus and toolbar are a switchboard: each menu's commands live in their own _commands unit.

#include "app/app_settings.h"
#include "app/main_display_panels.h"
#include "app/main_panels.h"
#include "app/shared/case_model.h"
#include "app/shared/prompts.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace app {

class HelpWindow;
class MainClickPanels;
class MainCommands;
class ToolbarPanels;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(CaseModel& model, Prompts& prompts, AppSettings settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    CaseModel& model() { return m_model; }
    Prompts& prompts() { return m_prompts; }
    MainCommands& commands() { return *m_commands; }
    const std::filesystem::path& programHome() const { return m_settings.programHome; }
    const AppSettings& settings() const { return m_settings; }
    const common::NumberFormat& numberFormat() const { return m_settings.format; }

    // Commands that act on the window itself.
    void enterTaxCardAllowance();
    void toggleConstantRateMode();
    void showInfo();
    void showHelp();

    // The switches of the "&Ansicht" menu.
    void setExplanationLineShown(bool shown);
    void setToolbarShown(bool shown);
    void setTooltipsOn(bool on);
    void setTopmost(bool on);
    void setEurInsteadOfSymbol(bool on);
    void setAdjustOnCurrencyChange(bool on);
    void setHideEmployerEffect(bool on);
    void setHideLazComparison(bool on);
    bool eurInsteadOfSymbol() const { return m_eurInsteadOfSymbol; }

    // Redraws every panel and input from the case.
    void refresh();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void wireInputs();
    void wireCommands();
    void layoutHeights();
    void applyTooltips();
    void showYearDependent();
    void selectYear(int index);
    void chooseChildren(int index);
    void enterMoreChildren();
    void editComment();
    void setEuroDisplay(bool on);
    void toolbarPressed(int index);
    void updateToolbar();
    void showExplanation(const QString& text);

    CaseModel& m_model;
    Prompts& m_prompts;
    AppSettings m_settings;
    QWidget* m_workArea = nullptr; // Bild1
    ToolbarPanels* m_toolbar = nullptr;
    QLabel* m_status = nullptr; // lblStatus
    std::unique_ptr<MainPanels> m_panels;
    std::unique_ptr<MainDisplayPanels> m_display;
    MainCommands* m_commands = nullptr;
    MainClickPanels* m_clicks = nullptr;
    QPointer<HelpWindow> m_help;
    common::AmountPanelTexts m_snapshot; // PanelSnapshot of the Euro display

    bool m_explanationLineShown = true;
    bool m_toolbarShown = true;
    bool m_tooltipsOn = true;
    bool m_eurInsteadOfSymbol = false;
    bool m_adjustOnCurrencyChange = true;
    bool m_hideEmployerEffect = false;
    bool m_hideLazComparison = true;
};

} // namespace app
