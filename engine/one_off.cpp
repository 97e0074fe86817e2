#include "engine/one_off.h"

#include "engine/money.h"
#include "engine/tariff.h"
#include "engine/wage_tax.h"
#include "engine/year_tables.h"

#include <cmath>

namespace engine {

double AnnualTax(double x, int taxClass, bool specialTable, CalcYear year, bool reliefOff) {
    const YearAllowances& a = YearAllowances::of(year);
    const double step = a.tableStep;
    double w = step * std::floor(x / step);
    if (year.year() <= 2000) {
        w += 2;
    }
    const double u = w + step - 1;
    const double d = a.employeeAllowance;
    const auto toStep = [step](double z) { return step * std::floor(z / step); };
    switch (taxClass) {
    case 3: {
        const double z =
            w - d - 2 * a.specialExpenseAllowance - Vorsorgepauschale(2, u, specialTable, year);
        const double z2 = toStep(toStep(z) / 2);
        return 2 * Tariff(static_cast<float>(z2), year, reliefOff);
    }
    case 5:
        return ClassVTax(static_cast<float>(toStep(w - d)), year);
    case 6:
        return ClassVTax(static_cast<float>(toStep(w)), year);
    default: {
        double z = w - d - a.specialExpenseAllowance - Vorsorgepauschale(1, u, specialTable, year);
        if (taxClass == 2) {
            z -= a.householdAllowance;
        }
        return Tariff(static_cast<float>(toStep(z)), year, reliefOff);
    }
    }
}

double OneOffLiablePart(const OneOffBranch& b) {
    const double limited = std::min(b.monthlyBase, b.ceiling);
    const double excess =
        b.method == 0 ? b.months * b.monthlyBase + b.amount - b.months * b.ceiling
                      : b.amount + limited + b.liableSoFar - b.svDays * 12 * b.ceiling / 360;
    if (excess <= 0) {
        return b.amount;
    }
    return std::max(0.0, b.amount - excess);
}

Money OneOffContribution(const OneOffBranch& b) {
    return roundHalfUpCent(OneOffLiablePart(b) * b.rate / 200);
}

} // namespace engine
