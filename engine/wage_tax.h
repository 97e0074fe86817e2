#pragma once
// Monthly wage tax by the annual-table method: Vorsorgepauschale, pension allowances and the
// table steps of each year.

#include "engine/calc_year.h"
#include "engine/tax_law.h"

namespace engine {

// Annual Vorsorgepauschale for splitting factor f (1 or 2), an annual wage and the table
// (special = the reduced table of employees without pension-insurance duty).
double Vorsorgepauschale(int f, double wage, bool special, const TaxLaw& law);
double Vorsorgepauschale(int f, double wage, bool special, CalcYear year);

// Versorgungsfreibetrag plus Altersentlastungsbetrag per month.
double PensionAllowanceMonthly(const TaxLaw& law, bool age64, double pensionIncome, double pay);
double PensionAllowanceMonthly(CalcYear year, bool age64, double pensionIncome, double pay);

// The annual table step: the wage taken for the tariff (m) and for the Vorsorgepauschale (U).
struct TableStep {
    double m;
    double u;
};
TableStep tableStep(const TaxLaw& law, double annual, double annualWithoutCardAllowance);
TableStep tableStep(CalcYear year, double annual, double annualWithoutCardAllowance);

// Rounds an annual taxable income down to the table step of the year.
double roundToStep(const TaxLaw& law, double z);
double roundToStep(CalcYear year, double z);

// The tariff a taxable income of classes I–IV is taxed with (with the 1993 relief in 1993).
double tariffForClass(double z, const TaxLaw& law, bool reliefOff, int taxClass);
double tariffForClass(double z, CalcYear year, bool reliefOff, int taxClass);

} // namespace engine
