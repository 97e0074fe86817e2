#pragma once
// The law of one calculation period: every parameter's value in force in that month, and the
// tariff. A law can take chosen groups from another period ("2004, but the tariff of 2003"),
// with the amounts converted between DM and EUR.

#include "engine/params/catalogue.h"
#include "engine/params/rows.h"
#include "engine/params/tariff.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine::params {

// The parameters in the order of the catalogue.
enum class P : int {
    PersonalAllowance,
    EntryTaxRate,
    TableStep,
    TableStepOffset,
    ChildAllowanceUnit,
    EmployeeAllowance,
    SpecialExpenseAllowance,
    HouseholdAllowance,
    PensionAllowanceCap,
    AgeReliefCap,
    MinSeparateOneOff,
    VlStep,
    VorsorgeShare,
    VorsorgeAdvance,
    VorsorgeAdvanceShare,
    VorsorgeMainMaximum,
    VorsorgeHalfMaximum,
    VorsorgeSpecialMaximum,
    VorsorgeRoundTo,
    SoliRate,
    SoliExemptionLimit,
    ChurchChildDeduction,
    RvRate,
    KnappschaftExtraRate,
    AvRate,
    PvRate,
    RvCeilingWest,
    RvCeilingEast,
    KnappschaftCeilingWest,
    KnappschaftCeilingEast,
    KvCeilingWest,
    KvCeilingEast,
    PvCeilingExists,
    BgWageLimit,
    MarginalLimitWest,
    MarginalLimitEast,
    MarginalLimitKnappschaftWest,
    MarginalLimitKnappschaftEast,
    TopUpMinimumBase,
    MiniJobRules,
    SlidingZoneLower,
    SlidingZoneUpper,
    SlidingZoneFactor,
    ChildBenefitFirst,
    ChildBenefitSecond,
    ChildBenefitThird,
    ChildBenefitFurther,
    FlatTaxRate,
    DirectInsuranceLimit,
    FlatTaxReducesTaxable,
};
inline constexpr int kParameterCount = static_cast<int>(P::FlatTaxReducesTaxable) + 1;
static_assert(kCatalogue.size() == kParameterCount);

// A set of parameter groups.
class Groups {
public:
    constexpr Groups() = default;
    constexpr Groups(std::initializer_list<Group> groups) {
        for (const Group g : groups) {
            m_bits |= bit(g);
        }
    }
    static constexpr Groups all() {
        Groups g;
        g.m_bits = (1U << kGroupCount) - 1;
        return g;
    }
    constexpr bool contains(Group g) const { return (m_bits & bit(g)) != 0; }

private:
    static constexpr std::uint32_t bit(Group g) { return 1U << static_cast<int>(g); }
    std::uint32_t m_bits = 0;
};

struct Law {
    YearMonth period;
    const TariffRow* tariff = nullptr;
    // The tariff's amounts are of its own period's currency; where that is not the law's, the
    // zvE is converted into it and the tax back (1 otherwise).
    double tariffCurrencyFactor = 1;
    std::array<double, kParameterCount> values{};

    constexpr double operator[](P p) const { return values[static_cast<std::size_t>(p)]; }
    constexpr double& operator[](P p) { return values[static_cast<std::size_t>(p)]; }
    // DM up to 2001, EUR from 2002.
    constexpr bool isDm() const { return period.year <= 2001; }

    friend bool operator==(const Law&, const Law&) = default;
};

// The statutory law of a month, from the rows.
constexpr Law lawFor(YearMonth at) {
    Law law;
    law.period = at;
    law.tariff = &tariffOfYear(at.year);
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        law.values[i] = valueAt(kCatalogue[i].rows, at);
    }
    return law;
}

// base with the groups taken from other: its values (amounts converted into base's currency at
// 1.95583, to the cent) and, for the tariff group, its tariff.
Law compose(const Law& base, const Law& other, Groups groups);

} // namespace engine::params
