#include "cli/number_parser.h"
#include "cli/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using engine::Money;

TEST(NumberText, MoneyKeepsCentsAndUpToFourDecimals) {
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
    EXPECT_EQ(d(1e20), "1e+20");
    EXPECT_EQ(d(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberParser, NumbersAreFiniteAndWholeTexts) {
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
