#pragma once
// Number texts that never depend on the C locale. Qt sets the C locale from the environment, and
// printf then writes "21,00" under de_DE; std::to_chars always writes the decimal point.

#include <string>

namespace common {

// value in the fixed notation with decimals places, as printf "%.*f" writes it in the "C"
// locale ("21.00", "-0.00", "inf").
std::string fixedChars(double value, int decimals);

// value as printf "%.*g" writes it in the "C" locale; the default precision is that of "%g"
// ("5.5", "0.25", "1e+20").
std::string generalChars(double value, int precision = 6);

// value in base (8 or 16: lower-case digits), with leading zeros up to width digits.
std::string paddedDigits(unsigned long value, int base, int width);

} // namespace common
