#include "engine/wage_tax.h"

#include "engine/hot_path.h"
#include "engine/tariff.h"
#include "engine/year_parameters.h"
#include "engine/year_tables.h"

#include <algorithm>
#include <cmath>

namespace engine {

GEHALTOR_HOT_PATH double Vorsorgepauschale(int f, double wage, bool special, CalcYear year) {
    const VorsorgeParameters& p = VorsorgeParameters::of(year);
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
    if (v < 0) {
        return 0;
    }
    return p.roundTo * std::floor(v / p.roundTo);
}

GEHALTOR_HOT_PATH double PensionAllowanceMonthly(CalcYear year, bool age64, double pensionIncome,
                                                 double pay) {
    const YearAllowances& a = YearAllowances::of(year);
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

GEHALTOR_HOT_PATH TableStep tableStep(CalcYear year, double annual,
                                      double annualWithoutCardAllowance) {
    const int y = year.year();
    if (y <= 2000) {
        const double m = 54 * std::floor((annual - 2) / 54) + 2;
        return {m, m + 53};
    }
    if (y == 2001) {
        return {54 * std::floor(annual / 54),
                54 * std::floor(annualWithoutCardAllowance / 54) + 53};
    }
    if (y <= 2003) {
        return {36 * std::floor(annual / 36),
                36 * std::floor(annualWithoutCardAllowance / 36) + 35};
    }
    return {std::floor(annual), std::floor(annualWithoutCardAllowance)};
}

GEHALTOR_HOT_PATH double roundToStep(CalcYear year, double z) {
    const int step = YearAllowances::of(year).tableStep;
    return step * std::floor(z / step);
}

double tariffForClass(double z, CalcYear year, bool reliefOff, int taxClass) {
    if (year.year() == 1993) {
        return Relief1993(static_cast<float>(z), reliefOff, taxClass);
    }
    return Tariff(static_cast<float>(z), year, reliefOff);
}

} // namespace engine
