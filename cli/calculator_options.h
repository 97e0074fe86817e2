#pragma once
// The side calculators on the command line: the garnishable part of the case's net
// (--garnishable PERSONS), the company-car benefit taken into the case as the car window's
// "Übernehmen" does (--company-car PRICE[,KM_WORK[,KM_HOME,TRIPS]] with --driver-work,
// --driver-home and --one-point-five), and the statistics 1992–2002 (--statistics GROSS with
// --raises) written as its table in place of the results.

#include "engine/case.h"
#include "engine/money.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CompanyCarOption {
    engine::Money listPrice;
    std::optional<engine::Money> distanceToWork; // km; none: no trips to work
    std::optional<engine::Money> familyDistance; // km of a family home trip
    engine::Money familyTripsPerMonth;           // with familyDistance
};

struct CalculatorOptions {
    std::optional<int> garnishableDependants;
    std::optional<CompanyCarOption> companyCar;
    bool driverToWork = false;
    bool driverFamilyTrips = false;
    bool onePointFive = false;
    std::optional<engine::Money> statisticsGross; // EUR, the monthly gross of 1992
    bool raises = false;

    bool any() const {
        return garnishableDependants || companyCar || driverToWork || driverFamilyTrips ||
               onePointFive || statisticsGross || raises;
    }
};

// Takes these options and their values out of args; the rest stays for the case. An error
// names what is wrong, also a switch without the option it belongs to.
std::optional<std::string> takeCalculatorOptions(std::vector<std::string>& args,
                                                 CalculatorOptions& options);

// After the case's own words: the car's total benefit becomes the benefit in kind and the case
// is recalculated. An error (the 1,5 % rule before 2003, a benefit beyond the field) leaves the
// case as it was.
std::optional<std::string> applyCompanyCar(engine::Case& c, const CalculatorOptions& options);

// The garnishable amount of the case's net for garnishment with that many dependants.
engine::Money garnishableOf(const engine::Case& c, int dependants);

// The statistics table as TAB-separated lines (caption, class line, 16 rows of 11 years), or
// in JSON one object {"statistics":{"caption":…,"rows":[[caption, cell, …], …]}}; a refusal
// (one-off payment, gross beyond the limit) comes as an error text.
struct StatisticsText {
    std::string text;
    std::optional<std::string> error;
};
StatisticsText statisticsText(const engine::Case& c, const CalculatorOptions& options, bool json);

} // namespace cli
