#include "cli/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cli {

namespace {

// "00" … "99": the digits are written two at a time.
constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void putPair(char* out, std::uint64_t pair) {
    std::memcpy(out, kPairs.data() + 2 * pair, 2);
}

// The decimal digits of n, most significant first. They are set right-aligned in a scratch
// buffer and copied as a fixed block of 20 (the most a 64-bit count has), so the caller's buffer
// needs 20 free places however short the number is.
char* writeWhole(char* out, std::uint64_t n) {
    constexpr int kMost = 20;
    char scratch[2 * kMost];
    char* first = scratch + kMost;
    while (n >= 100) {
        first -= 2;
        putPair(first, n % 100);
        n /= 100;
    }
    if (n >= 10) {
        first -= 2;
        putPair(first, n);
    } else {
        *--first = static_cast<char>('0' + n);
    }
    std::memcpy(out, first, kMost);
    return out + (scratch + kMost - first);
}

} // namespace

char* writeMoney(char* out, engine::Money amount) {
    const std::int64_t units = amount.units();
    // Through unsigned, so that even the lowest count has a magnitude.
    std::uint64_t magnitude = static_cast<std::uint64_t>(units);
    if (units < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    const auto scale = static_cast<std::uint64_t>(engine::Money::kScale);
    out = writeWhole(out, magnitude / scale);
    // Two to four decimals: the ten-thousandths as two pairs, the second dropped when it is 00
    // and cut to one digit when it ends in 0.
    const std::uint64_t fraction = magnitude % scale;
    *out++ = '.';
    putPair(out, fraction / 100);
    const std::uint64_t rest = fraction % 100;
    if (rest == 0) {
        return out + 2;
    }
    putPair(out + 2, rest);
    return out + (rest % 10 == 0 ? 3 : 4);
}

namespace {

constexpr std::array<double, 5> kPowersOfTen{1, 10, 100, 1000, 10000};
constexpr int kMostDecimals = 4;

// A value found to be n / 10^k in its shortest form.
struct ShortDecimal {
    std::uint64_t n;
    int k;
};

constexpr std::array<std::uint64_t, 5> kWholePowersOfTen{1, 10, 100, 1000, 10000};

// n / 10^k as to_chars writes it in the fixed notation; nullptr where the scientific one is
// shorter and to_chars takes it: a whole number with five zeros or more at the end (1e+05), or
// a value below 0.001 (1e-04). k is the fewest decimals, so n ends in zeros only when k is 0.
char* writeFixed(char* out, bool negative, ShortDecimal d) {
    if ((d.k == 0 && d.n % 100000 == 0) || (d.k == kMostDecimals && d.n < 10)) {
        return nullptr;
    }
    if (negative) {
        *out++ = '-';
    }
    const std::uint64_t power = kWholePowersOfTen[static_cast<std::size_t>(d.k)];
    out = writeWhole(out, d.n / power);
    if (d.k > 0) {
        *out++ = '.';
        std::uint64_t fraction = d.n % power;
        for (int i = d.k - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += d.k;
    }
    return out;
}

// Zero as to_chars writes it, with the sign of a negative zero.
char* writeZero(char* out, bool negative) {
    if (negative) {
        *out++ = '-';
    }
    *out++ = '0';
    return out;
}

// Amounts and rates are mostly decimals of a few places: each is found as the whole number n of
// 10^k with the fewest decimals k that reads back as the value, the shortest form there is as
// long as no other such n could (half a step of the value is below half of 10^−k). Other values,
// and values on a tie or at a power of two (whose neighbours are not evenly spaced), return
// nullptr and take the general way.
char* writeShortFloat(char* out, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t exponentBits = (bits >> 23) & 0xff;
    if (exponentBits == 0 || exponentBits == 0xff || (bits & 0x7fffff) == 0) {
        return nullptr;
    }
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude >= 16777216.0) {
        return nullptr;
    }
    // Half the distance to the neighbours, exact.
    const double halfStep =
        std::bit_cast<double>(std::uint64_t{exponentBits - 127 - 24 + 1023} << 52);
    for (int k = 0; k <= kMostDecimals; ++k) {
        const double scale = kPowersOfTen[static_cast<std::size_t>(k)];
        const double tolerance = halfStep * scale;
        if (tolerance >= 0.5) {
            return nullptr;
        }
        // Exact: 24 bits of the value times at most 14 of the power.
        const double scaled = magnitude * scale;
        const auto n = static_cast<std::uint64_t>(scaled + 0.5);
        const double distance = std::fabs(static_cast<double>(n) - scaled);
        if (distance < tolerance) {
            return writeFixed(out, value < 0, {n, k});
        }
        if (distance == tolerance) {
            return nullptr;
        }
    }
    return nullptr;
}

// The same for a double: n / 10^k divided in double precision is rounded exactly as reading the
// text n / 10^k is, so a candidate is checked by that division. Below 10^9 half a step stays far
// below half of 10^−4, so the nearest n is the only candidate.
char* writeShortDouble(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e9)) {
        return nullptr;
    }
    for (int k = 0; k <= kMostDecimals; ++k) {
        const double scale = kPowersOfTen[static_cast<std::size_t>(k)];
        const auto n = static_cast<std::uint64_t>(magnitude * scale + 0.5);
        if (static_cast<double>(n) / scale == magnitude) {
            return writeFixed(out, value < 0, {n, k});
        }
    }
    return nullptr;
}

} // namespace

char* writeFloat(char* out, float value) {
    if (value == 0) {
        return writeZero(out, std::signbit(value));
    }
    if (char* end = writeShortFloat(out, value)) {
        return end;
    }
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

char* writeDouble(char* out, double value) {
    if (value == 0) {
        return writeZero(out, std::signbit(value));
    }
    if (char* end = writeShortDouble(out, value)) {
        return end;
    }
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

char* writeInt(char* out, long long value) {
    return std::to_chars(out, out + kNumberTextSize, value).ptr;
}

} // namespace cli
