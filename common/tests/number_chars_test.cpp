// Number texts without the C locale: the same bytes under de_DE.UTF-8 as printf writes in "C".

#include "common/number_chars.h"

#include "common/tests/german_c_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace common {
namespace {

// Every row is computed while GermanCLocale is in place, whose decimal separator is a comma, so a
// "." in each text shows the functions do not follow the C locale.
TEST(NumberChars, TextsKeepTheDecimalPointInAGermanCLocale) {
    struct Row {
        const char* what;
        std::string text;
        const char* expected;
    };
    const test::GermanCLocale german;
    // Rounding works on the binary value. 0.125 and 12.25 are exact ties and go to the even digit
    // (0.12, 12.2), and 8.5 with no decimals gives 8. paddedDigits pads with zeros to the width
    // but never cuts: 0x12345 keeps its five digits.
    const Row rows[] = {
        {"two decimals", fixedChars(21.0, 2), "21.00"},
        {"rounded half to even on the binary value", fixedChars(0.125, 2), "0.12"},
        {"negative zero keeps its sign", fixedChars(-0.001, 2), "-0.00"},
        {"one decimal", fixedChars(12.25, 1), "12.2"},
        {"no decimals", fixedChars(8.5, 0), "8"},
        {"large", fixedChars(1e20, 2), "100000000000000000000.00"},
        {"infinite", fixedChars(-std::numeric_limits<double>::infinity(), 2), "-inf"},
        {"%g of a rate", generalChars(5.5), "5.5"},
        {"%g of a quarter", generalChars(0.25), "0.25"},
        {"%g of a whole number", generalChars(3.0), "3"},
        {"%g switches to the exponent", generalChars(1e20), "1e+20"},
        {"%g rounds to six digits", generalChars(1.0 / 3), "0.333333"},
        {"%.17g", generalChars(0.1, 17), "0.10000000000000001"},
        {"octal mode", paddedDigits(0755, 8, 4), "0755"},
        {"hexadecimal escape", paddedDigits(0x1f, 16, 4), "001f"},
        {"wider than the padding", paddedDigits(0x12345, 16, 4), "12345"},
    };
    // If the German locale could not be set, the rows would prove nothing about it, so its
    // activation is checked too.
    EXPECT_TRUE(german.active());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.text, row.expected);
    }
}

// printf in the "C" locale is the reference the texts replace: the same bytes for any value,
// in that locale and in the German one.
TEST(NumberChars, TheSameBytesAsPrintfInTheCLocale) {
    struct Case {
        double value;
        int decimals;
        int precision;
        std::string fixed;
        std::string general;
    };
    // A fixed seed makes the 2000 values the same on each run. They span 10^-12 to 10^12 with
    // alternating sign, 0 to 4 decimals and precision 1 to 17.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> magnitude(-12, 12);
    std::vector<Case> cases;
    // 400 bytes hold the longest reference: a %.4f text of a number below 10^12 stays far shorter.
    char reference[400];
    for (int i = 0; i < 2000; ++i) {
        Case c{(i % 2 ? -1 : 1) * std::pow(10.0, magnitude(random)), i % 5, 1 + i % 17, {}, {}};
        // The references are made before GermanCLocale exists, in the program's starting locale,
        // which is "C" unless changed.
        int n = std::snprintf(reference, sizeof reference, "%.*f", c.decimals, c.value);
        c.fixed.assign(reference, static_cast<std::size_t>(n));
        n = std::snprintf(reference, sizeof reference, "%.*g", c.precision, c.value);
        c.general.assign(reference, static_cast<std::size_t>(n));
        cases.push_back(c);
    }
    // Runs once before and once while the German locale is active. ASSERT_EQ leaves the lambda at
    // the first mismatch and prints the decimals or precision used.
    const auto compare = [&cases] {
        for (const Case& c : cases) {
            ASSERT_EQ(fixedChars(c.value, c.decimals), c.fixed) << c.decimals;
            ASSERT_EQ(generalChars(c.value, c.precision), c.general) << c.precision;
        }
    };
    compare();
    const test::GermanCLocale german;
    EXPECT_TRUE(german.active());
    compare();
}

} // namespace
} // namespace common
