// The display forms of the editor's numbers and the key rules of its fields.

#include "editor/number_text.h"

#include "common/tests/german_c_locale.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// One call of decimalText and the text it must give.
struct DecimalCase {
    double value;
    int minDecimals;
    int maxDecimals;
    const char* decimal;
    const char* expected;
};

// Traced: 1.005 as a double lies just below 1.005, yet "1.01" is expected; 0.2 with one to two
// decimals gives "0,2", 3.0 keeps the minimum "3,0", and -0.001 gives "0,00" without a sign.
const DecimalCase kDecimalCases[] = {
    {0.15, 1, 2, ",", "0,15"},    {0.2, 1, 2, ",", "0,2"},     {3.0, 1, 2, ",", "3,0"},
    {12.5, 2, 2, ",", "12,50"},   {1.005, 2, 2, ".", "1.01"},  {73800.0, 0, 0, ",", "73800"},
    {5.5, 0, 0, ",", "6"},        {-0.001, 2, 2, ",", "0,00"}, {1234.5, 0, 0, ",", "1235"},
    {12.345, 1, 2, ",", "12,35"},
};

TEST(NumberTextTest, DecimalFormsRoundHalfAwayFromZeroAndUseTheLocaleSymbol) {
    for (const DecimalCase& c : kDecimalCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(decimalText(c.value, c.minDecimals, c.maxDecimals, c.decimal), c.expected);
    }
}

// The editor is a Qt program: its C locale follows the environment, and the forms must not.
TEST(NumberTextTest, DecimalFormsIgnoreAGermanCLocale) {
    const common::test::GermanCLocale german;
    for (const DecimalCase& c : kDecimalCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(decimalText(c.value, c.minDecimals, c.maxDecimals, c.decimal), c.expected);
    }
    // With no minimum, decimals are kept only as far as needed: 1.5 gives "1,5".
    EXPECT_EQ(decimalText(1.5, 0, 2, ","), "1,5"); // the Kammerbeitrag as stored
}

TEST(NumberTextTest, KeyRulesOfNumberAndTaxClassFields) {
    for (const char32_t c : {U'0', U'9', U',', U'.'}) {
        EXPECT_TRUE(takesNumberCharacter(c));
    }
    for (const char32_t c : {U'a', U'-', U' ', U'€', U'e'}) {
        EXPECT_FALSE(takesNumberCharacter(c));
    }
    struct Case {
        char32_t typed;
        char expected;
    };
    // Every typed character outside 1 to 6 becomes '1'.
    const Case keys[] = {{U'1', '1'}, {U'6', '6'}, {U'0', '1'}, {U'7', '1'}, {U'x', '1'}};
    for (const Case& c : keys) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        EXPECT_EQ(taxClassCharacter(c.typed), c.expected);
    }
    // Only the first character is kept, as a whole UTF-8 character ("ä5" gives "ä"), and an empty
    // text becomes "0".
    EXPECT_EQ(taxClassText(""), "0");
    EXPECT_EQ(taxClassText("35"), "3");
    EXPECT_EQ(taxClassText("ä5"), "ä");
    EXPECT_EQ(childAllowancesText(""), "0");
    EXPECT_EQ(childAllowancesText("1,5"), "1,5");
}

} // namespace
} // namespace editor
