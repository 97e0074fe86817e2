#pragma once
// YearParameters: the law of the selected period (the values of every parameter group, see
// engine/params) and the current values the year routine derives from it for the selected year
// and month. The rate and ceiling values a case stores itself (RvRate, KvCeiling,
// MarginalLimit …) live in the IncomeProfile.

#include "engine/calc_year.h"
#include "engine/params/law.h"
#include "engine/tax_law.h"
#include "engine/year_tables.h"

#include <array>
#include <cstddef>

namespace engine {

// Values derived from the tax class (and the constant-rate mode, which zeroes them).
struct ClassValues {
    int childFactor = 0;
    int specialExpenseFactor = 0;
    double employeeAllowance = 0;
    double householdAllowance = 0;
    int personalAllowanceShown = 0;
    int splitting = 1;

    static const ClassValues& of(int taxClass, bool constantRateMode, CalcYear year);
};

namespace detail {

constexpr ClassValues classValuesOf(int taxClass, bool constantRateMode, const YearAllowances& a) {
    ClassValues v;
    v.splitting = taxClass == 3 ? 2 : 1;
    if (constantRateMode) {
        return v;
    }
    switch (taxClass) {
    case 1:
    case 2:
        v.childFactor = 2;
        v.specialExpenseFactor = 1;
        v.personalAllowanceShown = 1;
        break;
    case 3:
        v.childFactor = 2;
        v.specialExpenseFactor = 2;
        v.personalAllowanceShown = 2;
        break;
    case 4:
        v.childFactor = 1;
        v.specialExpenseFactor = 1;
        v.personalAllowanceShown = 1;
        break;
    default:
        break;
    }
    v.employeeAllowance = taxClass == 6 ? 0 : a.employeeAllowance;
    v.householdAllowance = taxClass == 2 ? a.householdAllowance : 0;
    return v;
}

// [constant-rate mode][tax class 1–6, 0 for any other]
using ClassValueTable = std::array<std::array<ClassValues, 7>, 2>;

constexpr ClassValueTable classValueTable(const YearAllowances& a) {
    ClassValueTable t{};
    for (int mode = 0; mode < 2; ++mode) {
        for (int taxClass = 0; taxClass < 7; ++taxClass) {
            t[static_cast<std::size_t>(mode)][static_cast<std::size_t>(taxClass)] =
                classValuesOf(taxClass, mode == 1, a);
        }
    }
    return t;
}

constexpr const ClassValues& classValuesIn(const ClassValueTable& t, int taxClass,
                                           bool constantRateMode) {
    const int c = taxClass >= 1 && taxClass <= 6 ? taxClass : 0;
    return t[constantRateMode ? 1 : 0][static_cast<std::size_t>(c)];
}

// By year, built at compile time.
inline constexpr auto kClassValues = [] {
    std::array<ClassValueTable, CalcYear::kTableSize> t{};
    for (int i = 0; i < CalcYear::kTableSize; ++i) {
        t[static_cast<std::size_t>(i)] =
            classValueTable(allowancesOf(CalcYear::kFirstCode + 1900 + i));
    }
    return t;
}();

} // namespace detail

inline const ClassValues& ClassValues::of(int taxClass, bool constantRateMode, CalcYear year) {
    return detail::classValuesIn(detail::kClassValues[detail::yearIndex(year)], taxClass,
                                 constantRateMode);
}

struct YearParameters {
    YearTables tables = YearTables::standard(Year2005Values{});
    double bgWageLimitSetting = 144000; // BG-Grenze of the start settings (from 2002)

    // The law of the selected period and its tax part (setLaw keeps them together).
    params::Law law = params::lawFor({2004, 1});
    TaxLaw tax = TaxLaw::from(law);
    detail::ClassValueTable classValues = detail::classValueTable(tax.allowances);

    float KnappschaftExtraRate = 0;
    float AvCeiling = 0;
    float PvCeiling = 0;
    float PersonalAllowance = 0;
    float ChildAllowanceUnit = 0;
    bool ChurchChildDeduction = false;
    bool FlatTaxReducesTaxable = false;
    double BgWageLimit = 144000;

    void setLaw(const params::Law& l) {
        law = l;
        tax = TaxLaw::from(l);
        classValues = detail::classValueTable(tax.allowances);
    }
    const ClassValues& classValuesOf(int taxClass, bool constantRateMode) const {
        return detail::classValuesIn(classValues, taxClass, constantRateMode);
    }
};

} // namespace engine
