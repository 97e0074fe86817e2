/*
 * Turns Money amounts into locale texts with a currency suffix, reads such texts back into Money,
 * and pads texts into fixed-width fields. Every formatter first rounds the exact four-decimal unit
 * count in shownMagnitude, then builds digits from the unsigned magnitude, grouped or plain, and
 * puts the sign in front. parseAmountText is the inverse: it accepts a sign, digits with grouping
 * symbols, the decimal symbol and up to four decimals, and builds the same unit count. Widths and
 * lengths are counted in UTF-8 characters, so "€" counts as one character although it takes three
 * bytes.
 */
#include "presentation/amount_text.h"

#include "common/text_encoding.h"

#include <cstdint>

namespace presentation {

namespace {

// Keeping the sign apart lets the digits be built from an unsigned value.
struct Magnitude {
    bool negative = false;
    std::uint64_t value = 0;
};

// The amount in units of 10^-decimals, half away from zero: the digits a text shows, taken from
// the exact four-decimal count so that 1,005 shows as 1,01.
Magnitude shownMagnitude(engine::Money amount, int decimals) {
    // Any decimals other than 2 means a whole number. Example: 1,005 is 10050 units, rounding to
    // cents gives 10100, and dividing by 100 gives 101, which is shown as 1,01.
    const engine::Money rounded = decimals == 2 ? amount.roundedToCents() : amount.roundedToWhole();
    const std::int64_t step = decimals == 2 ? 100 : engine::Money::kScale;
    const std::int64_t shown = rounded.units() / step;
    // An amount that rounds to zero gives shown = 0 and so no sign: −0,001 prints as 0,00, not
    // −0,00.
    return Magnitude{shown < 0, static_cast<std::uint64_t>(shown < 0 ? -shown : shown)};
}

// A grouping symbol goes before each digit whose count of remaining digits is a multiple of three.
// For 1533, the digit at i = 1 has three digits left, which gives "1.533"; 1234567 gives
// "1.234.567" and 0 gives "0".
std::string digitsWithGrouping(std::uint64_t whole, std::string_view grouping) {
    const std::string digits = std::to_string(whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += grouping;
        }
        out += digits[i];
    }
    return out;
}

std::string twoDecimals(engine::Money amount, const common::NumberFormat& format, bool grouped) {
    const Magnitude cents = shownMagnitude(amount, 2);
    const std::uint64_t whole = cents.value / 100;
    // The fraction is written as two explicit digits, so 5 cents becomes "05" and not "5".
    const std::uint64_t fraction = cents.value % 100;
    std::string out = cents.negative ? "-" : "";
    out += grouped ? digitsWithGrouping(whole, format.grouping) : std::to_string(whole);
    out += format.decimal;
    out += static_cast<char>('0' + fraction / 10);
    out += static_cast<char>('0' + fraction % 10);
    return out;
}

// Only blanks and tabs are trimmed before parsing; any other character left over makes the text
// invalid.
constexpr std::string_view kBlanks = " \t";

} // namespace

std::string_view CurrencySuffix(engine::CalcYear year, bool eurInsteadOfSymbol) {
    return year.isDm() ? kSuffixDm : eurSuffix(eurInsteadOfSymbol);
}

std::string_view eurSuffix(bool eurInsteadOfSymbol) {
    return eurInsteadOfSymbol ? kSuffixEurLetters : kSuffixEuroSign;
}

std::string standardText(engine::Money amount, const common::NumberFormat& format) {
    return twoDecimals(amount, format, true);
}

std::string fixedText(engine::Money amount, const common::NumberFormat& format) {
    return twoDecimals(amount, format, false);
}

std::string wholeText(engine::Money amount) {
    const Magnitude whole = shownMagnitude(amount, 0);
    return (whole.negative ? "-" : "") + std::to_string(whole.value);
}

// The suffix constants are three characters each, so withoutLastCharacters(text, 3) gives back the
// number part.
std::string AmountText(engine::Money amount, std::string_view currencySuffix,
                       const common::NumberFormat& format) {
    return standardText(amount, format) + std::string(currencySuffix);
}

std::string WholeAmountText(engine::Money amount, std::string_view currencySuffix) {
    return wholeText(amount) + std::string(currencySuffix);
}

std::optional<engine::Money> parseAmountText(std::string_view text,
                                             const common::NumberFormat& format) {
    // Empty text and text made only of blanks are not numbers.
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

    bool negative = false;
    // Only one sign is read. A sign with nothing after it reaches the check below with no digits
    // and is rejected.
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A payroll amount has far fewer digits; the limit keeps the count inside 64 bits.
    constexpr int kMaxWholeDigits = 14;
    constexpr int kMaxDecimals = 4;
    std::int64_t whole = 0;
    int wholeDigits = 0;
    bool lastWasDigit = false;
    while (!text.empty()) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            // Fourteen whole digits times the scale of ten thousand is at most 10^18, which is
            // below the int64 limit of about 9.2·10^18.
            if (++wholeDigits > kMaxWholeDigits) {
                return std::nullopt;
            }
            whole = whole * 10 + (c - '0');
            text.remove_prefix(1);
            lastWasDigit = true;
            continue;
        }
        // The decimal symbol ends the whole part. The rest of the text is then read as decimals.
        if (!format.decimal.empty() && text.starts_with(format.decimal)) {
            break;
        }
        // A grouping symbol is accepted only directly after a digit and must be followed by a
        // digit, so "1..5", ".5" and "1." are rejected.
        if (!format.grouping.empty() && lastWasDigit && text.starts_with(format.grouping)) {
            text.remove_prefix(format.grouping.size());
            lastWasDigit = false;
            if (text.empty() || text.front() < '0' || text.front() > '9') {
                return std::nullopt;
            }
            continue;
        }
        // Any other character is rejected, including a currency suffix such as " DM", so callers
        // must strip the suffix first.
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    int decimals = 0;
    if (!text.empty()) {
        text.remove_prefix(format.decimal.size());
        for (const char c : text) {
            // Up to four decimals are allowed; a fifth decimal or a non-digit rejects the whole
            // text. "1," with no decimals is still read as 1.
            if (c < '0' || c > '9' || ++decimals > kMaxDecimals) {
                return std::nullopt;
            }
            fraction = fraction * 10 + (c - '0');
        }
    }
    if (wholeDigits == 0 && decimals == 0) {
        return std::nullopt;
    }
    // Decimals are scaled to four places: ",5" reads as 5 and becomes 5000 units.
    for (int d = decimals; d < kMaxDecimals; ++d) {
        fraction *= 10;
    }
    const std::int64_t units = whole * engine::Money::kScale + fraction;
    return engine::Money::fromUnits(negative ? -units : units);
}

// Counts characters, not bytes, so cutting "3.000,00  €" by 3 removes the whole "  €" (five
// bytes). The result points into text and lives only as long as text does.
std::string_view withoutLastCharacters(std::string_view text, std::size_t n) {
    const std::size_t length = common::utf8Length(text);
    if (length <= n) {
        return {};
    }
    return common::utf8Prefix(text, length - n);
}

// The padding is counted in characters, so a field that ends in "€" lines up with one that ends in
// " DM".
std::string rightAligned(std::string_view text, std::size_t width) {
    const std::size_t length = common::utf8Length(text);
    if (length >= width) {
        return std::string(text);
    }
    return std::string(width - length, ' ') + std::string(text);
}

std::string leftAligned(std::string_view text, std::size_t width) {
    const std::size_t length = common::utf8Length(text);
    if (length >= width) {
        return std::string(text);
    }
    return std::string(text) + std::string(width - length, ' ');
}

} // namespace presentation
