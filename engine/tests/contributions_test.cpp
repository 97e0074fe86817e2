// Social-insurance contributions, voluntary cover, the sliding zone and one-off payments.

#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::caseFor;
using test::plainStart;

// The contribution is capped at the ceiling, so 4000 counts as 3487.50, and 3487.50 · 14.2 / 200 =
// 247.6125 rounds to 247.61. The last check gives 3000 · 0.3 = 900 and 900 / 200 = 4.50.
TEST(Contributions, ContributionRoundsHalfUpToTheCent) {
    EXPECT_EQ(Contribution(4000, 3487.50, 14.2), Money::fromCents(24761));
    EXPECT_EQ(Contribution(1000, 5150, 0.01), Money::fromCents(5)); // 0.05 exactly
    // 999 · 0.01 / 200 is 4.995 cents, which rounds half up to 5 cents like the exact 0.05 above.
    EXPECT_EQ(Contribution(999, 5150, 0.01), Money::fromCents(5));  // 0.04995
    EXPECT_EQ(HalfTruncated(3000, 3001, 0.3), Money::fromCents(450));
}

TEST(Contributions, CeilingMarksAndEmployeeShares2004) {
    Case c = caseFor(2004, 6, 4000.00);
    c.setHealthRate(14.2f);
    // Scheme 0, together with zero voluntary contribution and zero subsidy, leaves the voluntary
    // amounts empty, so only the ceiling flags are checked for this case.
    c.setKvRoundingScheme(0);
    c.profile().KvVoluntaryContribution = 0;
    c.profile().KvEmployerSubsidy = 0;
    // Above the KV ceiling with an individual scheme and no voluntary contributions entered.
    EXPECT_TRUE(c.result().KvAboveCeiling);
    // In 2004 the RV ceiling lies above 4000, so only KV is capped here.
    EXPECT_FALSE(c.result().RvAboveCeiling);
    Case below = caseFor(2004, 6, 3000.00);
    below.setHealthRate(14.2f);
    // Below every ceiling each share is gross · rate / 200. For KV this is 3000 · 14.2 / 200 =
    // 213.00, RV at 19.5 gives 292.50, AV at 6.5 gives 97.50 and PV at 1.7 gives 25.50.
    EXPECT_EQ(below.result().KvEmployee, Money::fromCents(21300));
    EXPECT_EQ(below.result().RvEmployee, Money::fromCents(29250));
    EXPECT_EQ(below.result().AvEmployee, Money::fromCents(9750));
    EXPECT_EQ(below.result().PvEmployee, Money::fromCents(2550));
    // The employer pays the same four amounts, so its total is the sum of the employee shares.
    EXPECT_EQ(below.result().SvEmployerTotal, Money::fromCents(21300 + 29250 + 9750 + 2550));
}

TEST(Contributions, SachsenSplitsCareInsurance) {
    StartValues s = plainStart();
    s.newCase.eastStates = true;
    s.newCase.stateIndex = 3;
    Case c = caseFor(2004, 6, 2000.00, s);
    EXPECT_EQ(c.profile().CareSaxonyFactor, 2);
    // Half of 2000 · 1.7 % is 17.00. The employee pays 10.00 more (27.00) and the employer 10.00
    // less (7.00).
    EXPECT_EQ(c.result().PvEmployee, Money::fromCents(2700));
    EXPECT_EQ(c.result().PvEmployer, Money::fromCents(700));
    // Without a care rate there is nothing to split (no negative employer share).
    c.switchRate(Branch::Pv, false);
    EXPECT_EQ(c.result().PvEmployee, Money());
    EXPECT_EQ(c.result().PvEmployer, Money());
}

TEST(Contributions, VoluntaryInsuranceSchemes) {
    // h = half the maximum contribution: 3487.50 · 14.2 / 200 = 247.61
    struct Row {
        int scheme;
        float subsidy, contribution;
    };
    // Each row gives the expected subsidy and full contribution. Scheme 1 rounds the full 2 ·
    // 247.61 = 495.22 up to 496 and keeps the subsidy at h. Scheme 2 pays half of 496, which is
    // 248. Scheme 3 keeps both exact.
    const Row rows[] = {{1, 247.61f, 496}, {2, 248, 496}, {3, 247.61f, 495.22f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scheme);
        Case c = caseFor(2004, 6, 5000.00);
        c.setHealthRate(14.2f);
        c.setKvRoundingScheme(row.scheme);
        EXPECT_FLOAT_EQ(c.profile().KvEmployerSubsidy, row.subsidy);
        EXPECT_FLOAT_EQ(c.profile().KvVoluntaryContribution, row.contribution);
        // The employee pays the full voluntary contribution minus the employer subsidy. For scheme
        // 1 that is 496 − 247.61 = 248.39.
        EXPECT_EQ(c.result().KvEmployee, Money::fromDouble(row.contribution - row.subsidy));
        EXPECT_EQ(c.result().KvEmployer, Money::fromDouble(row.subsidy));
        // The PV voluntary amount is twice 3487.50 · 1.7 / 200 = 29.64375, rounded to 29.64.
        EXPECT_FLOAT_EQ(c.profile().PvVoluntaryContribution, 2 * 29.64f);
    }
    // Scheme 2 with h = 215.43: full 431, subsidy 215.50.
    IncomeProfile p;
    p.KvCeiling = 3450;
    p.KvRate = 12.49f; // 3450 · 12.49 / 200 = 215.4525 → 215.45 …
    VoluntaryKv(p, 2);
    // 2 · 215.45 = 430.90 rounds up to the whole euro 431. Scheme 2 then takes half of that as the
    // subsidy.
    EXPECT_FLOAT_EQ(p.KvVoluntaryContribution, 431);
    EXPECT_FLOAT_EQ(p.KvEmployerSubsidy, 215.5f);
}

TEST(Contributions, VoluntaryAmountsFollowEachOfTheirInputs) {
    // A memo keeps the amounts of the last inputs; each input that changes must give new ones,
    // as they come out without a memo.
    const auto fresh = [](IncomeProfile p, int scheme) {
        VoluntaryKv(p, scheme);
        return p;
    };
    VoluntaryKvMemo memo;
    IncomeProfile base;
    base.KvCeiling = 3487.5f;
    base.KvRate = 14.2f;
    base.PvRate = 1.7f;
    struct Variant {
        const char* name;
        IncomeProfile profile;
        int scheme;
    };
    std::vector<Variant> variants;
    for (int scheme = 1; scheme <= 3; ++scheme) {
        // Scheme 1 on the unchanged base repeats the priming inputs exactly, so this row also
        // checks that a memo hit gives the fresh amounts.
        variants.push_back({"scheme", base, scheme});
    }
    variants.push_back({"KvCeiling", base, 1});
    variants.back().profile.KvCeiling = 3450;
    variants.push_back({"KvRate", base, 1});
    variants.back().profile.KvRate = 13.9f;
    variants.push_back({"PvRate", base, 1});
    variants.back().profile.PvRate = 1.95f;
    variants.push_back({"CareSaxonyFactor", base, 1});
    variants.back().profile.CareSaxonyFactor = 2;
    for (const Variant& v : variants) {
        SCOPED_TRACE(std::string(v.name) + " " + std::to_string(v.scheme));
        IncomeProfile before = base;
        // The memo is primed with the base inputs before every variant. A memo that ignored the
        // changed input would then hand back the base amounts and fail the comparison.
        VoluntaryKv(before, 1, &memo);
        IncomeProfile p = v.profile;
        VoluntaryKv(p, v.scheme, &memo);
        const IncomeProfile expected = fresh(v.profile, v.scheme);
        EXPECT_EQ(p.KvEmployerSubsidy, expected.KvEmployerSubsidy);
        EXPECT_EQ(p.KvVoluntaryContribution, expected.KvVoluntaryContribution);
        EXPECT_EQ(p.PvEmployerSubsidy, expected.PvEmployerSubsidy);
        EXPECT_EQ(p.PvVoluntaryContribution, expected.PvVoluntaryContribution);
    }
}

TEST(Contributions, SlidingZone) {
    StartValues s = plainStart();
    Case c = caseFor(2004, 6, 600.00, s);
    c.setMarginalOptions({true, true, false, 0, 0});
    const CalcResult& r = c.result();
    EXPECT_TRUE(r.SlidingZoneApplies);
    // The reduced base of 519.04 replaces the gross of 600 for the total contribution.
    EXPECT_EQ(r.SlidingZoneBase, Money::fromCents(51904));
    // The employer pays its half on the full gross: 600 · 14 / 200 = 42.00. The employee pays the
    // total on the reduced base, 2 · 36.33, minus that 42.00.
    EXPECT_EQ(r.KvEmployee, Money::fromCents(3066)); // 2 · 36.33 − 42.00
    EXPECT_EQ(r.KvEmployer, Money::fromCents(4200));

    // March 2003 is before the sliding zone.
    Case march = caseFor(2003, 3, 600.00, s);
    march.setMarginalOptions({true, true, false, 0, 0});
    EXPECT_FALSE(march.result().SlidingZoneApplies);
    // Without the zone the employee pays the plain half, 600 · 14 / 200 = 42.00, the same as the
    // employer.
    EXPECT_EQ(march.result().KvEmployee, Money::fromCents(4200));
}

TEST(Contributions, PensionTopUpOfAMarginalJob) {
    struct Row {
        double gross;
        std::int64_t units; // ten-thousandths
    };
    // The units are ten-thousandths, so 300000 is 30.00 and 182250 is 18.225, an amount that is
    // not whole cents. A gross of 30 gives no top-up at all.
    const Row rows[] = {{400, 300000}, {100, 182250}, {30, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gross);
        Case c = caseFor(2004, 6, row.gross);
        c.setMarginalOptions({true, false, true, 0, 0});
        EXPECT_EQ(c.result().RvEmployee, Money::fromUnits(row.units));
        // The marginal job pays no KV in any row.
        EXPECT_EQ(c.result().KvEmployee, Money());
    }
}

TEST(Contributions, KnappschaftEmployerPaysTheExtraRate) {
    StartValues s = plainStart();
    s.newCase.knappschaft = true;
    Case c = caseFor(2004, 6, 3000.00, s);
    // The employer rate is 19.5 + 2 · 6.4 = 32.3 %, so 3000 · 32.3 / 200 = 484.50. The employee
    // keeps the plain 292.50.
    EXPECT_EQ(c.result().RvEmployer, Money::fromCents(48450));
    EXPECT_EQ(c.result().RvEmployee, Money::fromCents(29250));
    EXPECT_FLOAT_EQ(c.profile().RvCeiling, 6350);
}

TEST(Contributions, Age64EmployerStillPays) {
    Case c = caseFor(2004, 6, 3000.00);
    c.setAge64(true);
    EXPECT_EQ(c.result().RvEmployee, Money());
    EXPECT_EQ(c.result().AvEmployee, Money());
    // The employer shares stay at the normal halves, 3000 · 19.5 / 200 and 3000 · 6.5 / 200.
    EXPECT_EQ(c.result().RvEmployer, Money::fromCents(29250));
    EXPECT_EQ(c.result().AvEmployer, Money::fromCents(9750));
    c.setAge64(false);
    // Unsetting age 64 brings back the employee share with no other call needed.
    EXPECT_EQ(c.result().RvEmployee, Money::fromCents(29250));
}

TEST(Contributions, SwitchingRatesOffAndBack) {
    Case c = caseFor(1999, 5, 3000.00);
    c.toggleRate(Branch::Av);
    EXPECT_EQ(c.profile().AvRate, 0);
    c.toggleRate(Branch::Av);
    // Toggling twice restores the 1999 rate rather than leaving it at zero.
    EXPECT_FLOAT_EQ(c.profile().AvRate, 6.5f);
    c.toggleRate(Branch::Rv);
    c.setMonth(2);
    EXPECT_EQ(c.profile().RvRate, 0); // a switched-off branch stays off across month changes
    c.toggleRate(Branch::Rv);
    EXPECT_FLOAT_EQ(c.profile().RvRate, 20.3f);
    c.toggleRate(Branch::Kv);
    EXPECT_EQ(c.profile().KvRate, 0);
    c.toggleRate(Branch::Kv);
    EXPECT_FLOAT_EQ(c.profile().KvRate, 14.0f);
}

TEST(Contributions, ShortTermEmployment) {
    Case c = caseFor(1999, 2, 1000.00);
    c.setShortTermEmployment(true);
    // In February 1999 the flat tax rate is 25 while short-term employment is set. Unsetting it
    // brings the rate back to 20, together with the RV and KV rates.
    EXPECT_EQ(c.profile().FlatTaxRate, 25);
    EXPECT_EQ(c.result().SvEmployeeTotal, Money());
    // Short-term employment also takes no monthly wage tax.
    EXPECT_EQ(c.result().WageTaxMonthly, Money());
    c.setShortTermEmployment(false);
    EXPECT_FLOAT_EQ(c.profile().RvRate, 20.3f);
    EXPECT_FLOAT_EQ(c.profile().KvRate, 14.0f);
    EXPECT_EQ(c.profile().FlatTaxRate, 20);
}

// Short-term employment and a case without social insurance are insured in no branch: the
// employer pays no Knappschaft extra either, across changes of year and month.
TEST(Contributions, NoKnappschaftExtraWithoutPensionInsurance) {
    StartValues s = plainStart();
    s.newCase.knappschaft = true;
    const struct {
        const char* what;
        void (*edit)(Case&);
    } rows[] = {
        {"short-term", [](Case& c) { c.setShortTermEmployment(true); }},
        {"short-term, then 1999 month 2",
         [](Case& c) {
             c.setShortTermEmployment(true);
             c.selectYear(CalcYear::fromYear(1999), false);
             c.setMonth(2);
         }},
        {"no social insurance", [](Case& c) { c.chooseTable(false, true); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Case c = caseFor(2004, 6, 1000.00, s);
        row.edit(c);
        // The check covers the parameter itself as well as the resulting rate and amount, so a
        // stale extra rate would fail even if it were not applied.
        EXPECT_EQ(c.params().KnappschaftExtraRate, 0);
        EXPECT_EQ(c.result().RvEmployerRate, 0);
        EXPECT_EQ(c.result().RvEmployer, Money());
    }
    // Unticking short-term employment brings the extra back.
    Case c = caseFor(2004, 6, 1000.00, s);
    c.setShortTermEmployment(true);
    c.setShortTermEmployment(false);
    EXPECT_FLOAT_EQ(c.params().KnappschaftExtraRate, 6.4f);
    // Here 19.5 + 2 · 6.4 = 32.3 %, and 1000 · 32.3 / 200 = 161.50.
    EXPECT_EQ(c.result().RvEmployer, Money::fromCents(16150)); // 1000 · (19.5 + 12.8) / 200
}

TEST(OneOff, LiablePartUnderTheProRataCeiling) {
    struct Row {
        OneOffBranch branch;
        double liable;
    };
    const Row rows[] = {
        {{1000, 3400, 14, 3487.50, 6, 0, 0, 0}, 525},        // simple: X = 475
        {{1000, 3600, 14, 3487.50, 6, 0, 0, 0}, 0},          // base above the ceiling
        {{1000, 3000, 14, 3487.50, 6, 0, 0, 0}, 1000},       // room enough
        {{3000, 3400, 14, 3487.50, 6, 1, 180, 15000}, 2525}, // exact: X = 475
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.liable);
        // The liable part is never more than the payment. Where the ceiling leaves room enough,
        // all 1000 is liable, as in the third row.
        EXPECT_DOUBLE_EQ(OneOffLiablePart(row.branch), row.liable);
    }
    // The contribution on the liable part of the first row is 525 · 14 / 200 = 36.75.
    EXPECT_EQ(OneOffContribution(rows[0].branch), Money::fromCents(3675));
}

TEST(OneOff, TaxIsTheDifferenceOfTwoAnnualTaxes) {
    Case c = caseFor(2004, 6, 2000.00);
    c.setOneOffPayment(1000);
    const CalcYear y = CalcYear::fromYear(2004);
    const double expected =
        AnnualTax(25000.0804, 1, false, y, true) - AnnualTax(24000.0804, 1, false, y, true);
    EXPECT_EQ(c.result().OneOffTax, Money::fromDouble(expected));
    EXPECT_GT(expected, 0);
    // The annual table of 2004 equals the monthly route at 24000 without children.
    EXPECT_EQ(AnnualTax(24000.0804, 1, false, y, true), 3196);
    EXPECT_EQ(c.result().WageTaxMonthly, Money::fromCents(26633) + c.result().OneOffTax);
    // KV on the whole payment is 1000 · 14 / 200 = 70.00.
    EXPECT_EQ(c.result().KvOneOff, Money::fromCents(7000));
    EXPECT_EQ(c.result().OneOffSvShareRv, Money::whole(1000));
}

TEST(OneOff, VoluntaryInsuranceTakesNoKvOrPv) {
    Case c = caseFor(2004, 6, 2000.00);
    c.profile().KvAlwaysVoluntary = true;
    c.setOneOffPayment(1000);
    EXPECT_EQ(c.result().KvOneOff, Money());
    EXPECT_EQ(c.result().PvOneOff, Money());
    EXPECT_EQ(c.result().OneOffSvShareKv, Money());
    // Only RV applies here: 1000 · 19.5 / 200 = 97.50.
    EXPECT_EQ(c.result().RvOneOff, Money::fromCents(9750));
}

TEST(OneOff, MarchClauseSettlesUnderThePreviousYear) {
    Case c = caseFor(2004, 2, 5000.00);
    c.setOneOffMethod(1);
    c.setMarchClause(true);
    c.fillExactMethodDefaults();
    EXPECT_EQ(c.profile().SvDaysTotal, 360);
    // The exact-method defaults fill in a full year of days and a base so far of 60000 when the
    // March clause is set.
    EXPECT_FLOAT_EQ(c.profile().SvBaseSoFarRv, 60000);
    c.setOneOffPayment(3000);
    // W = 0, m = 12, ceilings of 2003: RV 12·5100 = 61200, so 1200 of the payment is liable.
    EXPECT_EQ(c.result().OneOffSvShareRv, Money::whole(1200));
    EXPECT_EQ(c.result().RvOneOff, Money::fromCents(11700)); // 1200 · 19.5 / 200
    EXPECT_EQ(c.result().OneOffSvShareKv, Money());          // 12 · 3450 < 60000

    // In April the clause is cleared.
    c.setMonth(4);
    c.setOneOffMethod(1);
    // Moving the month to April and setting the method again leaves the clause unset.
    EXPECT_FALSE(c.profile().MarchClause);
}

// Aged 64 the employer pays the previous year's table rate and table extra on the one-off too.
TEST(OneOff, MarchClauseAtAge64WithKnappschaft) {
    StartValues s; // the calculator's defaults, as on the command line
    s.newCase.knappschaft = true;
    Case c = caseFor(2004, 2, 3000.00, s);
    c.setTaxClass(1);
    c.setAge64(true);
    c.setOneOffPayment(2000);
    c.setOneOffMethod(1);
    c.setMarchClause(true);
    c.fillExactMethodDefaults();
    // 2004 and 2003 alike: 19.5 + 2 · 6.4 = 32.3 %; 3000 · 32.3 / 200 = 484.50 on the month and
    // 2000 · 32.3 / 200 = 323.00 on the one-off.
    EXPECT_DOUBLE_EQ(c.result().RvEmployerRate, 32.3);
    // The month gives 484.50 and the one-off gives 323.00, for 807.50 in all.
    EXPECT_EQ(c.result().RvEmployer, Money::fromCents(80750));
    EXPECT_EQ(c.result().EmployerCost, Money::whole(6350));
}

TEST(OneOff, MarchClauseOf2002SettlesInDm) {
    Case c = caseFor(2002, 1, 1000.00);
    c.setOneOffMethod(1);
    c.setMarchClause(true);
    c.profile().SvBaseSoFarRv = 0;
    c.profile().SvDaysTotal = 360;
    c.setOneOffPayment(500);
    // 500 EUR = 977.92 DM, fully liable; 19.1 % of 2001 → 93.39 DM → 47.75 EUR
    EXPECT_EQ(c.result().RvOneOff, Money::fromCents(4775));
    // The liable share is reported in EUR as the whole 500.00, even though the contribution was
    // worked out in DM.
    EXPECT_EQ(c.result().OneOffSvShareRv, Money::fromCents(50000));
}

TEST(OneOff, RefusedForMarginalJobsAndTheSlidingZone) {
    Case c = caseFor(2004, 6, 600.00);
    c.setMarginalOptions({true, true, false, 0, 0});
    EXPECT_EQ(c.setOneOffPayment(500), Notice::OneOffRefused);
    // A refused payment is not stored, so the profile keeps 0.
    EXPECT_EQ(c.profile().OneOffPayment, 0);
    c.setGross(Money::whole(900));
    // The refusal depends on the calculated state. After changing the gross, recalculate must run
    // before the payment is tried again.
    c.recalculate();
    EXPECT_EQ(c.setOneOffPayment(500), Notice::None);
    EXPECT_FLOAT_EQ(c.profile().OneOffPayment, 500);

    Case small = caseFor(2003, 6, 2000.00);
    small.setOneOffPayment(100);
    // In 2003 a payment of 100 is flagged below the minimum, and the call reports 150.0. In 2004
    // no minimum is reported.
    EXPECT_EQ(small.oneOffBelowMinimum(), 150.0);
    Case later = caseFor(2004, 6, 2000.00);
    later.setOneOffPayment(100);
    EXPECT_FALSE(later.oneOffBelowMinimum().has_value());
}

} // namespace
} // namespace engine
