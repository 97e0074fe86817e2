#pragma once
// Numbers as the profile files hold them: a decimal point, no grouping, a minus sign before
// negative values, as the old platform's sequential files wrote them (".5" as well as "0.5",
// "1E+07" for large Singles) — and the locale texts of the variant fields ("1,5").

#include "engine/money.h"

#include <optional>
#include <string>
#include <string_view>

namespace profiles {

// An unquoted number field: optional sign, digits with an optional decimal point (".5" and "5."
// too), an optional exponent with E or D. Blanks around it are allowed. Anything else, and a
// value beyond the range of a double, is no number.
std::optional<double> parseFileNumber(std::string_view text);

// A number held as text in some user's locale: as above, but the decimal separator may be "."
// or "," — a file written on a German system reads the same everywhere. At most one separator:
// a grouped "1.234,5" is refused rather than guessed at. An empty text is 0, as the old
// platform converts an empty variant.
std::optional<double> parseLocaleNumber(std::string_view text);

// The shortest text that reads back as the same value, with a leading zero ("0.5"), "0" for
// both zeros, and an exponent only where the fixed form would be long. Finite values only.
std::string formatSingle(float value);
std::string formatDouble(double value);
// Up to four decimals, trailing zeros dropped: 45000, 1234.5, -0.0001.
std::string formatMoney(engine::Money amount);

} // namespace profiles
