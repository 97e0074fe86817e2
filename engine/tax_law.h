#pragma once
// The income-tax part of a period's law as the wage-tax rules read it: the tariff, the
// allowances, the Vorsorgepauschale and the table steps. Built from a params::Law, so that a
// run can be given the tax law of another period.

#include "engine/calc_year.h"
#include "engine/params/law.h"
#include "engine/year_tables.h"

#include <algorithm>
#include <array>

namespace engine {

struct TaxLaw {
    const params::TariffRow* tariff = nullptr;
    // The truncating form the class V/VI spread is taken at from 2001 (that of 2001 for the
    // tariffs before).
    const params::TariffRow* truncating = nullptr;
    // See params::Law: the tariff's own currency per unit of the law's.
    double tariffCurrencyFactor = 1;
    double entryRate = 0;
    // The tables up to 2000 start each step at 2 and take the Vorsorgepauschale at the step's
    // upper end; from 2001 the steps start at 0.
    double tableStepOffset = 0;
    // The Soli law in force (a rate in the rows): none from July 1992 to 1994.
    bool soliInForce = false;
    YearAllowances allowances{};
    VorsorgeParameters vorsorge{};

    static constexpr TaxLaw from(const params::Law& law) {
        TaxLaw t;
        t.tariff = law.tariff;
        t.truncating = &params::tariffOfYear(std::max(law.tariff->from.year, 2001));
        t.tariffCurrencyFactor = law.tariffCurrencyFactor;
        t.entryRate = law[params::P::EntryTaxRate];
        t.tableStepOffset = law[params::P::TableStepOffset];
        t.soliInForce = law[params::P::SoliRate] != 0;
        t.allowances = detail::allowancesFrom(law);
        t.vorsorge = detail::vorsorgeFrom(law);
        return t;
    }

    // The tax law of a year as it stands in January.
    static const TaxLaw& ofYear(CalcYear y);
};

namespace detail {
inline constexpr auto kTaxLaws = [] {
    std::array<TaxLaw, CalcYear::kTableSize> t{};
    for (int i = 0; i < CalcYear::kTableSize; ++i) {
        t[static_cast<std::size_t>(i)] =
            TaxLaw::from(params::lawFor({CalcYear::kFirstCode + 1900 + i, 1}));
    }
    return t;
}();
} // namespace detail

inline const TaxLaw& TaxLaw::ofYear(CalcYear y) {
    return detail::kTaxLaws[detail::yearIndex(y)];
}

} // namespace engine
