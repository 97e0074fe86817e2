// Speed of a whole curve: a 2004 class I case with church tax from 0 to twice the pension
// ceiling (10300) in steps of one unit, 10301 recalculations with the jumps and falls; and the
// same for 2001 (DM, table steps) over 0 to 17400.

#include "insight/curve_logic.h"

#include <benchmark/benchmark.h>

namespace {

engine::Case churchCase(int year) {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = true;
    s.newCase.stateIndex = 7;
    engine::Case c(s, 6);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    c.setGross(engine::Money::whole(3000));
    return c;
}

void run(benchmark::State& state, int year) {
    const engine::Case c = churchCase(year);
    const insight::CurveRange range = insight::defaultCurveRange(c);
    for (auto _ : state) {
        insight::Curve curve = insight::computeCurve(c, range);
        benchmark::DoNotOptimize(curve);
    }
    state.counters["points"] = static_cast<double>(insight::curvePointCount(range));
}

void BM_CurveTwicePensionCeiling2004(benchmark::State& state) {
    run(state, 2004);
}
BENCHMARK(BM_CurveTwicePensionCeiling2004)->Unit(benchmark::kMillisecond);

void BM_CurveTwicePensionCeiling2001(benchmark::State& state) {
    run(state, 2001);
}
BENCHMARK(BM_CurveTwicePensionCeiling2001)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
