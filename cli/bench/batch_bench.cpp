/*
 * Measures how fast cli::BatchRunner works through a JSON batch. The sixteen sample lines are
 * joined one per line and repeated 64 times, giving one input of 1024 cases. Each iteration reads
 * that input from a fresh istringstream. Output and error both go to a buffer that drops every
 * byte. The runner is built once from a default case, outside the timed loop, and throughput is
 * reported per line.
 */
#include "cli/batch_runner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// Takes everything and keeps nothing, so the figure is the batch and not a growing string.
class DiscardBuffer : public std::streambuf {
protected:
    // Returning not_eof reports success for every character, including the EOF passed on a flush,
    // so the stream never sets badbit while discarding.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    // Claims all n characters were written, so bulk writes succeed without any copy.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Cases through the years, classes, both currencies, the marginal and sliding zones, one-off
// payments and raw fields, so no single path of the engine dominates the figure.
constexpr std::array<std::string_view, 16> kCases{
    "--year 2004 --class 1 --children 0 --no-church --gross 2000",
    "--year 2003 --month 6 --class 3 --children 2 --gross 3850.50",
    "--year 1998 --class 4 --children 1.5 --gross 5200 --state west:1",
    "--year 2001 --class 2 --children 1 --gross 4100 --kv 14.2 --one-off 1200",
    "--year 2002 --class 5 --gross 1750.25 --state east:3",
    "--year 2004 --class 6 --gross 950 NetAdjustment1=-50",
    "--year 1995 --class 1 --gross 6100 --no-relief",
    "--year 2004 --gross 399 --marginal-options rules=1,sv=0,tax=0",
    "--year 2004 --gross 650 --marginal-options rules=1,sliding-zone=1",
    "--year 2000 --class 3 --children 3 --gross 8900 --knappschaft",
    "--year 2004 --class 1 --gross 42000 --kv-rounding 2",
    "--year 1999 --month 4 --class 1 --gross 3000 --age64",
    "--year 2004 --class 1 --gross 2500 --constant-rate-mode --no-soli",
    "--year 1992 --month 7 --class 3 --gross 4800 Deduction2=0",
    "--year 2004 --class 4 --gross 3100 --one-off 2500 --one-off-method exact --exact-defaults",
    "--year 2004 --class 1 --gross 1800 --short-term Comment=\"Aushilfe Mai\"",
};

void BM_BatchJson(benchmark::State& state) {
    std::string input;
    for (int round = 0; round < 64; ++round) {
        for (const std::string_view line : kCases) {
            input.append(line);
            input += '\n';
        }
    }
    // 64 rounds × 16 cases = 1024 lines per iteration, the count SetItemsProcessed multiplies by.
    const std::size_t lines = 64 * kCases.size();
    const engine::Case prototype(engine::StartValues{});
    cli::BatchRunner runner(prototype, true);
    DiscardBuffer discard;
    std::ostream out(&discard);
    std::ostream err(&discard);
    // A new istringstream on each pass, because the previous one is left at its end.
    for (auto _ : state) {
        std::istringstream in(input);
        // DoNotOptimize keeps the return code in use so the call cannot be dropped.
        benchmark::DoNotOptimize(runner.run(in, out, err));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines));
}
BENCHMARK(BM_BatchJson);

} // namespace

BENCHMARK_MAIN();
