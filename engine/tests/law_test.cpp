// A case calculated with the law of its period, or with groups of that law taken from another
// period: "2004, but the tariff of 2003".

#include "engine/params/law.h"
#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using params::Group;
using params::Groups;
using params::P;
using test::caseFor;

params::Law statute(int year, int month) {
    return lawOf(CalcYear::fromYear(year), month, Year2005Values{});
}

TEST(Law, AllGroupsOfOnePeriodAreThatPeriod) {
    for (const auto& [year, month, other] :
         {std::tuple{2004, 6, 2003}, std::tuple{1999, 2, 1996}, std::tuple{1995, 7, 1993}}) {
        SCOPED_TRACE(year);
        const params::Law own = statute(other, month);
        params::Law composed = params::compose(statute(year, month), own, Groups::all());
        composed.period = own.period;
        EXPECT_EQ(composed, own);

        // A case of the other year calculated with that composite gives that year's result.
        Case reference = caseFor(other, month, 4321.00);
        Case chosen = caseFor(other, month, 4321.00);
        chosen.chooseLaw(params::compose(statute(year, month), own, Groups::all()));
        EXPECT_EQ(chosen.result(), reference.result());
        EXPECT_EQ(chosen.profile(), reference.profile());
    }
}

TEST(Law, TheTariffOfAnotherYearChangesTheTaxAlone) {
    const Case own = caseFor(2004, 6, 3000.00);
    Case mixed = caseFor(2004, 6, 3000.00);
    mixed.chooseLaw(params::compose(statute(2004, 6), statute(2003, 6), {Group::Tariff}));
    const CalcResult& a = own.result();
    const CalcResult& b = mixed.result();
    EXPECT_EQ(b.SvEmployeeTotal, a.SvEmployeeTotal);
    EXPECT_EQ(b.SvEmployerTotal, a.SvEmployerTotal);
    // The 2003 tariff takes more than that of 2004 at the same wage.
    EXPECT_GT(b.WageTaxMonthly, a.WageTaxMonthly);

    // A change of year returns to the year's own law.
    mixed.selectYear(CalcYear::fromYear(2004), false);
    mixed.recalculate();
    EXPECT_EQ(mixed.result(), own.result());
}

TEST(Law, AmountsOfAnotherCurrencyAreConverted) {
    const params::Law dm = statute(2001, 1);
    const params::Law mixed = params::compose(statute(2002, 1), dm, {Group::Ceilings, Group::Rv});
    EXPECT_DOUBLE_EQ(mixed[P::RvCeilingWest], 4448.24);  // 8700 DM
    EXPECT_DOUBLE_EQ(mixed[P::RvRate], 19.1);            // a rate stays as it is
    EXPECT_DOUBLE_EQ(mixed[P::EmployeeAllowance], 1044); // not a chosen group

    // A DM tariff in a EUR year: the zvE converted into DM, the tax back into EUR.
    Case eur = caseFor(2002, 1, 3000.00);
    const Money own = eur.result().WageTaxMonthly;
    eur.chooseLaw(params::compose(statute(2002, 1), dm, {Group::Tariff}));
    EXPECT_NE(eur.result().WageTaxMonthly, own);
    EXPECT_GT(eur.result().WageTaxMonthly, Money());
}

} // namespace
} // namespace engine
