#include "engine/contributions.h"

#include "engine/income_profile.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A rate that is not charged (0, or NaN, which reads as 0) gives nothing, whatever the base:
// the common case of the levies. Money::fromDouble keeps the order of the values it converts, so
// the smaller of base and ceiling converted is the smaller of the two amounts, and one conversion
// does; a NaN (read as 0, which does not keep the order) takes the long way.
namespace {
bool notCharged(double rate) {
    return !(rate > 0 || rate < 0);
}
bool ordered(double a, double b) {
    return a == a && b == b;
}
} // namespace

Money Contribution(double base, double ceiling, double rate) {
    if (notCharged(rate)) {
        return Money();
    }
    if (ordered(base, ceiling)) [[likely]] {
        return roundHalfUpCent(Money::fromDouble(std::min(base, ceiling)), Rate::fromDouble(rate),
                               200);
    }
    return Contribution(Money::fromDouble(base), Money::fromDouble(ceiling),
                        Rate::fromDouble(rate));
}

Money HalfTruncated(Money base, Money limit, Rate rate) {
    // Int(x) of the product in whole units, then halved hundredths: steps of half a cent.
    const exact::Wide product = static_cast<exact::Wide>(min(base, limit).units()) * rate.units();
    const exact::Wide whole = exact::floorDiv(product, exact::kProductScale);
    constexpr exact::Wide kMaxWhole = Money::kMaxUnits / Money::kScale;
    const exact::Wide limited = whole > kMaxWhole    ? kMaxWhole
                                : whole < -kMaxWhole ? -kMaxWhole
                                                     : whole;
    return Money::fromUnits(static_cast<std::int64_t>(limited * Money::kScale / 200));
}

Money HalfTruncated(double base, double limit, double rate) {
    if (notCharged(rate)) {
        return Money();
    }
    if (ordered(base, limit)) [[likely]] {
        const Money smaller = Money::fromDouble(std::min(base, limit));
        return HalfTruncated(smaller, smaller, Rate::fromDouble(rate));
    }
    return HalfTruncated(Money::fromDouble(base), Money::fromDouble(limit), Rate::fromDouble(rate));
}

void VoluntaryKv(IncomeProfile& p, int scheme) {
    if (scheme < 1 || scheme > 3) {
        return;
    }
    const Money ceiling = Money::fromDouble(fourDecimals(p.KvCeiling));
    const Money half = Contribution(ceiling, ceiling, Rate::fromSingle(p.KvRate));
    const double h = half.toDouble();
    // Int(2·h + 0.99): the full amount rounded up to whole DM or EUR.
    const double fullRoundedUp = static_cast<double>(exact::floorDiv(2 * half.cents() + 99, 100));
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
        Contribution(ceiling, ceiling,
                     Rate::fromDouble(careRateEmployer(fourDecimals(p.PvRate), p.CareSaxonyFactor)))
            .toDouble());
    p.PvVoluntaryContribution = static_cast<float>(
        (Contribution(ceiling, ceiling, Rate::fromSingle(p.PvRate)) * 2).toDouble());
}

} // namespace engine
