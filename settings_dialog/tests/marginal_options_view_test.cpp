// The options window of marginal employment: wording of the two periods, the choices it opens
// with before 1999 and before April 2003, and the pension top-up caption.

#include "settings_dialog/marginal_options_view.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

const common::NumberFormat kGerman = common::NumberFormat::german();

// Builds a profile with the given year, month, variant and tax option, always with the pension
// top-up requested, so each row shows whether the opening keeps it.
engine::IncomeProfile profileIn(int year, int month, int variant, int taxOption) {
    engine::IncomeProfile p;
    p.Year = engine::CalcYear::fromYear(year);
    p.Month = month;
    p.MarginalSvVariant = variant;
    p.MarginalTaxOption = taxOption;
    p.MarginalRvTopUp = true;
    return p;
}

// marginalOptionsOpening replaces stored choices that the period does not permit. It also reports
// which of the six variants and three tax options may be picked.
TEST(MarginalOptionsView, OpeningChoices) {
    using Flags6 = std::array<bool, kSvVariantCount>;
    using Flags3 = std::array<bool, kTaxOptionCount>;
    struct Row {
        int year;
        int month;
        int variant;
        int taxOption;
        int openedVariant;
        int openedTax;
        bool topUp;
        Flags6 variants;
        Flags3 taxes;
    };
    // In 1998, 0/0 opens on 4/2, while 3/1 is already allowed and kept. In March 2003 variant 5
    // falls back to 0, and in April it stays 5. Variant 2 drops the top-up, and so does every year
    // before 1999.
    const Row rows[] = {
        // Before 1999 only SV-frei or the low earner, and no tax exemption without a card.
        {1998, 6, 0, 0, 4, 2, false, {false, false, false, true, true, false}, {false, true, true}},
        {1998, 6, 3, 1, 3, 1, false, {false, false, false, true, true, false}, {false, true, true}},
        // The private household comes in April 2003.
        {2003, 3, 5, 0, 0, 0, true, {true, true, true, true, true, false}, {true, true, true}},
        {2003, 4, 5, 0, 5, 0, true, {true, true, true, true, true, true}, {true, true, true}},
        // Regular contributions leave no top-up.
        {2004, 6, 2, 1, 2, 1, false, {true, true, true, true, true, true}, {true, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month));
        const MarginalOptionsOpening o =
            marginalOptionsOpening(profileIn(row.year, row.month, row.variant, row.taxOption));
        EXPECT_EQ(o.choice.svVariant, row.openedVariant);
        EXPECT_EQ(o.choice.taxOption, row.openedTax);
        EXPECT_EQ(o.choice.rvTopUp, row.topUp);
        EXPECT_EQ(o.variantEnabled, row.variants);
        EXPECT_EQ(o.taxEnabled, row.taxes);
        // In these rows topUpAllowed follows the year alone: every row from 1999 on allows it, and
        // the 1998 rows do not.
        EXPECT_EQ(o.topUpAllowed, row.year >= 1999);
    }
}

TEST(MarginalOptionsView, WordingBeforeAndFromApril2003) {
    // With default start values in March 2003 the limit is 325. After setMonth(4) it is 400, and
    // the sliding zone runs from 400 to 800.
    engine::Case c(engine::StartValues{}, 3);
    c.selectYear(engine::CalcYear::fromYear(2003), false);
    // The second argument picks the currency spelling. false gives the sign "€" after two spaces,
    // and true gives "EUR" directly after the number.
    MarginalOptionsTexts t = marginalOptionsTexts(c, false, kGerman);
    EXPECT_EQ(t.windowCaption, "2003: Optionen unterhalb 325,00  €");
    EXPECT_EQ(t.variantCaptions[0], "pauschal 12% RV und 10% KV");
    EXPECT_EQ(t.taxCaptions[0], "steuerfrei");
    EXPECT_EQ(t.taxExplanations[2],
              "keine Freistellung des FA und keine Lohnsteuerkarte, Zahlung durch AG");

    c.setMonth(4);
    t = marginalOptionsTexts(c, true, kGerman);
    EXPECT_EQ(t.windowCaption, "2003: Optionen unterhalb 400,00EUR");
    EXPECT_EQ(t.slidingZoneCaption, "Mini-Job Gleitzone anwenden von 400 bis 800,00EUR");
    EXPECT_EQ(t.variantCaptions[0], "pausch. 12% RV, 11% KV");
    // From April the three tax options read flat 2 %, regular taxation and flat 20 %.
    EXPECT_EQ(t.taxCaptions, (std::array<std::string_view, 3>{
                                 "Pauschalsteuer 2%", "Regelbesteuerung", "Pauschalsteuer 20%"}));
    // From April the third explanation no longer mentions the tax office's exemption.
    EXPECT_EQ(t.taxExplanations[2], "keine Lohnsteuerkarte, Zahlung durch AG");
}

// The caption is the pension rate minus the flat pension share of the variant. 19.5 - 12 gives 7,5
// for variants 0 and 1, 19.5 - 5 gives 14,5 for variant 5, and 19.1 - 12 gives 7,1.
TEST(MarginalOptionsView, TopUpCaptionWithTheSystemSeparator) {
    struct Row {
        float rv;
        int variant;
        const char* decimal;
        const char* caption;
    };
    const Row rows[] = {
        {19.5f, 0, ",", "zusätzlich 7,5% RV durch AN"},
        {19.5f, 5, ",", "zusätzlich 14,5% RV durch AN"},
        {19.5f, 1, ".", "zusätzlich 7.5% RV durch AN"},
        {19.1f, 0, ",", "zusätzlich 7,1% RV durch AN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        // Only the decimal separator of the format is set, so "." yields "7.5".
        EXPECT_EQ(topUpCaption(row.rv, row.variant, common::NumberFormat{row.decimal, ""}),
                  row.caption);
    }
}

} // namespace
} // namespace settings_dialog
