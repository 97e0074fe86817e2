#pragma once
// Texts of the settings dialog as a whole: the window captions of its seven tabs, the currency
// of amount labels and the way numbers stand in its boxes.

#include "common/number_format.h"
#include "engine/calc_year.h"

#include <string>
#include <string_view>

namespace settings_dialog {

inline constexpr int kTabCount = 7;

enum Tab : int {
    SozialversTab = 0,
    EinmalTab = 1,
    KircheTab = 2,
    VermoegenTab = 3,
    VersorgTab = 4,
    Sonst1Tab = 5,
    Sonst2Tab = 6
};

inline constexpr std::string_view kDialogCaption = "Einstellungen";
inline constexpr std::string_view kHeading = "Bitte geben Sie besondere Einstellungen ein!";

// The caption of the tab itself ("Sozialvers.") and the window caption it brings when chosen
// ("Sozialversicherungen").
std::string_view tabLabel(int tab);
std::string_view tabCaption(int tab);

// The unit of amount labels: "DM" up to 2001; from 2002 "EUR" or the euro sign, as the main
// window's currency-sign option says.
std::string currencyName(engine::CalcYear year, bool eurInsteadOfSymbol);

// A number as a box shows it: its shortest text with the locale's decimal symbol ("13,29",
// "0", "1,5"), which is how the boxes always took numbers from the case.
std::string boxText(double value, const common::NumberFormat& format);
std::string boxText(float value, const common::NumberFormat& format);

// The chamber rate in the format "0.0#": one decimal at least, two at most ("0,15", "0,0").
std::string chamberRateText(float rate, const common::NumberFormat& format);

} // namespace settings_dialog
