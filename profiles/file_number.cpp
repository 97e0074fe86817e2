/*
 * Parses the number texts of the profile files and formats numbers back into them. Both parsers
 * share one scanner that checks the shape by hand, rewrites the text into a single spelling and
 * converts it with std::from_chars, so the C locale plays no part. The float and double formatters
 * use std::to_chars for the shortest round-trip text. Money is printed from its integer units.
 */
#include "profiles/file_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace profiles {

namespace {

constexpr std::string_view kBlanks = " \t";

// Only spaces and tabs are trimmed. An all-blank text becomes empty, which parse refuses and
// parseLocaleNumber takes as 0.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsAt(std::string_view text, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < text.size() && isDigit(text[pos + n])) {
        ++n;
    }
    return n;
}

std::optional<double> parse(std::string_view text, bool commaToo) {
    text = trimmed(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t wholeDigits = digitsAt(text, pos);
    const std::string_view whole = text.substr(pos, wholeDigits);
    pos += wholeDigits;
    std::string_view fraction;
    // A comma is a decimal separator only for locale texts. In a file number, "1,5" stops the scan
    // at the comma and fails the end check.
    if (pos < text.size() && (text[pos] == '.' || (commaToo && text[pos] == ','))) {
        ++pos;
        const std::size_t fractionDigits = digitsAt(text, pos);
        fraction = text.substr(pos, fractionDigits);
        pos += fractionDigits;
    }
    // A sign or a lone separator is no number, so "-" and "." both end here.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::string_view exponentSign;
    std::string_view exponent;
    if (pos < text.size() &&
        (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentSign = text.substr(pos, 1);
            ++pos;
        }
        const std::size_t exponentDigits = digitsAt(text, pos);
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        exponent = text.substr(pos, exponentDigits);
        pos += exponentDigits;
    }
    // Anything left over, such as "1.5.2" or "12abc", makes the whole text no number.
    if (pos != text.size()) {
        return std::nullopt;
    }
    // One spelling for the conversion, whatever the file wrote: "-.5D3" becomes "-0.5e3".
    std::string normalized;
    normalized.reserve(text.size() + 4);
    if (negative) {
        normalized += '-';
    }
    // Empty parts become 0, so "5." turns into "5.0" and "+.25" into "0.25". A "+" in the exponent
    // is dropped.
    normalized += whole.empty() ? std::string_view("0") : whole;
    normalized += '.';
    normalized += fraction.empty() ? std::string_view("0") : fraction;
    if (!exponent.empty()) {
        normalized += 'e';
        if (exponentSign == "-") {
            normalized += '-';
        }
        normalized += exponent;
    }
    double value = 0;
    const char* end = normalized.data() + normalized.size();
    const auto [ptr, ec] = std::from_chars(normalized.data(), end, value);
    // An exponent too large for a double, such as "1E999", is refused here, as is any result that
    // is not finite.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The fixed form where it stays short, else the exponent form; both the shortest that reads
// back as the same value.
template <typename T> std::string shortest(T value) {
    // Both signed zeros give "0", so -0.0 is never written as "-0".
    if (value == 0) {
        return "0";
    }
    char buffer[512];
    // Example: 1e7 in fixed form is "10000000", eight characters, and stays fixed. 1e30 would need
    // 31 characters and is written as "1e+30".
    constexpr std::size_t kLongestFixed = 24;
    const auto fixed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (fixed.ec == std::errc() && static_cast<std::size_t>(fixed.ptr - buffer) <= kLongestFixed) {
        return std::string(buffer, fixed.ptr);
    }
    const auto scientific =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, scientific.ptr);
}

} // namespace

std::optional<double> parseFileNumber(std::string_view text) {
    return parse(text, false);
}

std::optional<double> parseLocaleNumber(std::string_view text) {
    if (trimmed(text).empty()) {
        return 0.0;
    }
    return parse(text, true);
}

std::string formatSingle(float value) {
    return shortest(value);
}

std::string formatDouble(double value) {
    return shortest(value);
}

std::string formatMoney(engine::Money amount) {
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const auto scale = static_cast<std::uint64_t>(engine::Money::kScale);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The remainder is padded to four digits and its trailing zeros are cut: a remainder of 50
        // gives "0050", then "005".
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    return text;
}

} // namespace profiles
