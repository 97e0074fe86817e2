/*
 * Checks the number writers and parsers of the command line. writeMoney, writeFloat and
 * writeDouble write into a buffer of kNumberTextSize and return the end pointer, from which each
 * test builds a string. The float and double writers are held to std::to_chars over fixed, random
 * and edge values. parseNumber and parseCents are held to tables of accepted and refused texts.
 */
#include "cli/number_parser.h"
#include "cli/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

namespace {

using engine::Money;

TEST(NumberText, MoneyKeepsCentsAndUpToFourDecimals) {
    // Money counts ten-thousandths, so 2663300 units are 266.33. Two decimals are kept and further
    // ones only when not zero: 123450 gives 12.345 and 10 gives 0.001. The smallest int64 must
    // print without overflowing on negation.
    const struct {
        std::int64_t units;
        std::string text;
    } cases[] = {
        {0, "0.00"},
        {2663300, "266.33"},
        {20000000, "2000.00"},
        {123450, "12.345"},
        {123456, "12.3456"},
        {10, "0.001"},
        {-1, "-0.0001"},
        {-500000, "-50.00"},
        {Money::kMaxUnits, "100000000000.00"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[cli::kNumberTextSize];
        EXPECT_EQ(std::string(buffer, cli::writeMoney(buffer, Money::fromUnits(c.units))), c.text);
    }
}

TEST(NumberText, FloatsAndDoublesInTheirShortestForm) {
    char buffer[cli::kNumberTextSize];
    const auto f = [&](float v) { return std::string(buffer, cli::writeFloat(buffer, v)); };
    const auto d = [&](double v) { return std::string(buffer, cli::writeDouble(buffer, v)); };
    EXPECT_EQ(f(13.5f), "13.5");
    EXPECT_EQ(f(0.15f), "0.15"); // not 0.150000006
    EXPECT_EQ(f(1.95583f), "1.95583");
    EXPECT_EQ(f(-50), "-50");
    EXPECT_EQ(d(2001), "2001");
    EXPECT_EQ(d(0.1332), "0.1332");
    // Large values switch to exponent form, as std::to_chars does.
    EXPECT_EQ(d(1e20), "1e+20");
    EXPECT_EQ(d(std::numeric_limits<double>::quiet_NaN()), "nan");
}

// The writers take a short way for the usual values; whatever the way, the text is the one of
// std::to_chars, compared over random bit patterns, random decimals and the values at the edges
// of the short way (notation changes, ties, powers of two, the size limits).
template <typename T, typename Bits> void expectToCharsText(T value) {
    char expected[cli::kNumberTextSize];
    char written[cli::kNumberTextSize];
    const std::string want(expected,
                           std::to_chars(expected, expected + sizeof expected, value).ptr);
    const std::string got(written, std::is_same_v<T, float> ? cli::writeFloat(written, value)
                                                            : cli::writeDouble(written, value));
    if (got != want) {
        ADD_FAILURE() << "bits " << std::bit_cast<Bits>(value) << ": " << got << " for " << want;
    }
}

TEST(NumberText, ShortFormsAreThoseOfToChars) {
    // A fixed seed makes every run test the same 800,000 random values.
    std::mt19937_64 random(20041);
    // A random integer below the bound, divided by a power of ten from 1 to 10^6 and given a
    // random sign, yields short decimals such as -1234.5678, the usual values the short way is
    // for.
    const auto decimal = [&](std::uint64_t below) {
        const double power[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6};
        const double v = static_cast<double>(random() % below) / power[random() % 7];
        return random() % 2 == 0 ? v : -v;
    };
    for (int i = 0; i < 200000; ++i) {
        expectToCharsText<float, std::uint32_t>(std::bit_cast<float>(std::uint32_t(random())));
        expectToCharsText<float, std::uint32_t>(static_cast<float>(decimal(100000000)));
        expectToCharsText<double, std::uint64_t>(std::bit_cast<double>(std::uint64_t(random())));
        expectToCharsText<double, std::uint64_t>(decimal(10000000000000));
    }
    // Each edge is also taken negated and with its neighbours toward zero and away from it, both
    // as a double and after rounding to float. 16777216 is 2^24 and 4503599627370496 is 2^52.
    const double edges[] = {0,          -0.0,      1,         10000,     100000,
                            1e6,        0.001,     0.0001,    0.0012,    0.00012,
                            0.5,        0.25,      1024,      2048.5,    16777215,
                            16777216,   16777217,  8388607.5, 1e9,       999999999,
                            1e9 - 1e-4, 123456789, 1234567.8, 0.1 + 0.2, 4503599627370496.0,
                            1e15,       1e16,      2.5e-5};
    for (const double e : edges) {
        for (const double v : {e, -e, std::nextafter(e, 0.0), std::nextafter(e, 1e300)}) {
            expectToCharsText<double, std::uint64_t>(v);
            const auto f = static_cast<float>(v);
            expectToCharsText<float, std::uint32_t>(f);
            expectToCharsText<float, std::uint32_t>(std::nextafter(f, 0.0f));
            expectToCharsText<float, std::uint32_t>(std::nextafter(f, 1e30f));
        }
    }
}

TEST(NumberParser, NumbersAreFiniteAndWholeTexts) {
    // A number must fill the whole text and be finite. Spaces, a comma, hex, nan or inf, and
    // exponents beyond the double range in either direction give no value.
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"2000", 2000}, {"-50", -50},   {"+1.5", 1.5},     {".5", 0.5},     {"1e3", 1000},
        {"0", 0},       {"", {}},       {"+", {}},         {"+-1", {}},     {"abc", {}},
        {"12abc", {}},  {" 12", {}},    {"12 ", {}},       {"2000,50", {}}, {"nan", {}},
        {"NaN", {}},    {"inf", {}},    {"-infinity", {}}, {"1e999", {}},   {"-1e999", {}},
        {"0x10", {}},   {"1e-999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cli::parseNumber(c.text), c.value);
    }
}

TEST(NumberParser, AmountsAreReadExactlyInCents) {
    // parseCents takes its upper limit in cents, here 9999999 = 99999.99. It accepts plain digits
    // with at most two decimals and refuses signs, exponents, values over the limit and digit
    // strings too long for int64.
    const struct {
        std::string text;
        std::optional<std::int64_t> cents;
    } cases[] = {
        {"2000", 200000},  {"2000.5", 200050},
        {"0.07", 7},       {".07", 7},
        {"2000.", 200000}, {"99999.99", 9999999},
        {"100000", {}},    {"99999.991", {}},
        {"12.345", {}},    {"-5", {}},
        {"+5", {}},        {"1e3", {}},
        {"", {}},          {".", {}},
        {"2,5", {}},       {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cli::parseCents(c.text, 9999999), c.cents);
    }
}

} // namespace
