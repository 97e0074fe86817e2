#pragma once
// The capital-forming benefits of the tab "Vermögen": the options of a year (13 DM or 10 EUR
// steps), the option an amount selects, the employer-share options a total leaves and the
// refusal of a share above the total.

#include "common/message.h"
#include "engine/calc_year.h"

#include <array>
#include <optional>

namespace settings_dialog {

// Options 0 ("keine" / "nichts"), 1–6 (amounts) and 7 ("anderer Wert").
inline constexpr int kVlOptionCount = 8;
inline constexpr int kVlOther = 7;

struct VlOptions {
    double step = 13;              // one amount option
    int amountOptions = 6;         // 6 up to 2001, 4 from 2002
    bool otherTotalOffered = true; // "anderer Wert" for the total, from 1999
};

VlOptions vlOptionsOf(engine::CalcYear year);

// The option an amount selects on opening: 0 for nothing, k for k steps within the offered
// options, "anderer Wert" for any other amount.
int vlOptionOf(double amount, engine::CalcYear year);

// The amount of an option; "anderer Wert" takes the typed amount.
double vlAmountOf(int option, double typed, engine::CalcYear year);

// The employer-share options shown while the total has option totalOption (amount total): a
// total of k steps leaves the shares 1…k, a typed total the amounts up to it; "nichts" always,
// "anderer Wert" whenever there is a total.
std::array<bool, kVlOptionCount> shareOptionsShown(int totalOption, double total,
                                                   engine::CalcYear year);

// Is "anderer Wert" of the total shown? From 1999, and before whenever the case holds such an
// amount, so that it can be seen.
bool otherTotalShown(engine::CalcYear year, int totalOption);

// A typed employer share above the total is refused; the box then takes the total.
std::optional<common::Message> shareAboveTotal(double share, double total);

} // namespace settings_dialog
