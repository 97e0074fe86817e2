#include "common/number_chars.h"

#include <charconv>
#include <system_error>

namespace common {

namespace {

// The longest double in the fixed notation has 309 digits before the point; a sign, the point
// and the decimals come on top.
constexpr int kIntegerRoom = 320;

} // namespace

std::string fixedChars(double value, int decimals) {
    std::string text(static_cast<std::size_t>(kIntegerRoom + (decimals > 0 ? decimals : 0)), '\0');
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed, decimals);
    text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
    return text;
}

std::string generalChars(double value, int precision) {
    // The general notation switches to the exponent form long before the fixed one grows.
    std::string text(static_cast<std::size_t>(kIntegerRoom + (precision > 0 ? precision : 0)),
                     '\0');
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::general, precision);
    text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
    return text;
}

std::string paddedDigits(unsigned long value, int base, int width) {
    char buffer[72];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    std::string digits(buffer, error == std::errc() ? end : buffer);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

} // namespace common
