// The one-off parts the breakdown of deductions shows: employer contributions, chamber
// contribution and the employee's flat taxes of a one-off payment.

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::caseFor;

Case withOneOff(Case c, float amount) {
    c.profile().OneOffPayment = amount;
    c.recalculate();
    return c;
}

TEST(OneOffParts, EmployerPartsLeaveTheMonthAsWithoutThePayment) {
    struct Row {
        int year, month;
        double gross;
        float oneOff;
    } const rows[] = {{2004, 12, 2500, 1000},
                      {2004, 6, 3400, 5000},
                      {2001, 11, 6000, 3000},
                      {2003, 2, 1800, 700}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year * 100 + row.month);
        const Case without = caseFor(row.year, row.month, row.gross);
        const Case with = withOneOff(without, row.oneOff);
        const CalcResult& a = with.result();
        const CalcResult& b = without.result();
        EXPECT_EQ(a.KvEmployer - a.KvEmployerOneOff, b.KvEmployer);
        EXPECT_EQ(a.RvEmployer - a.RvEmployerOneOff, b.RvEmployer);
        EXPECT_EQ(a.AvEmployer - a.AvEmployerOneOff, b.AvEmployer);
        EXPECT_EQ(a.PvEmployer - a.PvEmployerOneOff, b.PvEmployer);
        EXPECT_GE(a.RvEmployerOneOff, Money());
        EXPECT_EQ(b.RvEmployerOneOff, Money());
    }
    // Above every ceiling all year long, the payment carries no employer contribution.
    const Case rich = withOneOff(caseFor(2004, 12, 9000), 2000);
    EXPECT_EQ(rich.result().RvEmployerOneOff, Money());
}

TEST(OneOffParts, EmployerPartsTakeTheEmployersOwnRate) {
    // Where the employer's rate is the employee's, so is the part on the payment; where it is
    // not — the care split of Sachsen, the Knappschaft — the employer's part has its own rate.
    const Case plain = withOneOff(caseFor(2004, 6, 2500), 1000);
    EXPECT_EQ(plain.result().PvOneOff, Money::fromCents(850));
    EXPECT_EQ(plain.result().PvEmployerOneOff, Money::fromCents(850));
    EXPECT_EQ(plain.result().RvEmployerOneOff, plain.result().RvOneOff);

    Case saxony = caseFor(2004, 6, 2500);
    saxony.profile().CareSaxonyFactor = 2;
    const Case split = withOneOff(saxony, 1000);
    EXPECT_EQ(split.result().PvOneOff, Money::fromCents(1350));
    EXPECT_EQ(split.result().PvEmployerOneOff, Money::fromCents(350));

    Case miners = caseFor(2004, 6, 2500);
    miners.setKnappschaft(true);
    const Case knappschaft = withOneOff(miners, 1000);
    const double employerRate = knappschaft.result().RvEmployerRate;
    EXPECT_GT(employerRate, knappschaft.profile().RvRate);
    EXPECT_EQ(knappschaft.result().RvEmployerOneOff,
              Money::fromDouble(std::round(1000 * employerRate / 2) / 100));
}

TEST(OneOffParts, ChamberPartIsTheChangeThePaymentMakes) {
    Case c = caseFor(2004, 6, 3000);
    c.profile().ChamberRate = 0.15f;
    c.recalculate();
    const Money month = c.result().ChamberContribution;
    EXPECT_EQ(month, Money::fromCents(450));
    const Case with = withOneOff(c, 1000);
    EXPECT_EQ(with.result().ChamberContribution - with.result().ChamberOneOff, month);
    EXPECT_EQ(with.result().ChamberOneOff, Money::fromCents(150));
    // Capped at the maximum, the payment adds nothing once the month reaches it.
    c.profile().ChamberMax = 4.5f;
    const Case capped = withOneOff(c, 1000);
    EXPECT_EQ(capped.result().ChamberOneOff, Money());
}

TEST(OneOffParts, FlatTaxOfDirectInsurancePaidFromThePayment) {
    Case c = caseFor(2004, 6, 2500);
    c.profile().DirectInsurance = 146;
    c.profile().DirectInsuranceFromWage = false;
    c.profile().FlatTaxEmployeeBorne = true;
    c.recalculate();
    EXPECT_EQ(c.result().FlatTaxOneOff, Money()); // no payment: the flat tax is the month's
    const Case with = withOneOff(c, 1000);
    EXPECT_GT(with.result().FlatTaxShown, Money());
    EXPECT_EQ(with.result().FlatTaxOneOff, with.result().FlatTaxShown);
    // Converted from the wage, the flat tax belongs to the month even with a payment.
    Case fromWage = with;
    fromWage.profile().DirectInsuranceFromWage = true;
    fromWage.recalculate();
    EXPECT_EQ(fromWage.result().FlatTaxOneOff, Money());
}

} // namespace
} // namespace engine
