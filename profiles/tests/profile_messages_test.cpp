/*
 * Checks that childAllowanceNotice gives a notice only when tax class, child allowances, the
 * in-wage-tax flag and the year all qualify. Each refused row is labelled with the one condition
 * it breaks.
 */
#include "profiles/profile_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileMessages, TheChildAllowanceNoticeNeedsEveryConditionAtOnce) {
    struct Row {
        const char* what;
        int taxClass;
        float children;
        bool inWageTax;
        int year;
        bool shown;
    };
    const Row rows[] = {
        {"alle Bedingungen", 4, 1, true, 1996, true},
        {"Klasse V", 5, 1, true, 2004, false},
        {"keine Kinder", 1, 0, true, 2004, false},
        {"Freibeträge nicht in der Lohnsteuer", 1, 1, false, 2004, false},
        {"vor 1996", 1, 1, true, 1995, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::IncomeProfile p;
        p.TaxClass = row.taxClass;
        p.ChildAllowances = row.children;
        p.ChildAllowanceInWageTax = row.inWageTax;
        // The year goes through CalcYear::fromYear, so the rows can give calendar years.
        p.Year = engine::CalcYear::fromYear(row.year);
        const auto notice = profiles::childAllowanceNotice(p);
        ASSERT_EQ(notice.has_value(), row.shown);
        if (notice) {
            EXPECT_EQ(notice->title, "Bitte beachten!");
            EXPECT_EQ(notice->icon, common::MessageIcon::Exclamation);
        }
    }
}

} // namespace
