// The comparison of the seven variants and the longest searches on a case of 2004.

#include "provision/operations.h"

#include <benchmark/benchmark.h>

namespace {

using provision::Money;

// The benchmark case is tax class 1, liable to church tax, with a monthly gross of 3000.
engine::Case benchCase() {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = true;
    engine::Case c(s, 6);
    c.setGross(Money::whole(3000));
    return c;
}

void sevenVariants(benchmark::State& state) {
    const engine::Case c = benchCase();
    // Each iteration compares the variants at a contribution of 300. DoNotOptimize keeps the
    // result from being discarded.
    for (auto _ : state) {
        benchmark::DoNotOptimize(provision::compareVariants(c, Money::whole(300)));
    }
}
BENCHMARK(sevenVariants)->Unit(benchmark::kMicrosecond);

void netWaiverSearch(benchmark::State& state) {
    const engine::Case c = benchCase();
    // The target is the case's payout lowered by 300, so the search looks for the contribution
    // that reduces net pay by that much.
    const Money target = c.result().Payout - Money::whole(300);
    for (auto _ : state) {
        benchmark::DoNotOptimize(provision::searchContribution(
            c, engine::Deduction2Type::Pensionskasse, Money::whole(300), target, true));
    }
}
BENCHMARK(netWaiverSearch)->Unit(benchmark::kMicrosecond);

// The longest a search can take: all its 101 evaluations of a contribution.
void allSearchRuns(benchmark::State& state) {
    const engine::Case c = benchCase();
    for (auto _ : state) {
        // Each iteration starts from a fresh copy of the case, so earlier runs do not change the
        // starting state.
        engine::Case work = c;
        for (int run = 0; run < provision::kSearchRuns; ++run) {
            // The contributions run from 100 up to 100 + kSearchRuns - 1, and each one is followed
            // by a full recalculation.
            provision::setContribution(work, engine::Deduction2Type::Pensionskasse,
                                       Money::whole(100 + run));
            work.recalculate();
        }
        benchmark::DoNotOptimize(work.result().Payout);
    }
}
BENCHMARK(allSearchRuns)->Unit(benchmark::kMicrosecond);

void lazDepositSearch(benchmark::State& state) {
    const engine::Case c = benchCase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(provision::searchLazDeposit(c, Money::whole(500)));
    }
}
BENCHMARK(lazDepositSearch)->Unit(benchmark::kMicrosecond);

} // namespace

// BENCHMARK_MAIN supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
