/*
 * Runs the reverse searches on a copy of the case and ends each one with a SearchOutcome. Each
 * search first tries a cheap iterative step: a fixed-point correction for the payout, steps with a
 * shrinking rate for the cost, and a correction by the miss for the one-off payment. If that step
 * does not hit the target within its budget, or runs past 30000 whole units, a bisection over the
 * cent grid of the whole range takes over. Candidates reach the case through the gross bars or
 * through the profile's one-off field, and every reading is compared to the cent.
 */
#include "reverse/gross_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace reverse {

using engine::Case;
using engine::Money;

namespace {

// Budgets for the iterative steps only; bisect is bounded by the halvings of its range instead.
constexpr int kMaxIterations = 101;
constexpr int kMaxOneOffIterations = 51;
// The upper end of the gross bisection, in cents.
constexpr std::int64_t kMaxGrossCents = kMaxSearchGross.cents();

// Every comparison goes through this rounding, so amounts only match to the cent.
Money cents(Money m) {
    return m.roundedToCents();
}

// Puts a candidate gross onto the bars as the whole and the rounded cents.
void applyGross(Case& work, Money gross) {
    // Splits the gross into a whole part and hundredths; for example 1234.5678 gives whole 1234,
    // fraction 5678 units, 56.78, rounded to 57 cents.
    const std::int64_t whole = engine::intOf(gross);
    const Money fraction = gross - Money::whole(whole);
    const auto hundredths =
        static_cast<int>(Money::roundedUnits(static_cast<double>(fraction.units()) / 100.0));
    work.setGrossFromBars(static_cast<int>(whole), hundredths);
}

// The cent grid of bisect: 123456 cents puts 1234 on the whole bar and 56 on the cents bar; c is
// never negative within [0; last].
void applyGrossCents(Case& work, std::int64_t c) {
    work.setGrossFromBars(static_cast<int>(c / 100), static_cast<int>(c % 100));
}

// The field is a float, so cents go through double first; recalculate makes result() reflect the
// payment before it is read.
void applyOneOffCents(Case& work, std::int64_t c) {
    work.profile().OneOffPayment = static_cast<float>(static_cast<double>(c) / 100.0);
    work.recalculate();
}

// The amount a search reads, as shown: to the cent.
using Reading = Money (*)(const Case&, Money base);

// Readings for bisect; only netOneOffOf uses base, as the payout before the one-off that it
// subtracts.
Money payoutOf(const Case& c, Money) {
    return cents(c.result().Payout);
}
Money costOf(const Case& c, Money) {
    return cents(c.result().EmployerCost);
}
Money netOneOffOf(const Case& c, Money payoutBefore) {
    return cents(c.result().Payout) - payoutBefore;
}

// Bracket and bisect on the cent grid of [0; last]: the amount read rises with the input but
// jumps (ceilings, tax steps); the search finds a cent where it meets the target or the two
// neighbouring cents between which it jumps over it.
SearchOutcome bisect(const Case& start, Money target, std::int64_t last,
                     void (*apply)(Case&, std::int64_t), Reading read, Money base,
                     bool limitAbove) {
    // Starts as Unreachable with the unchanged start case, which is what the early overshoot
    // return hands back.
    SearchOutcome out{SearchEnd::Unreachable, start, Money(), Money()};
    Case work = start;
    const auto at = [&](std::int64_t c) {
        apply(work, c);
        return read(work, base);
    };
    // Applies c again because work holds the last probed cent, which after the loop is often not
    // the one chosen.
    const auto finish = [&](SearchEnd end, std::int64_t c, Money reached) {
        apply(work, c);
        out = SearchOutcome{end, work, Money::fromCents(c), reached};
        return out;
    };
    // The amount read at 0 is the lowest; if that already overshoots, no cent can meet the target.
    const Money low = at(0);
    if (low == target) {
        return finish(SearchEnd::Found, 0, low);
    }
    if (low > target) {
        return out;
    }
    const Money high = at(last);
    if (high == target) {
        return finish(SearchEnd::Found, last, high);
    }
    // The whole range stays below the target: the gross searches report AboveLimit with the start
    // case, while the one-off search settles for the top of its range.
    if (high < target) {
        if (limitAbove) {
            out.end = SearchEnd::AboveLimit;
            return out;
        }
        return finish(SearchEnd::Nearest, last, high);
    }
    // Invariant from here on: atLo < target < atHi, so the jump over the target lies between lo
    // and hi.
    std::int64_t lo = 0;
    std::int64_t hi = last;
    Money atLo = low;
    Money atHi = high;
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        const Money v = at(mid);
        if (v == target) {
            return finish(SearchEnd::Found, mid, v);
        }
        if (v < target) {
            lo = mid;
            atLo = v;
        } else {
            hi = mid;
            atHi = v;
        }
    }
    // Between lo and hi the amount jumps over the target: the closer one, the lower on a tie.
    if (atHi - target < target - atLo) {
        return finish(SearchEnd::Nearest, hi, atHi);
    }
    return finish(SearchEnd::Nearest, lo, atLo);
}

SearchOutcome found(const Case& work, Money value, Money reached) {
    return SearchOutcome{SearchEnd::Found, work, value, reached};
}

} // namespace

SearchOutcome grossForPayout(const Case& current, Money target) {
    // The search aims at the cent the payout is shown to.
    target = cents(target);
    // The payout already meets the target: the gross stays as it is, even where a neighbouring
    // cent of gross would give the same payout.
    if (cents(current.result().Payout) == target) {
        return found(current, current.profile().GrossMonthly, target);
    }
    // The fixed-point step of the payout: it converges wherever the payout rises by less than
    // the gross does.
    Case work = current;
    // The first guess is the target itself, and each round adds the miss: if a gross of 1800 pays
    // out 1400, the next guess is 2200.
    Money gross = target;
    for (int n = 0; n < kMaxIterations; ++n) {
        // A guess beyond the bars hands over to bisect instead of being applied.
        if (engine::intOf(gross) > 30000) {
            break;
        }
        // A negative guess is not applied, so the payout read is still that of the last gross
        // applied.
        if (gross >= Money()) {
            applyGross(work, gross);
        }
        const Money payout = cents(work.result().Payout);
        if (payout == target) {
            return found(work, work.profile().GrossMonthly, payout);
        }
        gross += target - payout;
    }
    // Bisects from the untouched current case, not from the copy the iteration left behind.
    return bisect(current, target, kMaxGrossCents, applyGrossCents, payoutOf, Money(), true);
}

SearchOutcome grossForCost(const Case& current, Money budget) {
    budget = cents(budget);
    Case work = current;
    Money gross = budget;
    // Shrink by 2 % until the cost falls below the budget; each step back up halves the rate.
    double rate = 0.02;
    for (int n = 0; n < kMaxIterations; ++n) {
        if (engine::intOf(gross) > 30000) {
            break;
        }
        if (gross >= Money()) {
            applyGross(work, gross);
        }
        const Money cost = cents(work.result().EmployerCost);
        if (cost == budget) {
            return found(work, work.profile().GrossMonthly, cost);
        }
        // Costs compare to the cent, so this means exactly one cent too much: the gross steps down
        // by one cent.
        if (cost > budget && cost - budget < Money::fromCents(2)) {
            gross -= Money::fromCents(1);
        } else if (cost > budget) {
            gross = Money::fromDouble(gross.toDouble() * (1 - rate));
        } else {
            // Undoes the last 2 % style shrink, then halves the rate, so 0.02 becomes 0.01, then
            // 0.005, and so on.
            gross = Money::fromDouble(gross.toDouble() / (1 - rate));
            rate /= 2;
        }
    }
    return bisect(current, budget, kMaxGrossCents, applyGrossCents, costOf, Money(), true);
}

Case grossForZero(const Case& current) {
    Case work = current;
    const engine::IncomeProfile& p = work.profile();
    const double transfer = static_cast<double>(p.VwlTransfer) - p.VlEmployerShare;
    const auto whole = static_cast<int>(Money::roundedUnits(transfer));
    // A negative transfer keeps the current whole bar; otherwise the gross is capped at 30000, and
    // the cents are always 0.
    work.setGrossFromBars(whole < 0 ? work.grossBarWhole() : std::min(whole, 30000), 0);
    return work;
}

Money dmTargetOfEur(Money eur) {
    return engine::roundTwoDecimals(eur.toDouble() * static_cast<double>(engine::EurFactor));
}

Money smallNetOneOffLimit(engine::CalcYear year) {
    return Money::whole(year.isDm() ? 225 : 115);
}

// For example, in a non-DM year a net of 115 is Small and 115.01 is Large; a net of exactly 0
// clears the one-off.
NetOneOffPath netOneOffPath(const Case& current, Money net) {
    if (net < Money()) {
        return NetOneOffPath::Nothing;
    }
    if (net == Money()) {
        return NetOneOffPath::Cleared;
    }
    return net <= smallNetOneOffLimit(current.profile().Year) ? NetOneOffPath::Small
                                                              : NetOneOffPath::Large;
}

Case clearedOneOff(const Case& current) {
    Case work = current;
    engine::IncomeProfile& p = work.profile();
    p.OneOffPayment = 0;
    p.OneOffMethod = 0;
    p.MarchClause = false;
    work.recalculate();
    return work;
}

void prepareExactMethod(Case& work) {
    engine::IncomeProfile& p = work.profile();
    // 0 is the simple method; an exact method already chosen is left untouched.
    if (p.OneOffMethod != 0) {
        return;
    }
    // Rounds to two decimals and stores the result in the profile's float fields.
    const auto fixed = [](double v) {
        return static_cast<float>(engine::roundTwoDecimalsValue(v));
    };
    const double taxable = work.result().TaxableMonthly.toDouble();
    const double base = work.result().TaxableBeforeAllowances.toDouble();
    // After the first quarter, the earlier months are summed: in month 6 with 2000 taxable, the
    // sum is 10000 over 180 days. In months 1 to 3, the March clause is set instead and a whole
    // year of base is used.
    p.TaxableSoFar = fixed((p.Month - 1) * taxable);
    if (p.Month > 3) {
        p.SvBaseSoFarKvPv = p.SvBaseSoFarAv = p.SvBaseSoFarRv = fixed((p.Month - 1) * base);
        p.SvDaysTotal = p.Month * 30;
    } else {
        p.MarchClause = true;
        p.SvBaseSoFarKvPv = p.SvBaseSoFarAv = p.SvBaseSoFarRv = fixed(12 * base);
        p.SvDaysTotal = 360;
    }
    p.KvRatePrevDecember = fixed(p.KvRate);
    p.OneOffMethod = 1;
    work.recalculate();
}

SearchOutcome largeNetOneOff(const Case& current, Money net) {
    net = cents(net);
    // Read before the exact method is prepared, so the net reached is measured against the payout
    // the user saw.
    const Money payoutBefore = cents(current.result().Payout);
    Case work = current;
    prepareExactMethod(work);
    // Bisection starts from this prepared copy, not from one carrying the last one-off that was
    // tried.
    const Case prepared = work;
    // The step of the one-off payment: the net it misses, a half cent further.
    Money oneOff = Money::fromCents(std::min(net.cents(), kMaxOneOffPayment.cents()));
    for (int n = 0; n < kMaxOneOffIterations; ++n) {
        // Keeps every try within [0; kMaxOneOffPayment] cents.
        const std::int64_t c =
            std::clamp<std::int64_t>(oneOff.roundedToCents().cents(), 0, kMaxOneOffPayment.cents());
        applyOneOffCents(work, c);
        const Money reached = netOneOffOf(work, payoutBefore);
        const Money miss = reached - net;
        if (miss == Money()) {
            return found(work, Money::fromCents(c), reached);
        }
        const Money half = Money::fromUnits(50);
        // Too much net (a positive miss) lowers the payment, and too little raises it.
        oneOff =
            Money::fromCents(c) - (miss > Money() ? miss + half : miss - half).roundedToCents();
    }
    // limitAbove is false, so a net beyond the largest payment ends as Nearest at the top of the
    // range.
    return bisect(prepared, net, kMaxOneOffPayment.cents(), applyOneOffCents, netOneOffOf,
                  payoutBefore, false);
}

PanelAmounts panelAmounts(const Case& c) {
    const engine::CalcResult& r = c.result();
    return PanelAmounts{{c.profile().GrossMonthly, r.WageTaxMonthly, r.SoliMonthly,
                         r.ChurchTaxMonthly, r.KvEmployee, r.RvEmployee, r.AvEmployee,
                         r.PvEmployee}};
}

PanelAmounts differences(const PanelAmounts& before, const PanelAmounts& after) {
    PanelAmounts d;
    // Element-wise after minus before, over the eight fixed panel slots.
    for (int i = 0; i < 8; ++i) {
        d.values[i] = after.values[i] - before.values[i];
    }
    return d;
}

} // namespace reverse
