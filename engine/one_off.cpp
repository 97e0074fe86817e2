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

namespace {

// Thirty times the liable part in ten-thousandths: the exact method counts the ceiling by SV days
// at c/30 each, so the part is a whole count of thirtieths of a ten-thousandth.
exact::Wide liableThirtieths(const OneOffBranch& b) {
    const auto units = [](double v) -> exact::Wide { return Money::fromDouble(v).units(); };
    const exact::Wide amount = units(b.amount);
    const exact::Wide base = units(b.monthlyBase);
    const exact::Wide ceiling = units(b.ceiling);
    const exact::Wide limited = base < ceiling ? base : ceiling;
    const exact::Wide excess =
        b.method == 0 ? 30 * (b.months * base + amount - b.months * ceiling)
                      : 30 * (amount + limited + units(b.liableSoFar)) - b.svDays * ceiling;
    if (excess <= 0) {
        return 30 * amount;
    }
    const exact::Wide part = 30 * amount - excess;
    return part > 0 ? part : 0;
}

} // namespace

double OneOffLiablePart(const OneOffBranch& b) {
    return static_cast<double>(liableThirtieths(b)) / 30 / Money::kScale;
}

Money OneOffContribution(const OneOffBranch& b) {
    return exact::halfUpCents(liableThirtieths(b) * Rate::fromDouble(b.rate).units(), 200 * 30);
}

} // namespace engine
