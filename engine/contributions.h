#pragma once
// Social-insurance arithmetic shared by the pipeline and the side windows.

#include "engine/money.h"

#include <cstdint>

namespace engine {

struct IncomeProfile;

// Half share of a total rate on the base up to the ceiling, rounded half up to the cent, on the
// exact decimal values.
inline Money Contribution(Money base, Money ceiling, Rate rate) {
    return roundHalfUpCent(min(base, ceiling), rate, 200);
}
// The same for four-decimal values held as numbers (each taken as the four-decimal value it
// stands for).
Money Contribution(double base, double ceiling, double rate);

// Int(min(base, limit)·rate)/200: the truncated half share (chamber contribution).
Money HalfTruncated(Money base, Money limit, Rate rate);
Money HalfTruncated(double base, double limit, double rate);

// What the KV rounding schemes set: the subsidies and the voluntary contributions.
struct VoluntaryAmounts {
    float kvSubsidy, kvContribution, pvSubsidy, pvContribution;
};

// The last amounts of the rounding schemes with the inputs they follow from alone (compared bit
// for bit): a recalculation above the ceiling asks for them each time.
struct VoluntaryKvMemo {
    struct Inputs {
        std::uint32_t kvCeiling, kvRate, pvRate;
        int careSaxonyFactor, scheme;
        bool operator==(const Inputs&) const = default;
    };
    bool valid = false;
    Inputs inputs{};
    VoluntaryAmounts amounts{};
};

// Recomputes the voluntary/private KV and PV contributions and employer subsidies of the
// profile from its KV ceiling and rates by rounding scheme 1–3; scheme 0 keeps the entries.
// With a memo, the amounts of unchanged inputs are taken from it.
void VoluntaryKv(IncomeProfile& profile, int scheme, VoluntaryKvMemo* memo = nullptr);

// The care rate split of Sachsen: the employee pays one point more, the employer one less —
// only while there is a care rate at all.
inline double careRateEmployee(double pvRate, int careSaxonyFactor) {
    return pvRate > 0 ? pvRate + (careSaxonyFactor - 1) : pvRate;
}
inline double careRateEmployer(double pvRate, int careSaxonyFactor) {
    return pvRate > 0 ? pvRate - careSaxonyFactor + 1 : pvRate;
}

} // namespace engine
