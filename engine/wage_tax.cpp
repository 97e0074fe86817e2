/*
 * Computes the annual-table intermediate values of the monthly wage tax from a TaxLaw:
 * Vorsorgepauschale, pension allowances, table steps and the tariff for classes I–IV. Each
 * function has a CalcYear overload that looks up TaxLaw::ofYear and forwards to it.
 */
#include "engine/wage_tax.h"

#include "engine/hot_path.h"
#include "engine/tariff.h"

#include <algorithm>
#include <cmath>

namespace engine {

// In the normal table, the Vorwegabzug is reduced by a share of the wage but not below 0. What the
// share leaves after it fills the main maximum, half of the remainder counts up to the half
// maximum, and the total never exceeds the share. The result is cut down to a multiple of roundTo:
// with 54 and v = 1000 it gives 54 · 18 = 972.
GEHALTOR_HOT_PATH double Vorsorgepauschale(int f, double wage, bool special, const TaxLaw& law) {
    const VorsorgeParameters& p = law.vorsorge;
    double v = 0;
    if (special) {
        v = std::min(p.share * wage, f * p.specialMaximum);
    } else {
        const double share = p.share * wage;
        const double advance = std::max(0.0, f * p.advance - p.advanceShare * wage);
        const double rest = share - advance;
        const double main = std::min(rest, f * p.mainMaximum);
        const double half = std::min((rest - main) / 2, f * p.halfMaximum);
        v = std::min(advance + main + half, share);
    }
    // A negative sum is returned as 0 before any rounding.
    if (v < 0) {
        return 0;
    }
    return p.roundTo * std::floor(v / p.roundTo);
}

double Vorsorgepauschale(int f, double wage, bool special, CalcYear year) {
    return Vorsorgepauschale(f, wage, special, TaxLaw::ofYear(year));
}

// Adding 0.9 hundredths before flooring rounds any fraction of a cent of 0.1 or more upwards. For
// example, pension income 0.37 gives 14.8 + 0.9, floored to 15, which is 0.15. The age relief uses
// pay without the pension income and is clamped at 0 after its cap.
GEHALTOR_HOT_PATH double PensionAllowanceMonthly(const TaxLaw& law, bool age64,
                                                 double pensionIncome, double pay) {
    const YearAllowances& a = law.allowances;
    double vf = 0;
    double ae = 0;
    if (pensionIncome != 0) {
        vf = std::min(std::floor(100 * pensionIncome * 0.4 + 0.9) / 100, a.pensionAllowanceCap);
    }
    if (age64) {
        ae = std::min(std::floor(0.4 * 100 * (pay - pensionIncome) + 0.9) / 100, a.ageReliefCap);
        ae = std::max(ae, 0.0);
    }
    return vf + ae;
}

double PensionAllowanceMonthly(CalcYear year, bool age64, double pensionIncome, double pay) {
    return PensionAllowanceMonthly(TaxLaw::ofYear(year), age64, pensionIncome, pay);
}

// From 2002 m is the annual wage floored to the step and u is the wage without card allowance
// floored plus s − 1. For example, with s = 36, an annual wage of 10000 gives m = 9972. With s =
// 1, both are simply floored.
GEHALTOR_HOT_PATH TableStep tableStep(const TaxLaw& law, double annual,
                                      double annualWithoutCardAllowance) {
    const double s = law.allowances.tableStep;
    const double o = law.tableStepOffset;
    if (o != 0) {
        // The tables up to 2000: steps from o, the Vorsorgepauschale at the step's upper end.
        const double m = s * std::floor((annual - o) / s) + o;
        return {m, m + (s - 1)};
    }
    return {s * std::floor(annual / s), s * std::floor(annualWithoutCardAllowance / s) + (s - 1)};
}

TableStep tableStep(CalcYear year, double annual, double annualWithoutCardAllowance) {
    return tableStep(TaxLaw::ofYear(year), annual, annualWithoutCardAllowance);
}

GEHALTOR_HOT_PATH double roundToStep(const TaxLaw& law, double z) {
    const int step = law.allowances.tableStep;
    return step * std::floor(z / step);
}

double roundToStep(CalcYear year, double z) {
    return roundToStep(TaxLaw::ofYear(year), z);
}

// The income is narrowed to float before the tariff is applied. The class is used only on the 1993
// relief path.
double tariffForClass(double z, const TaxLaw& law, bool reliefOff, int taxClass) {
    if (law.tariff->relief1993) {
        return Relief1993(static_cast<float>(z), law, reliefOff, taxClass);
    }
    return Tariff(static_cast<float>(z), law, reliefOff);
}

double tariffForClass(double z, CalcYear year, bool reliefOff, int taxClass) {
    return tariffForClass(z, TaxLaw::ofYear(year), reliefOff, taxClass);
}

} // namespace engine
