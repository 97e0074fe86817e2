// A recompute of the couples' comparison, as every keystroke runs it: the arithmetic alone and
// the window with its labels.

#include "app_shared/testing/context_fixture.h"
#include "couples/couples_comparison.h"
#include "couples/couples_window.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// Times compareCouples alone on a default Case's year. The inputs are two wages, two child
// allowances for each spouse, and church tax for the wife only. DoNotOptimize keeps the result
// from being discarded.
void BM_Compare(benchmark::State& state) {
    engine::Case c;
    const couples::CouplesYear year = couples::CouplesYear::of(c);
    couples::CouplesInput in;
    in.wife.wage = engine::Money::whole(2400);
    in.husband.wage = engine::Money::whole(3900);
    in.wife.childAllowances = in.husband.childAllowances = 2;
    in.churchTax = true;
    in.wife.church = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(couples::compareCouples(year, in));
    }
}

// Relies on the QApplication built in main. Each iteration puts a new wage between 3000 and 3099
// into the "LohnMann" field, so consecutive texts always differ, and then repaints synchronously.
void BM_WindowKeystroke(benchmark::State& state) {
    app::ContextFixture fixture;
    couples::CouplesWindow window(fixture.context(), fixture.model().currentCase(), nullptr);
    window.show();
    QApplication::processEvents();
    QLineEdit* wage = window.findChild<QLineEdit*>(QStringLiteral("LohnMann"));
    int n = 0;
    for (auto _ : state) {
        wage->setText(QString::number(3000 + (++n % 100)));
        window.repaint();
    }
}

BENCHMARK(BM_Compare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the window run without a display. It must be set before
    // QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
