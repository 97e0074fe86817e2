#pragma once
// The per-year tables of 1991–2005 (rates, contribution ceilings, marginal limits, allowances)
// with their month-dependent values; the 2005 column comes from the start settings.

#include "engine/calc_year.h"
#include "engine/start_values.h"

#include <array>
#include <cstddef>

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

namespace detail {

constexpr YearAllowances allowancesOf(int year) {
    YearAllowances a{};
    if (year <= 2001) {
        a = {54, 2000, 108, 5616, 500, 310, 300, 300, 13, 0, 0, 0};
    } else if (year <= 2003) {
        a = {36, 1044, 36, 2340, 256, 159, 150, 155, 10, 0, 0, 0};
    } else {
        a = {1, 920, 36, 1308, 256, 159, 0, 155, 10, 0, 0, 0};
    }
    a.directInsuranceLimit = year <= 1995 ? 250 : (year <= 2001 ? 284 : 146);
    if (year <= 1995) {
        a.entryTaxRate = 0.19;
    } else if (year <= 1998) {
        a.entryTaxRate = 0.259;
    } else if (year == 1999) {
        a.entryTaxRate = 0.239;
    } else if (year == 2000) {
        a.entryTaxRate = 0.229;
    } else if (year <= 2003) {
        a.entryTaxRate = 0.199;
    } else if (year == 2004) {
        a.entryTaxRate = 0.16;
    } else {
        a.entryTaxRate = 0.15;
    }
    if (year >= 1995 && year <= 1997) {
        a.soliExemptionLimit = 1332;
    } else if (year >= 1998 && year <= 2001) {
        a.soliExemptionLimit = 1836;
    } else if (year >= 2002) {
        a.soliExemptionLimit = 972;
    }
    return a;
}

constexpr VorsorgeParameters vorsorgeOf(int year) {
    if (year <= 1992) {
        return {0.18, 4000, 0.12, 2340, 1170, 2000, 54};
    }
    if (year <= 1995) {
        return {0.18, 6000, 0.16, 2610, 1305, 2000, 54};
    }
    if (year <= 2001) {
        return {0.20, 6000, 0.16, 2610, 1305, 2214, 54};
    }
    if (year <= 2003) {
        return {0.20, 3068, 0.16, 1334, 667, 1134, 36};
    }
    return {0.20, 3068, 0.16, 1334, 667, 1134, 1};
}

// Built at compile time: looked up many times per recalculation, so constant data, read
// inline, without the guard of a function-local static.
template <typename T, typename Of> constexpr std::array<T, CalcYear::kTableSize> byYear(Of of) {
    std::array<T, CalcYear::kTableSize> t{};
    for (int i = 0; i < CalcYear::kTableSize; ++i) {
        t[static_cast<std::size_t>(i)] = of(1991 + i);
    }
    return t;
}
inline constexpr auto kAllowances = byYear<YearAllowances>(allowancesOf);
inline constexpr auto kVorsorge = byYear<VorsorgeParameters>(vorsorgeOf);

constexpr std::size_t yearIndex(CalcYear y) {
    const int i = y.index();
    return static_cast<std::size_t>(
        i < 0 ? 0 : (i >= CalcYear::kTableSize ? CalcYear::kTableSize - 1 : i));
}

} // namespace detail

inline const YearAllowances& YearAllowances::of(CalcYear y) {
    return detail::kAllowances[detail::yearIndex(y)];
}

inline const VorsorgeParameters& VorsorgeParameters::of(CalcYear y) {
    return detail::kVorsorge[detail::yearIndex(y)];
}

// Kindergeld per month for the n-th child (n from 1; the fourth amount for every further child).
double childBenefitFor(CalcYear y, int n);

// Gleitzone factor F of the year (0 before 2003).
double slidingZoneFactor(CalcYear y);

} // namespace engine
