#pragma once
// YearParameters: the year tables and the current values the year routine derives from them
// for the selected year and month. The rate and ceiling values a case stores itself
// (RvRate, KvCeiling, MarginalLimit …) live in the IncomeProfile.

#include "engine/calc_year.h"
#include "engine/year_tables.h"

#include <array>
#include <cstddef>

namespace engine {

struct YearParameters {
    YearTables tables = YearTables::standard(Year2005Values{});
    double bgWageLimitSetting = 144000; // BG-Grenze of the start settings (from 2002)

    float KnappschaftExtraRate = 0;
    float AvCeiling = 0;
    float PvCeiling = 0;
    float PersonalAllowance = 0;
    float ChildAllowanceUnit = 0;
    bool ChurchChildDeduction = false;
    bool FlatTaxReducesTaxable = false;
    double BgWageLimit = 144000;
};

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

constexpr ClassValues classValuesOf(int taxClass, bool constantRateMode, int year) {
    ClassValues v;
    v.splitting = taxClass == 3 ? 2 : 1;
    if (constantRateMode) {
        return v;
    }
    const YearAllowances a = allowancesOf(year);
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

// [constant-rate mode][tax class 1–6, 0 for any other][year], built at compile time.
inline constexpr auto kClassValues = [] {
    std::array<std::array<std::array<ClassValues, CalcYear::kTableSize>, 7>, 2> t{};
    for (int mode = 0; mode < 2; ++mode) {
        for (int taxClass = 0; taxClass < 7; ++taxClass) {
            const auto& ofYear = byYear<ClassValues>(
                [&](int year) { return classValuesOf(taxClass, mode == 1, year); });
            t[static_cast<std::size_t>(mode)][static_cast<std::size_t>(taxClass)] = ofYear;
        }
    }
    return t;
}();

} // namespace detail

inline const ClassValues& ClassValues::of(int taxClass, bool constantRateMode, CalcYear year) {
    const int c = taxClass >= 1 && taxClass <= 6 ? taxClass : 0;
    return detail::kClassValues[constantRateMode ? 1 : 0][static_cast<std::size_t>(c)]
                               [detail::yearIndex(year)];
}

} // namespace engine
