// Year selection, month-dependent values and the year tables as a case sees them.

#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::caseFor;
using test::plainStart;

// Dividing by the fixed DM/euro rate of 1.95583 turns 3000 DM into 1533.875, kept as 1533.88. The
// same rule gives 100 → 51.13 and 1200 → 613.55, so the gross, the net adjustment and the tax card
// allowance are all converted by one step.
TEST(YearSelection, ConvertsMoneyInputsAcrossTheCurrencyBoundary) {
    Case c = caseFor(2001, 6, 3000.00);
    c.profile().NetAdjustment1 = 100;
    c.profile().TaxCardAllowance = 1200;
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(2002), true), Notice::None);
    EXPECT_EQ(c.profile().GrossMonthly, Money::fromCents(153388));
    EXPECT_FLOAT_EQ(c.profile().NetAdjustment1, 51.13f);
    EXPECT_FLOAT_EQ(c.profile().TaxCardAllowance, 613.55f);
    // The gross bar is split into a whole part and a cent part that read back the converted gross:
    // 1533 and 88.
    EXPECT_EQ(c.grossBarWhole(), 1533);
    EXPECT_EQ(c.grossBarCents(), 88);

    // Each conversion rounds to two decimals, so the way back does not meet the start.
    c.selectYear(CalcYear::fromYear(2001), true);
    // 1533.88 · 1.95583 = 3000.0088, which rounds to 3000.01 DM. The round trip gains one cent.
    EXPECT_EQ(c.profile().GrossMonthly, Money::fromCents(300001));

    // Without the setting only the unit changes.
    c.selectYear(CalcYear::fromYear(2003), false);
    // 2002 and 2003 are both euro years, so no currency boundary is crossed and the stored amount
    // stays untouched whatever the flag.
    EXPECT_EQ(c.profile().GrossMonthly, Money::fromCents(300001));
}

// In euros 20000 would become about 39117 DM, which this case refuses with ConversionRefused.
TEST(YearSelection, RefusesADmGrossAboveTheScrollRange) {
    Case c = caseFor(2002, 6, 20000.00);
    c.profile().NetAdjustment1 = 10;
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(2001), true), Notice::ConversionRefused);
    // The refused gross keeps its old number, while 10 € of net adjustment becomes 10 · 1.95583 =
    // 19.5583, stored as 19.56.
    EXPECT_EQ(c.profile().GrossMonthly, Money::whole(20000));
    EXPECT_FLOAT_EQ(c.profile().NetAdjustment1, 19.56f); // the other inputs are converted
}

TEST(YearSelection, The2005Notice) {
    Case c(plainStart(), 6);
    // Preview2005 comes back on every selection of 2005, not only the first one.
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(2005), false), Notice::Preview2005);
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(2004), false), Notice::None);
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(2005), false), Notice::Preview2005);
    EXPECT_EQ(c.selectYear(CalcYear::fromYear(1991), false), Notice::None);
    // Asking for 1991 returns None and leaves the year where it was.
    EXPECT_EQ(c.profile().Year, CalcYear::fromYear(2005)); // 1991 is not selectable
}

TEST(YearSelection, MonthDependentValues) {
    struct Row {
        int year, month;
        bool east, knappschaft;
        float rvRate, marginalLimit, soliRate, pvRate;
    };
    // Each row shows a value that changes within a year. The RV rate drops from 20.3 to 19.5 in
    // April 1999. The east marginal limit is 530 in March 1999 and 630 from April. Knappschaft
    // gets its own limits. The 1992 Soli rate is 0 from July. The PV rate rises from 1.0 to 1.7 in
    // July 1996.
    const Row rows[] = {
        {1999, 3, false, false, 20.3f, 630, 5.5f, 1.7f},
        {1999, 4, false, false, 19.5f, 630, 5.5f, 1.7f},
        {1999, 3, true, false, 20.3f, 530, 5.5f, 1.7f},
        {1999, 4, true, false, 19.5f, 630, 5.5f, 1.7f},
        {1999, 3, true, true, 20.3f, 640, 5.5f, 1.7f},
        {1999, 4, true, true, 19.5f, 750, 5.5f, 1.7f},
        {2003, 3, false, false, 19.5f, 325, 5.5f, 1.7f},
        {2003, 3, false, true, 19.5f, 385, 5.5f, 1.7f},
        {2003, 4, false, true, 19.5f, 400, 5.5f, 1.7f},
        {1992, 6, false, false, 17.7f, 610, 7.5f, 0},
        {1992, 7, false, false, 17.7f, 610, 0, 0},
        {1996, 6, false, false, 19.2f, 610, 7.5f, 1.0f},
        {1996, 7, false, false, 19.2f, 610, 7.5f, 1.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << " east " << row.east
                                        << " knappschaft " << row.knappschaft);
        StartValues s = plainStart();
        s.newCase.eastStates = row.east;
        s.newCase.stateIndex = 1;
        s.newCase.knappschaft = row.knappschaft;
        // Reached both ways: selecting the year in the month, and moving the month bar.
        Case byYear(s, row.month);
        byYear.selectYear(CalcYear::fromYear(row.year), false);
        // The month-bar case starts in a different month (12, or 1 when the row's month is 12), so
        // that setMonth really moves the month and runs the month-dependent update.
        Case byMonth(s, row.month == 12 ? 1 : 12);
        byMonth.selectYear(CalcYear::fromYear(row.year), false);
        byMonth.setMonth(row.month);
        // Both paths must arrive at identical values, so the result does not depend on whether the
        // year or the month was changed last.
        for (const Case* c : {&byYear, &byMonth}) {
            EXPECT_FLOAT_EQ(c->profile().RvRate, row.rvRate);
            EXPECT_FLOAT_EQ(c->profile().MarginalLimit, row.marginalLimit);
            EXPECT_FLOAT_EQ(c->profile().SoliRate, row.soliRate);
            EXPECT_FLOAT_EQ(c->profile().PvRate, row.pvRate);
        }
    }
}

TEST(YearSelection, EastBerlinUsesWestKvCeilingsFrom1995) {
    StartValues s = plainStart();
    s.newCase.eastStates = true;
    s.newCase.stateIndex = 0; // Berlin (East)
    Case berlin(s, 6);
    berlin.selectYear(CalcYear::fromYear(1995), false);
    // From 1995 East Berlin takes KV and PV ceilings of 5850 and RV and AV ceilings of 6400.
    EXPECT_FLOAT_EQ(berlin.profile().KvCeiling, 5850);
    EXPECT_FLOAT_EQ(berlin.params().PvCeiling, 5850);
    EXPECT_FLOAT_EQ(berlin.profile().RvCeiling, 6400);
    EXPECT_FLOAT_EQ(berlin.params().AvCeiling, 6400);
    berlin.selectYear(CalcYear::fromYear(1994), false);
    EXPECT_FLOAT_EQ(berlin.profile().KvCeiling, 4425);
    // In 1994 Berlin falls back to a KV ceiling of 4425, and the PV ceiling is 0.
    EXPECT_FLOAT_EQ(berlin.params().PvCeiling, 0);

    s.newCase.stateIndex = 1; // Brandenburg
    Case brandenburg(s, 6);
    brandenburg.selectYear(CalcYear::fromYear(1995), false);
    // Brandenburg, in the same east setting and the same year, keeps its KV ceiling of 4800.
    EXPECT_FLOAT_EQ(brandenburg.profile().KvCeiling, 4800);
}

TEST(YearSelection, NoSocialInsuranceKeepsAllRatesZero) {
    Case c(plainStart(), 6);
    // The second argument switches social insurance off. The loop then checks that no later year
    // selection brings any of the four rates back.
    c.chooseTable(false, true);
    for (int year = 1992; year <= 2005; ++year) {
        SCOPED_TRACE(year);
        c.selectYear(CalcYear::fromYear(year), false);
        EXPECT_EQ(c.profile().KvRate, 0);
        EXPECT_EQ(c.profile().RvRate, 0);
        EXPECT_EQ(c.profile().AvRate, 0);
        EXPECT_EQ(c.profile().PvRate, 0);
    }
    // A left click switches social insurance back on with the parked health rate.
    c.chooseTable(false, false);
    // After the loop the year is 2005. The health rate comes back from the parked value (14.0),
    // and RV and PV take that year's rates.
    EXPECT_FLOAT_EQ(c.profile().KvRate, 14.0f);
    EXPECT_FLOAT_EQ(c.profile().RvRate, 19.5f);
    EXPECT_FLOAT_EQ(c.profile().PvRate, 1.7f);
}

// The 2005 values are read from StartValues::year2005, so changing those start values changes what
// the case sees for 2005.
TEST(YearSelection, The2005ColumnComesFromTheGuideValues) {
    StartValues s = plainStart();
    s.year2005.rvCeilingWest = 5200;
    s.year2005.kvCeilingWest = 3525;
    s.year2005.rvRate = 19.5f;
    s.year2005.childAllowanceUnit = 5808;
    s.year2005.soliRate = 5.0f;
    Case c(s, 6);
    c.selectYear(CalcYear::fromYear(2005), false);
    EXPECT_FLOAT_EQ(c.profile().RvCeiling, 5200);
    EXPECT_FLOAT_EQ(c.profile().KvCeiling, 3525);
    EXPECT_FLOAT_EQ(c.params().ChildAllowanceUnit, 5808);
    EXPECT_FLOAT_EQ(c.profile().SoliRate, 5.0f);
}

TEST(YearSelection, BremenAndHamburgChurchRateFollowsTheYear) {
    StartValues s = plainStart();
    s.newCase.churchLiable = true;
    s.newCase.stateIndex = 4; // Hamburg
    Case c(s, 6);
    // Hamburg starts at 9. Its rate is worked out again on each year selection: 8 in 2000, then 9
    // again in 2001.
    EXPECT_FLOAT_EQ(c.profile().ChurchTaxRate, 9);
    c.selectYear(CalcYear::fromYear(2000), false);
    EXPECT_FLOAT_EQ(c.profile().ChurchTaxRate, 8);
    c.selectYear(CalcYear::fromYear(2001), false);
    EXPECT_FLOAT_EQ(c.profile().ChurchTaxRate, 9);
}

// A change of year brings the state's church values of the new year, as choosing the state
// does; whether the case is liable and at which rate stays the user's choice.
TEST(YearSelection, ChurchValuesOfTheStateFollowTheYear) {
    const struct {
        const char* what;
        int state;
        bool liable;
        float rate; // chosen by the user
        int year;
        float rateAfter, capAfter, flatAfter, minimumAfter;
    } rows[] = {
        {"Baden-Württemberg, 1997", west::BadenWuerttemberg, true, 8, 1997, 8, 3.5f, 7, 0.6f},
        {"Baden-Württemberg, back to 2003", west::BadenWuerttemberg, true, 8, 2003, 8, 3.5f, 7,
         0.3f},
        {"Nordrhein-Westfalen at 8 %, 1997", 7, true, 8, 1997, 8, 4, 7, 0},
        {"Hessen, not liable, 1999", west::Hessen, false, 9, 1999, 0, 4, 7, 0.3f},
        {"Hamburg, 2000", west::Hamburg, true, 9, 2000, 8, 3, 4.5f, 0.6f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StartValues s = plainStart();
        s.newCase.churchLiable = true;
        s.newCase.stateIndex = row.state;
        Case c(s, 6);
        // setChurchLiable stands for the user's choice on the church tab. In the rows a liable
        // case keeps this rate across the year change, while the non-liable Hessen case ends at
        // rate 0.
        c.setChurchLiable(row.liable, row.rate);
        // Values changed by hand on the church tab give way to the state's values of the year.
        c.profile().ChurchTaxCapRate = 0;
        c.profile().FlatChurchTaxRate = 9;
        c.selectYear(CalcYear::fromYear(row.year), false);
        const IncomeProfile& p = c.profile();
        EXPECT_FLOAT_EQ(p.ChurchTaxRate, row.rateAfter);
        EXPECT_FLOAT_EQ(p.ChurchTaxCapRate, row.capAfter);
        EXPECT_FLOAT_EQ(p.FlatChurchTaxRate, row.flatAfter);
        EXPECT_FLOAT_EQ(p.MinChurchTax, row.minimumAfter);
    }
    // The minimum of the year is what the calculation charges: 0.60 DM in 1997.
    StartValues s = plainStart();
    s.newCase.churchLiable = true;
    s.newCase.stateIndex = west::BadenWuerttemberg;
    Case c(s, 6);
    c.selectYear(CalcYear::fromYear(1997), false);
    // At 1500 DM, 8 % of the monthly base tax is only 0.46. The 1997 minimum of 0.60 is therefore
    // what gets charged.
    c.setGross(Money::whole(1500)); // 8 % of the base tax is 0.46 DM
    EXPECT_EQ(c.result().ChurchTaxMonthly, Money::fromCents(60));
}

TEST(YearSelection, MarginalOptionsAreMadeValidForThePeriod) {
    struct Row {
        int year, month, variant, taxOption, wantVariant, wantTaxOption;
    };
    // Combinations that do not fit the year and month are replaced, and fitting ones stay as they
    // are. In 2004 variant 4 with option 2 becomes 0/0, while variant 5 with option 1 is kept. In
    // 1998 variant 0 with option 0 becomes 4/2.
    const Row rows[] = {
        {2004, 6, 4, 2, 0, 0}, {2004, 6, 5, 1, 5, 1}, {2003, 2, 5, 2, 0, 0},
        {2002, 6, 4, 1, 0, 1}, {1998, 6, 0, 0, 4, 2}, {1998, 6, 3, 1, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.year << "-" << row.month << " variant " << row.variant);
        // The case is created in the row's month so the check sees the month too: variant 5 with
        // option 2 becomes 0/0 in February 2003.
        Case c(plainStart(), row.month);
        c.profile().MarginalSvVariant = row.variant;
        c.profile().MarginalTaxOption = row.taxOption;
        c.selectYear(CalcYear::fromYear(row.year), false);
        EXPECT_EQ(c.profile().MarginalSvVariant, row.wantVariant);
        EXPECT_EQ(c.profile().MarginalTaxOption, row.wantTaxOption);
    }
}

} // namespace
} // namespace engine
