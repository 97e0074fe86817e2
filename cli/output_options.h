#pragma once
// The outputs of gehaltor-cli beside the result lines: the printed report's text
// (--report 1|2|3) and the CSV export's record and header (--csv, --csv-header) with the
// separator of --separator semicolon|tab|comma.

#include "common/start_settings.h"
#include "engine/case.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct OutputOptions {
    int report = 0; // 0: none, else the report kind
    bool csv = false;
    bool csvHeader = false;
    int separator = -1; // -1: the start setting

    bool any() const { return report != 0 || csv || csvHeader; }
};

// Takes the output options and their values out of args; the rest stays for the case. An
// error names what is wrong.
std::optional<std::string> takeOutputOptions(std::vector<std::string>& args,
                                             OutputOptions& options);

// The requested texts in the order report, header, record; the report as UTF-8 lines ended
// with "\n", the CSV lines as the export file holds them (CR LF). date is the print date.
std::string outputText(const engine::Case& currentCase, const OutputOptions& options,
                       const common::StartSettings& settings, const std::string& date);

} // namespace cli
