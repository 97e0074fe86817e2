#pragma once
// The print settings of a run: margins, body size, footer and EUR column as the start settings
// give them, and the report kind and body style a profile stores, each clamped to what the
// layout can print. GEHALTOR.INI keeps what it holds; only the values used here are clamped.

#include "common/start_settings.h"

#include <array>
#include <string>
#include <string_view>

namespace output {

enum class ReportKind { Full = 1, IncomeStatement = 2, PersonnelCost = 3 };

inline constexpr int kMinFontSize = 8;
inline constexpr int kMaxFontSize = 12;
inline constexpr int kMaxMargin = 100;

struct PrintSettings {
    int topMargin = 5;   // mm below the printable area's top edge
    int leftMargin = 20; // mm right of the printable area's left edge
    int fontSize = 11;   // points of the body font
    bool footerOn = true;
    std::string footerStartText;
    std::array<std::string, 4> footerLines;
    bool withEuro = false; // the EUR column, in the DM years only
};

int clampMargin(int millimetres);
int clampFontSize(int points);
// PrintOption: 2 and 3 as they are, everything else (0 included) the full report.
ReportKind reportKindOf(int printOption);
// PrintStyle: 1 prints the body regular, every other value bold.
bool boldBody(int printStyle);

PrintSettings printSettingsFrom(const common::StartSettings& start);
PrintSettings clamped(PrintSettings settings);

// The first title line a kind brings when it is chosen; an empty PrintText1 prints it too.
std::string defaultTitle(ReportKind kind, std::string_view monthText);

} // namespace output
