#include "engine/contributions.h"

#include "engine/income_profile.h"

#include <algorithm>
#include <cmath>

namespace engine {

Money Contribution(double base, double ceiling, double rate) {
    return roundHalfUpCent(std::min(base, ceiling) * rate / 200);
}

Money HalfTruncated(double base, double limit, double rate) {
    return Money::fromDouble(std::floor(std::min(base, limit) * rate) / 200);
}

double careRateEmployee(double pvRate, int careSaxonyFactor) {
    return pvRate > 0 ? pvRate + (careSaxonyFactor - 1) : pvRate;
}

double careRateEmployer(double pvRate, int careSaxonyFactor) {
    return pvRate > 0 ? pvRate - careSaxonyFactor + 1 : pvRate;
}

void VoluntaryKv(IncomeProfile& p, int scheme) {
    if (scheme < 1 || scheme > 3) {
        return;
    }
    const double ceiling = cur(p.KvCeiling);
    const double h = Contribution(ceiling, ceiling, cur(p.KvRate)).toDouble();
    const double fullRoundedUp = std::floor(2 * h + 0.99);
    switch (scheme) {
    case 1:
        p.KvEmployerSubsidy = static_cast<float>(h);
        p.KvVoluntaryContribution = static_cast<float>(fullRoundedUp);
        break;
    case 2:
        p.KvEmployerSubsidy = static_cast<float>(fullRoundedUp / 2);
        p.KvVoluntaryContribution = static_cast<float>(fullRoundedUp);
        break;
    default:
        p.KvEmployerSubsidy = static_cast<float>(h);
        p.KvVoluntaryContribution = static_cast<float>(2 * h);
        break;
    }
    p.PvEmployerSubsidy = static_cast<float>(
        Contribution(ceiling, ceiling, careRateEmployer(cur(p.PvRate), p.CareSaxonyFactor))
            .toDouble());
    p.PvVoluntaryContribution =
        static_cast<float>(2 * Contribution(ceiling, ceiling, cur(p.PvRate)).toDouble());
}

} // namespace engine
