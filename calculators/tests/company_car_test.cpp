/*
 * Checks companyCarBenefit against worked figures. Each Row builds its inputs by copying and
 * changing a simpler case, and expects the car part in cents, with the total equal to the car part
 * when there is no further benefit. Further tests cover the further benefit, the year from which
 * the 1.5 % option is offered, and saturation on huge entries.
 */
#include "calculators/company_car/company_car.h"

#include <gtest/gtest.h>

namespace calculators {
namespace {

using engine::Money;

TEST(CompanyCar, WorkedExamples) {
    struct Row {
        const char* name;
        CompanyCarInputs in;
        std::int64_t carCents;
    };
    // A list price of 35 999 counts as 35 900, and 1 % of that is 359,00, the 35900 cents
    // expected.
    CompanyCarInputs privateOnly;
    privateOnly.listPrice = Money::whole(35999);
    // The work trips add 35 900 · 20 · 0,0003 = 215,40, giving 574,40 in all.
    CompanyCarInputs toWork = privateOnly;
    toWork.tripsToWork = true;
    toWork.distanceToWork = Money::whole(20);
    // The driver raises the distance part by half: 215,40 · 1,5 = 323,10, for 682,10 in all.
    CompanyCarInputs withDriver = toWork;
    withDriver.driverToWork = true;
    // Without private use, only the home trips count: 35 900 · 300 · 4 · 0,00002 = 861,60.
    CompanyCarInputs family = privateOnly;
    family.privateUse = false;
    family.familyHomeTrips = true;
    family.familyTripDistance = Money::whole(300);
    family.familyTripsPerMonth = Money::whole(4);
    CompanyCarInputs familyUnticked = family;
    familyUnticked.familyHomeTrips = false;
    // 1,5 % of 35 900 is 538,50.
    CompanyCarInputs onePointFive = privateOnly;
    onePointFive.onePointFive = true;
    CompanyCarInputs driverWithoutTrips = privateOnly;
    driverWithoutTrips.driverToWork = true; // the driver raises the distance rules only
    const Row rows[] = {
        {"private use of 35 999 counts 35 900", privateOnly, 35900},
        {"plus 20 km to work: 215,40 exactly", toWork, 57440},
        {"with a driver the distance part is 323,10", withDriver, 68210},
        {"family home trips 300 km, 4 trips", family, 86160},
        {"family home trips not ticked", familyUnticked, 0},
        {"1,5 % in 2003", onePointFive, 53850},
        {"a driver alone changes nothing", driverWithoutTrips, 35900},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CompanyCarBenefit b = companyCarBenefit(r.in);
        EXPECT_EQ(b.car, Money::fromCents(r.carCents));
        // None of these rows has a further benefit, so the total must equal the car part.
        EXPECT_EQ(b.total, b.car);
    }
}

// The car part is 1 % of 20 000, which is 200,00. The further 50,50 lifts only the total, to
// 250,50.
TEST(CompanyCar, TheFurtherBenefitAddsToTheTotalOnly) {
    CompanyCarInputs in;
    in.listPrice = Money::whole(20000);
    in.furtherBenefit = Money::fromCents(5050);
    const CompanyCarBenefit b = companyCarBenefit(in);
    EXPECT_EQ(b.car, Money::whole(200));
    EXPECT_EQ(b.total, Money::fromCents(25050));
}

TEST(CompanyCar, OnePointFiveIsOfferedFrom2003) {
    EXPECT_FALSE(onePointFiveOffered(engine::CalcYear::fromYear(2002)));
    EXPECT_TRUE(onePointFiveOffered(engine::CalcYear::fromYear(2003)));
}

TEST(CompanyCar, HugeEntriesStayExact) {
    CompanyCarInputs in;
    in.listPrice = Money::whole(100'000'000);
    in.familyHomeTrips = true;
    in.familyTripDistance = Money::whole(100'000'000);
    in.familyTripsPerMonth = Money::whole(100'000'000);
    in.driverFamilyTrips = true;
    // 10^8 · 10^8 · 10^8 · 1.5 · 0.00002 = 3 · 10^19: saturated, never wrapped to a negative.
    EXPECT_GT(companyCarBenefit(in).car, Money());
}

} // namespace
} // namespace calculators
