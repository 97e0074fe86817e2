#pragma once
// The printed report of a case as text: two title lines and the 59 report lines (0–52 body,
// 53–58 footer) of the full report, the income statement or the personnel-cost overview. Every
// line is built before anything is painted, so the page, the preview and gehaltor-cli show the
// same text. A "\n" inside a line is a line break: "X\n" prints X and then an empty line.

#include "common/number_format.h"
#include "engine/case.h"
#include "output/print_settings.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace output {

inline constexpr std::size_t kReportLineCount = 59;
inline constexpr std::size_t kBodyLineCount = 53;
inline constexpr std::size_t kFirstFooterLine = 53;

struct ReportRequest {
    ReportKind kind = ReportKind::Full;
    PrintSettings settings;
    bool eurInsteadOfSymbol = false;
    common::NumberFormat format = common::NumberFormat::german();
    std::string printDate; // the program's start date in the short date format
};

struct Report {
    std::string title1;
    std::string title2;
    bool boldBody = true;
    bool euroColumn = false;
    std::array<std::string, kReportLineCount> lines;
};

// The request of a case's own print fields: kind from PrintOption, style from PrintStyle.
ReportRequest requestFor(const engine::IncomeProfile& profile, const PrintSettings& settings);

Report buildReport(const engine::Case& currentCase, const ReportRequest& request);

// What the page shows, line by line: the two titles, the body with its breaks expanded and
// trailing empty lines dropped, then the footer when it is on.
std::vector<std::string> reportTextLines(const Report& report);

// The lines of one report line: "X\n" gives "X" and "".
std::vector<std::string> expandedLine(const std::string& line);

} // namespace output
