// The tab "Sozialvers." as a case shows it: periods, Knappschaft, states and commuters.

#include "settings_dialog/social_insurance_view.h"

#include "engine/surcharges.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

// Expected texts use the German format, comma for decimals and dot for thousands.
const common::NumberFormat kGerman = common::NumberFormat::german();

// The month goes into the case itself and the year is selected afterwards, so a test can pin both
// halves of the period.
engine::Case caseIn(int year, int month) {
    engine::Case c(engine::StartValues{}, month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    return c;
}

// Turns an SvRow into the index of the four-element rate, ceiling and tag arrays.
std::size_t at(SvRow row) {
    return static_cast<std::size_t>(row);
}

// March and April 2003 differ, so the month, not just the year, switches the marginal caption,
// options caption and the 325/800 threshold. 2002 and 1994 hide the compulsory limit, 1994 uses
// DM, and only 1994 has no PV row.
TEST(SocialInsuranceView, PeriodDecidesLimitsCaptionsAndRows) {
    struct Row {
        int year;
        int month;
        const char* marginalCaption;
        const char* compulsoryLimit; // "" when hidden
        const char* optionsCaption;
        const char* optionsStatus;
        bool pvRow;
    };
    const Row rows[] = {
        {2004, 6, "Mini-Job bis €:", "3.862,50  €", "Optionen: Mini-Job && Gleitzone",
         "Verhalten des Programms bei Bruttowerten unter 800,00  €", true},
        {2003, 3, "Geringfügige Beschäftigung bis €:", "3.825,00  €", "Geringfügigkeitsoptionen",
         "Verhalten des Programms bei Bruttowerten unter 325,00  €", true},
        {2003, 4, "Mini-Job bis €:", "3.825,00  €", "Optionen: Mini-Job && Gleitzone",
         "Verhalten des Programms bei Bruttowerten unter 800,00  €", true},
        {2002, 6, "Geringfügige Beschäftigung bis €:", "", "Geringfügigkeitsoptionen",
         "Verhalten des Programms bei Bruttowerten unter 325,00  €", true},
        {1994, 6, "Geringfügige Beschäftigung bis DM:", "", "Geringfügigkeitsoptionen",
         "Verhalten des Programms bei Bruttowerten unter 610,00 DM", false},
    };
    for (const Row& row : rows) {
        // Failures name the period, e.g. "2003-4".
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month));
        const SocialInsuranceView v =
            socialInsuranceView(caseIn(row.year, row.month), false, kGerman);
        EXPECT_EQ(v.yearText, std::to_string(row.year));
        EXPECT_EQ(v.marginalLimitCaption, row.marginalCaption);
        // The shown flag is checked against whether the expected limit text is non-empty, so flag
        // and text cannot disagree in a row.
        EXPECT_EQ(v.compulsoryLimitShown, *row.compulsoryLimit != '\0');
        EXPECT_EQ(v.compulsoryLimit, row.compulsoryLimit);
        EXPECT_EQ(v.optionsButtonCaption, row.optionsCaption);
        EXPECT_EQ(v.optionsButtonStatusTip, row.optionsStatus);
        EXPECT_EQ(v.pvRowShown, row.pvRow);
    }
}

// Rates and ceilings are formatted without the currency sign, and the marginal limit is a plain
// number, unlike the caption. A set Av rate offers zeroing; Rv carries the plain rate tag.
TEST(SocialInsuranceView, RatesAndCeilingsOf2004) {
    const SocialInsuranceView v = socialInsuranceView(caseIn(2004, 6), false, kGerman);
    EXPECT_EQ(v.rates, (std::array<std::string, 4>{"13,5", "1,7", "19,5", "6,5"}));
    EXPECT_EQ(v.ceilings,
              (std::array<std::string, 4>{"3.487,50", "3.487,50", "5.150,00", "5.150,00"}));
    EXPECT_EQ(v.marginalLimit, "400,00");
    EXPECT_EQ(v.rateStatusTips[at(SvRow::Av)], "Doppelklick setzt Beitragssatz auf Null!");
    EXPECT_EQ(v.rateTags[at(SvRow::Rv)], kRateTag);
}

// With Av switched off the rate shows "0" without decimals and the same double-click tip now
// offers the default.
TEST(SocialInsuranceView, SwitchedOffRateOffersTheDefault) {
    engine::Case c = caseIn(2004, 6);
    c.toggleRate(engine::Branch::Av);
    const SocialInsuranceView v = socialInsuranceView(c, false, kGerman);
    EXPECT_EQ(v.rates[at(SvRow::Av)], "0");
    EXPECT_EQ(v.rateStatusTips[at(SvRow::Av)],
              "Doppelklick setzt Beitragssatz auf Standard zurück!");
}

// Against the plain 2004 case, Knappschaft raises Rv from 19,5 to 25,9 and its ceiling from
// 5.150,00 to 6.350,00, with its own tag.
TEST(SocialInsuranceView, KnappschaftShowsTheRaisedPensionRate) {
    engine::Case c = caseIn(2004, 6);
    c.setKnappschaft(true);
    const SocialInsuranceView v = socialInsuranceView(c, false, kGerman);
    EXPECT_EQ(v.rates[at(SvRow::Rv)], "25,9");
    EXPECT_EQ(v.rateTags[at(SvRow::Rv)], kKnappschaftRateTag);
    EXPECT_EQ(v.ceilings[at(SvRow::Rv)], "6.350,00");
}

// Sachsen 2004 swaps the PV subsidy and PV rate tags and has no holiday compensation. Berlin in
// the east area has holiday compensation in 1995 and 1994, but the Kv/Pv ceiling tags only in
// 1995. Bremen in the west area also has holiday compensation.
TEST(SocialInsuranceView, StatesBringTheirTooltips) {
    struct Row {
        bool east;
        int state;
        int year;
        bool holiday;
        bool sachsenTags;
        bool eastBerlinTags;
    };
    const Row rows[] = {
        {true, engine::east::Sachsen, 2004, false, true, false},
        {true, engine::east::Berlin, 1995, true, false, true},
        {true, engine::east::Berlin, 1994, true, false, false},
        {false, engine::west::Bremen, 2004, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        engine::Case c = caseIn(row.year, 6);
        // The state number belongs to the east or west list, which holds 6 or 11 entries, so the
        // area is set before the state and stateIndex returns that number.
        c.setEastStates(row.east);
        c.chooseState(row.state);
        const SocialInsuranceView v = socialInsuranceView(c, false, kGerman);
        EXPECT_EQ(v.holidayCompensation, row.holiday);
        EXPECT_EQ(v.pvSubsidyTag, row.sachsenTags ? kSachsenTag : kSubsidyTag);
        EXPECT_EQ(v.rateTags[at(SvRow::Pv)], row.sachsenTags ? kSachsenTag : kRateTag);
        EXPECT_EQ(v.ceilingTags[at(SvRow::Kv)], row.eastBerlinTags ? kEastBerlinCeilingTag : "");
        EXPECT_EQ(v.ceilingTags[at(SvRow::Pv)], row.eastBerlinTags ? kEastBerlinCeilingTag : "");
        EXPECT_EQ(v.states.size(), row.east ? 6u : 11u);
        EXPECT_EQ(v.stateIndex, row.state);
    }
}

// In the east area Rv's ceiling is 4.350,00. Toggling the Rv area makes a commuter whose Rv and Av
// ceilings are 5.150,00, the plain 2004 figure.
TEST(SocialInsuranceView, OtherAreaMakesACommuter) {
    engine::Case c = caseIn(2004, 6);
    c.setEastStates(true);
    const SocialInsuranceView before = socialInsuranceView(c, false, kGerman);
    EXPECT_FALSE(before.commuter);
    EXPECT_EQ(before.ceilings[at(SvRow::Rv)], "4.350,00");
    c.toggleRvArea();
    const SocialInsuranceView v = socialInsuranceView(c, false, kGerman);
    EXPECT_TRUE(v.commuter);
    EXPECT_EQ(v.ceilings[at(SvRow::Rv)], "5.150,00");
    EXPECT_EQ(v.ceilings[at(SvRow::Av)], "5.150,00");
}

} // namespace
} // namespace settings_dialog
