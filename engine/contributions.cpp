#include "engine/contributions.h"

#include "engine/income_profile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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

namespace {

VoluntaryAmounts voluntaryAmounts(float kvCeiling, float kvRate, float pvRate, int careSaxonyFactor,
                                  int scheme) {
    VoluntaryAmounts a{};
    const Money ceiling = Money::fromDouble(fourDecimals(kvCeiling));
    const Money half = Contribution(ceiling, ceiling, Rate::fromSingle(kvRate));
    const double h = half.toDouble();
    // Int(2·h + 0.99): the full amount rounded up to whole DM or EUR.
    const double fullRoundedUp = static_cast<double>(exact::floorDiv(2 * half.cents() + 99, 100));
    switch (scheme) {
    case 1:
        a.kvSubsidy = static_cast<float>(h);
        a.kvContribution = static_cast<float>(fullRoundedUp);
        break;
    case 2:
        a.kvSubsidy = static_cast<float>(fullRoundedUp / 2);
        a.kvContribution = static_cast<float>(fullRoundedUp);
        break;
    default:
        a.kvSubsidy = static_cast<float>(h);
        a.kvContribution = static_cast<float>(2 * h);
        break;
    }
    a.pvSubsidy = static_cast<float>(
        Contribution(ceiling, ceiling,
                     Rate::fromDouble(careRateEmployer(fourDecimals(pvRate), careSaxonyFactor)))
            .toDouble());
    a.pvContribution = static_cast<float>(
        (Contribution(ceiling, ceiling, Rate::fromSingle(pvRate)) * 2).toDouble());
    return a;
}

} // namespace

void VoluntaryKv(IncomeProfile& p, int scheme, VoluntaryKvMemo* memo) {
    if (scheme < 1 || scheme > 3) {
        return;
    }
    const VoluntaryKvMemo::Inputs inputs{
        std::bit_cast<std::uint32_t>(p.KvCeiling), std::bit_cast<std::uint32_t>(p.KvRate),
        std::bit_cast<std::uint32_t>(p.PvRate), p.CareSaxonyFactor, scheme};
    VoluntaryKvMemo fresh;
    VoluntaryKvMemo& m = memo ? *memo : fresh;
    if (!m.valid || !(m.inputs == inputs)) {
        m.inputs = inputs;
        m.amounts = voluntaryAmounts(p.KvCeiling, p.KvRate, p.PvRate, p.CareSaxonyFactor, scheme);
        m.valid = true;
    }
    const VoluntaryAmounts& a = m.amounts;
    p.KvEmployerSubsidy = a.kvSubsidy;
    p.KvVoluntaryContribution = a.kvContribution;
    p.PvEmployerSubsidy = a.pvSubsidy;
    p.PvVoluntaryContribution = a.pvContribution;
}

} // namespace engine
