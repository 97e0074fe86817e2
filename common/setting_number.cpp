/*
 * Converts setting values between the text of the INI file and numbers. Parsing first rewrites the
 * text into a sign, digits and at most one "." so that std::from_chars can read it without regard
 * to locale. Output goes through std::to_chars in fixed notation, after which the "." is swapped
 * for the system separator. Where a key asks for it, repairDecimal runs on the text before
 * parsing.
 */
#include "common/setting_number.h"

#include <charconv>
#include <system_error>

namespace common {

namespace {

// The number rewritten with "." for from_chars, or empty when it is none. A leading "+" is
// dropped, as from_chars does not take it.
std::optional<std::string> normalised(std::string_view value, std::string_view separator) {
    // An empty separator is rejected as well, because it would match at every position.
    if (value.empty() || separator.empty()) {
        return std::nullopt;
    }
    std::string out;
    std::size_t pos = 0;
    // Only the sign "-" is kept, so "+7" becomes "7" and "-7" stays "-7".
    if (value[0] == '-' || value[0] == '+') {
        if (value[0] == '-') {
            out += '-';
        }
        pos = 1;
    }
    bool separatorSeen = false;
    bool digitSeen = false;
    while (pos < value.size()) {
        const char c = value[pos];
        if (c >= '0' && c <= '9') {
            out += c;
            digitSeen = true;
            ++pos;
        } else if (!separatorSeen && value.substr(pos).starts_with(separator)) {
            out += '.';
            separatorSeen = true;
            pos += separator.size();
        } else {
            return std::nullopt;
        }
    }
    // A sign or a separator alone, such as "-" or ",", has no digit and is no number, while ",5"
    // and "5," become ".5" and "5." and parse.
    if (!digitSeen) {
        return std::nullopt;
    }
    return out;
}

template <typename T> std::optional<T> parse(std::string_view value, std::string_view separator) {
    const std::optional<std::string> text = normalised(value, separator);
    if (!text) {
        return std::nullopt;
    }
    T result{};
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, result);
    // Any text left after the parsed part also counts as a failure, so the whole text must be the
    // number.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt; // out of range: no setting is that large
    }
    return result;
}

template <typename T> std::string numberText(T value, std::string_view separator) {
    char buffer[400];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, separator);
    }
    return text;
}

} // namespace

std::string_view repairCharacter(std::string_view systemDecimalSeparator) {
    // For "," the answer is "."; for "." or any other separator it is ",". So "1.5" is repaired
    // under "," and "1,5" under ".".
    return systemDecimalSeparator != "," ? "," : ".";
}

std::string repairDecimal(std::string_view value, std::string_view systemDecimalSeparator,
                          DecimalRepair repair) {
    std::string repaired(value);
    if (repair == DecimalRepair::None ||
        (repair == DecimalRepair::OnlyIfLonger && value.size() <= 1)) {
        return repaired;
    }
    const std::string_view foreign = repairCharacter(systemDecimalSeparator);
    // Only the first foreign separator is replaced: "1.234.5" under "," becomes "1,234.5", which
    // the parser then rejects.
    if (const std::size_t at = repaired.find(foreign); at != std::string::npos) {
        repaired.replace(at, foreign.size(), systemDecimalSeparator);
    }
    return repaired;
}

std::optional<double> parseSettingNumber(std::string_view value,
                                         std::string_view systemDecimalSeparator) {
    return parse<double>(value, systemDecimalSeparator);
}

std::optional<float> parseSettingSingle(std::string_view value,
                                        std::string_view systemDecimalSeparator) {
    return parse<float>(value, systemDecimalSeparator);
}

std::optional<double> parseHourlyWageSetting(std::string_view stored,
                                             std::string_view systemDecimalSeparator) {
    return parseSettingNumber(repairDecimal(stored, systemDecimalSeparator, DecimalRepair::Always),
                              systemDecimalSeparator);
}

std::optional<long> parseWholeNumber(std::string_view value) {
    // from_chars takes a leading "-" but not "+", so a "+" is stripped by hand and "+-5" is
    // refused, while "+5" gives 5.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
        if (value.starts_with('-')) {
            return std::nullopt;
        }
    }
    long result = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, result);
    // An empty text fails, including one left empty after stripping "+", and so does a value
    // beyond the range of long.
    if (value.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return result;
}

std::string settingNumberText(double value, std::string_view systemDecimalSeparator) {
    return numberText(value, systemDecimalSeparator);
}

std::string settingNumberText(float value, std::string_view systemDecimalSeparator) {
    return numberText(value, systemDecimalSeparator);
}

} // namespace common
