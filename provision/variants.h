#pragma once
// The set-ups of deferred compensation that the provision comparisons evaluate against a
// private life insurance paid from the net, each on a copy of the case, and the searches that
// find a contribution from a net waiver or a total deposit. The case itself is never touched.

#include "engine/case.h"
#include "engine/money.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace provision {

using engine::Money;

// The slots of a comparison; the list positions of the comparison window are the same numbers.
enum class Variant : int {
    DirectInsurance = 0,    // "Direktversicherung": converted wage, flat-taxed up to the limit
    DvEmployerFinanced = 1, // "DV AG-finanziert": gross lowered, the employer pays on top
    UKasse = 2,             // tax-free, from 2002 SV-free up to the 4 % room
    Pensionskasse = 3,      // tax-free, the part above the room flat-taxed and SV-liable
    Pensionsfonds = 4,      // tax- and SV-free up to the room only
    LazKonto = 5,           // tax- and SV-free; the employer's SV shares go into the account
    Reference = 6,          // "private LV": paid from the net
};

inline constexpr std::size_t kSlotCount = 7;
inline constexpr std::size_t kListEntries = 6;

inline constexpr std::array<std::string_view, kListEntries> kVariantNames = {
    "Direktversicherung", "DV AG-finanziert", "Unterstützungskasse",
    "Pensionskasse",      "Pensionsfonds",    "LAZ-Konto"};
inline constexpr std::array<std::string_view, kListEntries> kVariantShortNames = {
    "DV", "DV-AG fin.", "U-Kasse", "Pens.-Kasse", "Pens.-Fonds", "LAZ-Konto"};
inline constexpr std::string_view kReferenceName = "private LV";

constexpr std::size_t slotOf(Variant v) {
    return static_cast<std::size_t>(v);
}

// The amounts of one run that a comparison keeps, exact as the pipeline gave them.
struct SlotAmounts {
    Money gross;
    Money wageTax;
    Money soli;
    Money churchTax;
    Money flatTax;
    Money kv;
    Money rv;
    Money av;
    Money pv;
    Money payout;
    Money employerCost;
    Money lazSvSaving;
};

SlotAmounts slotAmounts(const engine::Case& c);

// The 4 % room L of the calculation year (engine::Case::deferredCompensationRoom).
Money svFreeLimit(const engine::Case& c);

// Sets c up as variant for amount and recalculates once. c is the unchanged case (its own
// TaxFreeMonthly and gross are the base).
void applyVariant(engine::Case& c, Variant variant, Money amount);
// The variant evaluated on a copy of base.
SlotAmounts runVariant(const engine::Case& base, Variant variant, Money amount);

// The kinds of a contribution put into TaxFreeMonthly / NetAdjustment2 with their 4 % rules:
// U-Kasse and Pensionskasse tax-free in full, Pensionsfonds up to the room, the Pensionskasse's
// part above the room flat-taxed (the derived DirectInsuranceExtra). No recalculation.
void setContribution(engine::Case& c, engine::Deduction2Type kind, Money contribution);

// How a search ended: found within a cent, or stopped at its run limit with the best amount it
// evaluated.
enum class SearchEnd { Found, Nearest };

struct SearchResult {
    SearchEnd end = SearchEnd::Found;
    Money contribution;   // X
    engine::Case reached; // the case evaluated with X
};

inline constexpr int kSearchRuns = 101;

// The contribution X of a kind whose payout lies waiver below the payout of base (the net
// comparison with kind U-Kasse, the projections and the VWL replay). With applyKindRules the
// 4 % rules of setContribution apply; without, X is tax-free in full (the projection's own
// form: U-Kasse and LAZ-Konto). base must hold no contribution of its own.
SearchResult searchContribution(const engine::Case& base, engine::Deduction2Type kind, Money waiver,
                                Money targetPayout, bool applyKindRules);

// The employee's part X of a LAZ-Konto deposit whose total with the employer's SV shares is
// deposit.
SearchResult searchLazDeposit(const engine::Case& base, Money deposit);

} // namespace provision
