// The whole recalculation: payout, personnel cost, adjustments, chamber, child benefit, marginal
// jobs, and the new case.

#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::caseFor;
using test::plainStart;

// A gross of zero must leave every tax, contribution, payout and employer cost at zero. The ratios
// still come out as fixed values, 100 and 0.
TEST(Pipeline, ZeroGross) {
    Case c = caseFor(2004, 6, 0);
    const CalcResult& r = c.result();
    for (Money m : {r.WageTaxMonthly, r.SoliMonthly, r.ChurchTaxMonthly, r.KvEmployee, r.RvEmployee,
                    r.AvEmployee, r.PvEmployee, r.SvEmployerTotal, r.Payout, r.EmployerCost}) {
        EXPECT_EQ(m, Money());
    }
    EXPECT_EQ(r.NetRatio, 100);
    EXPECT_EQ(r.TaxRatio, 0);
}

TEST(Pipeline, PayoutAndPersonnelCostOfTheWorkedExample) {
    Case c = caseFor(2004, 6, 2000.00);
    const CalcResult& r = c.result();
    // 2000 − 266.33 − 14.64 − (140 + 195 + 65 + 17)
    EXPECT_EQ(r.Payout, Money::fromCents(130203));
    // 2417.00 is the gross of 2000 plus 417.00. That is the same sum as the employee shares 140 +
    // 195 + 65 + 17 in the comment above.
    EXPECT_EQ(r.EmployerCost, Money::fromCents(241700));
    // 1302.03 / 2000 is 65.1 %, shown as 65. 266.33 / 2000 is 0.133165, which appears as 0.1331,
    // cut at four decimals.
    EXPECT_EQ(r.NetRatio, 65);
    EXPECT_DOUBLE_EQ(r.TaxRatio, 0.1331);
    // With no net adjustments, the amount for garnishment equals the payout.
    EXPECT_EQ(r.NetForGarnishment, r.Payout);
}

TEST(Pipeline, DirectGrossAboveTheScrollRange) {
    // 30000.99 lies above the range the bars can show. The bars show 30000 and 99, while the
    // profile keeps the exact amount.
    Case c = caseFor(2004, 6, 30000.99);
    EXPECT_EQ(c.grossBarWhole(), 30000);
    EXPECT_EQ(c.grossBarCents(), 99);
    EXPECT_EQ(c.profile().GrossMonthly, Money::fromCents(3000099));
    c.setGross(Money::whole(30001));
    c.recalculate();
    EXPECT_EQ(c.profile().GrossMonthly, Money::whole(30001));
    EXPECT_EQ(c.grossBarWhole(), 30000); // the bars keep their place
    // Moving a bar ends the directly entered gross.
    c.setGrossFromBars(2000, 0);
    c.recalculate();
    EXPECT_EQ(c.profile().GrossMonthly, Money::whole(2000));
    // The cents bar at 100 adds a whole unit.
    c.setGrossFromBars(2000, 100);
    c.recalculate();
    EXPECT_EQ(c.profile().GrossMonthly, Money::whole(2001));
}

// NetAdjustment1 of −50 lowers the payout by exactly 50. It leaves NetForGarnishment as it was and
// shows up as −50 in OtherAdjustmentsShown.
TEST(Pipeline, NetAdjustmentLowersThePayoutOnly) {
    Case c = caseFor(2004, 6, 2000.00);
    const CalcResult before = c.result();
    c.profile().NetAdjustment1 = -50;
    c.recalculate();
    EXPECT_EQ(c.result().Payout, before.Payout - Money::whole(50));
    EXPECT_EQ(c.result().NetForGarnishment, before.NetForGarnishment);
    EXPECT_EQ(c.result().OtherAdjustmentsShown, -Money::whole(50));
}

TEST(Pipeline, OneOffWithDirectInsurancePaidOutOfIt) {
    Case c = caseFor(2004, 6, 2000.00);
    c.profile().DirectInsurance = 146;
    c.profile().DirectInsuranceFromWage = false;
    c.recalculate();
    // This payout before the one-off payment is the baseline for the comparison below.
    const Money monthlyNet = c.result().Payout;
    c.setOneOffPayment(1000);
    const CalcResult& r = c.result();
    const Money oneOffDeductions = r.OneOffTax + r.OneOffSoli + r.OneOffChurch + r.KvOneOff +
                                   r.RvOneOff + r.AvOneOff + r.PvOneOff;
    // With DirectInsuranceFromWage off, the 146 of direct insurance comes out of the one-off 1000.
    // Only 1000 − 146 = 854 reaches the payout, minus the one-off taxes and contributions.
    EXPECT_EQ(r.Payout, monthlyNet + Money::whole(854) - oneOffDeductions);
    // Only 854 of the payment are contribution-liable.
    EXPECT_EQ(r.OneOffSvShareRv, Money::whole(854));
}

// With a chamber rate of 0.15, a gross of 3000 gives 3000 × 0.15 % = 4.50. The case with state
// index 7 has no chamber contribution and pays out exactly those 4.50 more.
TEST(Pipeline, ChamberContributionInBremen) {
    StartValues s = plainStart();
    s.newCase.stateIndex = 3; // Bremen
    s.newCase.chamberRate = 0.15f;
    Case c = caseFor(2004, 6, 3000.00, s);
    EXPECT_EQ(c.result().ChamberContribution, Money::fromCents(450));
    const Money withChamber = c.result().Payout;
    s.newCase.stateIndex = 7; // Nordrhein-Westfalen has none
    Case other = caseFor(2004, 6, 3000.00, s);
    EXPECT_EQ(other.result().ChamberContribution, Money());
    EXPECT_EQ(other.result().Payout - withChamber, Money::fromCents(450));
}

TEST(Pipeline, MiniJobEmployerCost) {
    StartValues s = plainStart();
    s.newCase.levy1Rate = 1.3;
    s.newCase.levy2Rate = 0.1;
    s.newCase.bgRate = 1.5;
    Case c = caseFor(2004, 6, 400.00, s);
    c.setMarginalOptions({true, false, false, 0, 0});
    const CalcResult& r = c.result();
    EXPECT_TRUE(r.MarginalRegime);
    EXPECT_EQ(r.Payout, Money::whole(400));
    // 400 + 25 % + Umlage 1 5.20 + Umlage 2 0.40 + BG 6.00
    EXPECT_EQ(r.EmployerCost, Money::fromCents(51160));
    // The 25 % that the employer pays on the 400 splits into RV 48 (12 %), KV 44 (11 %) and flat
    // tax 8 (2 %), together 100.
    EXPECT_EQ(r.RvEmployer, Money::whole(48));
    EXPECT_EQ(r.KvEmployer, Money::whole(44));
    EXPECT_EQ(r.FlatTaxEmployerMonthly, Money::whole(8));
}

// Each row gives a marginal variant, a tax option and the employer cost expected for a gross of
// 400 in 2004.
TEST(Pipeline, MarginalVariantsEmployerCost) {
    struct Row {
        int variant, taxOption;
        std::int64_t costCents;
    };
    // 2004, gross 400, no levies: T = Z = 400; the 20 % flat tax carries Soli 5.5 % and the
    // flat church tax of Nordrhein-Westfalen, 7 %.
    const Row rows[] = {
        {0, 0, 50000}, {0, 2, 40000 + 9200 + 8000 + 1000}, {1, 0, 45600}, {5, 0, 44800},
        {4, 1, 40000},
    };
    // By the cents in the table, variant 0 with tax option 0 adds 25 % (100). With tax option 2 it
    // adds 23 % (92), a flat tax of 80, and 10 for the Soli 4.40 plus church 5.60 on that tax.
    // Variant 1 adds 14 % (56), variant 5 adds 12 % (48), and variant 4 with option 1 adds
    // nothing.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "variant " << row.variant << " tax " << row.taxOption);
        Case c = caseFor(2004, 6, 400.00);
        c.setMarginalOptions({true, false, false, row.variant, row.taxOption});
        EXPECT_EQ(c.result().EmployerCost, Money::fromCents(row.costCents));
    }
}

// For a gross of 300 under variant 3, the employee share is zero and the full 300 is paid out. The
// employer carries KV 42, which is 14 % of 300, and RV 58.50, which is 19.5 % of 300.
TEST(Pipeline, LowEarnerEmployerBearsEverything) {
    Case c = caseFor(2004, 6, 300.00);
    c.setMarginalOptions({true, false, false, 3, 1});
    const CalcResult& r = c.result();
    EXPECT_EQ(r.SvEmployeeTotal, Money());
    EXPECT_EQ(r.KvEmployer, Money::whole(42));
    EXPECT_EQ(r.RvEmployer, Money::fromCents(5850));
    EXPECT_EQ(r.Payout, Money::whole(300));
}

TEST(Pipeline, ChildBenefit) {
    // In 2004 two children give 2 × 154 = 308, and a false flag gives 0. Half an allowance, 0.5,
    // still gives one child's 154.
    EXPECT_EQ(ChildBenefit(2, true, CalcYear::fromYear(2004)), 308);
    EXPECT_EQ(ChildBenefit(2, false, CalcYear::fromYear(2004)), 0);
    EXPECT_EQ(ChildBenefit(0.5f, true, CalcYear::fromYear(2004)), 154);
    // Earlier years use amounts that rise with the child's position. In 1995 five children give
    // 70, 130, 220, 240 and 240, and in 2002 the fourth child gets 179 instead of 154.
    EXPECT_EQ(ChildBenefit(5, true, CalcYear::fromYear(1995)), 70 + 130 + 220 + 240 + 240);
    EXPECT_EQ(ChildBenefit(4, true, CalcYear::fromYear(2002)), 154 * 3 + 179);

    StartValues s = plainStart();
    s.newCase.childAllowances = 2;
    Case c = caseFor(2004, 6, 2000.00, s);
    // Turning on the automatic benefit writes it into NetAdjustment3 and changes that field's
    // label. A change of allowances updates it to 3 × 154 = 462, and turning it off clears both
    // the value and the label.
    c.setAutoChildBenefit(true);
    EXPECT_FLOAT_EQ(c.profile().NetAdjustment3, 308);
    EXPECT_EQ(c.profile().NetAdjustmentLabel3, "Kindergeld:");
    c.setChildAllowances(3);
    EXPECT_FLOAT_EQ(c.profile().NetAdjustment3, 462);
    c.setAutoChildBenefit(false);
    EXPECT_FLOAT_EQ(c.profile().NetAdjustment3, 0);
    EXPECT_EQ(c.profile().NetAdjustmentLabel3, "Netto-Be-/Abzug 3:");
}

// One child allowance leaves the monthly wage tax equal to the case with none. Only the base tax,
// which is lower than the annual wage tax, is reduced. Clearing the allowance box returns a notice
// and makes the two annual figures equal.
TEST(Pipeline, ChildAllowancesReduceOnlySoliAndChurchFrom1996) {
    StartValues s = plainStart();
    s.newCase.childAllowances = 1;
    s.newCase.churchLiable = true;
    Case c = caseFor(2004, 6, 3000.00, s);
    Case none = caseFor(2004, 6, 3000.00);
    EXPECT_EQ(c.result().WageTaxMonthly, none.result().WageTaxMonthly);
    EXPECT_LT(c.result().BaseTaxAnnual, c.result().WageTaxAnnual);
    EXPECT_EQ(c.setChildAllowanceBox(false), Notice::ChildAllowanceTaxNote);
    EXPECT_EQ(c.result().WageTaxAnnual, c.result().BaseTaxAnnual);
}

TEST(Pipeline, NewCaseTakesTheStartValues) {
    StartValues s;
    s.newCase.kvRate = 13.9f;
    s.newCase.eastStates = true;
    s.newCase.stateIndex = 3;
    s.newCase.knappschaft = true;
    s.newCase.withoutSocialInsurance = false;
    // A new case takes the start values as they are, with 11 as its month and 2004 as its year.
    // KvRatePrevDecember copies the KV rate.
    Case c(s, 11);
    const IncomeProfile& p = c.profile();
    EXPECT_EQ(p.Year, CalcYear::fromYear(2004));
    EXPECT_EQ(p.Month, 11);
    EXPECT_EQ(p.MonthCaption, "2004-11");
    EXPECT_EQ(p.TaxClass, 3);
    EXPECT_FLOAT_EQ(p.KvRate, 13.9f);
    EXPECT_FLOAT_EQ(p.KvRatePrevDecember, 13.9f);
    EXPECT_FLOAT_EQ(p.ChurchTaxRate, 9);
    EXPECT_FLOAT_EQ(p.ChurchTaxCapRate, 3.5f);
    EXPECT_FLOAT_EQ(p.MinChurchTax, 0.3f);
    EXPECT_EQ(p.CareSaxonyFactor, 2);
    EXPECT_EQ(p.KvArea, 1);
    EXPECT_TRUE(p.Knappschaft);
    EXPECT_FLOAT_EQ(p.RvCeiling, 5350);
    EXPECT_EQ(p.CaseId, "1");
    EXPECT_TRUE(p.DirectInsuranceFromWage && p.FlatTaxEmployeeBorne && p.FlatChurchTaxApplies &&
                p.DirectInsuranceCapOn && p.SvLiable);

    // Choosing no social insurance clears SvLiable and sets the KV and RV rates to 0.
    s.newCase.withoutSocialInsurance = true;
    Case free(s, 11);
    EXPECT_FALSE(free.profile().SvLiable);
    EXPECT_EQ(free.profile().KvRate, 0);
    EXPECT_EQ(free.profile().RvRate, 0);
}

TEST(Pipeline, StateChoiceAndCommuterAreas) {
    StartValues s = plainStart();
    s.newCase.churchLiable = true;
    Case c(s, 6);
    // Switching to the East states moves the state index to 4. Going back to the West at the end
    // gives 6, where the flat church tax rate is 6.
    c.setEastStates(true);
    EXPECT_EQ(c.profile().StateIndex, 4);
    c.chooseState(3); // Sachsen
    EXPECT_EQ(c.profile().CareSaxonyFactor, 2);
    c.chooseState(5); // Thüringen
    EXPECT_EQ(c.profile().CareSaxonyFactor, 1);
    EXPECT_FALSE(c.isCommuter());
    // Toggling the KV area makes the case a commuter and sets the KV ceiling to 3487.5. Toggling
    // the RV area then sets the RV ceiling to 5150.
    c.toggleKvArea();
    EXPECT_TRUE(c.isCommuter());
    EXPECT_FLOAT_EQ(c.profile().KvCeiling, 3487.5f);
    c.toggleRvArea();
    EXPECT_FLOAT_EQ(c.profile().RvCeiling, 5150);
    c.setEastStates(false);
    EXPECT_FALSE(c.isCommuter());
    EXPECT_EQ(c.profile().StateIndex, 6);
    EXPECT_FLOAT_EQ(c.profile().FlatChurchTaxRate, 6); // Niedersachsen
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Converting 100 into the LAZ account saves 7 %, 0.85 %, 9.75 % and 3.25 % of it, together 20.85.
// The employer cost rises by the same 20.85.
TEST(Pipeline, LazKontoSvSaving) {
    Case c = test::caseFor(2004, 6, 3000.00);
    const Money costBefore = c.result().EmployerCost;
    c.profile().Deduction2 = Deduction2Type::LazKonto;
    c.profile().NetAdjustment2 = -100;
    c.recalculate();
    // KV 7.00 + PV 0.85 + RV 9.75 + AV 3.25 on the base raised by the 100 converted.
    EXPECT_EQ(c.result().LazSvSaving, Money::fromCents(2085));
    EXPECT_EQ(c.result().EmployerCost, costBefore + Money::fromCents(2085));
}

} // namespace
} // namespace engine
