#pragma once
// The garnishable part of a monthly net wage under the protection table of § 850c ZPO, from the
// table's rule: lower limit, step width, amount per step, amount of the first step and the
// upper limit above which every further unit is garnishable; and what closing the window does
// with the garnishment entered.

#include "engine/calc_year.h"
#include "engine/income_profile.h"
#include "engine/money.h"

#include <optional>
#include <string_view>

namespace calculators {

inline constexpr int kMaxDependants = 5; // "5 oder mehr"

// Integer arithmetic on cents; dependants beyond 5 count as 5, a negative count as 0.
engine::Money garnishableAmount(engine::Money net, int dependants, engine::CalcYear year);

inline constexpr std::string_view kGarnishmentLabel = "Pfändung:";
inline constexpr std::string_view kNeutralAdjustmentLabel = "Netto-Be-/Abzug 1:";
inline constexpr std::string_view kTooHighTitle = "Korrektur!";
inline constexpr std::string_view kTooHighText = "Pfändung zu hoch!";
inline constexpr std::string_view kNotAnAmountText =
    "Bitte geben Sie die Pfändung als Betrag ein, z. B. 123,45!";

// Net adjustment 1 holds a garnishment.
bool holdsGarnishment(const engine::IncomeProfile& profile);

// What closing with an entry does.
enum class GarnishmentClose {
    NotAnAmount, // the entry is no number: the window stays open
    TooHigh,     // above the garnishable amount: "Pfändung zu hoch!", the window stays open
    Apply,       // net adjustment 1 becomes the garnishment (a deduction)
    Reset,       // 0 over a garnishment: adjustment 1 back to its neutral name and 0
    Keep,        // 0 while adjustment 1 holds something else: it stays as it is
};

// entered: empty when the text is no number; an empty field counts 0 and comes as 0.
GarnishmentClose closeGarnishment(std::optional<engine::Money> entered, engine::Money garnishable,
                                  const engine::IncomeProfile& profile);

// Applies an Apply or Reset to the profile (the caller recalculates).
void applyGarnishment(GarnishmentClose decision, engine::Money entered,
                      engine::IncomeProfile& profile);

} // namespace calculators
