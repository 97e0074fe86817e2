/*
 * Maps the church-tax fields of a profile to the tab's option indexes, and a choice back to a
 * church-tax rate.
 */
#include "settings_dialog/church_choice.h"

#include "engine/surcharges.h"

#include <cmath>

namespace settings_dialog {

ChurchChoice churchChoiceOf(const engine::IncomeProfile& p) {
    ChurchChoice choice;
    choice.liable = p.ChurchTaxRate != 0;
    const float rate = choice.liable
                           ? p.ChurchTaxRate
                           : engine::churchDefaults(p.EastStates, p.StateIndex, p.Year).rate;
    // Any rate other than 8 selects the 9% option.
    choice.rateOption = rate == 8 ? 0 : 1;
    for (std::size_t i = 0; i < kCapRates.size(); ++i) {
        // A cap rate that matches no entry leaves option 0, "keiner".
        if (p.ChurchTaxCapRate == kCapRates[i]) {
            choice.capOption = static_cast<int>(i);
        }
    }
    // 4.5 is the first option, the whole rates follow from 5 on.
    if (p.FlatChurchTaxRate != 4.5f) {
        // Example: 7 gives floor(3) = 3, the "7%" option. A rate below 5 or from 10 up leaves
        // option 0.
        const int option = static_cast<int>(std::floor(p.FlatChurchTaxRate - 4));
        choice.flatOption = option >= 1 && option <= 5 ? option : 0;
    }
    return choice;
}

float churchRateOf(const ChurchChoice& choice) {
    if (!choice.liable) {
        return 0;
    }
    return kChurchRates[choice.rateOption == 0 ? 0 : 1];
}

} // namespace settings_dialog
