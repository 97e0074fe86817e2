/*
 * Builds a law that mixes periods by copying the values of chosen groups from another period,
 * converting currency amounts between DM and EUR.
 */
#include "engine/params/law.h"

#include <cmath>

namespace engine::params {

namespace {

constexpr double kDmPerEuro = 1.95583;

double converted(double amount, bool fromDm, bool toDm) {
    if (fromDm == toDm) {
        return amount;
    }
    const double v = toDm ? amount * kDmPerEuro : amount / kDmPerEuro;
    // Rounds to the cent: 8700 DM / 1.95583 = 4448.2394… becomes 4448.24 EUR.
    return std::round(v * 100) / 100;
}

} // namespace

Law compose(const Law& base, const Law& other, Groups groups) {
    Law law = base;
    const std::span<const Series> all = kCatalogue;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!groups.contains(all[i].group)) {
            continue;
        }
        law.values[i] = all[i].unit == Unit::Currency
                            ? converted(other.values[i], other.isDm(), base.isDm())
                            : other.values[i];
    }
    if (groups.contains(Group::Tariff)) {
        law.tariff = other.tariff;
        // The tariff itself is only swapped by pointer and keeps its amounts in its own currency.
        // The factor bridges the two, for example 1/1.95583 for a DM base with a EUR tariff.
        law.tariffCurrencyFactor =
            other.isDm() == base.isDm() ? 1.0 : (base.isDm() ? 1 / kDmPerEuro : kDmPerEuro);
    }
    return law;
}

} // namespace engine::params
