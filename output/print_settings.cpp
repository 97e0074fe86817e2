/*
 * Clamps margins to 0–100 mm and the body size to 8–12 pt, maps the stored print option and style
 * to a report kind and a body weight, and copies the start settings into PrintSettings before
 * clamping them. defaultTitle builds the German first title line, with the month text only for the
 * income statement and personnel cost kinds.
 */
#include "output/print_settings.h"

#include <algorithm>

namespace output {

int clampMargin(int millimetres) {
    return std::clamp(millimetres, 0, kMaxMargin);
}

int clampFontSize(int points) {
    return std::clamp(points, kMinFontSize, kMaxFontSize);
}

ReportKind reportKindOf(int printOption) {
    switch (printOption) {
    case 2:
        return ReportKind::IncomeStatement;
    case 3:
        return ReportKind::PersonnelCost;
    default:
        return ReportKind::Full;
    }
}

bool boldBody(int printStyle) {
    return printStyle != 1;
}

// Takes the settings by value and returns the changed copy; e.g. a top margin of 150 becomes 100,
// a left margin of -3 becomes 0 and a font size of 6 becomes 8.
PrintSettings clamped(PrintSettings settings) {
    settings.topMargin = clampMargin(settings.topMargin);
    settings.leftMargin = clampMargin(settings.leftMargin);
    settings.fontSize = clampFontSize(settings.fontSize);
    return settings;
}

PrintSettings printSettingsFrom(const common::StartSettings& start) {
    PrintSettings s;
    s.topMargin = start.marginTop;
    s.leftMargin = start.marginLeft;
    s.fontSize = start.fontSize;
    s.footerOn = start.footerOn;
    s.footerStartText = start.footerStartText;
    s.footerLines = start.footerLines;
    s.withEuro = start.printWithEuro;
    return clamped(std::move(s));
}

std::string defaultTitle(ReportKind kind, std::string_view monthText) {
    switch (kind) {
    case ReportKind::IncomeStatement:
        return "Einkommensnachweis für Monat " + std::string(monthText);
    case ReportKind::PersonnelCost:
        return "Personalkosten für Monat " + std::string(monthText);
    case ReportKind::Full:
        break;
    }
    return "Report eines Einkommensprofils";
}

} // namespace output
