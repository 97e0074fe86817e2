#pragma once
// Money: a fixed-point amount with four decimals in the currency of the calculation year,
// and the named roundings of the statutory arithmetic. These roundings live here and nowhere else.

#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

class Money {
public:
    static constexpr std::int64_t kScale = 10000; // ten-thousandths per unit
    // Beyond this (100 billion) the amount is not a payroll amount any more; conversions
    // saturate here, so that even sums of thousands of saturated amounts, and a saturated count
    // of cents taken as units, stay far inside the 64-bit count.
    static constexpr std::int64_t kMaxUnits = 1'000'000'000'000'000LL;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    static constexpr Money whole(std::int64_t amount) { return Money(amount * kScale); }
    // The nearest ten-thousandth (half away from zero), as a floating value is stored in a
    // four-decimal amount.
    static constexpr Money fromDouble(double v) { return Money(roundedUnits(v * kScale)); }

    constexpr std::int64_t units() const { return m_units; }
    constexpr double toDouble() const { return static_cast<double>(m_units) / kScale; }
    // Whole cents, truncated toward zero; for texts and file fields.
    constexpr std::int64_t cents() const { return m_units / 100; }

    // The amount as a text with two decimals (or none) shows it: the four-decimal count rounded
    // half away from zero to whole cents (or units), exactly, without a detour through double.
    constexpr Money roundedToCents() const { return roundedTo(100); }
    constexpr Money roundedToWhole() const { return roundedTo(kScale); }

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money& operator+=(Money o) {
        m_units += o.m_units;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        m_units -= o.m_units;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_units + b.m_units); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_units - b.m_units); }
    friend constexpr Money operator*(Money a, std::int64_t n) { return Money(a.m_units * n); }
    friend constexpr Money operator*(std::int64_t n, Money a) { return Money(a.m_units * n); }
    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

    // A floating count made whole, half away from zero (rounded) or down (floored), saturated
    // at ±kMaxUnits; NaN is 0. An integer conversion instead of std::round/std::floor: this runs
    // for every amount of every recalculation, and the library calls showed in the profile. The
    // range is one comparison of the magnitude (false for NaN), the rounding branch-free.
    static constexpr std::int64_t roundedUnits(double units) {
        if (!(magnitude(units) < kMaxDouble)) [[unlikely]] {
            return saturated(units);
        }
        return static_cast<std::int64_t>(units + halfTowards(units));
    }
    static constexpr std::int64_t flooredUnits(double units) {
        if (!(magnitude(units) < kMaxDouble)) [[unlikely]] {
            return saturated(units);
        }
        const auto t = static_cast<std::int64_t>(units);
        return static_cast<double>(t) > units ? t - 1 : t;
    }

private:
    constexpr Money roundedTo(std::int64_t step) const {
        const std::int64_t half = step / 2;
        const std::int64_t shifted = m_units >= 0 ? m_units + half : m_units - half;
        return Money(shifted / step * step);
    }
    static constexpr double kMaxDouble = static_cast<double>(kMaxUnits);
    static constexpr double magnitude(double v) { return __builtin_fabs(v); }
    // ±0.5 with the sign of v (−0.5 for −0.0, which rounds to 0 all the same).
    static constexpr double halfTowards(double v) { return __builtin_copysign(0.5, v); }
    static constexpr std::int64_t saturated(double units) {
        return units > 0 ? kMaxUnits : (units < 0 ? -kMaxUnits : 0); // NaN is 0
    }
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

constexpr Money max(Money a, Money b) {
    return a < b ? b : a;
}
constexpr Money min(Money a, Money b) {
    return a < b ? a : b;
}

// A rate, share or factor of the statutory arithmetic as the exact four-decimal value it stands
// for (13.7 % is 137000 ten-thousandths), so that a product with a Money amount is exact.
class Rate {
public:
    constexpr Rate() = default;
    static constexpr Rate fromUnits(std::int64_t units) { return Rate(units); }
    static constexpr Rate whole(std::int64_t n) { return Rate(n * Money::kScale); }
    // The nearest four-decimal value, as a floating rate is entered.
    static constexpr Rate fromDouble(double v) {
        return Rate(Money::roundedUnits(v * Money::kScale));
    }
    // A Single input as the four-decimal value it stands for: 13.7f is 13.7, not 13.69999981.
    static constexpr Rate fromSingle(float v) { return fromDouble(static_cast<double>(v)); }

    constexpr std::int64_t units() const { return m_units; }
    constexpr double toDouble() const { return static_cast<double>(m_units) / Money::kScale; }

    friend constexpr Rate operator+(Rate a, Rate b) { return Rate(a.m_units + b.m_units); }
    friend constexpr Rate operator-(Rate a, Rate b) { return Rate(a.m_units - b.m_units); }
    friend constexpr Rate operator*(Rate a, std::int64_t n) { return Rate(a.m_units * n); }
    friend constexpr Rate operator*(std::int64_t n, Rate a) { return Rate(a.m_units * n); }
    friend constexpr bool operator==(Rate, Rate) = default;
    friend constexpr auto operator<=>(Rate, Rate) = default;

private:
    constexpr explicit Rate(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

namespace exact {

// Products of two four-decimal counts reach 10^30; they are held in 128 bits.
__extension__ typedef __int128 Wide;

// Whether a wide value is held in 62 bits, so that it and its sums with another such value can
// be taken in 64-bit arithmetic. Products of real cases always are: an amount of a million
// (10^10 units) times a rate of 40,000 % (4·10^8 units) is still below 2^62. The 128-bit
// division, a library call, is kept for the rest.
constexpr bool narrow(Wide v) {
    constexpr Wide kLimit = Wide{1} << 62;
    return v < kLimit && v > -kLimit;
}

// The largest whole number not greater than a / b, for b > 0.
constexpr Wide floorDiv(Wide a, Wide b) {
    if (narrow(a) && narrow(b)) [[likely]] {
        const auto n = static_cast<std::int64_t>(a);
        const auto d = static_cast<std::int64_t>(b);
        const std::int64_t q = n / d;
        return (n % d != 0 && n < 0) ? q - 1 : q;
    }
    const Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

constexpr Money centsSaturated(Wide cents) {
    constexpr Wide kMaxCents = Money::kMaxUnits / 100;
    return Money::fromCents(static_cast<std::int64_t>(cents > kMaxCents    ? kMaxCents
                                                      : cents < -kMaxCents ? -kMaxCents
                                                                           : cents));
}

// v = n / (10^8 · d), n a product of two four-decimal counts and d > 0.
constexpr Wide kProductScale = static_cast<Wide>(Money::kScale) * Money::kScale;

// Int(0.5 + 100·v)/100 of that v, without a floating step.
constexpr Money halfUpCents(Wide n, Wide d) {
    const Wide centScale = kProductScale / 100 * d;
    return centsSaturated(floorDiv(n + centScale / 2, centScale));
}

// Int(100·v)/100 of that v.
constexpr Money truncatedCents(Wide n, Wide d) {
    return centsSaturated(floorDiv(n, kProductScale / 100 * d));
}

// v to two decimals, half away from zero.
constexpr Money halfAwayCents(Wide n, Wide d) {
    return n < 0 ? -halfUpCents(-n, d) : halfUpCents(n, d);
}

// a / b to the nearest whole number, half away from zero, for b > 0.
constexpr Wide roundDiv(Wide a, Wide b) {
    if (narrow(a) && narrow(b)) [[likely]] {
        const auto n = static_cast<std::int64_t>(a);
        const auto d = static_cast<std::int64_t>(b);
        return n < 0 ? -((-n + d / 2) / d) : (n + d / 2) / d;
    }
    return a < 0 ? -((-a + b / 2) / b) : (a + b / 2) / b;
}

// The same three roundings for a product n that fits 64 bits, taken from the quotient q and
// the remainder r (sign of n) of the truncating division by s = 10^6·d. Their cents stay below
// 2^63 / 10^6 < Money::kMaxUnits / 100, so they need no saturation, and the results are the
// ones of the 128-bit forms.
constexpr bool narrowProduct(Money amount, Rate rate, std::int64_t d, std::int64_t& n) {
    return d > 0 && d <= (std::int64_t{1} << 32) &&
           !__builtin_mul_overflow(amount.units(), rate.units(), &n);
}
constexpr std::int64_t centScale(std::int64_t d) {
    return Money::kScale * Money::kScale / 100 * d;
}
// For n ≥ 0, the usual case, the quotient of n + s/2 (s is even), taken unsigned so that the sum
// cannot overflow: one division where the signed forms need a remainder as well.
constexpr Money halfUpCentsOfNonNegative(std::int64_t n, std::int64_t s) {
    const auto sum = static_cast<std::uint64_t>(n) + static_cast<std::uint64_t>(s / 2);
    return Money::fromCents(static_cast<std::int64_t>(sum / static_cast<std::uint64_t>(s)));
}
constexpr Money halfUpCentsNarrow(std::int64_t n, std::int64_t d) {
    const std::int64_t s = centScale(d);
    if (n >= 0) [[likely]] {
        return halfUpCentsOfNonNegative(n, s);
    }
    const std::int64_t q = n / s;
    const std::int64_t r = n % s;
    return Money::fromCents(q + (r >= s / 2 ? 1 : 0) - (r < -s / 2 ? 1 : 0));
}
constexpr Money truncatedCentsNarrow(std::int64_t n, std::int64_t d) {
    const std::int64_t s = centScale(d);
    if (n >= 0) [[likely]] {
        return Money::fromCents(n / s);
    }
    return Money::fromCents(n / s - (n % s < 0 ? 1 : 0));
}
constexpr Money halfAwayCentsNarrow(std::int64_t n, std::int64_t d) {
    const std::int64_t s = centScale(d);
    if (n >= 0) [[likely]] {
        return halfUpCentsOfNonNegative(n, s);
    }
    const std::int64_t q = n / s;
    const std::int64_t r = n % s;
    return Money::fromCents(q + (r >= s / 2 ? 1 : 0) - (r <= -s / 2 ? 1 : 0));
}

} // namespace exact

// Contributions: v = amount · rate / divisor rounded half up to the cent, Int(0.5 + 100·v)/100,
// computed on the exact decimal values, so that 4510 · 6.5 / 200 = 146.575 gives 146.58.
constexpr Money roundHalfUpCent(Money amount, Rate rate, std::int64_t divisor = 1) {
    if (std::int64_t n = 0; exact::narrowProduct(amount, rate, divisor, n)) [[likely]] {
        return exact::halfUpCentsNarrow(n, divisor);
    }
    return exact::halfUpCents(static_cast<exact::Wide>(amount.units()) * rate.units(), divisor);
}

// Monthly taxes and other truncated amounts: v = amount · rate / divisor truncated to the cent,
// Int(100·v)/100, computed on the exact decimal values.
constexpr Money truncateCent(Money amount, Rate rate, std::int64_t divisor = 1) {
    if (std::int64_t n = 0; exact::narrowProduct(amount, rate, divisor, n)) [[likely]] {
        return exact::truncatedCentsNarrow(n, divisor);
    }
    return exact::truncatedCents(static_cast<exact::Wide>(amount.units()) * rate.units(), divisor);
}
constexpr Money truncateCent(Money amount, std::int64_t divisor = 1) {
    return truncateCent(amount, Rate::whole(1), divisor);
}

// Amounts "rounded to two decimals": v = amount · rate / divisor to the cent, half away from
// zero, on the exact decimal values.
constexpr Money roundTwoDecimals(Money amount, Rate rate, std::int64_t divisor = 1) {
    if (std::int64_t n = 0; exact::narrowProduct(amount, rate, divisor, n)) [[likely]] {
        return exact::halfAwayCentsNarrow(n, divisor);
    }
    return exact::halfAwayCents(static_cast<exact::Wide>(amount.units()) * rate.units(), divisor);
}

// Int(v) of an amount: the largest whole number of units not greater than it.
constexpr std::int64_t intOf(Money amount) {
    const std::int64_t units = amount.units();
    const std::int64_t q = units / Money::kScale;
    return units % Money::kScale < 0 ? q - 1 : q;
}

// Int(v): the largest whole number not greater than v, for values that are not amounts
// (gauges, ratios, table steps).
inline double intFloor(double v) {
    return std::floor(v);
}

// Amounts converted between DM and EUR and others "rounded to two decimals": half away from zero.
constexpr Money roundTwoDecimals(double v) {
    return Money::fromCents(Money::roundedUnits(100.0 * v));
}
constexpr double roundTwoDecimalsValue(double v) {
    return static_cast<double>(Money::roundedUnits(100.0 * v)) / 100.0;
}

// A Single input (a rate or an amount held as a 32-bit float) as the four-decimal value it
// stands for, the way it enters arithmetic with four-decimal amounts: 13.7f is 13.7, not
// 13.69999981.
constexpr double fourDecimals(float v) {
    if (v == 0) {
        return 0.0; // most Single inputs of a case are empty; −0 gives +0 either way
    }
    return static_cast<double>(Money::roundedUnits(static_cast<double>(v) * Money::kScale)) /
           Money::kScale;
}

// DM per EUR (fixed since 1.1.1999), held as the 32-bit float every conversion uses.
inline constexpr float EurFactor = 1.95583f;

// Annual taxes: whole DM or EUR.
inline double wholeUnits(double v) {
    return std::floor(v);
}
constexpr Money wholeUnits(Money amount) {
    return Money::whole(intOf(amount));
}

} // namespace engine
