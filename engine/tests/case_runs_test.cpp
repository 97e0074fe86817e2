// engine::Case runs the calculation when its result is read, once for any number of operations,
// and ends with the same profile and result as a case calculated after every control.

#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::plainStart;

// The plain start values with kvRoundingScheme set to 0; the tests that build a case from start
// values use these.
StartValues withoutScheme() {
    StartValues s = plainStart();
    s.newCase.kvRoundingScheme = 0;
    return s;
}

// Each row applies one operation to a fresh case whose result was read first. The operation itself
// must not run the calculator and must leave the case stale. The next read must run it exactly
// once and show a different result. Later reads, including a const read of the profile, must run
// nothing more.
TEST(CaseRuns, AnOperationRunsNothingAndTheFirstReadRunsOnce) {
    struct Row {
        const char* operation;
        std::function<void(Case&)> apply;
    };
    const Row rows[] = {
        {"gross bars", [](Case& c) { c.setGrossFromBars(2400, 50); }},
        {"typed gross", [](Case& c) { c.setGross(Money::fromCents(4200000)); }},
        {"year", [](Case& c) { c.selectYear(CalcYear::fromYear(1997), true); }},
        {"tax class", [](Case& c) { c.setTaxClass(3); }},
        {"children", [](Case& c) { c.setChildAllowances(1.5f); }},
        {"east", [](Case& c) { c.setEastStates(true); }},
        {"church", [](Case& c) { c.setChurchLiable(true, 8); }},
        {"rate off", [](Case& c) { c.switchRate(Branch::Rv, false); }},
        {"one-off", [](Case& c) { c.setOneOffPayment(1500); }},
        {"raw field", [](Case& c) { c.profile().NetAdjustment1 = -40; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // A new case per row, so no row's operation carries into the next.
        Case c(withoutScheme(), 3);
        // Between the RV ceilings of East and West.
        c.setGross(Money::fromCents(450000));
        const CalcResult before = c.result();
        const std::int64_t runs = c.recalculations();
        row.apply(c);
        EXPECT_EQ(c.recalculations(), runs);
        EXPECT_FALSE(c.isCurrent());
        const CalcResult after = c.result();
        EXPECT_EQ(c.recalculations(), runs + 1);
        // Each operation must change the result at this gross; an unchanged result would not show
        // that the read used the new inputs.
        EXPECT_FALSE(after == before);
        // std::as_const selects the const overload of profile(), which must not start a run.
        std::as_const(c).profile();
        c.result();
        EXPECT_EQ(c.recalculations(), runs + 1);
    }
}

// The lazy case only collects the operations while its copy runs after each one; both must end
// equal, and the lazy case runs just once, on its first read.
TEST(CaseRuns, ManyOperationsRunOnceAndEqualARunAfterEach) {
    Case lazy(withoutScheme(), 1);
    // Copied before any operation, so both cases start from the same state.
    Case eager = lazy;
    const std::function<void(Case&)> operations[] = {
        [](Case& c) { c.selectYear(CalcYear::fromYear(2001), true); },
        [](Case& c) { c.setMonth(5); },
        [](Case& c) { c.setTaxClass(3); },
        [](Case& c) { c.setChildAllowances(2); },
        [](Case& c) { c.setChurchLiable(true, 9); },
        [](Case& c) { c.setGross(Money::fromCents(512345)); },
        [](Case& c) { c.setKnappschaft(true); },
        [](Case& c) { c.setOneOffPayment(900); },
    };
    const std::int64_t runs = lazy.recalculations();
    for (const auto& operation : operations) {
        operation(lazy);
        operation(eager);
        eager.recalculate();
    }
    // Checked before any read: eight operations have not run the lazy case.
    EXPECT_EQ(lazy.recalculations(), runs);
    EXPECT_EQ(lazy.result(), eager.result());
    EXPECT_EQ(lazy.profile(), eager.profile());
    // Reading the result and then the profile together cost a single run.
    EXPECT_EQ(lazy.recalculations(), runs + 1);
}

// A step of a control sequence: an operation, after which the calculator runs, or a raw write
// of a field, after which nothing runs.
struct Step {
    bool operation;
    std::function<void(Case&)> apply;
};

// op and raw only tag the function; the test loop decides from the tag whether the eager case runs
// after it.
Step op(std::function<void(Case&)> f) {
    return {true, std::move(f)};
}
Step raw(std::function<void(Case&)> f) {
    return {false, std::move(f)};
}

// The sequences where a run writes an input back that a later control depends on: the case read
// once at the end holds what a run after every operation leaves.
TEST(CaseRuns, WrittenBackInputsAreThoseOfARunAfterEveryOperation) {
    struct Row {
        const char* sequence;
        std::vector<Step> steps;
    };
    // A raw step writes a field directly; the eager case runs again only after the next operation,
    // whose run then works on the written value.
    const Row rows[] = {
        {"East above the 1995 KV ceiling, then a low gross: the voluntary values of the East",
         {op([](Case& c) { c.selectYear(CalcYear::fromYear(1995), false); }),
          op([](Case& c) { c.setGross(Money::fromCents(900000)); }),
          op([](Case& c) { c.setEastStates(true); }),
          op([](Case& c) { c.setGross(Money::fromCents(100000)); })}},
        {"care rate off above the ceiling, then a low gross",
         {op([](Case& c) { c.selectYear(CalcYear::fromYear(2003), false); }),
          op([](Case& c) { c.setGross(Money::fromCents(500000)); }),
          op([](Case& c) { c.switchRate(Branch::Pv, false); }),
          op([](Case& c) { c.setGross(Money::fromCents(200000)); })}},
        {"care rate of the second half of 1996 above the ceiling, then a low gross",
         {op([](Case& c) { c.selectYear(CalcYear::fromYear(1996), false); }),
          op([](Case& c) { c.setGross(Money::fromCents(900000)); }),
          op([](Case& c) { c.setMonth(10); }),
          op([](Case& c) { c.setGross(Money::fromCents(150000)); })}},
        {"capital-forming amount capped in 1995 by the next control, then 2000",
         {op([](Case& c) { c.selectYear(CalcYear::fromYear(1995), false); }),
          raw([](Case& c) { c.profile().VwlTransfer = 100; }),
          op([](Case& c) { c.setTaxClass(1); }),
          op([](Case& c) { c.selectYear(CalcYear::fromYear(2000), false); })}},
        {"capped capital-forming amount converted to EUR",
         {op([](Case& c) { c.selectYear(CalcYear::fromYear(1998), false); }),
          raw([](Case& c) { c.profile().VlEmployerShare = 120; }),
          op([](Case& c) { c.setChurchLiable(false); }),
          op([](Case& c) { c.selectYear(CalcYear::fromYear(2002), true); })}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sequence);
        Case lazy;
        Case eager;
        // The eager case runs once before the first step, so each step starts from a calculated
        // case.
        eager.recalculate();
        for (const Step& step : row.steps) {
            step.apply(lazy);
            step.apply(eager);
            if (step.operation) {
                eager.recalculate();
            }
        }
        // A last run of the eager case stands for the run the lazy case makes when it is read.
        eager.recalculate();
        EXPECT_EQ(lazy.profile(), eager.profile());
        EXPECT_EQ(lazy.result(), eager.result());
    }
}

TEST(CaseRuns, AnyReadAfterARawWriteSeesItButTheShownResultIsTheLastOperations) {
    Case c(withoutScheme(), 1);
    c.setGross(Money::fromCents(200000));
    // The payout the last operation produced, before any raw write.
    const Money shown = c.shownResult().Payout;
    c.profile().NetAdjustment1 = -100;
    EXPECT_EQ(c.shownResult().Payout, shown);
    // The raw NetAdjustment1 of -100 lowers the payout read through result() by 10000 cents, while
    // shownResult() keeps the value from setGross.
    EXPECT_EQ(c.result().Payout, shown - Money::fromCents(10000));
}

} // namespace
} // namespace engine
