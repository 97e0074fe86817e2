// Captions of the tabs, the currency of amount labels and the numbers of the boxes.

#include "settings_dialog/dialog_texts.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

// German number format for every case except the last one in BoxesShowTheShortestNumber. The
// expected texts show that it writes a comma as the decimal separator.
const common::NumberFormat kGerman = common::NumberFormat::german();

// The first check is on tabLabel, the short text on the tab itself. The other three compare
// tabCaption, the window caption that belongs to the tab.
TEST(DialogTexts, EachTabBringsItsWindowCaption) {
    EXPECT_EQ(tabLabel(VermoegenTab), "Vermögen");
    EXPECT_EQ(tabCaption(SozialversTab), "Sozialversicherungen");
    EXPECT_EQ(tabCaption(Sonst1Tab), "Direktversicherung / geldwerter Vorteil");
    EXPECT_EQ(tabCaption(Sonst2Tab), "Steuerfreies / Sonstiges");
}

TEST(DialogTexts, CurrencyFollowsYearAndSignOption) {
    struct Row {
        int year;
        bool eur;
        const char* currency;
    };
    // Before 2002 the currency is DM whatever the option says. From 2002 the option chooses
    // between "EUR" (true) and the sign "€" (false).
    const Row rows[] = {{2001, true, "DM"}, {2002, false, "€"}, {2002, true, "EUR"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(currencyName(engine::CalcYear::fromYear(row.year), row.eur), row.currency);
    }
}

TEST(DialogTexts, ChamberRateKeepsOneDecimalAtLeast) {
    struct Row {
        float rate;
        const char* text;
    };
    // Whole rates and zero get one trailing decimal, so 0 gives "0,0" and 2 gives "2,0". Rates
    // with more digits keep them, so 0.15 stays "0,15".
    const Row rows[] = {{0.15f, "0,15"}, {0, "0,0"}, {1.5f, "1,5"}, {0.1f, "0,1"}, {2, "2,0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(chamberRateText(row.rate, kGerman), row.text);
    }
}

TEST(DialogTexts, BoxesShowTheShortestNumber) {
    EXPECT_EQ(boxText(13.29f, kGerman), "13,29");
    // A whole value shows with no separator and no trailing zeros: 400.0 becomes "400".
    EXPECT_EQ(boxText(400.0f, kGerman), "400");
    // A format whose first member is "." prints 1.3 as "1.3", so the separator comes from the
    // format passed in.
    EXPECT_EQ(boxText(1.3, common::NumberFormat{".", ","}), "1.3");
}

} // namespace
} // namespace settings_dialog
