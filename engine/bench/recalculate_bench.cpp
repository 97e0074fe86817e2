// Speed of the whole recalculation: a 2004 class I case with church tax (also recording its
// trace), and the same with a one-off payment by the exact method.

#include "engine/engine.h"
#include "engine/run_cache.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

Case churchCase() {
    StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = true;
    s.newCase.stateIndex = 7;
    Case c(s, 6);
    c.setGross(Money::whole(3000));
    c.recalculate();
    return c;
}

void run(benchmark::State& state, Case c) {
    IncomeProfile& p = c.profile();
    const YearParameters& params = c.params();
    // The case's cache, as engine::Case keeps one from run to run.
    RunCache cache;
    std::int64_t cents = 250000;
    for (auto _ : state) {
        // A different gross each time, as a dragged scroll bar gives it.
        cents = cents >= 450000 ? 250000 : cents + 1337;
        p.GrossMonthly = Money::fromCents(cents);
        CalcResult r = Recalculate(p, params, nullptr, &cache);
        benchmark::DoNotOptimize(r);
    }
}

void BM_Recalculate2004ClassOneChurch(benchmark::State& state) {
    run(state, churchCase());
}
BENCHMARK(BM_Recalculate2004ClassOneChurch);

// The same recalculation recording its trace, into one Trace reused from run to run.
void BM_Recalculate2004ClassOneChurchTraced(benchmark::State& state) {
    Case c = churchCase();
    IncomeProfile& p = c.profile();
    const YearParameters& params = c.params();
    Trace trace;
    std::int64_t cents = 250000;
    for (auto _ : state) {
        cents = cents >= 450000 ? 250000 : cents + 1337;
        p.GrossMonthly = Money::fromCents(cents);
        trace.clear();
        CalcResult r = Recalculate(p, params, &trace);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(trace.steps().data());
    }
}
BENCHMARK(BM_Recalculate2004ClassOneChurchTraced);

void BM_Recalculate2004OneOffExact(benchmark::State& state) {
    Case c = churchCase();
    c.setOneOffMethod(1);
    c.fillExactMethodDefaults();
    c.setOneOffPayment(2500);
    run(state, c);
}
BENCHMARK(BM_Recalculate2004OneOffExact);

} // namespace
