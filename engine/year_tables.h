#pragma once
// The per-year tables of 1991–2005 (rates, contribution ceilings, marginal limits, allowances),
// read from the dated parameter rows of engine/params, with the values of the months after a
// change within a year; the 2005 column of the guide values comes from the start settings.

#include "engine/calc_year.h"
#include "engine/params/law.h"
#include "engine/start_values.h"

#include <array>
#include <cstddef>
#include <span>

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
    ByYear<float> personalAllowance{};
    ByYear<float> childAllowanceUnit{};
    ByYear<float> soliRate{}; // 1992: January–June value
    ByYear<bool> churchChildDeduction{};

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
    // The marginal limit follows the statute alone (the guide values of 2005 do not move it).
    float marginalLimitFor(bool knappschaft, bool east, CalcYear y, int month) const;
    // Flat-taxed pay reduces the taxable wage (up to March 1999).
    static bool flatTaxReducesTaxable(CalcYear y, int month);
    // Whether a contribution rate changes within the year (then the month decides).
    enum class ChangingRate { Rv, Pv, KnappschaftExtra };
    static bool changesWithin(ChangingRate rate, CalcYear y);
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

constexpr YearAllowances allowancesFrom(const params::Law& law) {
    using params::P;
    YearAllowances a{};
    a.tableStep = static_cast<int>(law[P::TableStep]);
    a.employeeAllowance = law[P::EmployeeAllowance];
    a.specialExpenseAllowance = law[P::SpecialExpenseAllowance];
    a.householdAllowance = law[P::HouseholdAllowance];
    a.pensionAllowanceCap = law[P::PensionAllowanceCap];
    a.ageReliefCap = law[P::AgeReliefCap];
    a.minSeparateOneOff = law[P::MinSeparateOneOff];
    a.topUpMinimumBase = law[P::TopUpMinimumBase];
    a.vlStep = law[P::VlStep];
    a.directInsuranceLimit = law[P::DirectInsuranceLimit];
    a.entryTaxRate = law[P::EntryTaxRate];
    a.soliExemptionLimit = static_cast<int>(law[P::SoliExemptionLimit]);
    return a;
}

constexpr VorsorgeParameters vorsorgeFrom(const params::Law& law) {
    using params::P;
    return {law[P::VorsorgeShare],
            law[P::VorsorgeAdvance],
            law[P::VorsorgeAdvanceShare],
            law[P::VorsorgeMainMaximum],
            law[P::VorsorgeHalfMaximum],
            law[P::VorsorgeSpecialMaximum],
            static_cast<int>(law[P::VorsorgeRoundTo])};
}

constexpr YearAllowances allowancesOf(int year) {
    return allowancesFrom(params::lawFor({year, 1}));
}

constexpr VorsorgeParameters vorsorgeOf(int year) {
    return vorsorgeFrom(params::lawFor({year, 1}));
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

// The law of a month: the statutory rows, in the year of the guide values (2005) with those of
// the start settings.
params::Law lawOf(CalcYear y, int month, const Year2005Values& guide);

// Kindergeld per month for the n-th child (n from 1; the fourth amount for every further child).
double childBenefitFor(CalcYear y, int n);

// Gleitzone factor F of the month (0 before April 2003).
double slidingZoneFactor(CalcYear y, int month);

} // namespace engine
