#pragma once
// Number texts of the output: a decimal point whatever the machine's locale, written straight
// into the caller's buffer; amounts from their integer units, floats and doubles as
// std::to_chars writes them (directly for decimals of up to four places, the rest by to_chars).

#include "engine/money.h"

namespace cli {

// Room for the longest text any of these writes (a double in its shortest form needs 24).
inline constexpr int kNumberTextSize = 32;

// An amount with two to four decimals: the trailing zeros of the ten-thousandths are dropped
// down to the cents ("266.33", "0.00", "12.345", "-0.0001").
char* writeMoney(char* out, engine::Money amount);
// The shortest text that reads back as the same float or double ("13.5", "0.15", "2001",
// "1e+20"). NaN and the infinities are written as "nan", "inf" and "-inf".
char* writeFloat(char* out, float value);
char* writeDouble(char* out, double value);
char* writeInt(char* out, long long value);

} // namespace cli
