// The German texts the case operations lead to.

#include "presentation/case_notices.h"

#include <gtest/gtest.h>

namespace presentation {
namespace {

// A tax-class-1 case for the given month, switched to the given year.
engine::Case caseIn(int year, int month) {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    engine::Case c(s, month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    return c;
}

// The limit in the refusal follows the period: 325 € in June 2002, 630 DM in 2001, and for June
// 2004 the gliding zone of 400 to 800 with two more lines. The 2004 case also shows the EUR
// letters.
TEST(CaseNotices, OneOffRefusalNamesTheLimitOfThePeriod) {
    const common::NumberFormat de = common::NumberFormat::german();
    const auto before = noticeMessage(engine::Notice::OneOffRefused, caseIn(2002, 6), de, false);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->lines[1], "(pauschale Abgaben des AG, Regelung bis 325,00  €)");
    EXPECT_EQ(before->lines.size(), 6u);
    const auto later = noticeMessage(engine::Notice::OneOffRefused, caseIn(2004, 6), de, true);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->lines[2], "oder in der Gleitzone zwischen 400 und 800,00EUR");
    EXPECT_EQ(later->lines.size(), 8u);
    const auto dm = noticeMessage(engine::Notice::OneOffRefused, caseIn(2001, 6), de, false);
    EXPECT_EQ(dm->lines[1], "(pauschale Abgaben des AG, Regelung bis 630,00 DM)");
}

TEST(CaseNotices, EveryNoticeHasItsTitle) {
    const engine::Case c = caseIn(2004, 6);
    const common::NumberFormat de = common::NumberFormat::german();
    // Notice::None has no message; every other notice and each options error is checked through
    // its title, its line count or one of its lines.
    EXPECT_FALSE(noticeMessage(engine::Notice::None, c, de, false));
    EXPECT_EQ(noticeMessage(engine::Notice::Preview2005, c, de, false)->title, "Bitte beachten!");
    EXPECT_EQ(noticeMessage(engine::Notice::ConversionRefused, c, de, false)->title, "Abbruch");
    EXPECT_EQ(noticeMessage(engine::Notice::ChildAllowanceTaxNote, c, de, false)->lines.size(), 9u);
    const auto refusal =
        marginalOptionsMessage(engine::MarginalOptionsError::LowEarnerWithTaxOption0, c);
    EXPECT_EQ(refusal->lines[1], "2% Pauschalsteuer bei Geringverdienerregelung nicht möglich!");
    EXPECT_EQ(
        marginalOptionsMessage(engine::MarginalOptionsError::ExemptWithTaxOption0, caseIn(2002, 6))
            ->lines[1],
        "Steuerfreiheit und SV-Freiheit nicht möglich!");
    // The limit passed in is formatted with the period's suffix, here 150 with "  €" for 2003.
    EXPECT_EQ(oneOffBelowMinimumMessage(150, caseIn(2003, 6), de, false).lines[0],
              "Sonderzahlungen bis 150,00  € sind direkt dem Brutto zuzurechnen! Bitte Löschen "
              "und dem Brutto zurechnen!");
}

} // namespace
} // namespace presentation
