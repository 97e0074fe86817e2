// Amount texts: the number in the locale's format and a unit of exactly three characters.

#include "presentation/amount_text.h"

#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>

namespace presentation {
namespace {

using engine::CalcYear;
using engine::Money;

// Each case checks the suffix length, the two-decimal text and the whole text. Up to 2001 the
// suffix is " DM" even with eurInsteadOfSymbol set; from 2002 it is "EUR" or two spaces and "€".
// The whole text rounds: 1533.88 gives 1534 and -1234.56 gives -1235.
TEST(AmountTextTest, AmountTextInDmAndEurWithBothSuffixSettings) {
    const common::NumberFormat german = common::NumberFormat::german();
    const struct {
        const char* name;
        Money amount;
        int year;
        bool eurInsteadOfSymbol;
        const char* amountText;
        const char* wholeText;
    } cases[] = {
        {"2004, letters", Money::whole(2500), 2004, true, "2.500,00EUR", "2500EUR"},
        {"2004, euro sign", Money::whole(2500), 2004, false, "2.500,00  €", "2500  €"},
        {"2002 is the first EUR year", Money::fromCents(153388), 2002, false, "1.533,88  €",
         "1534  €"},
        {"2001, DM whatever the setting", Money::whole(3000), 2001, true, "3.000,00 DM", "3000 DM"},
        {"1992", Money::fromCents(-123456), 1992, false, "-1.234,56 DM", "-1235 DM"},
        {"WholeAmountText(100) in 2004", Money::whole(100), 2004, false, "100,00  €", "100  €"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string_view suffix =
            CurrencySuffix(CalcYear::fromYear(c.year), c.eurInsteadOfSymbol);
        // utf8Length counts characters, so "  €" counts as three although the euro sign takes more
        // than one byte.
        EXPECT_EQ(common::utf8Length(suffix), 3u);
        EXPECT_EQ(AmountText(c.amount, suffix, german), c.amountText);
        EXPECT_EQ(WholeAmountText(c.amount, suffix), c.wholeText);
    }
}

// Money holds four decimals in units, so 10050 is 1.0050 and shows as 1,01, while 10049 gives
// 1,00. Standard groups thousands and Fixed does not. -49 becomes 0,00 with no minus, and 5000
// shows as 1 when whole.
TEST(AmountTextTest, FourDecimalsShownWithTwoRoundHalfAwayFromZero) {
    const common::NumberFormat german = common::NumberFormat::german();
    // A decimal point with comma grouping, as the expected "1,000.00" shows.
    const common::NumberFormat english{".", ","};
    const struct {
        std::int64_t units;
        const char* standard;
        const char* fixed;
        const char* standardEnglish;
        const char* whole;
    } cases[] = {
        {10050, "1,01", "1,01", "1.01", "1"},
        {-10050, "-1,01", "-1,01", "-1.01", "-1"},
        {10049, "1,00", "1,00", "1.00", "1"},
        {-49, "0,00", "0,00", "0.00", "0"},
        {9999950, "1.000,00", "1000,00", "1,000.00", "1000"},
        {12345678912, "1.234.567,89", "1234567,89", "1,234,567.89", "1234568"},
        {5000, "0,50", "0,50", "0.50", "1"},
        {-5000, "-0,50", "-0,50", "-0.50", "-1"},
        {0, "0,00", "0,00", "0.00", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        const Money amount = Money::fromUnits(c.units);
        EXPECT_EQ(standardText(amount, german), c.standard);
        EXPECT_EQ(fixedText(amount, german), c.fixed);
        EXPECT_EQ(standardText(amount, english), c.standardEnglish);
        EXPECT_EQ(wholeText(amount), c.whole);
    }
}

// The parser accepts grouping, a missing integer part and surrounding spaces. It refuses a unit,
// an empty text, a lone minus, five decimals, a doubled separator and a trailing group separator.
TEST(AmountTextTest, ParsesWhatTheFormatsProduce) {
    const common::NumberFormat german = common::NumberFormat::german();
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {
        {"3.000,00", 300000},
        {"1533,88", 153388},
        {"-1.234,5", -123450},
        {" 12 ", 1200},
        {",5", 50},
        {"3.000,00 DM", {}},
        {"", {}},
        {"-", {}},
        {"1,23456", {}},
        {"1,,2", {}},
        {"1.", {}},
        {"abc", {}},
        {"1.234.567,89", 123456789},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Money> parsed = parseAmountText(c.text, german);
        // ASSERT ends the case when presence differs, so the value is compared only when both
        // sides have one.
        ASSERT_EQ(parsed.has_value(), c.cents.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, Money::fromCents(*c.cents));
        }
    }
}

// Padding counts characters, not bytes, so "ä" and "€" each count once. A text wider than the
// field comes back whole, not cut.
TEST(AmountTextTest, FixedWidthFieldsCountCharacters) {
    const struct {
        const char* text;
        std::size_t width;
        bool right;
        const char* field;
    } cases[] = {
        {"12,50", 12, true, "       12,50"},
        {"1,00  €", 12, true, "     1,00  €"},
        {"123456", 5, true, "123456"},
        {"Lohnsteuer", 14, false, "Lohnsteuer    "},
        {"Solidaritätszuschlag", 25, false, "Solidaritätszuschlag     "},
        {"Krankenversicherung Arbeitgeberanteil", 32, false,
         "Krankenversicherung Arbeitgeberanteil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.right ? rightAligned(c.text, c.width) : leftAligned(c.text, c.width), c.field);
    }
}

} // namespace
} // namespace presentation
