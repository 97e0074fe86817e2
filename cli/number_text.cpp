#include "cli/number_text.h"

#include <charconv>
#include <cstdint>

namespace cli {

char* writeMoney(char* out, engine::Money amount) {
    const std::int64_t units = amount.units();
    // Through unsigned, so that even the lowest count has a magnitude.
    std::uint64_t magnitude = static_cast<std::uint64_t>(units);
    if (units < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    const auto scale = static_cast<std::uint64_t>(engine::Money::kScale);
    out = std::to_chars(out, out + 24, magnitude / scale).ptr;
    unsigned fraction = static_cast<unsigned>(magnitude % scale);
    int digits = 4;
    while (digits > 2 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    *out++ = '.';
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return out + digits;
}

char* writeFloat(char* out, float value) {
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

char* writeDouble(char* out, double value) {
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

char* writeInt(char* out, long long value) {
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

} // namespace cli
