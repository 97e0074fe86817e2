// One page of the wage-tax table (51 rows) in both views, and the window's compute with its
// model reset and repaint.

#include "app_shared/testing/context_fixture.h"
#include "tables/wage_tax_table.h"
#include "tables/wage_tax_table_window.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// Only computePage is timed: the 2003 case, its snapshot and a request starting at 1500 in steps
// of 3 are built once outside the loop. DoNotOptimize keeps each page from being discarded.
void tablePage(benchmark::State& state, tables::TableView view, tables::TableValue value) {
    engine::Case c;
    c.selectYear(engine::CalcYear::fromYear(2003), false);
    const tables::YearSnapshot year = tables::YearSnapshot::of(c);
    tables::TableRequest request;
    request.view = view;
    request.value = value;
    request.start = engine::Money::whole(1500);
    request.step = engine::Money::whole(3);
    const common::NumberFormat format = common::NumberFormat::german();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables::computePage(year, request, format));
    }
}

void BM_GeneralPage(benchmark::State& state) {
    tablePage(state, tables::TableView::General, tables::TableValue::Tax);
}
void BM_ChildrenPageSoli(benchmark::State& state) {
    tablePage(state, tables::TableView::Children, tables::TableValue::Soli);
}

// Showing and processing events once keeps the first layout out of the timings. Each iteration
// then recomputes and forces a synchronous repaint of the grid.
void BM_WindowComputeAndRepaint(benchmark::State& state) {
    app::ContextFixture fixture;
    tables::WageTaxTableWindow window(fixture.context(), fixture.model().currentCase(), nullptr);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.compute();
        window.grid().viewport()->repaint();
    }
}

BENCHMARK(BM_GeneralPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChildrenPageSoli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowComputeAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication exists, so the offscreen platform is picked and no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Consumes the benchmark flags from argc/argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
