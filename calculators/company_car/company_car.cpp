/*
 * Computes a company car's monthly benefit with wide integers only. The list price is cut to whole
 * hundreds, each chosen rule adds to one scaled rate, and a single rounded division turns price
 * times rate into cents. The refusal helpers reuse the settings dialog's box ranges and messages,
 * so the wording matches the dialog's. `inputsOf` turns a car's stored texts into numbers.
 */
#include "calculators/company_car/company_car.h"

#include "calculators/entry_number.h"
#include "settings_dialog/box_ranges.h"

#include <algorithm>

namespace calculators {

namespace {

using engine::Money;
using Wide = engine::exact::Wide;

// Factors times two, so that the driver's 1.5 stays whole.
Wide doubled(bool raised) {
    // Factor 2 means the plain rate (1 × 2). Factor 3 means a raised rate (1.5 × 2).
    return raised ? 3 : 2;
}

} // namespace

CompanyCarBenefit companyCarBenefit(const CompanyCarInputs& in) {
    // L = 100 · Int(price / 100), in whole units.
    const Wide listPrice = engine::exact::floorDiv(in.listPrice.units(), Money::kScale * 100) * 100;
    // The rates in units of 10^-13 / 2:
    //   d1 · f1 · 0.0003       = d1 units (10^-4) · 2f1 · 3 · 10^5
    //   d2 · f2 · n · 0.00002  = d2 units · n units (10^-8) · 2f2 · 2
    //   r · 0.01               = 2r · 10^11
    Wide rate = 0;
    // Example: 20 km without a driver is 200000 units · 2 · 3 · 10^5 = 1.2 · 10^11. With L =
    // 25.000 that gives 15000 cents, which is 0,03 % · 20 · 25.000 = 150,00.
    if (in.tripsToWork) {
        rate +=
            static_cast<Wide>(in.distanceToWork.units()) * doubled(in.driverToWork) * 3 * 100000;
    }
    if (in.familyHomeTrips) {
        // Distance units times trip units is on the scale 10^-8, which the factor 2 brings to the
        // common scale.
        rate += static_cast<Wide>(in.familyTripDistance.units()) * in.familyTripsPerMonth.units() *
                doubled(in.driverFamilyTrips) * 2;
    }
    if (in.privateUse) {
        // Private use adds 2 · 10^11 for 1 % or 3 · 10^11 for 1,5 %. Example: L = 25.000 alone
        // gives 25000 cents, which is 250,00.
        rate += doubled(in.onePointFive) * Wide{100'000'000'000};
    }
    // C in cents = L · rate · 100 / (2 · 10^13).
    const Money car = engine::exact::centsSaturated(
        engine::exact::roundDiv(listPrice * rate, Wide{200'000'000'000}));
    // The further benefit is added unrounded to the rounded car benefit.
    return {car, car + in.furtherBenefit};
}

std::optional<common::Message> entryRefusal(std::string_view caption, std::string_view text,
                                            const common::NumberFormat& format) {
    // An entry within the window's limit is not refused.
    if (!entryBeyondLimit(text, format)) {
        return std::nullopt;
    }
    // The range goes from 0 to `kEntryLimit` and is named only by the caption. No box identifier
    // is filled in, so the message names the entry the user typed.
    const settings_dialog::BoxRange range{{}, caption, 0, kEntryLimit.toDouble()};
    return settings_dialog::boxRefusal(range, std::nullopt, std::nullopt, format);
}

std::optional<common::Message> benefitRefusal(Money total, const common::NumberFormat& format) {
    const auto ranges = settings_dialog::boxRanges();
    // Takes the benefit-in-kind box's own range, so this refusal uses the same limits and text as
    // that box in the dialog.
    const auto box = std::find_if(ranges.begin(), ranges.end(), [](const auto& range) {
        return range.box == settings_dialog::kBenefitInKindBox;
    });
    return settings_dialog::boxRefusal(*box, total.toDouble(), std::nullopt, format);
}

CompanyCarInputs inputsOf(const profiles::CompanyCar& car, const common::NumberFormat& format) {
    CompanyCarInputs in;
    // `onePointFive` and `furtherBenefit` are not stored per car and keep their defaults here.
    in.listPrice = entryOrZero(car.listPrice, format);
    in.privateUse = car.privateUse;
    in.tripsToWork = car.tripsToWork;
    in.distanceToWork = entryOrZero(car.distanceToWork, format);
    in.driverToWork = car.driverToWork;
    in.familyHomeTrips = car.familyHomeTrips;
    in.familyTripDistance = entryOrZero(car.familyTripDistance, format);
    in.familyTripsPerMonth = entryOrZero(car.familyTripsPerMonth, format);
    in.driverFamilyTrips = car.driverFamilyTrips;
    return in;
}

} // namespace calculators
