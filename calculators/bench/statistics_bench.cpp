// One statistics run: eleven years on a copy of the case, then the texts of the table.

#include "calculators/statistics/statistics.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StatisticsRun(benchmark::State& state) {
    engine::Case current;
    current.selectYear(engine::CalcYear::fromYear(2004), true);
    current.setChildAllowances(1);
    const common::NumberFormat format = common::NumberFormat::german();
    for (auto _ : state) {
        const auto outcome = calculators::runStatistics(current, engine::Money::whole(2000), true);
        const auto& table = std::get<calculators::StatisticsTable>(outcome);
        benchmark::DoNotOptimize(calculators::statisticsRows(table, true, false, format));
    }
}
BENCHMARK(BM_StatisticsRun)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
