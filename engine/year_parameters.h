#pragma once
// YearParameters: the year tables and the current values the year routine derives from them
// for the selected year and month. The rate and ceiling values a case stores itself
// (RvRate, KvCeiling, MarginalLimit …) live in the IncomeProfile.

#include "engine/calc_year.h"
#include "engine/year_tables.h"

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
    float DefaultCareRate = 0;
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

    static ClassValues of(int taxClass, bool constantRateMode, CalcYear year);
};

} // namespace engine
