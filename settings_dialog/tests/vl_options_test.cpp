// Capital-forming benefits: the options of DM and EUR years, the option an amount opens with
// and the employer shares a total leaves.

#include "settings_dialog/vl_options.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

// Shorthand for the calendar year the option functions take.
engine::CalcYear y(int year) {
    return engine::CalcYear::fromYear(year);
}

// Rows trace the step and option count. In 2001 the step is 13, so 26 gives 2 and 20 gives
// kVlOther. In 2002 the step is 10 and only four options exist, so 50 gives kVlOther. 13.29f is a
// float, and it matches no step either.
TEST(VlOptions, AmountOpensWithItsOption) {
    struct Row {
        int year;
        double amount;
        int option;
    };
    const Row rows[] =
        {
            {2001, 0, 0},
            {2001, 26, 2},
            {2001, 78, 6},
            {2001, 20, kVlOther},
            {1998, 39, 3},
            {2002, 10, 1},
            {2002, 40, 4},
            {2002, 50, kVlOther},
            {2002, 13.29f, kVlOther}, // 26 DM of an old case, converted
        };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + ": " + std::to_string(row.amount));
        EXPECT_EQ(vlOptionOf(row.amount, y(row.year)), row.option);
    }
}

TEST(VlOptions, OptionsOfTheYear) {
    EXPECT_EQ(vlOptionsOf(y(2001)).step, 13);
    EXPECT_EQ(vlOptionsOf(y(2001)).amountOptions, 6);
    EXPECT_EQ(vlOptionsOf(y(2002)).step, 10);
    EXPECT_EQ(vlOptionsOf(y(2002)).amountOptions, 4);
    // 3 × 13 = 39, and the typed amount is ignored. kVlOther returns the typed amount unchanged.
    EXPECT_EQ(vlAmountOf(3, 0, y(2001)), 39);
    EXPECT_EQ(vlAmountOf(kVlOther, 13.29, y(2002)), 13.29);
}

TEST(VlOptions, OtherTotalFrom1999OrWhenTheCaseHoldsOne) {
    // Before 1999 "anderer Wert" appears only when the case already holds such a total.
    EXPECT_FALSE(otherTotalShown(y(1998), 2));
    EXPECT_TRUE(otherTotalShown(y(1998), kVlOther));
    EXPECT_TRUE(otherTotalShown(y(1999), 0));
}

// Option 0 leaves only "nichts". Option 3 in 2001 leaves shares 0–3 plus "anderer Wert". In 2002
// shares 5 and 6 never show. A typed 25 leaves 10 and 20 but not 30.
TEST(VlOptions, TotalLeavesTheSharesUpToIt) {
    using Shown = std::array<bool, kVlOptionCount>;
    struct Row {
        int year;
        int totalOption;
        double total;
        Shown shown;
    };
    const Row rows[] = {
        {2001, 0, 0, {true, false, false, false, false, false, false, false}},
        {2001, 3, 39, {true, true, true, true, false, false, false, true}},
        {2001, 6, 78, {true, true, true, true, true, true, true, true}},
        {2002, 4, 40, {true, true, true, true, true, false, false, true}},
        {2002, kVlOther, 25, {true, true, true, false, false, false, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + ": " + std::to_string(row.totalOption));
        EXPECT_EQ(shareOptionsShown(row.totalOption, row.total, y(row.year)), row.shown);
    }
}

TEST(VlOptions, ShareAboveTotalIsRefused) {
    // Equal is accepted; one cent above is refused.
    EXPECT_FALSE(shareAboveTotal(20, 20));
    const std::optional<common::Message> refusal = shareAboveTotal(20.01, 20);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, "Eingabe korrigieren!");
    EXPECT_EQ(refusal->lines.front(), "Arbeitgeberanteil an den vermögenswirksamen Leistungen "
                                      "kann nicht größer als deren Gesamtwert sein!");
}

} // namespace
} // namespace settings_dialog
