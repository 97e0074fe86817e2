#include "editor/number_text.h"

#include "common/number_chars.h"
#include "common/text_encoding.h"

#include <cmath>

namespace editor {

namespace {

constexpr std::size_t kLongestText = 64;

} // namespace

std::string decimalText(double value, int minDecimals, int maxDecimals, std::string_view decimal) {
    const double scale = std::pow(10.0, maxDecimals);
    // The value came from a short decimal text; the nudge rounds 1,005 as written, not as the
    // binary 1,00499… it became.
    const double scaled = value * scale;
    double rounded = std::round(scaled + scaled * 1e-12) / scale;
    if (rounded == 0) {
        rounded = 0; // no "-0,00"
    }
    std::string text = common::fixedChars(rounded, maxDecimals);
    // No field of the editor holds a number of that many characters; it shows empty.
    if (text.empty() || text.size() >= kLongestText) {
        return {};
    }
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    std::size_t keep = point + 1 + static_cast<std::size_t>(maxDecimals);
    while (keep > point + 1 + static_cast<std::size_t>(minDecimals) && text[keep - 1] == '0') {
        --keep;
    }
    if (keep == point + 1) {
        keep = point;
    }
    text.resize(keep);
    if (keep > point) {
        text.replace(point, 1, decimal);
    }
    return text;
}

bool takesNumberCharacter(char32_t typed) {
    return (typed >= U'0' && typed <= U'9') || typed == U',' || typed == U'.';
}

char taxClassCharacter(char32_t typed) {
    if (typed >= U'1' && typed <= U'6') {
        return static_cast<char>(typed);
    }
    return '1';
}

std::string taxClassText(std::string_view text) {
    if (text.empty()) {
        return "0";
    }
    return std::string(common::utf8Prefix(text, 1));
}

std::string childAllowancesText(std::string_view text) {
    if (text.empty()) {
        return "0";
    }
    return std::string(text);
}

} // namespace editor
