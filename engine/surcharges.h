#pragma once
// Solidaritätszuschlag and Kirchensteuer on the base tax, and the church-tax defaults by state.

#include "engine/calc_year.h"
#include "engine/tax_law.h"

#include <string_view>

namespace engine {

// Annual Soli in hundredths of the base tax (an annual tax) with splitting factor f.
double SoliAnnualCents(double base, int f, double rate, const TaxLaw& law);
double SoliAnnualCents(double base, int f, double rate, CalcYear year);

// Church-tax settings a state brings along.
struct ChurchDefaults {
    float rate;          // Kirchensteuersatz
    float capRate;       // Kappung, % of the zvE
    float flatRate;      // pauschale Kirchensteuer, % of the flat tax
    float minChurchTax;  // monthly minimum
    float minChurchTax2; // minimum-amount value kept beside it (not used in the calculation)
};
ChurchDefaults churchDefaults(bool east, int stateIndex, CalcYear year);

// Names of the states in list order.
constexpr std::string_view kEastStates[] = {"Berlin",  "Brandenburg",    "Mecklenburg-Vorpommern",
                                            "Sachsen", "Sachsen-Anhalt", "Thüringen"};
constexpr std::string_view kWestStates[] = {"Baden-Württemberg",
                                            "Bayern",
                                            "Berlin",
                                            "Bremen",
                                            "Hamburg",
                                            "Hessen",
                                            "Niedersachsen",
                                            "Nordrhein-Westfalen",
                                            "Rheinland-Pfalz",
                                            "Saarland",
                                            "Schleswig-Holstein"};
constexpr int kEastStateCount = 6;
constexpr int kWestStateCount = 11;
namespace west {
constexpr int Bayern = 1, BadenWuerttemberg = 0, Bremen = 3, Hamburg = 4, Hessen = 5, Saarland = 9,
              SchleswigHolstein = 10;
}
namespace east {
constexpr int Berlin = 0, Sachsen = 3;
}

} // namespace engine
