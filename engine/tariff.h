#pragma once
// The income-tax tariff (Einkommensteuertarif) of the calculation years 1992–2005: the
// Grundtabelle with the 1993–1995 reliefs, the exact 2001–2005 variant and the tax of classes V/VI.

#include "engine/calc_year.h"
#include "engine/tax_law.h"

namespace engine {

// All four return a whole annual tax in DM or EUR, held in a double so that no zvE, however
// large, can overflow. A NaN or non-positive zvE gives 0; +inf gives +inf.

// The Grundtabelle of the year at the zvE, including the Existenzminimum relief of 1994 and
// 1995 unless reliefOff is set. Years outside 1992–2005 fall back to the tariff of 1990.
double Tariff(float zvE, CalcYear year, bool reliefOff);

// The 1993 tariff with that year's relief, which works on the tax and depends on the class
// (1–4). For class III the zvE is already halved (splitting); the result is the half again.
double Relief1993(float zvE, bool reliefOff, int taxClass);

// The 2001–2005 tariff with every product cut to three decimals and no mid-step shift; the
// class V/VI procedure spreads over it. Earlier years use the 2001 formulas.
double TariffExact(float zvE, CalcYear year);

// The tax of classes V and VI at a zvE already rounded to the year's table step. 1991 is
// handled like 1992.
double ClassVTax(float zvE, CalcYear year);

// The same with the tax law of a period (which may be that of another period's tariff).
double Tariff(float zvE, const TaxLaw& law, bool reliefOff);
double Relief1993(float zvE, const TaxLaw& law, bool reliefOff, int taxClass);
double TariffExact(float zvE, const TaxLaw& law);
double ClassVTax(float zvE, const TaxLaw& law);

} // namespace engine
