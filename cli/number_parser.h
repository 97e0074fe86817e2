#pragma once
// Numbers as a command line writes them: a decimal point, no grouping, no locale. Every
// parser takes the whole text or nothing, so "12abc" is as wrong as "abc".

#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

// A finite number ("2000", "-50", "+1.5", ".5", "1e3"); NaN, infinities and values beyond a
// double are no numbers here, so they never reach the engine.
std::optional<double> parseNumber(std::string_view text);

// An amount in whole cents: digits with at most two decimals, no sign, no exponent, read
// exactly rather than through a double. Larger than maxCents gives nothing.
std::optional<std::int64_t> parseCents(std::string_view text, std::int64_t maxCents);

} // namespace cli
