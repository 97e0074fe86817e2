#pragma once
// The options of the tab "Kirche" and the church-tax fields they stand for.

#include "engine/income_profile.h"

#include <array>

namespace settings_dialog {

inline constexpr std::array<float, 2> kChurchRates = {8, 9};              // "8%", "9%"
inline constexpr std::array<float, 4> kCapRates = {0, 3, 3.5f, 4};        // "keiner" … "4%"
inline constexpr std::array<float, 6> kFlatRates = {4.5f, 5, 6, 7, 8, 9}; // "4,5%" … "9%"

struct ChurchChoice {
    bool liable = false;
    int rateOption = 1; // index into kChurchRates
    int capOption = 0;  // index into kCapRates
    int flatOption = 0; // index into kFlatRates
};

// The options as the case stands. A case without church tax shows the rate its state would
// bring, so that ticking the liability offers the right one.
ChurchChoice churchChoiceOf(const engine::IncomeProfile& p);

// ChurchTaxRate of a choice: 8 or 9 when liable, else 0.
float churchRateOf(const ChurchChoice& choice);

} // namespace settings_dialog
