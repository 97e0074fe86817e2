/*
 * Provides the fixed texts of the settings dialog and the way its numbers are written into boxes
 * and labels.
 */
#include "settings_dialog/dialog_texts.h"

#include "common/setting_number.h"
#include "engine/money.h"

#include <array>

namespace settings_dialog {

namespace {

// Both arrays follow the order of Tab, so a Tab value indexes them directly.
constexpr std::array<std::string_view, kTabCount> kTabLabels = {
    "Sozialvers.", "Einmal", "Kirche", "Vermögen", "Versorg.", "Sonst1", "Sonst2"};
constexpr std::array<std::string_view, kTabCount> kTabCaptions = {
    "Sozialversicherungen",    "Einmalzahlungen", "Kirchensteuer",
    "Vermögensbildung",        "Versorgung",      "Direktversicherung / geldwerter Vorteil",
    "Steuerfreies / Sonstiges"};

// Any index outside the seven tabs falls back to the first.
std::size_t at(int tab) {
    return static_cast<std::size_t>(tab < 0 || tab >= kTabCount ? 0 : tab);
}

} // namespace

std::string_view tabLabel(int tab) {
    return kTabLabels[at(tab)];
}

std::string_view tabCaption(int tab) {
    return kTabCaptions[at(tab)];
}

std::string currencyName(engine::CalcYear year, bool eurInsteadOfSymbol) {
    if (year.isDm()) {
        return "DM";
    }
    return eurInsteadOfSymbol ? "EUR" : "€";
}

std::string boxText(double value, const common::NumberFormat& format) {
    return common::settingNumberText(value, format.decimal);
}

std::string boxText(float value, const common::NumberFormat& format) {
    return common::settingNumberText(value, format.decimal);
}

std::string chamberRateText(float rate, const common::NumberFormat& format) {
    // The rate is rounded to cents first. One decimal always follows, and the second only when it
    // is not 0. So 0.15 gives "0,15", 1.5 gives "1,5", 0 gives "0,0" and -0.25 gives "-0,25".
    const std::int64_t cents = engine::roundTwoDecimals(engine::fourDecimals(rate)).cents();
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100) + format.decimal;
    text += std::to_string(magnitude % 100 / 10);
    if (magnitude % 10 != 0) {
        text += std::to_string(magnitude % 10);
    }
    return text;
}

} // namespace settings_dialog
