/*
 * Turns command-line words into a double or an exact cent count, rejecting any text not consumed
 * in full.
 */
#include "cli/number_parser.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace cli {

std::optional<double> parseNumber(std::string_view text) {
    // from_chars accepts no leading plus, so one is stripped, but not before a minus, leaving
    // "+-5" to fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "1e400" sets ec; "inf" and "nan" parse but are not finite.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> parseCents(std::string_view text, std::int64_t maxCents) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || fraction.size() > 2) {
        return std::nullopt;
    }
    std::int64_t cents = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        cents = cents * 10 + (c - '0');
        // This bounds only the whole part; with a maxCents of 99999999999, "1000000000" passes
        // here and is refused after scaling as 100000000000 cents.
        if (cents > maxCents) {
            return std::nullopt; // also keeps the count far from overflowing
        }
    }
    std::int64_t scale = 100;
    cents *= 100;
    for (const char c : fraction) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        scale /= 10;
        // "12.5" gives 1200 + 5·10 = 1250; "12." and ".5" give 1200 and 50.
        cents += (c - '0') * scale;
    }
    if (cents > maxCents) {
        return std::nullopt;
    }
    return cents;
}

} // namespace cli
