/*
 * Works out the annual Solidaritätszuschlag and the church-tax settings of a state. The Soli
 * depends only on the TaxLaw's soliInForce flag and soliExemptionLimit; the CalcYear overload
 * reads the year's January law. churchDefaults chooses by the east flag and the state's position
 * in that part's name list, and switches the minimums at 2001 and the Bremen/Hamburg rate at 2000.
 */
#include "engine/surcharges.h"

#include "engine/year_tables.h"

#include <algorithm>

namespace engine {

double SoliAnnualCents(double base, int f, double rate, const TaxLaw& law) {
    if (!law.soliInForce) {
        return 0;
    }
    const int exemption = law.allowances.soliExemptionLimit;
    if (exemption == 0) {
        return rate * base; // the 1991 act: no exemption limit and no transition zone
    }
    // The exemption scales with the splitting factor: f = 2 doubles it.
    const double limit = exemption * static_cast<double>(f);
    if (base <= limit) {
        return 0;
    }
    // The 20 % transition zone above the exemption limit.
    const double s = std::max(0.0, std::min(rate * base / 100, 0.2 * (base - limit)));
    return 100 * s;
}

double SoliAnnualCents(double base, int f, double rate, CalcYear year) {
    return SoliAnnualCents(base, f, rate, TaxLaw::ofYear(year));
}

ChurchDefaults churchDefaults(bool east, int stateIndex, CalcYear year) {
    const bool upTo2001 = year.year() <= 2001;
    // Up to 2001 the first value of each minimum applies, afterwards the second.
    const auto minimum = [upTo2001](float old, float euro) { return upTo2001 ? old : euro; };
    if (east) {
        switch (stateIndex) {
        case 2: // Mecklenburg-Vorpommern
            return {9, 0, 5, minimum(0, 0.3f), 0};
        case 3: // Sachsen
        case 5: // Thüringen
            return {9, 3.5f, 5, minimum(0.6f, 0.3f), 0};
        case 4: // Sachsen-Anhalt
            return {9, 3.5f, 5, minimum(0, 0.3f), 0};
        default: // Berlin, Brandenburg
            return {9, 3, 5, 0, 0};
        }
    }
    const float bremenHamburg = year.year() <= 2000 ? 8.0f : 9.0f;
    switch (stateIndex) {
    case west::BadenWuerttemberg:
        return {8, 3.5f, 7, minimum(0.6f, 0.3f), 0};
    case west::Bayern:
        return {8, 0, 7, 0, 0};
    case 2: // Berlin
        return {9, 3, 5, 0, 0};
    case west::Bremen:
        return {bremenHamburg, 3, 7, 0, 0};
    case west::Hamburg:
        return {bremenHamburg, 3, 4.5f, minimum(0.6f, 0.3f), 0};
    case west::Hessen:
        return {9, 4, 7, minimum(0.3f, 0.15f), 0};
    case 6: // Niedersachsen
        return {9, 3.5f, 6, minimum(0.6f, 0.3f), 0};
    case west::SchleswigHolstein:
        return {9, 3.5f, 7, minimum(0.6f, 0.3f), minimum(0.6f, 0.3f)};
    default: // Nordrhein-Westfalen, Rheinland-Pfalz, Saarland
        return {9, 4, 7, 0, 0};
    }
}

} // namespace engine
