/*
 * Parses the output switches of the command line and turns a case into the texts they request.
 * takeOutputOptions strips --csv, --csv-header, --report and --separator with their values from
 * args and records them in OutputOptions. outputText then reads those options, falling back to the
 * start settings for the separator, and joins report lines, CSV header and CSV record.
 */
#include "cli/output_options.h"

#include "output/csv_record.h"
#include "output/report_lines.h"

namespace cli {

std::optional<std::string> takeOutputOptions(std::vector<std::string>& args,
                                             OutputOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--csv-header") {
            options.csvHeader = true;
        } else if (arg == "--report" || arg == "--separator") {
            // A value-taking switch at the end of args is an error. On any error args is left as
            // given, because rest is only moved back on success.
            if (i + 1 >= args.size()) {
                return arg + " erwartet einen Wert";
            }
            const std::string& value = args[++i];
            if (arg == "--report") {
                if (value != "1" && value != "2" && value != "3") {
                    return "--report erwartet 1, 2 oder 3, nicht " + value;
                }
                // The value was checked to be one digit, so "3" gives 3; zero stays reserved for
                // no report.
                options.report = value[0] - '0';
            } else if (value == "semicolon") {
                // These numbers are cast straight to output::CsvSeparator in outputText, so their
                // order must match that enum's.
                options.separator = 0;
            } else if (value == "tab") {
                options.separator = 1;
            } else if (value == "comma") {
                options.separator = 2;
            } else {
                return "--separator erwartet semicolon, tab oder comma, nicht " + value;
            }
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return std::nullopt;
}

std::string outputText(const engine::Case& c, const OutputOptions& options,
                       const common::StartSettings& settings, const std::string& date) {
    std::string text;
    if (options.report != 0) {
        output::ReportRequest request =
            output::requestFor(c.profile(), output::printSettingsFrom(settings));
        request.kind = output::reportKindOf(options.report);
        request.printDate = date;
        for (const std::string& line : output::reportTextLines(output::buildReport(c, request))) {
            text += line + "\n";
        }
    }
    const output::CsvSeparator separator =
        options.separator >= 0 ? static_cast<output::CsvSeparator>(options.separator)
                               : output::separatorFromSetting(settings.fieldSeparator);
    if (options.csvHeader) {
        text += output::csvHeader(separator);
    }
    if (options.csv) {
        output::CsvInput input;
        input.date = date;
        text += output::csvRecord(c, input, separator);
    }
    return text;
}

} // namespace cli
