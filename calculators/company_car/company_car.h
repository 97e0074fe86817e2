#pragma once
// The monthly benefit in kind of a company car by the percentage rules: 1 % of the list price
// (1,5 % from 2003 when chosen) for private use, 0,03 % per km for trips between home and work,
// 0,002 % per km and trip for family home trips; a driver raises a distance rule by half.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/money.h"
#include "profiles/company_car_file.h"

#include <optional>
#include <string_view>

namespace calculators {

struct CompanyCarInputs {
    engine::Money listPrice;
    bool privateUse = true;
    bool onePointFive = false; // only from 2003
    bool tripsToWork = false;
    engine::Money distanceToWork;
    bool driverToWork = false;
    bool familyHomeTrips = false;
    engine::Money familyTripDistance;
    engine::Money familyTripsPerMonth;
    bool driverFamilyTrips = false;
    engine::Money furtherBenefit;
};

struct CompanyCarBenefit {
    engine::Money car;   // "als geldwerter Vorteil sind anzusetzen:"
    engine::Money total; // "gesamter geldwerter Vorteil:"
};

// The list price counts in full hundreds; the car benefit is rounded to two decimals.
CompanyCarBenefit companyCarBenefit(const CompanyCarInputs& inputs);

// The "1,5%" box is offered from 2003.
constexpr bool onePointFiveOffered(engine::CalcYear year) {
    return year.year() >= 2003;
}

// The inputs of a car as its file keeps them (texts; a text that is no number counts 0).
CompanyCarInputs inputsOf(const profiles::CompanyCar& car, const common::NumberFormat& format);

// What keeps a car's benefit out of the case, worded as the settings dialog's boxes word it:
// an entry beyond what the window counts with (named by caption), or a total that the
// benefit-in-kind box "geldwerter Vorteil" cannot hold (below 0 or above 99.999,99). Every path
// into BenefitInKind asks here; empty when the value may go in.
std::optional<common::Message> entryRefusal(std::string_view caption, std::string_view text,
                                            const common::NumberFormat& format);
std::optional<common::Message> benefitRefusal(engine::Money total,
                                              const common::NumberFormat& format);

inline constexpr std::string_view kDriverTip =
    "DBTTip:+50%, weil Fahrer gestellt. Doppelklick schaltet wieder auf normal.";

} // namespace calculators
