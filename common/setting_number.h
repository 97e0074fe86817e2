#pragma once
// Numbers in GEHALTOR.INI: text in the notation of the user's locale, normally German ("19,5"),
// read with the SystemDecimalSeparator passed in. The decimal repair lets a file written under
// one separator be read under the other; grouping symbols are not allowed.

#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class DecimalRepair {
    None,
    Always,       // the first foreign separator becomes the system's
    OnlyIfLonger, // the same, but a value of one character stays as it is
};

// "," when the system separator is not ",", else ".".
std::string_view repairCharacter(std::string_view systemDecimalSeparator);

std::string repairDecimal(std::string_view value, std::string_view systemDecimalSeparator,
                          DecimalRepair repair);

// An optional sign, digits, at most one system separator and digits, at least one digit in
// all ("5", "-0,5", ",5", "5,"). Anything else, a grouping symbol included, is no number.
std::optional<double> parseSettingNumber(std::string_view value,
                                         std::string_view systemDecimalSeparator);
// The same for the fields held as Single: the decimal text rounded once, to the nearest float.
std::optional<float> parseSettingSingle(std::string_view value,
                                        std::string_view systemDecimalSeparator);
// A preset hourly wage of section "Stundenlohn" as the hourly-wage calculator takes it: the
// first foreign separator repaired, then a number; empty when it is none.
std::optional<double> parseHourlyWageSetting(std::string_view stored,
                                             std::string_view systemDecimalSeparator);
// An optional sign and digits only.
std::optional<long> parseWholeNumber(std::string_view value);

// A number as its shortest text that reads back the same, with the system separator and
// without exponent ("13,7", "5888", "35"): how the old programs turned numbers into text.
std::string settingNumberText(double value, std::string_view systemDecimalSeparator);
std::string settingNumberText(float value, std::string_view systemDecimalSeparator);

} // namespace common
