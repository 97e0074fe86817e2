#pragma once
// The reverse searches: the monthly gross for a desired payout or personnel cost, and the
// one-off payment for a desired net one-off. Each runs on a copy of the case, compares amounts
// to the cent and ends explicitly; the caller applies a found or nearest case in one step.

#include "engine/case.h"

namespace reverse {

enum class SearchEnd {
    Found,       // the target is met to the cent
    Nearest,     // no cent meets it; the case holds the closest amount reached
    Unreachable, // even the lowest gross (or one-off payment) overshoots the target
    AboveLimit,  // the target lies beyond the gross bars (30000.99)
};

struct SearchOutcome {
    SearchEnd end = SearchEnd::Unreachable;
    engine::Case searched; // the copy with the gross (or one-off payment) applied
    engine::Money value;   // the gross or the one-off payment searched for
    engine::Money reached; // the payout, the cost or the net one-off reached
};

// The highest gross the bars reach and the search ranges over.
inline constexpr engine::Money kMaxSearchGross = engine::Case::kMaxBarGross;

// The gross at which the payout is target.
SearchOutcome grossForPayout(const engine::Case& current, engine::Money target);
// The gross at which the personnel cost is budget.
SearchOutcome grossForCost(const engine::Case& current, engine::Money budget);

// A desired payout or cost of 0: no search; the gross becomes the capital-forming transfer
// less the employer's share, whole units (the whole part stays when that is negative).
engine::Case grossForZero(const engine::Case& current);

// The DM target of a payout entered in EUR, to the cent.
engine::Money dmTargetOfEur(engine::Money eur);

// Net one-off payment.
// Up to this net amount the payment is paid out through the monthly gross.
engine::Money smallNetOneOffLimit(engine::CalcYear year);
// The highest one-off payment the profile's Single field holds to the cent.
inline constexpr engine::Money kMaxOneOffPayment = engine::Money::fromCents(13107199);

enum class NetOneOffPath {
    Nothing, // below 0
    Cleared, // 0: the one-off payment and the exact method are cleared
    Small,   // up to the limit: the monthly gross rises
    Large,   // above: a one-off payment with the exact method
};
NetOneOffPath netOneOffPath(const engine::Case& current, engine::Money net);

// The case with no one-off payment, the simple method and no March clause.
engine::Case clearedOneOff(const engine::Case& current);

// The exact method filled in from the current month as if every earlier month paid the same;
// only when the simple method is chosen.
void prepareExactMethod(engine::Case& work);

// The one-off payment whose net is net: on a copy with the exact method prepared. The caller
// refuses marginal jobs and the sliding zone first (Case::refusesOneOff).
SearchOutcome largeNetOneOff(const engine::Case& current, engine::Money net);

// The eight amounts the one-off panels show: gross, wage tax, Soli, church tax, KV, RV, AV, PV.
struct PanelAmounts {
    engine::Money values[8];
};
PanelAmounts panelAmounts(const engine::Case& c);
PanelAmounts differences(const PanelAmounts& before, const PanelAmounts& after);

} // namespace reverse
