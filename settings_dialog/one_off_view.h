#pragma once
// The tab "Einmal": which fields of the exact method show, the labels the March clause brings,
// and the rule of the box "Monat der Zahlung:".

#include "common/number_format.h"
#include "engine/calc_result.h"
#include "engine/income_profile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace settings_dialog {

inline constexpr std::string_view kMonthPrompt =
    "Bitte geben Sie die Zahl für den Monat ein, für den die Berechnung durchgeführt werden "
    "soll!";
inline constexpr std::string_view kMonthTitle = "Eingabe";

struct OneOffView {
    bool exactFieldsShown = false; // "genau"
    bool marchClauseShown = false; // "genau" in January to March
    bool kvDecemberShown = false;  // with the March clause ticked
    bool autoWarningShown = false; // the red warning of "auto"
    bool dmNoteShown = false;      // "Angaben 2001 in DM!"
    std::string svSoFarLabel;      // "SV-pflichtig bisher (INCL. alter EZ)" / "SV-pflichtig 2003"
    std::string svDaysLabel;       // "SV-Tage gesamt:" / "SV-Tage 2003"
    std::string kvDecemberLabel;   // "KV% Dez 2003"
    std::array<std::string, 3> liableParts; // KV, AV, RV of the last calculation, two decimals
};

// opening: the tab is just being filled from the case.
OneOffView oneOffView(const engine::IncomeProfile& p, const engine::CalcResult& r, bool opening,
                      const common::NumberFormat& format);

// The box "Monat der Zahlung:" and the answer of its input box alike: empty (or cancelled)
// takes the current month, a number from 1 to 12 its integer part; anything else is asked for
// (again), and nothing is returned.
std::optional<int> monthOf(bool empty, std::optional<double> typed, int currentMonth);

} // namespace settings_dialog
