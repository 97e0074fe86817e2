#include "engine/tariff.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

// Incomes through every zone of 2004, so the timing covers each branch and not one zone; a
// wage-tax table page walks the tariff in much the same way.
constexpr std::array<float, 16> kIncomes2004{0,     5000,  7665,  9000,  11000, 12739,
                                             12740, 16901, 20000, 26072, 30000, 41000,
                                             52151, 52152, 75000, 120000};

void BM_Tariff2004(benchmark::State& state) {
    const engine::CalcYear year = engine::CalcYear::fromYear(2004);
    std::size_t i = 0;
    for (auto _ : state) {
        float zvE = kIncomes2004[i++ % kIncomes2004.size()];
        benchmark::DoNotOptimize(zvE);
        benchmark::DoNotOptimize(engine::Tariff(zvE, year, true));
    }
}
BENCHMARK(BM_Tariff2004);

void BM_ClassVTax2004(benchmark::State& state) {
    const engine::CalcYear year = engine::CalcYear::fromYear(2004);
    std::size_t i = 0;
    for (auto _ : state) {
        float zvE = kIncomes2004[i++ % kIncomes2004.size()];
        benchmark::DoNotOptimize(zvE);
        benchmark::DoNotOptimize(engine::ClassVTax(zvE, year));
    }
}
BENCHMARK(BM_ClassVTax2004);

} // namespace
