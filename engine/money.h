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
    // Beyond this the amount is not a payroll amount any more; conversions saturate here so
    // that no input can overflow the 64-bit count.
    static constexpr std::int64_t kMaxUnits = 900'000'000'000'000'000LL;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    static constexpr Money whole(std::int64_t amount) { return Money(amount * kScale); }
    // The nearest ten-thousandth (half away from zero), as a floating value is stored in a
    // four-decimal amount.
    static Money fromDouble(double v) { return Money(saturate(std::round(v * kScale))); }

    constexpr std::int64_t units() const { return m_units; }
    constexpr double toDouble() const { return static_cast<double>(m_units) / kScale; }
    // Whole cents, truncated toward zero; for texts and file fields.
    constexpr std::int64_t cents() const { return m_units / 100; }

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

    static double saturate(double units) {
        if (!(units == units)) {
            return 0.0; // NaN never becomes an amount
        }
        return std::fmin(std::fmax(units, -static_cast<double>(kMaxUnits)),
                         static_cast<double>(kMaxUnits));
    }

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    explicit Money(double units) : m_units(static_cast<std::int64_t>(units)) {}
    std::int64_t m_units = 0;
};

constexpr Money max(Money a, Money b) {
    return a < b ? b : a;
}
constexpr Money min(Money a, Money b) {
    return a < b ? a : b;
}

// Int(v): the largest whole number not greater than v.
inline double intFloor(double v) {
    return std::floor(v);
}

// Contributions: Int(0.5 + 100·v)/100.
inline Money roundHalfUpCent(double v) {
    return Money::fromCents(
        static_cast<std::int64_t>(Money::saturate(std::floor(0.5 + 100.0 * v) * 100) / 100));
}

// Monthly taxes: Int(100·v)/100.
inline Money truncateCent(double v) {
    return Money::fromCents(
        static_cast<std::int64_t>(Money::saturate(std::floor(100.0 * v) * 100) / 100));
}

// Amounts converted between DM and EUR and others "rounded to two decimals": half away from zero.
inline Money roundTwoDecimals(double v) {
    return Money::fromCents(
        static_cast<std::int64_t>(Money::saturate(std::round(100.0 * v) * 100) / 100));
}
inline double roundTwoDecimalsValue(double v) {
    return std::round(100.0 * v) / 100.0;
}

// A Single input (a rate or an amount held as a 32-bit float) as the four-decimal value it
// stands for, the way it enters arithmetic with four-decimal amounts: 13.7f is 13.7, not
// 13.69999981, so a contribution on an exact half cent rounds as it does on paper.
inline double cur(float v) {
    return std::round(static_cast<double>(v) * 10000) / 10000;
}

// Annual taxes: whole DM or EUR.
inline double wholeUnits(double v) {
    return std::floor(v);
}

} // namespace engine
