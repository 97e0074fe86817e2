/*
 * Maps an amount of capital-forming benefits to the dialog's options and back, and decides which
 * total and employer-share options are offered. Every function reads the year's step from
 * engine::YearAllowances through vlOptionsOf and the option count from whether the year is a DM
 * year. An amount is never stored as an option, only matched against multiples of the step, so a
 * converted or typed amount falls to kVlOther.
 */
#include "settings_dialog/vl_options.h"

#include "engine/year_tables.h"

#include <cmath>

namespace settings_dialog {

VlOptions vlOptionsOf(engine::CalcYear year) {
    return VlOptions{engine::YearAllowances::of(year).vlStep, year.isDm() ? 6 : 4,
                     year.year() >= 1999};
}

// Zero gives option 0 before the year is consulted. Otherwise the first k whose k steps match
// wins, e.g. 40 in 2002 gives 4. In 2002, 50 gives kVlOther because only four options are offered.
int vlOptionOf(double amount, engine::CalcYear year) {
    if (amount == 0) {
        return 0;
    }
    const VlOptions options = vlOptionsOf(year);
    for (int k = 1; k <= options.amountOptions; ++k) {
        // The amounts are Singles: an option is the amount to the cent.
        if (std::fabs(amount - k * options.step) < 0.005) {
            return k;
        }
    }
    return kVlOther;
}

double vlAmountOf(int option, double typed, engine::CalcYear year) {
    if (option == kVlOther) {
        return typed;
    }
    // Option 0 gives 0 and option 3 in a DM year gives 39; option is taken to be 0…amountOptions
    // or kVlOther.
    return option * vlOptionsOf(year).step;
}

std::array<bool, kVlOptionCount> shareOptionsShown(int totalOption, double total,
                                                   engine::CalcYear year) {
    const VlOptions options = vlOptionsOf(year);
    std::array<bool, kVlOptionCount> shown{};
    shown[0] = true;
    for (int k = 1; k <= options.amountOptions; ++k) {
        const bool withinTotal =
            totalOption == kVlOther ? k * options.step <= total + 0.005 : k <= totalOption;
        shown[static_cast<std::size_t>(k)] = withinTotal;
    }
    // "anderer Wert" of the share follows any total other than "keine", the typed one included.
    shown[kVlOther] = totalOption != 0;
    return shown;
}

bool otherTotalShown(engine::CalcYear year, int totalOption) {
    return vlOptionsOf(year).otherTotalOffered || totalOption == kVlOther;
}

std::optional<common::Message> shareAboveTotal(double share, double total) {
    // A share equal to the total passes.
    if (share <= total) {
        return std::nullopt;
    }
    return common::Message{common::MessageIcon::Exclamation,
                           "Eingabe korrigieren!",
                           {"Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht "
                            "größer als deren Gesamtwert sein!"}};
}

} // namespace settings_dialog
