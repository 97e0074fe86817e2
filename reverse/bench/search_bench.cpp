// The reverse searches: a typical gross for a payout (the fixed-point step converges), one that
// needs the bisection (the jump of private health cover at the ceiling), a personnel cost and a
// large net one-off payment.

#include "reverse/gross_search.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Case;
using engine::Money;

Case plainCase(int year, int month, double gross) {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = false;
    Case c(s, month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    c.setGross(Money::fromDouble(gross));
    return c;
}

void BM_GrossForPayoutTypical(benchmark::State& state) {
    const Case c = plainCase(2004, 6, 2000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reverse::grossForPayout(c, Money::whole(1800)));
    }
}
BENCHMARK(BM_GrossForPayoutTypical)->Unit(benchmark::kMicrosecond);

void BM_GrossForPayoutBisection(benchmark::State& state) {
    Case c = plainCase(2004, 6, 3000);
    c.profile().KvRoundingScheme = 0;
    c.profile().KvVoluntaryContribution = 250;
    c.profile().KvEmployerSubsidy = 125;
    c.recalculate();
    Case below = c;
    below.setGross(Money::fromCents(348750));
    const Money target = below.result().Payout.roundedToCents() + Money::whole(30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reverse::grossForPayout(c, target));
    }
}
BENCHMARK(BM_GrossForPayoutBisection)->Unit(benchmark::kMicrosecond);

void BM_GrossForCost(benchmark::State& state) {
    const Case c = plainCase(2004, 6, 2000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reverse::grossForCost(c, Money::whole(3000)));
    }
}
BENCHMARK(BM_GrossForCost)->Unit(benchmark::kMicrosecond);

void BM_LargeNetOneOff(benchmark::State& state) {
    const Case c = plainCase(2004, 9, 3000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reverse::largeNetOneOff(c, Money::whole(2000)));
    }
}
BENCHMARK(BM_LargeNetOneOff)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
