// One step of the gross bar in the main window: the recalculation and the refresh of every
// panel it triggers.

#include "app/main_window.h"
#include "app_shared/case_model.h"
#include "app_shared/scripted_prompts.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

void grossBarStep(benchmark::State& state) {
    app::ScriptedPrompts prompts;
    app::AppSettings settings;
    settings.format = common::NumberFormat::german();
    app::CaseModel model(engine::StartValues{}, 6);
    app::MainWindow window(model, prompts, settings);
    window.show();
    QScrollBar* bar = window.findChild<QScrollBar*>(QStringLiteral("GeldEingabe"));
    int gross = 2000;
    for (auto _ : state) {
        bar->setValue(gross);
        gross = gross == 2100 ? 2000 : gross + 1;
    }
}
BENCHMARK(grossBarStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
