/*
 * Builds the per-year rate, ceiling and allowance tables from the dated parameter rows, with the
 * January value of each year and the guide values of the start settings in the last column. Month
 * lookups switch to the rows themselves when a value changes within the year. A compile-time table
 * holds the law of every month. lawOf starts from that table and, for the last year code, overlays
 * the guide values.
 */
#include "engine/year_tables.h"

#include "engine/params/benefits.h"
#include "engine/params/ceilings.h"
#include "engine/params/marginal.h"
#include "engine/params/social_insurance.h"
#include "engine/params/surcharges.h"

#include <algorithm>

namespace engine {

namespace {

using params::Row;

// Unlike detail::yearIndex this does not clamp, so y must lie within the table.
constexpr std::size_t at(CalcYear y) {
    return static_cast<std::size_t>(y.index());
}

// The January value of every year 1991–2004 from the rows, and the 2005 column as given.
template <typename T> void fill(YearTables::ByYear<T>& to, std::span<const Row> rows, T year2005) {
    // Every slot except the last is read from the rows, and year i maps to kFirstCode + 1900 + i.
    // The last slot always takes the given 2005 value.
    for (int i = 0; i < CalcYear::kTableSize - 1; ++i) {
        to[static_cast<std::size_t>(i)] =
            static_cast<T>(params::valueOfYear(rows, CalcYear::kFirstCode + 1900 + i));
    }
    to[CalcYear::kTableSize - 1] = year2005;
}

// The year's value from its table, unless a row starts within the year: then the row of the
// month. The 2005 guide values have no such rows and stay as the settings give them.
float ofMonth(const YearTables::ByYear<float>& table, std::span<const Row> rows, CalcYear y,
              int month) {
    // When a row starts inside the year, the month decides. Otherwise the table value is used,
    // which for the last year is the guide value.
    if (params::changesWithinYear(rows, y.year())) {
        return static_cast<float>(params::valueAt(rows, {y.year(), month}));
    }
    return table[at(y)];
}

} // namespace

// The flat tax rate, personal allowance and church-child deduction take their 2005 value from the
// rows. The other groups take it from the guide values v.
YearTables YearTables::standard(const Year2005Values& v) {
    using namespace params;
    YearTables t;
    fill(t.rvRate, kRvRate, v.rvRate);
    fill(t.avRate, kAvRate, v.avRate);
    fill(t.pvRate, kPvRate, v.pvRate);
    fill(t.knappschaftExtra, kKnappschaftExtraRate, v.knappschaftExtraRate);
    fill(t.flatTaxRate, kFlatTaxRate, static_cast<int>(valueOfYear(kFlatTaxRate, 2005)));
    fill(t.rvCeiling[0][0], kRvCeilingWest, v.rvCeilingWest);
    fill(t.rvCeiling[0][1], kRvCeilingEast, v.rvCeilingEast);
    fill(t.rvCeiling[1][0], kKnappschaftCeilingWest, v.knappschaftCeilingWest);
    fill(t.rvCeiling[1][1], kKnappschaftCeilingEast, v.knappschaftCeilingEast);
    fill(t.kvCeiling[0], kKvCeilingWest, v.kvCeilingWest);
    fill(t.kvCeiling[1], kKvCeilingEast, v.kvCeilingEast);
    fill(t.personalAllowance, kPersonalAllowance,
         static_cast<float>(valueOfYear(kPersonalAllowance, 2005)));
    fill(t.childAllowanceUnit, kChildAllowanceUnit, v.childAllowanceUnit);
    fill(t.soliRate, kSoliRate, v.soliRate);
    fill(t.churchChildDeduction, kChurchChildDeduction,
         valueOfYear(kChurchChildDeduction, 2005) != 0);
    return t;
}

float YearTables::rvRateFor(CalcYear y, int month) const {
    return ofMonth(rvRate, params::kRvRate, y, month);
}

float YearTables::pvRateFor(CalcYear y, int month) const {
    return ofMonth(pvRate, params::kPvRate, y, month);
}

float YearTables::knappschaftExtraFor(CalcYear y, int month) const {
    return ofMonth(knappschaftExtra, params::kKnappschaftExtraRate, y, month);
}

float YearTables::soliRateFor(CalcYear y, int month) const {
    return ofMonth(soliRate, params::kSoliRate, y, month);
}

// Any nonzero area selects the East column.
float YearTables::rvCeilingFor(bool knappschaft, int area, CalcYear y) const {
    return rvCeiling[knappschaft ? 1 : 0][area != 0 ? 1 : 0][at(y)];
}

float YearTables::kvCeilingFor(int area, CalcYear y) const {
    return kvCeiling[area != 0 ? 1 : 0][at(y)];
}

// Returns 0 for a year whose existence row is zero. Otherwise it returns the KV ceiling of the
// same area.
float YearTables::pvCeilingFor(int area, CalcYear y) const {
    return params::valueOfYear(params::kPvCeilingExists, y.year()) != 0 ? kvCeilingFor(area, y)
                                                                        : 0.0f;
}

// Reads the rows directly and ignores the tables, so guide values have no effect on the marginal
// limit.
float YearTables::marginalLimitFor(bool knappschaft, bool east, CalcYear y, int month) const {
    using namespace params;
    static constexpr std::span<const Row> kLimits[2][2] = {
        {kMarginalLimitWest, kMarginalLimitEast},
        {kMarginalLimitKnappschaftWest, kMarginalLimitKnappschaftEast}};
    return static_cast<float>(
        valueAt(kLimits[knappschaft ? 1 : 0][east ? 1 : 0], {y.year(), month}));
}

bool YearTables::flatTaxReducesTaxable(CalcYear y, int month) {
    return params::valueAt(params::kFlatTaxReducesTaxable, {y.year(), month}) != 0;
}

// AV has no entry because avRateFor takes no month. A value outside the enum gives false.
bool YearTables::changesWithin(ChangingRate rate, CalcYear y) {
    using namespace params;
    switch (rate) {
    case ChangingRate::Rv:
        return changesWithinYear(kRvRate, y.year());
    case ChangingRate::Pv:
        return changesWithinYear(kPvRate, y.year());
    case ChangingRate::KnappschaftExtra:
        return changesWithinYear(kKnappschaftExtraRate, y.year());
    }
    return false;
}

namespace {

// The statutory law of every month of every calculation year, built at compile time: a change
// of year or month takes it from here.
constexpr auto kLaws = [] {
    // There are twelve laws per year, and month m is stored at m − 1.
    std::array<std::array<params::Law, 12>, CalcYear::kTableSize> t{};
    for (int i = 0; i < CalcYear::kTableSize; ++i) {
        for (int m = 1; m <= 12; ++m) {
            t[static_cast<std::size_t>(i)][static_cast<std::size_t>(m - 1)] =
                params::lawFor({CalcYear::kFirstCode + 1900 + i, m});
        }
    }
    return t;
}();

} // namespace

// Selectable years and the first code come from the precomputed table, with the month clamped to
// 1–12. Any other year is computed at run time with the month unchanged. The last code then
// overwrites its rates, ceilings, child allowance unit and Soli rate with the guide values.
params::Law lawOf(CalcYear y, int month, const Year2005Values& v) {
    using params::P;
    params::Law law = y.isSelectable() || y.code == CalcYear::kFirstCode
                          ? kLaws[at(y)][static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)]
                          : params::lawFor({y.year(), month});
    if (y.code == CalcYear::kLastCode) {
        law[P::RvRate] = v.rvRate;
        law[P::AvRate] = v.avRate;
        law[P::PvRate] = v.pvRate;
        law[P::KnappschaftExtraRate] = v.knappschaftExtraRate;
        law[P::RvCeilingWest] = v.rvCeilingWest;
        law[P::RvCeilingEast] = v.rvCeilingEast;
        law[P::KnappschaftCeilingWest] = v.knappschaftCeilingWest;
        law[P::KnappschaftCeilingEast] = v.knappschaftCeilingEast;
        law[P::KvCeilingWest] = v.kvCeilingWest;
        law[P::KvCeilingEast] = v.kvCeilingEast;
        law[P::ChildAllowanceUnit] = v.childAllowanceUnit;
        law[P::SoliRate] = v.soliRate;
    }
    return law;
}

double childBenefitFor(CalcYear y, int n) {
    using namespace params;
    static constexpr std::span<const Row> kByChild[] = {kChildBenefitFirst, kChildBenefitSecond,
                                                        kChildBenefitThird, kChildBenefitFurther};
    // n below 1 reads the first child's row and n above 4 reads the further-child row. For
    // example, n = 7 gives index 3.
    const int child = n < 1 ? 0 : (n > 4 ? 3 : n - 1);
    return valueOfYear(kByChild[child], y.year());
}

// The factor is read from its row for the exact year and month.
double slidingZoneFactor(CalcYear y, int month) {
    return params::valueAt(params::kSlidingZoneFactor, {y.year(), month});
}

} // namespace engine
