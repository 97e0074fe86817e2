// A sweep of random cases and targets: every found payout meets the target to the cent, every
// nearest lies beside a jump over the target, every unreachable target lies below the payout
// of the lowest cents and every target above the bars beyond the payout of the highest gross.

#include "reverse/gross_search.h"
#include "search_support.h"

#include <gtest/gtest.h>

#include <random>

namespace reverse {
namespace {

using engine::Case;
using engine::Money;
using test::payoutAt;

// The fixed seed makes the 2000 payout cases and 300 cost cases the same on every run, so a
// failure can be replayed from the case number in the trace.
TEST(SearchSweep, EveryEndIsWhatItSays) {
    std::mt19937 random(20041214);
    // Both bounds are inclusive.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
    // Indexed by the integer value of SearchEnd. Only the payout loop counts here; the cost loop
    // does not.
    int ends[4] = {0, 0, 0, 0};
    for (int n = 0; n < 2000; ++n) {
        engine::StartValues start = test::plainStart();
        start.newCase.taxClass = pick(1, 6);
        // Child allowances in steps of a half, from 0 to 2.
        start.newCase.childAllowances = static_cast<float>(pick(0, 4)) / 2.0f;
        start.newCase.churchLiable = pick(0, 1) == 1;
        start.newCase.eastStates = pick(0, 3) == 0;
        Case c(start, pick(1, 12));
        c.selectYear(engine::CalcYear::fromYear(pick(1992, 2004)), false);
        // About one case in five gets the automatic child benefit, and about one in six each gets
        // the marginal rules or a voluntary health contribution. These are the settings that
        // produce the rarer ends.
        if (pick(0, 4) == 0) {
            c.setAutoChildBenefit(true);
            c.setChildAllowances(static_cast<float>(pick(0, 3)));
        }
        if (pick(0, 5) == 0) {
            c.profile().MarginalRulesApply = true;
            c.profile().SlidingZoneOn = pick(0, 1) == 1;
        }
        if (pick(0, 5) == 0) {
            c.profile().KvRoundingScheme = 0;
            c.profile().KvVoluntaryContribution = static_cast<float>(pick(100, 500));
            c.profile().KvEmployerSubsidy = static_cast<float>(pick(50, 250));
        }
        // Gross up to 10000.00 and target up to 20000.00, so some targets lie beyond what the bars
        // reach.
        c.setGross(Money::fromCents(pick(0, 1000000)));
        const Money target = Money::fromCents(pick(0, 2000000));
        SCOPED_TRACE(testing::Message() << "case " << n << " year " << c.profile().Year.year()
                                        << " target " << target.toDouble());
        const SearchOutcome out = grossForPayout(c, target);
        ++ends[static_cast<int>(out.end)];
        switch (out.end) {
        case SearchEnd::Found:
            EXPECT_EQ(out.searched.result().Payout.roundedToCents(), target);
            break;
        case SearchEnd::Nearest: {
            // The nearest cent is recomputed on the original case. It must miss the target and
            // match the payout reported as reached.
            const std::int64_t at = out.value.cents();
            const Money here = payoutAt(c, at);
            EXPECT_NE(here, target);
            EXPECT_EQ(here, out.reached);
            // A neighbouring cent lies on the other side of the target.
            const Money other = here < target ? payoutAt(c, at + 1) : payoutAt(c, at - 1);
            EXPECT_TRUE((here < target) == (other > target));
            break;
        }
        case SearchEnd::Unreachable:
            // Both of the lowest cents must pay more than the target, and the case must come back
            // unchanged.
            EXPECT_GT(payoutAt(c, 0), target);
            EXPECT_GT(payoutAt(c, 1), target);
            EXPECT_EQ(out.searched.profile(), c.profile());
            break;
        case SearchEnd::AboveLimit:
            // Both of the two highest searchable cents must pay less than the target.
            EXPECT_LT(payoutAt(c, kMaxSearchGross.cents()), target);
            EXPECT_LT(payoutAt(c, kMaxSearchGross.cents() - 1), target);
            break;
        }
    }
    // The same for personnel-cost budgets.
    const auto costAt = [](Case c, std::int64_t grossCents) {
        c.setGrossFromBars(static_cast<int>(grossCents / 100), static_cast<int>(grossCents % 100));
        return c.result().EmployerCost.roundedToCents();
    };
    for (int n = 0; n < 300; ++n) {
        engine::StartValues start = test::plainStart();
        start.newCase.taxClass = pick(1, 6);
        // The two rates are each either off or one fixed value, so the cost of some cases includes
        // them.
        start.newCase.levy1Rate = pick(0, 1) * 1.3;
        start.newCase.bgRate = pick(0, 1) * 0.9;
        Case c(start, pick(1, 12));
        c.selectYear(engine::CalcYear::fromYear(pick(1992, 2004)), false);
        c.profile().MarginalRulesApply = pick(0, 3) == 0;
        // The marginal flag was written into the profile, so recalculate runs before the search
        // reads the case.
        c.recalculate();
        const Money budget = Money::fromCents(pick(0, 4000000));
        SCOPED_TRACE(testing::Message() << "cost case " << n << " budget " << budget.toDouble());
        const SearchOutcome out = grossForCost(c, budget);
        switch (out.end) {
        case SearchEnd::Found:
            EXPECT_EQ(out.searched.result().EmployerCost.roundedToCents(), budget);
            break;
        case SearchEnd::Nearest: {
            const Money here = costAt(c, out.value.cents());
            const Money other =
                here < budget ? costAt(c, out.value.cents() + 1) : costAt(c, out.value.cents() - 1);
            EXPECT_NE(here, budget);
            EXPECT_TRUE((here < budget) == (other > budget));
            break;
        }
        case SearchEnd::Unreachable:
            EXPECT_GT(costAt(c, 0), budget);
            break;
        case SearchEnd::AboveLimit:
            EXPECT_LT(costAt(c, kMaxSearchGross.cents()), budget);
            break;
        }
    }
    // The sweep reaches every end but the rare ones often enough to mean something.
    EXPECT_GT(ends[static_cast<int>(SearchEnd::Found)], 1000);
    EXPECT_GT(ends[static_cast<int>(SearchEnd::AboveLimit)], 0);
    EXPECT_GT(ends[static_cast<int>(SearchEnd::Unreachable)], 0);
}

} // namespace
} // namespace reverse
