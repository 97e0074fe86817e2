#pragma once
// The texts of the main window's panels for one result: the 23 amount panels in the order of
// the Euro display, the allowance column, the gauges and the markers. Everything the window
// shows is computed here from the case, never read back from a panel.

#include "common/number_format.h"
#include "engine/case.h"
#include "presentation/euro_display.h"

#include <string>

namespace presentation {

struct MainPanelTexts {
    presentation::AmountPanelTexts amounts; // in the order of presentation::AmountPanel
    bool oneOffShown = false;               // Einmal 0–7
    bool vlShown = false;

    // Left column, annual amounts.
    std::string childAllowances;    // Kinderfreibeträge
    std::string vorsorgepauschale;  // Vorsorgepauschale
    std::string specialExpenses;    // Sonderausgaben
    std::string employeeAllowance;  // Werbungskosten
    std::string householdAllowance; // Haushaltsfreibetrag
    std::string pensionRelief;      // AlterWert
    std::string personalAllowance;  // Grundfreibetrag
    std::string cardAllowance;      // SonstFreiBetrag
    std::string allowanceSum;       // SummeFreibeträge
    std::string taxRatio;           // Prozent
    std::string marginalRate;       // niftometer11
    std::string netRatio;           // niftometer22

    std::string healthRate; // SatzKrankK, "0.0"

    // Light-red labels: the contribution ceiling is exceeded.
    bool kvAboveCeiling = false;
    bool rvAboveCeiling = false;
    bool avAboveCeiling = false;
    bool pvAboveCeiling = false;
    bool slidingZone = false;   // "Gleitzone!"
    std::string marginalMarker; // "Mini-Job" / "geringfügige Beschäftigung" or empty
};

MainPanelTexts mainPanelTexts(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                              const common::NumberFormat& format);

// A small net one-off payment: the one-off panels show the monthly differences of gross, wage
// tax, Soli, church tax, KV, RV, AV and PV, each in parentheses in the "Fixed" format.
void showNetOneOffDifferences(MainPanelTexts& texts,
                              const std::array<engine::Money, 8>& differences,
                              const common::NumberFormat& format);

// The rate of the health slider in the format "0.0" ("13,5").
std::string healthRateText(float rate, const common::NumberFormat& format);

} // namespace presentation
