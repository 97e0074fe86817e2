#pragma once
// MainDisplayPanels: puts the case into the main window's controls — the panel texts of a
// result, the year's captions and the positions of the inputs — and freezes the inputs for the
// Euro display. Setting a control from the case never counts as the user's input.

#include "app/main_panels.h"
#include "engine/case.h"
#include "presentation/panel_texts.h"
#include "presentation/year_captions.h"

namespace app {

class MainDisplayPanels {
public:
    explicit MainDisplayPanels(MainPanels& panels) : m_panels(panels) {}

    void showResult(const presentation::MainPanelTexts& texts, bool employerView);
    void showYear(const engine::IncomeProfile& profile, const presentation::YearCaptions& captions);
    void showInputs(const engine::Case& currentCase, const QString& healthRate);
    void showConstantRateMode(const engine::IncomeProfile& profile, const QString& rateText);
    void showViewButton(bool employerView);

    void setAmountTexts(const presentation::AmountPanelTexts& texts);
    // The Euro display: frames, bars, slider, year options and check boxes take no input.
    void setFrozen(bool frozen);

private:
    MainPanels& m_panels;
};

} // namespace app
