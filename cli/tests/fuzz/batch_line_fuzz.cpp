// libFuzzer target: any bytes as one batch line — split, applied to a new case, recalculated and
// written as JSON and as a row. Bad input must come back as a message, never as a crash.

#include "cli/batch_runner.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Case prototype(engine::StartValues{});
    static cli::BatchRunner json(prototype, true);
    static cli::BatchRunner rows(prototype, false);
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (cli::BatchRunner* runner : {&json, &rows}) {
        runner->runLine(line, 1);
        runner->output().clear();
        runner->messages().clear();
    }
    return 0;
}
