#include "editor/number_text.h"

#include "common/text_encoding.h"

#include <cmath>
#include <cstdio>

namespace editor {

std::string decimalText(double value, int minDecimals, int maxDecimals, std::string_view decimal) {
    const double scale = std::pow(10.0, maxDecimals);
    // The value came from a short decimal text; the nudge rounds 1,005 as written, not as the
    // binary 1,00499… it became.
    const double scaled = value * scale;
    double rounded = std::round(scaled + scaled * 1e-12) / scale;
    if (rounded == 0) {
        rounded = 0; // no "-0,00"
    }
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, rounded);
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof buffer) {
        return {};
    }
    std::string text(buffer, static_cast<std::size_t>(written));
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
