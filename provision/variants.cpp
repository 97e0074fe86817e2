/*
 * Sets up deferred-compensation variants on engine cases and searches for contributions.
 * applyVariant and setContribution write Deduction2, TaxFreeMonthly, NetAdjustment2 and the
 * direct-insurance fields of a case's profile, and apply the 4 % room where a kind needs it.
 * runVariant and both searches work on copies of the base case. The searches share one loop: it
 * applies a set-up, measures a deviation, shifts the amount by the summed deviations, and keeps
 * the best amount it has seen.
 */
#include "provision/variants.h"

#include <cstdlib>

namespace provision {

using engine::Deduction2Type;

namespace {

// Profile fields are float, so Money goes through double to reach them.
float single(Money m) {
    return static_cast<float>(m.toDouble());
}

// A float profile field is read back as Money after passing through engine::fourDecimals.
Money amountOf(float v) {
    return Money::fromDouble(engine::fourDecimals(v));
}

Money absolute(Money m) {
    return m < Money() ? -m : m;
}

template <typename Setup>
SearchResult search(const engine::Case& base, Money start, Setup&& setUp, const auto& deviation) {
    SearchResult result{SearchEnd::Nearest, start, base};
    engine::Case work = base;
    Money x = start;
    Money correction;
    Money bestDeviation;
    // bestDeviation starts at zero, so this flag makes sure the first run is always recorded.
    bool evaluated = false;
    for (int run = 0; run < kSearchRuns; ++run) {
        setUp(work, x);
        const Money off = deviation(work, x);
        if (!evaluated || absolute(off) < bestDeviation) {
            evaluated = true;
            bestDeviation = absolute(off);
            result.contribution = x;
            result.reached = work;
        }
        // The search counts as found only when the deviation is strictly below one cent. Otherwise
        // it stays Nearest after kSearchRuns runs.
        if (absolute(off) < Money::fromCents(1)) {
            result.end = SearchEnd::Found;
            return result;
        }
        correction += off;
        x = start + correction;
    }
    return result;
}

} // namespace

SlotAmounts slotAmounts(const engine::Case& c) {
    const engine::CalcResult& r = c.result();
    // The gross comes from the profile and the rest from the result. The order follows
    // SlotAmounts' fields, because this is aggregate initialisation.
    return SlotAmounts{c.profile().GrossMonthly,
                       r.WageTaxMonthly,
                       r.SoliMonthly,
                       r.ChurchTaxMonthly,
                       r.FlatTaxShown,
                       r.KvEmployee,
                       r.RvEmployee,
                       r.AvEmployee,
                       r.PvEmployee,
                       r.Payout,
                       r.EmployerCost,
                       r.LazSvSaving};
}

Money svFreeLimit(const engine::Case& c) {
    return c.deferredCompensationRoom();
}

// NetAdjustment2 keeps the sign of contribution, while TaxFreeMonthly uses its absolute value. For
// a Pensionsfonds the tax-free part is capped at the room: with 300 in 2003 (room 204) this gives
// TaxFreeMonthly 204 and NetAdjustment2 -300.
void setContribution(engine::Case& c, Deduction2Type kind, Money contribution) {
    engine::IncomeProfile& p = c.profile();
    const Money x = absolute(contribution);
    p.Deduction2 = kind;
    p.NetAdjustment2 = single(-contribution);
    p.TaxFreeMonthly =
        single(kind == Deduction2Type::Pensionsfonds ? engine::min(x, svFreeLimit(c)) : x);
    c.deriveDirectInsuranceExtra();
}

void applyVariant(engine::Case& c, Variant variant, Money amount) {
    engine::IncomeProfile& p = c.profile();
    // Gross, tax-free amount and room are read before any field changes, because they are the base
    // values.
    const Money gross = p.GrossMonthly;
    const Money taxFree = amountOf(p.TaxFreeMonthly);
    const Money limit = svFreeLimit(c);
    // Both direct-insurance fields are cleared so that nothing from an earlier variant survives.
    p.DirectInsuranceExtra = 0;
    p.DirectInsurance = 0;
    p.NetAdjustment2 = single(-amount);
    Money newGross = gross;
    switch (variant) {
    case Variant::Reference:
        p.Deduction2 = Deduction2Type::Normal;
        break;
    case Variant::DirectInsurance:
    case Variant::DvEmployerFinanced:
        // Direct insurance takes nothing off the net. The employer-financed form lowers the gross
        // by the amount instead.
        p.NetAdjustment2 = 0;
        p.DirectInsurance = single(amount);
        p.Deduction2 = Deduction2Type::Normal;
        p.DirectInsuranceFromWage = variant == Variant::DirectInsurance;
        if (variant == Variant::DvEmployerFinanced) {
            newGross = gross - amount;
        }
        break;
    case Variant::UKasse:
    case Variant::LazKonto:
    case Variant::Pensionskasse:
        p.TaxFreeMonthly = single(taxFree + amount);
        p.DirectInsuranceFromWage = true;
        p.Deduction2 = variant == Variant::UKasse     ? Deduction2Type::UKasse
                       : variant == Variant::LazKonto ? Deduction2Type::LazKonto
                                                      : Deduction2Type::Pensionskasse;
        if (variant == Variant::Pensionskasse) {
            // Only the part above the room goes in here: 300 with room 206 gives 94, and 100 gives
            // 0.
            p.DirectInsuranceExtra = single(amount - engine::min(amount, limit));
        }
        break;
    case Variant::Pensionsfonds:
        p.TaxFreeMonthly = single(taxFree + engine::min(amount, limit));
        p.DirectInsuranceFromWage = true;
        p.Deduction2 = Deduction2Type::Pensionsfonds;
        break;
    }
    // setGross comes last, once every profile field is in place.
    c.setGross(newGross);
}

SlotAmounts runVariant(const engine::Case& base, Variant variant, Money amount) {
    engine::Case work = base;
    applyVariant(work, variant, amount);
    return slotAmounts(work);
}

SearchResult searchContribution(const engine::Case& base, Deduction2Type kind, Money waiver,
                                Money targetPayout, bool applyKindRules) {
    // The search starts at the waiver and stops when the payout is within a cent of targetPayout.
    // Neither set-up branch recalculates, so recalculate runs after each one.
    return search(
        base, waiver,
        [&](engine::Case& c, Money x) {
            if (applyKindRules) {
                setContribution(c, kind, x);
            } else {
                engine::IncomeProfile& p = c.profile();
                p.Deduction2 = kind;
                p.TaxFreeMonthly = single(x);
                p.NetAdjustment2 = single(-x);
                c.deriveDirectInsuranceExtra();
            }
            c.recalculate();
        },
        [&](const engine::Case& c, Money) { return c.result().Payout - targetPayout; });
}

SearchResult searchLazDeposit(const engine::Case& base, Money deposit) {
    // The first run starts from the deposit minus the employer shares already in the base result.
    const Money start = deposit - base.result().LazSvSaving;
    SearchResult found = search(
        base, deposit,
        [&, first = true](engine::Case& c, Money x) mutable {
            // The first run starts below the deposit by the shares the case knows already.
            const Money employee = first ? start : x;
            first = false;
            applyVariant(c, Variant::LazKonto, employee);
        },
        [&](const engine::Case& c, Money) {
            // The deviation is what is missing from the deposit after the employee part and the
            // employer shares.
            return deposit - amountOf(-c.profile().NetAdjustment2) - c.result().LazSvSaving;
        });
    // The search records x, which on the first run is the deposit rather than the amount applied.
    // So the contribution is read back from the NetAdjustment2 that applyVariant set.
    found.contribution = amountOf(-found.reached.profile().NetAdjustment2);
    return found;
}

} // namespace provision
