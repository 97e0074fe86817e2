#pragma once
// The per-year tables of 1991–2005 (rates, contribution ceilings, marginal limits, allowances)
// with their month-dependent values; the 2005 column comes from the start settings.

#include "engine/calc_year.h"
#include "engine/start_values.h"

#include <array>

namespace engine {

struct YearTables {
    template <typename T> using ByYear = std::array<T, CalcYear::kTableSize>;

    ByYear<float> rvRate{};           // total pension rate, % (1999: January–March value)
    ByYear<float> avRate{};           // unemployment rate, %
    ByYear<float> pvRate{};           // care rate, % (1996: January–June value)
    ByYear<float> knappschaftExtra{}; // extra pension rate of the Knappschaft, % (1999: Jan–Mar)
    ByYear<int> flatTaxRate{};        // flat wage-tax rate, whole %
    // [knappschaft][area 0 West / 1 East][year]
    std::array<std::array<ByYear<float>, 2>, 2> rvCeiling{};
    std::array<ByYear<float>, 2> kvCeiling{}; // [area][year]
    // [knappschaft][east][year] (1999 East: January–March value)
    std::array<std::array<ByYear<float>, 2>, 2> marginalLimit{};
    ByYear<float> personalAllowance{};
    ByYear<float> childAllowanceUnit{};
    ByYear<float> soliRate{}; // 1992: January–June value
    ByYear<bool> churchChildDeduction{};
    ByYear<float> defaultCareRate{}; // 1996 and 2005 keep the current care rate (negative here)

    // The statutory tables with the 2005 column from the guide values.
    static YearTables standard(const Year2005Values& year2005);

    // Month-dependent lookups: the value of the table for year y and month 1–12.
    float rvRateFor(CalcYear y, int month) const;
    float avRateFor(CalcYear y) const { return avRate[static_cast<std::size_t>(y.index())]; }
    float pvRateFor(CalcYear y, int month) const;
    float knappschaftExtraFor(CalcYear y, int month) const;
    float soliRateFor(CalcYear y, int month) const;
    float rvCeilingFor(bool knappschaft, int area, CalcYear y) const;
    // AV ceilings equal the RV ceilings without Knappschaft.
    float avCeilingFor(int area, CalcYear y) const { return rvCeilingFor(false, area, y); }
    float kvCeilingFor(int area, CalcYear y) const;
    // Care insurance exists from 1995; its ceiling equals the KV ceiling.
    float pvCeilingFor(int area, CalcYear y) const;
    float marginalLimitFor(bool knappschaft, bool east, CalcYear y, int month) const;
};

// Values of the wage-tax calculation that follow from the year alone.
struct YearAllowances {
    int tableStep;                  // 54 DM up to 2001, 36 EUR 2002–2003, 1 from 2004
    double employeeAllowance;       // Arbeitnehmer-Pauschbetrag
    double specialExpenseAllowance; // Sonderausgaben-Pauschbetrag
    double householdAllowance;      // Haushaltsfreibetrag
    double pensionAllowanceCap;     // Versorgungsfreibetrag, monthly
    double ageReliefCap;            // Altersentlastungsbetrag, monthly
    double minSeparateOneOff;       // smallest one-off entered separately (0: no check)
    double topUpMinimumBase;        // minimum pension base of a topped-up marginal job
    double vlStep;                  // employer VL share per option step
    double directInsuranceLimit;    // monthly flat-taxable direct insurance
    double entryTaxRate;            // Eingangssteuersatz
    int soliExemptionLimit;         // annual tax (0: none / no Soli)

    static const YearAllowances& of(CalcYear y);
};

// Vorsorgepauschale parameters, annual, per single allowance.
struct VorsorgeParameters {
    double share;        // of the wage
    double advance;      // Vorwegabzug
    double advanceShare; // wage share subtracted from the Vorwegabzug
    double mainMaximum;
    double halfMaximum;
    double specialMaximum;
    int roundTo; // 54, 36 or 1 (whole euro, truncated)

    static const VorsorgeParameters& of(CalcYear y);
};

// Kindergeld per month for the n-th child (n from 1; the fourth amount for every further child).
double childBenefitFor(CalcYear y, int n);

// Gleitzone factor F of the year (0 before 2003).
double slidingZoneFactor(CalcYear y);

} // namespace engine
