#include "engine/one_off.h"

#include "engine/hot_path.h"
#include "engine/money.h"
#include "engine/tariff.h"
#include "engine/wage_tax.h"
#include "engine/year_tables.h"

#include <cmath>
#include <cstdint>

namespace engine {

GEHALTOR_HOT_PATH double AnnualTax(double x, int taxClass, bool specialTable, const TaxLaw& law,
                                   bool reliefOff) {
    const YearAllowances& a = law.allowances;
    const double step = a.tableStep;
    const double w = step * std::floor(x / step) + law.tableStepOffset;
    const double u = w + step - 1;
    const double d = a.employeeAllowance;
    const auto toStep = [step](double z) { return step * std::floor(z / step); };
    switch (taxClass) {
    case 3: {
        const double z =
            w - d - 2 * a.specialExpenseAllowance - Vorsorgepauschale(2, u, specialTable, law);
        const double z2 = toStep(toStep(z) / 2);
        return 2 * Tariff(static_cast<float>(z2), law, reliefOff);
    }
    case 5:
        return ClassVTax(static_cast<float>(toStep(w - d)), law);
    case 6:
        return ClassVTax(static_cast<float>(toStep(w)), law);
    default: {
        double z = w - d - a.specialExpenseAllowance - Vorsorgepauschale(1, u, specialTable, law);
        if (taxClass == 2) {
            z -= a.householdAllowance;
        }
        return Tariff(static_cast<float>(toStep(z)), law, reliefOff);
    }
    }
}

double AnnualTax(double x, int taxClass, bool specialTable, CalcYear year, bool reliefOff) {
    return AnnualTax(x, taxClass, specialTable, TaxLaw::ofYear(year), reliefOff);
}

namespace {

// Thirty times the liable part in ten-thousandths: the exact method counts the ceiling by SV days
// at c/30 each, so the part is a whole count of thirtieths of a ten-thousandth.
template <typename Count>
Count liableThirtiethsIn(Count amount, Count base, Count ceiling, Count soFar,
                         const OneOffBranch& b) {
    const Count limited = base < ceiling ? base : ceiling;
    const Count excess = b.method == 0 ? 30 * (b.months * base + amount - b.months * ceiling)
                                       : 30 * (amount + limited + soFar) - b.svDays * ceiling;
    if (excess <= 0) {
        return 30 * amount;
    }
    const Count part = 30 * amount - excess;
    return part > 0 ? part : 0;
}

exact::Wide liableThirtieths(const OneOffBranch& b) {
    const std::int64_t amount = Money::fromDouble(b.amount).units();
    const std::int64_t base = Money::fromDouble(b.monthlyBase).units();
    const std::int64_t ceiling = Money::fromDouble(b.ceiling).units();
    const std::int64_t soFar = Money::fromDouble(b.liableSoFar).units();
    // Amounts below 10^9 and counts of months and days below 10^3 keep every term below
    // 30 · 2002 · 10^13 < 2^63: the sums are taken in 64 bits, the rest in 128.
    constexpr std::int64_t kAmounts = 10'000'000'000'000;
    const auto small = [](std::int64_t v, std::int64_t limit) { return v < limit && v > -limit; };
    if (small(amount, kAmounts) && small(base, kAmounts) && small(ceiling, kAmounts) &&
        small(soFar, kAmounts) && small(b.months, 1000) && small(b.svDays, 1000)) [[likely]] {
        return liableThirtiethsIn<std::int64_t>(amount, base, ceiling, soFar, b);
    }
    return liableThirtiethsIn<exact::Wide>(amount, base, ceiling, soFar, b);
}

double liablePartOf(exact::Wide thirtieths) {
    // Through 64 bits when the count fits: the same double, without the 128-bit conversion call.
    const double count = exact::narrow(thirtieths)
                             ? static_cast<double>(static_cast<std::int64_t>(thirtieths))
                             : static_cast<double>(thirtieths);
    return count / 30 / Money::kScale;
}

Money contributionOn(exact::Wide thirtieths, const OneOffBranch& b) {
    return exact::halfUpCents(thirtieths * Rate::fromDouble(b.rate).units(), 200 * 30);
}

} // namespace

double OneOffLiablePart(const OneOffBranch& b) {
    return liablePartOf(liableThirtieths(b));
}

Money OneOffContribution(const OneOffBranch& b) {
    if (Rate::fromDouble(b.rate).units() == 0) {
        return Money(); // a levy that is not charged: nothing, whatever the liable part
    }
    return contributionOn(liableThirtieths(b), b);
}

OneOffShare OneOffShareOf(const OneOffBranch& b) {
    const exact::Wide thirtieths = liableThirtieths(b);
    return {liablePartOf(thirtieths), contributionOn(thirtieths, b)};
}

} // namespace engine
