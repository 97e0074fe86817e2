/*
 * Computes the garnishable part of a net wage from a per-currency table of steps, and decides what
 * closing the garnishment window does with the amount entered. All arithmetic runs in whole cents.
 * The decision from closeGarnishment feeds applyGarnishment, which is the only function here that
 * writes the profile.
 */
#include "calculators/garnishment/garnishment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace calculators {

namespace {

using engine::Money;

struct Step {
    std::int64_t lowerLimit; // G, cents
    std::int64_t perStep;    // A, cents
    std::int64_t firstStep;  // F, cents
};

struct Rule {
    std::array<Step, kMaxDependants + 1> steps;
    std::int64_t stepWidth;  // W, cents
    std::int64_t upperLimit; // M, cents
};

// Rows are indexed by the clamped number of dependants, from 0 up to kMaxDependants.
constexpr Rule kDm{{{{122000, 1400, 770},
                     {168000, 1000, 150},
                     {204000, 800, 480},
                     {238000, 600, 30},
                     {274000, 400, 200},
                     {310000, 200, 190}}},
                   2000,
                   379600};

constexpr Rule kEur{{{{94000, 700, 700},
                      {129000, 500, 500},
                      {148000, 400, 200},
                      {168000, 300, 300},
                      {187000, 200, 100},
                      {207000, 100, 100}}},
                    1000,
                    285100};

} // namespace

// Example in euro with no dependants and a net of 1000.00: n is 100000 cents, which lies between
// the lower and upper limits, so the result is 700 * ((100000 - 94000) / 1000) + 700 = 4900 cents,
// or 49.00; integer division drops partial steps.
Money garnishableAmount(Money net, int dependants, engine::CalcYear year) {
    const Rule& rule = year.isDm() ? kDm : kEur;
    const Step& s = rule.steps[static_cast<std::size_t>(std::clamp(dependants, 0, kMaxDependants))];
    const std::int64_t n = net.roundedToCents().cents();
    std::int64_t cents = 0;
    // Above the upper limit, the steps are counted only up to that limit, and every cent beyond it
    // is added in full.
    if (n > rule.upperLimit) {
        cents = s.perStep * ((rule.upperLimit - s.lowerLimit) / rule.stepWidth) + s.firstStep +
                (n - rule.upperLimit);
    } else if (n >= s.lowerLimit) {
        cents = s.perStep * ((n - s.lowerLimit) / rule.stepWidth) + s.firstStep;
    }
    return Money::fromCents(std::max<std::int64_t>(cents, 0));
}

bool holdsGarnishment(const engine::IncomeProfile& profile) {
    return profile.NetAdjustmentLabel1 == kGarnishmentLabel;
}

GarnishmentClose closeGarnishment(std::optional<Money> entered, Money garnishable,
                                  const engine::IncomeProfile& profile) {
    if (!entered) {
        return GarnishmentClose::NotAnAmount;
    }
    // The sign is ignored, so "-50" and "50" are judged alike.
    const Money magnitude = engine::max(*entered, -*entered);
    if (magnitude > garnishable) {
        return GarnishmentClose::TooHigh;
    }
    // A zero entry clears an existing garnishment but leaves any other adjustment alone.
    if (magnitude == Money()) {
        return holdsGarnishment(profile) ? GarnishmentClose::Reset : GarnishmentClose::Keep;
    }
    return GarnishmentClose::Apply;
}

void applyGarnishment(GarnishmentClose decision, Money entered, engine::IncomeProfile& profile) {
    if (decision == GarnishmentClose::Apply) {
        const Money magnitude = engine::max(entered, -entered).roundedToCents();
        profile.NetAdjustmentLabel1 = std::string(kGarnishmentLabel);
        // The amount is stored as a negative float adjustment, so it counts as a deduction; Keep,
        // TooHigh and NotAnAmount leave the profile untouched.
        profile.NetAdjustment1 = -static_cast<float>(magnitude.toDouble());
    } else if (decision == GarnishmentClose::Reset) {
        profile.NetAdjustmentLabel1 = std::string(kNeutralAdjustmentLabel);
        profile.NetAdjustment1 = 0;
    }
}

} // namespace calculators
