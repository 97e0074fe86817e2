/*
 * Reads and writes the view switches of section "Warnungen" through an IniDocument and an IniFile.
 * readDisplaySwitches looks up each key in the setting-key table, parses its value as a whole
 * number and falls back to the table's default. writeDisplaySwitch maps a switch to its key with
 * keyOf and writes it in the form that switch is stored in.
 */
#include "common/display_switches.h"

#include "common/setting_key.h"
#include "common/setting_number.h"

#include <string_view>

namespace common {

namespace {

std::string_view keyOf(DisplaySwitch which) {
    switch (which) {
    case DisplaySwitch::WarningsOff:
        return "Warnen";
    case DisplaySwitch::EurInsteadOfSymbol:
        return "Zeichen";
    case DisplaySwitch::HideEmployerEffect:
        return "AG";
    case DisplaySwitch::HideLazComparison:
        return "LAZ";
    case DisplaySwitch::AdjustOnCurrencyChange:
        return "Wechsel";
    }
    return "Warnen";
}

// Relies on findSettingKey knowing name in kSectionWarnungen and on that entry's default being a
// whole number, since both results are dereferenced without a check.
long readNumber(const IniDocument& document, std::string_view name) {
    const SettingKey& entry = *findSettingKey(kSectionWarnungen, name);
    const SettingReading& how = entry.calculator;
    const std::optional<long> number = parseWholeNumber(
        document.readString(entry.section, entry.key, how.defaultValue, how.bufferSize));
    return number ? *number : *parseWholeNumber(how.defaultValue);
}

} // namespace

DisplaySwitches readDisplaySwitches(const IniDocument& document) {
    DisplaySwitches switches;
    switches.warningsOff = readNumber(document, "Warnen") != 0;
    switches.eurInsteadOfSymbol = readNumber(document, "Zeichen") != 0;
    // AG counts as on only when it is exactly 1, so a stored -1 reads as off here, unlike the
    // other three switches, where any value other than 0 is on.
    switches.hideEmployerEffect = readNumber(document, "AG") == 1;
    switches.adjustOnCurrencyChange = readNumber(document, "Wechsel") != 0;
    return switches;
}

Status writeDisplaySwitch(const IniFile& file, DisplaySwitch which, bool on) {
    const bool writtenAsOne =
        which == DisplaySwitch::HideEmployerEffect || which == DisplaySwitch::HideLazComparison;
    // For example, Zeichen turned on is written as "-1" and AG turned on as "1"; any switch turned
    // off is written as "0".
    const std::string_view value = !on ? "0" : writtenAsOne ? "1" : "-1";
    return file.writeString(kSectionWarnungen, keyOf(which), value);
}

} // namespace common
