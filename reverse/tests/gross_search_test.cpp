// The reverse searches on cases of their own: each end (found, nearest, unreachable, above the
// bars) and the net one-off paths.

#include "reverse/gross_search.h"
#include "search_support.h"

#include <gtest/gtest.h>

namespace reverse {
namespace {

using engine::Case;
using engine::Money;
using test::caseFor;
using test::payoutAt;

// Shorthand so rows and expectations can write amounts as decimals; it is also used for DM amounts
// of the DM years.
Money eur(double v) {
    return Money::fromDouble(v);
}

// For each row, the search must end Found, report the target as reached, and leave a case whose
// payout rounds to the target. The searched case must hold the returned value as its gross, and
// the tax class set beforehand must survive. The row at gross 2000 with target 9000 makes the
// search climb well past the starting gross.
TEST(GrossForPayout, FoundTargetsAreMetToTheCent) {
    struct Row {
        const char* name;
        int year;
        double gross;
        int taxClass;
        double target; // 0: the current payout
    } const rows[] = {
        {"current payout 2004", 2004, 2345.67, 1, 0},
        {"current payout 1995 class III", 1995, 5120.10, 3, 0},
        {"2001, 1955,83 DM", 2001, 3000, 1, 1955.83},
        {"class V", 2004, 2000, 5, 1234.56},
        {"class VI high", 2002, 3000, 6, 6000},
        {"above the ceilings", 2004, 2000, 1, 9000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Month 6 throughout; only year, gross and tax class vary by row.
        Case c = caseFor(row.year, 6, row.gross);
        c.setTaxClass(row.taxClass);
        // A target of 0 means the case's own payout, rounded to cents, so no row here can ask for
        // a payout of exactly zero; that target has its own test below.
        const Money target = row.target == 0 ? c.result().Payout.roundedToCents() : eur(row.target);
        const SearchOutcome out = grossForPayout(c, target);
        // ASSERT rather than EXPECT because the checks after it read out.searched. A wrong end
        // returns from the whole test, so the remaining rows are not run.
        ASSERT_EQ(out.end, SearchEnd::Found);
        EXPECT_EQ(out.reached, target);
        EXPECT_EQ(out.searched.result().Payout.roundedToCents(), target);
        EXPECT_EQ(out.searched.profile().GrossMonthly, out.value);
        // Everything but the gross stays as it was.
        EXPECT_EQ(out.searched.profile().TaxClass, row.taxClass);
    }
}

// The scan covers 400 cents of gross from each row's start and looks for cents whose payout equals
// the previous cent's. Both grosses of such a pair are then asked for that shared payout. The
// search must keep the gross it started from instead of moving to the other cent of the flat step.
TEST(GrossForPayout, TheCurrentPayoutKeepsTheGross) {
    // Where two neighbouring cents of gross give the same payout, either of them asked for its
    // own payout stays where it is.
    struct Row {
        int year;
        int taxClass;
        std::int64_t fromCents;
    } const rows[] = {{2004, 1, 207200}, {2004, 3, 199900}, {2001, 1, 399000}};
    // Counts flat steps over all rows; the check at the end needs more than 10 so the test cannot
    // pass without exercising any.
    int flat = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        // Gross 0 here because every probe sets its own gross through the bars.
        Case c = caseFor(row.year, 6, 0);
        c.setTaxClass(row.taxClass);
        // Starting one cent below lets the very first scanned cent already count as a flat step.
        Money previous = payoutAt(c, row.fromCents - 1);
        for (std::int64_t g = row.fromCents; g < row.fromCents + 400; ++g) {
            const Money payout = payoutAt(c, g);
            if (payout == previous) {
                ++flat;
                // Both cents of the pair, the lower one first.
                for (const std::int64_t gross : {g - 1, g}) {
                    Case current = c;
                    // The cents are split into bar positions, e.g. 207250 becomes 2072 and 50.
                    current.setGrossFromBars(static_cast<int>(gross / 100),
                                             static_cast<int>(gross % 100));
                    const SearchOutcome out = grossForPayout(current, payout);
                    ASSERT_EQ(out.end, SearchEnd::Found) << gross;
                    EXPECT_EQ(out.value, Money::fromCents(gross));
                    EXPECT_EQ(out.searched.profile().GrossMonthly, Money::fromCents(gross));
                }
            }
            previous = payout;
        }
    }
    EXPECT_GT(flat, 10);
}

TEST(GrossForPayout, EurTargetOfTheDmYears) {
    EXPECT_EQ(dmTargetOfEur(eur(1000)), eur(1955.83));
    EXPECT_EQ(dmTargetOfEur(eur(0.01)), eur(0.02));
}

// grossForZero returns a case rather than a SearchOutcome, and both cases expect a whole-euro
// gross although the inputs carry cents. The second case starts from 1500.55 and ends at 1500.
TEST(GrossForPayout, TargetZeroTakesTheCapitalFormingTransfer) {
    Case c = caseFor(2004, 6, 2000);
    c.profile().VwlTransfer = 40;
    c.profile().VlEmployerShare = 6.65f;
    // The fields were written through the profile reference, so recalculate brings the result in
    // line before the search reads it.
    c.recalculate();
    const Case zero = grossForZero(c);
    EXPECT_EQ(zero.profile().GrossMonthly, eur(33));
    // A share above the transfer keeps the whole part and clears the cents.
    c.setGross(eur(1500.55));
    c.profile().VwlTransfer = 0;
    c.profile().VlEmployerShare = 20;
    c.recalculate();
    EXPECT_EQ(grossForZero(c).profile().GrossMonthly, eur(1500));
}

// In 2001 a target of 25000 lies beyond what the bars can reach. The outcome's case must carry the
// unchanged profile, so the caller can take it either way.
TEST(GrossForPayout, TargetBeyondTheBarsIsAboveTheLimit) {
    const Case c = caseFor(2001, 6, 3000);
    const SearchOutcome out = grossForPayout(c, eur(25000));
    EXPECT_EQ(out.end, SearchEnd::AboveLimit);
    EXPECT_EQ(out.searched.profile(), c.profile());
}

// A voluntary health contribution makes the payout jump by more than 100 between the gross cents
// 348750 and 348751. A target 30 above the lower payout falls into that gap and can be met by no
// cent. It is 30 from the lower payout and more than 70 from the upper one, so the nearest cent is
// 3487.50.
TEST(GrossForPayout, PrivateHealthCoverJumpGivesTheNearest) {
    Case c = caseFor(2004, 6, 3000);
    engine::IncomeProfile& p = c.profile();
    p.KvRoundingScheme = 0;
    p.KvVoluntaryContribution = 250;
    p.KvEmployerSubsidy = 125;
    c.recalculate();
    const Money below = payoutAt(c, 348750);
    const Money above = payoutAt(c, 348751);
    // Checks the premise: without a jump wider than the offset, the target might be met exactly.
    ASSERT_GT(above - below, eur(100)); // the payout jumps over the ceiling
    const Money target = below + eur(30);
    const SearchOutcome out = grossForPayout(c, target);
    ASSERT_EQ(out.end, SearchEnd::Nearest);
    EXPECT_EQ(out.reached, below);
    EXPECT_EQ(out.value, eur(3487.50));
    EXPECT_EQ(out.searched.result().Payout.roundedToCents(), below);
}

// One child allowance with the automatic benefit adds more than 100 to the payout even at the
// lowest gross. That leaves a target of 100 below every reachable payout, and the case must come
// back unchanged.
TEST(GrossForPayout, AutomaticChildBenefitBelowTheBenefitIsUnreachable) {
    Case c = caseFor(2004, 6, 2000);
    c.setAutoChildBenefit(true);
    c.setChildAllowances(1);
    // Premise check; if the adjustment were 100 or less the target could be reachable.
    ASSERT_GT(c.profile().NetAdjustment3, 100.0f);
    const SearchOutcome out = grossForPayout(c, eur(100));
    EXPECT_EQ(out.end, SearchEnd::Unreachable);
    EXPECT_EQ(out.searched.profile(), c.profile());
}

// A budget of 30500 must be met exactly without the found gross passing kMaxSearchGross. A budget
// of 2500 may be met or only come near, so both ends are checked for what they claim.
TEST(GrossForCost, BudgetsAreMetOrTheNearestCentTaken) {
    const Case c = caseFor(2004, 6, 2000);
    const SearchOutcome high = grossForCost(c, eur(30500));
    ASSERT_EQ(high.end, SearchEnd::Found);
    EXPECT_EQ(high.searched.result().EmployerCost.roundedToCents(), eur(30500));
    EXPECT_LE(high.value, kMaxSearchGross);

    const SearchOutcome typical = grossForCost(c, eur(2500));
    // Only AboveLimit is ruled out; whether 2500 is met to the cent depends on the cost steps
    // around it.
    ASSERT_NE(typical.end, SearchEnd::AboveLimit);
    const Money reached = typical.searched.result().EmployerCost.roundedToCents();
    EXPECT_EQ(reached, typical.reached);
    if (typical.end == SearchEnd::Nearest) {
        // No cent between the neighbours meets the budget.
        Case lower = typical.searched;
        lower.setGross(typical.value - Money::fromCents(1));
        Case upper = typical.searched;
        upper.setGross(typical.value + Money::fromCents(1));
        EXPECT_NE(lower.result().EmployerCost.roundedToCents(), eur(2500));
        EXPECT_NE(upper.result().EmployerCost.roundedToCents(), eur(2500));
    } else {
        EXPECT_EQ(reached, eur(2500));
    }
    // The cost of the highest gross on the bars stays below this budget.
    EXPECT_EQ(grossForCost(c, eur(40000)).end, SearchEnd::AboveLimit);
}

TEST(NetOneOff, PathsByAmount) {
    const Case dm = caseFor(2001, 6, 4000);
    const Case euro = caseFor(2003, 2, 2500);
    EXPECT_EQ(netOneOffPath(dm, eur(-5)), NetOneOffPath::Nothing);
    EXPECT_EQ(netOneOffPath(dm, Money()), NetOneOffPath::Cleared);
    EXPECT_EQ(netOneOffPath(dm, eur(225)), NetOneOffPath::Small);
    EXPECT_EQ(netOneOffPath(dm, eur(225.01)), NetOneOffPath::Large);
    EXPECT_EQ(netOneOffPath(euro, eur(115)), NetOneOffPath::Small);
    EXPECT_EQ(netOneOffPath(euro, eur(120)), NetOneOffPath::Large);
}

// The small path goes through the ordinary payout search with the payout raised by 200, so it
// changes the monthly gross and books no one-off payment.
TEST(NetOneOff, SmallPaymentRaisesTheMonthlyGross) {
    const Case c = caseFor(2001, 6, 4000);
    const Money before = c.result().Payout.roundedToCents();
    const SearchOutcome out = grossForPayout(c, before + eur(200));
    ASSERT_EQ(out.end, SearchEnd::Found);
    const PanelAmounts d = differences(panelAmounts(c), panelAmounts(out.searched));
    EXPECT_GT(d.values[0], eur(200)); // the gross rises by more than the net
    Money deductions;
    // Slot 0 of the panel differences is read as the gross and slots 1 to 7 as deductions. Gross
    // minus their sum must come to exactly the 200 net asked for.
    for (int i = 1; i < 8; ++i) {
        deductions += d.values[i];
    }
    EXPECT_EQ(d.values[0] - deductions, eur(200));
    EXPECT_EQ(out.searched.profile().OneOffPayment, 0.0f);
}

// In February 2003, 120 takes the large path. It must switch to method 1 with the March clause and
// 360 insurance days. The stored payment must round to the reported value, and the payout change
// must equal what is reported as reached.
TEST(NetOneOff, LargePaymentWithTheExactMethodUnderTheMarchClause) {
    const Case c = caseFor(2003, 2, 2500);
    const Money before = c.result().Payout.roundedToCents();
    const SearchOutcome out = largeNetOneOff(c, eur(120));
    ASSERT_NE(out.end, SearchEnd::Unreachable);
    const engine::IncomeProfile& p = out.searched.profile();
    EXPECT_EQ(p.OneOffMethod, 1);
    EXPECT_TRUE(p.MarchClause);
    EXPECT_EQ(p.SvDaysTotal, 360);
    EXPECT_EQ(Money::fromDouble(p.OneOffPayment).roundedToCents(), out.value);
    const Money net = out.searched.result().Payout.roundedToCents() - before;
    EXPECT_EQ(net, out.reached);
    if (out.end == SearchEnd::Found) {
        EXPECT_EQ(net, eur(120));
    } else {
        // For a Nearest end, the next cent of payment must also miss the 120.
        Case next = out.searched;
        next.profile().OneOffPayment =
            static_cast<float>((out.value + Money::fromCents(1)).toDouble());
        next.recalculate();
        EXPECT_NE(next.result().Payout.roundedToCents() - before, eur(120));
    }
    EXPECT_GT(out.value, eur(120));
    // The current case is untouched: the preparation happened on the copy.
    EXPECT_EQ(c.profile().OneOffMethod, 0);
}

// From September there is no March clause. 270 is nine months of 30 days, and 24000 is the 3000
// gross of the eight months before September.
TEST(NetOneOff, LargePaymentFromAprilKeepsTheMonthsSoFar) {
    const Case c = caseFor(2004, 9, 3000);
    const Money before = c.result().Payout.roundedToCents();
    const SearchOutcome out = largeNetOneOff(c, eur(2000));
    ASSERT_EQ(out.end, SearchEnd::Found);
    EXPECT_EQ(out.searched.result().Payout.roundedToCents() - before, eur(2000));
    EXPECT_FALSE(out.searched.profile().MarchClause);
    EXPECT_EQ(out.searched.profile().SvDaysTotal, 270);
    EXPECT_EQ(out.searched.profile().TaxableSoFar, 8.0f * 3000.0f);
}

// Clearing resets payment, method and March clause together. A case under the marginal rules
// refuses the one-off payment outright.
TEST(NetOneOff, ClearingAndRefusal) {
    Case c = caseFor(2003, 2, 2500);
    c.profile().OneOffPayment = 500;
    c.profile().OneOffMethod = 1;
    c.profile().MarchClause = true;
    c.recalculate();
    const Case cleared = clearedOneOff(c);
    EXPECT_EQ(cleared.profile().OneOffPayment, 0.0f);
    EXPECT_EQ(cleared.profile().OneOffMethod, 0);
    EXPECT_FALSE(cleared.profile().MarchClause);

    Case mini = caseFor(2004, 6, 300);
    mini.profile().MarginalRulesApply = true;
    mini.recalculate();
    EXPECT_TRUE(mini.refusesOneOff());
}

// Each listed cent amount is divided into a float the way the payment is stored, then read back
// and rounded. It must return the same cent, so no typed payment up to the maximum loses a cent in
// the float field.
TEST(NetOneOff, TheHighestPaymentKeepsEveryCent) {
    for (const std::int64_t c : {kMaxOneOffPayment.cents(), kMaxOneOffPayment.cents() - 1,
                                 std::int64_t{9999999}, std::int64_t{6553601}}) {
        const float stored = static_cast<float>(static_cast<double>(c) / 100.0);
        EXPECT_EQ(Money::fromDouble(static_cast<double>(stored)).roundedToCents(),
                  Money::fromCents(c));
    }
}

} // namespace
} // namespace reverse
