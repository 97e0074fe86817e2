#pragma once
// The display forms of the editor's numbers ("0.00", "0.0#", "0") with the locale's decimal
// symbol, and the rules for what a key typed into a field becomes.

#include <string>
#include <string_view>

namespace editor {

// value rounded half away from zero to maxDecimals, with at least minDecimals shown; no grouping.
std::string decimalText(double value, int minDecimals, int maxDecimals, std::string_view decimal);

// A numeric field takes digits, "," and "." (and backspace, which the window passes itself).
bool takesNumberCharacter(char32_t typed);

// The character a typed key puts into the tax-class field: "1" to "6" as typed, anything else "1".
char taxClassCharacter(char32_t typed);

// The tax-class field after a change: its first character, or "0" when it became empty.
std::string taxClassText(std::string_view text);

// The child-allowance field after a change: "0" when it became empty.
std::string childAllowancesText(std::string_view text);

} // namespace editor
