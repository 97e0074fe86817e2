// The tab "Einmal": the exact method's fields, the March clause and its labels, the month box.

#include "settings_dialog/one_off_view.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

const common::NumberFormat kGerman = common::NumberFormat::german();

// Each row gives a year, month, one-off method, March clause and opening flag, followed by the
// visibility flags and labels that oneOffView should derive from them.
TEST(OneOffView, MethodMonthAndMarchClauseDecideWhatShows) {
    struct Row {
        int year;
        int month;
        int method;
        bool march;
        bool opening;
        bool exactShown;
        bool marchShown;
        bool decemberShown;
        bool dmNote;
        const char* svSoFar;
        const char* svDays;
    };
    // Method 0 hides the exact fields and shows the automatic warning. The March clause shows in
    // February and March but not in April. Ticking it shows the December KV box and names the
    // previous year in both SV labels. Only the 2002 row shows the DM note. The short label
    // without "(INCL. alter EZ)" appears only for method 0 while opening.
    const Row rows[] = {
        {2004, 2, 0, false, true, false, false, false, false, "SV-pflichtig bisher",
         "SV-Tage gesamt:"},
        {2004, 2, 0, false, false, false, false, false, false,
         "SV-pflichtig bisher (INCL. alter EZ)", "SV-Tage gesamt:"},
        {2004, 2, 1, false, true, true, true, false, false, "SV-pflichtig bisher (INCL. alter EZ)",
         "SV-Tage gesamt:"},
        {2004, 2, 1, true, false, true, true, true, false, "SV-pflichtig 2003", "SV-Tage 2003"},
        {2002, 3, 1, true, false, true, true, true, true, "SV-pflichtig 2001", "SV-Tage 2001"},
        {2004, 4, 1, false, false, true, false, false, false,
         "SV-pflichtig bisher (INCL. alter EZ)", "SV-Tage gesamt:"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month));
        engine::IncomeProfile p;
        p.Year = engine::CalcYear::fromYear(row.year);
        p.Month = row.month;
        p.OneOffMethod = row.method;
        p.MarchClause = row.march;
        const OneOffView v = oneOffView(p, engine::CalcResult{}, row.opening, kGerman);
        EXPECT_EQ(v.exactFieldsShown, row.exactShown);
        EXPECT_EQ(v.autoWarningShown, !row.exactShown);
        EXPECT_EQ(v.marchClauseShown, row.marchShown);
        EXPECT_EQ(v.kvDecemberShown, row.decemberShown);
        EXPECT_EQ(v.dmNoteShown, row.dmNote);
        EXPECT_EQ(v.svSoFarLabel, row.svSoFar);
        EXPECT_EQ(v.svDaysLabel, row.svDays);
        // In every row the December KV label names the year before the profile's year.
        EXPECT_EQ(v.kvDecemberLabel, "KV% Dez " + std::to_string(row.year - 1));
    }
}

// Amounts in cents: 52500 shows as "525,00" and 123456 as "1234,56", with no thousands separator.
// The middle part is never set and shows "0,00".
TEST(OneOffView, LiablePartsWithTwoDecimals) {
    engine::CalcResult r;
    r.OneOffSvShareKv = engine::Money::fromCents(52500);
    r.OneOffSvShareRv = engine::Money::fromCents(123456);
    const OneOffView v = oneOffView(engine::IncomeProfile{}, r, true, kGerman);
    EXPECT_EQ(v.liableParts, (std::array<std::string, 3>{"525,00", "0,00", "1234,56"}));
}

// An empty box gives the fallback 6. A number from 1 to 12 gives that month, and 3.7 gives 3. 0,
// 13 or no number give no month.
TEST(OneOffView, MonthBox) {
    struct Row {
        bool empty;
        std::optional<double> typed;
        std::optional<int> month;
    };
    const Row rows[] = {
        {true, std::nullopt, 6},
        {false, 3, 3},
        {false, 12, 12},
        {false, 3.7, 3},
        {false, 0, std::nullopt},
        {false, 13, std::nullopt},
        {false, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed ? std::to_string(*row.typed) : "no number");
        // The third argument is the month returned when the box is empty.
        EXPECT_EQ(monthOf(row.empty, row.typed, 6), row.month);
    }
}

} // namespace
} // namespace settings_dialog
