// Closing the dialog: the two refusals and what the boxes and options store.

#include "settings_dialog/closing_values.h"

#include "engine/surcharges.h"
#include "settings_dialog/vl_options.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

// The German format writes amounts with a decimal comma, as the expected refusal texts do.
const common::NumberFormat kGerman = common::NumberFormat::german();

// Each test starts from default start values in month 6 and then switches to the year it needs.
engine::Case caseIn(int year) {
    engine::Case c(engine::StartValues{}, 6);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    return c;
}

// Through 2003 a one-off payment up to the limit is refused: 100 against 150 € in 2003, and 300
// against 300 DM in 2001, so the bound itself is refused. A payment of 151 passes in 2003, and in
// 2004 there is no refusal.
TEST(ClosingValues, SmallOneOffBelongsIntoTheGrossUntil2003) {
    struct Row {
        int year;
        double oneOff;
        const char* refusal; // "" when closing goes ahead
    };
    const Row rows[] = {
        {2003, 100,
         "Sonderzahlungen bis 150,00  € sind direkt dem Brutto zuzurechnen! Bitte Löschen und "
         "dem Brutto zurechnen!"},
        {2003, 151, ""},
        {2001, 300,
         "Sonderzahlungen bis 300,00 DM sind direkt dem Brutto zuzurechnen! Bitte Löschen und "
         "dem Brutto zurechnen!"},
        {2004, 100, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        engine::Case c = caseIn(row.year);
        c.setOneOffPayment(row.oneOff);
        const std::optional<common::Message> refusal =
            closingRefusal(c, ClosingValues{}, kGerman, false);
        // When there is no refusal, the result compares as the empty text of its row.
        EXPECT_EQ(refusal ? refusal->lines.front() : "", row.refusal);
    }
}

// Short-term employment with direct insurance is refused; with direct insurance back at 0, closing
// goes ahead.
TEST(ClosingValues, ShortTermEmploymentRefusesDirectInsurance) {
    ClosingValues values;
    values.shortTerm = true;
    values.directInsurance = 50;
    const std::optional<common::Message> refusal =
        closingRefusal(caseIn(2004), values, kGerman, false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->lines.front(),
              "Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte "
              "korrigieren!");
    values.directInsurance = 0;
    EXPECT_FALSE(closingRefusal(caseIn(2004), values, kGerman, false));
}

// Each row stores an option's employer share. A fixed option stores its own amount, kVlOther
// stores the typed 13.29 as a float, and in 2004 option 0 stores 0 even though 25 was typed.
TEST(ClosingValues, EmployerShareOfTheOptions) {
    struct Row {
        int year;
        int option;
        double typed;
        float share;
    };
    const Row rows[] = {
        {2001, 3, 0, 39}, {2002, 2, 0, 20}, {2002, kVlOther, 13.29, 13.29f}, {2004, 0, 25, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        engine::Case c = caseIn(row.year);
        ClosingValues values;
        // The month is stored too, so each row gives the month the case already has.
        values.month = 6;
        values.vlShareOption = row.option;
        values.vlShareTyped = row.typed;
        storeClosingValues(c, values);
        // The comparison is exact, so the stored float must equal the row's float.
        EXPECT_EQ(c.profile().VlEmployerShare, row.share);
    }
}

TEST(ClosingValues, ChurchOptionsStoreTheirRates) {
    struct Row {
        ChurchChoice choice;
        float rate;
        float cap;
        float flat;
    };
    // The unliable row stores a church tax rate of 0 but keeps its cap and flat rates.
    const Row rows[] = {
        {{true, 0, 2, 0}, 8, 3.5f, 4.5f}, {{true, 1, 0, 5}, 9, 0, 9}, {{false, 1, 3, 2}, 0, 4, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flat);
        engine::Case c = caseIn(2004);
        ClosingValues values;
        values.month = 6;
        values.church = row.choice;
        storeClosingValues(c, values);
        EXPECT_EQ(c.profile().ChurchTaxRate, row.rate);
        EXPECT_EQ(c.profile().ChurchTaxCapRate, row.cap);
        EXPECT_EQ(c.profile().FlatChurchTaxRate, row.flat);
        // Reopened, the options show what was stored.
        ChurchChoice reopened = churchChoiceOf(c.profile());
        EXPECT_EQ(reopened.liable, row.choice.liable);
        EXPECT_EQ(reopened.capOption, row.choice.capOption);
        EXPECT_EQ(reopened.flatOption, row.choice.flatOption);
        // When reopened unliable, the rate option follows the state, as the next test shows, so it
        // is checked only for liable rows.
        if (row.choice.liable) {
            EXPECT_EQ(reopened.rateOption, row.choice.rateOption);
        }
    }
}

// Without liability, Bayern offers rate option 0 and Hessen offers option 1.
TEST(ClosingValues, UnliableCaseOffersTheRateOfItsState) {
    engine::Case c = caseIn(2004);
    c.setEastStates(false);
    c.chooseState(engine::west::Bayern);
    c.setChurchLiable(false);
    EXPECT_EQ(churchChoiceOf(c.profile()).rateOption, 0);
    c.chooseState(engine::west::Hessen);
    EXPECT_EQ(churchChoiceOf(c.profile()).rateOption, 1);
}

TEST(ClosingValues, ShortTermKeepsTwentyFivePercent) {
    engine::Case c = caseIn(2004);
    ClosingValues values;
    values.month = 6;
    values.shortTerm = true;
    // Storing with shortTerm set gives a flat tax rate of 25; storing again without it gives 20.
    storeClosingValues(c, values);
    EXPECT_EQ(c.profile().FlatTaxRate, 25);
    values.shortTerm = false;
    storeClosingValues(c, values);
    EXPECT_EQ(c.profile().FlatTaxRate, 20);
}

TEST(ClosingValues, DecemberRateZeroTakesTheCurrentHealthRate) {
    engine::Case c = caseIn(2004);
    c.setHealthRate(14.2f);
    ClosingValues values;
    values.month = 2;
    // A December rate of 0 takes the case's current rate of 14.2; a typed 13.9 replaces it, and
    // month 2 is stored as well.
    storeClosingValues(c, values);
    EXPECT_EQ(c.profile().KvRatePrevDecember, 14.2f);
    EXPECT_EQ(c.profile().Month, 2);
    values.kvRatePrevDecember = 13.9;
    storeClosingValues(c, values);
    EXPECT_EQ(c.profile().KvRatePrevDecember, 13.9f);
}

TEST(ClosingValues, BoxesReachTheCalculation) {
    engine::Case c = caseIn(2004);
    c.setGrossFromBars(2000, 0);
    ClosingValues values;
    values.month = 6;
    values.netAdjustments = {-100, 0, 50};
    values.netAdjustmentNames = {"Vorschuß:", "Netto-Be-/Abzug 2:", "Zuschuss:"};
    values.benefitInKind = 300;
    storeClosingValues(c, values);
    EXPECT_EQ(c.profile().NetAdjustmentLabel1, "Vorschuß:");
    // Gross 2000 plus 300 in kind makes 2300. The adjustments -100 and 50, with the 300 in kind
    // taken off again, show -350.
    EXPECT_EQ(c.result().TotalGross, engine::Money::whole(2300));
    EXPECT_EQ(c.result().OtherAdjustmentsShown, engine::Money::whole(-350));
}

} // namespace
} // namespace settings_dialog
