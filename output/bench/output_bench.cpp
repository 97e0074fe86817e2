// Speed of the report and the export: the report's lines and a CSV record of a case, and a
// report put into a PDF (the first page carries the font embedding, later pages do not).

#include "output/csv_record.h"
#include "output/print_painter.h"
#include "output/report_layout.h"
#include "output/report_lines.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// A 3000 euro case whose comment has four lines and a non-ASCII character, so the report and the
// PDF carry comment text.
engine::Case benchCase() {
    engine::Case c;
    c.setGross(engine::Money::whole(3000));
    c.profile().Comment = "Frau\nErika Muster\nHauptstraße 1\n12345 Musterstadt";
    return c;
}

// Answers every message, question and dialog with nothing or Cancel, so an export never waits for
// a user.
class QuietPrompts : public app::Prompts {
public:
    void message(const common::Message&) override {}
    app::Answer question(const common::Message&, app::QuestionButtons) override {
        return app::Answer::Cancel;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const app::FileDialogRequest&) override { return {}; }
    QString saveFileName(const app::FileDialogRequest&) override { return {}; }
    QString existingFolder(const QString&, const QString&) override { return {}; }
    QString password() override { return {}; }
};

void reportLinesAndCsvRecord(benchmark::State& state) {
    const engine::Case c = benchCase();
    output::ReportRequest request;
    request.printDate = "15.06.2004";
    output::CsvInput input;
    for (auto _ : state) {
        // The report and the CSV record are both built in every iteration; DoNotOptimize keeps
        // each result from being discarded.
        benchmark::DoNotOptimize(output::buildReport(c, request));
        benchmark::DoNotOptimize(output::csvRecord(c, input, output::CsvSeparator::Semicolon));
    }
}
BENCHMARK(reportLinesAndCsvRecord);

// A report of state.range(0) pages into a PDF in memory.
void reportToPdf(benchmark::State& state) {
    const engine::Case c = benchCase();
    output::ReportRequest request;
    const output::Report report = output::buildReport(c, request);
    // Report building and layout happen once, outside the timed loop; only pdfDocument is
    // measured.
    output::Document doc = output::layoutReport(report, request.settings, output::pdfFrame());
    const output::Page first = doc.pages.front();
    // Every page is a copy of the first page, so the runs differ in page count only.
    doc.pages.assign(static_cast<std::size_t>(state.range(0)), first);
    QuietPrompts prompts;
    for (auto _ : state) {
        // Each iteration uses a fresh PrintRun.
        output::PrintRun run(prompts);
        benchmark::DoNotOptimize(output::pdfDocument(doc, run));
    }
}
BENCHMARK(reportToPdf)->Arg(1)->Arg(2)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the QGuiApplication is built, so the benchmark runs without a display while fonts
    // and painting still work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
