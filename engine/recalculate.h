#pragma once
// Recalculate: one complete run from the inputs of a case to its CalcResult.

#include "engine/calc_result.h"
#include "engine/calc_year.h"
#include "engine/income_profile.h"
#include "engine/params/marginal.h"
#include "engine/year_parameters.h"

namespace engine {

class Trace;
struct RunCache;

// Runs every stage in order. Besides the result it writes the inputs the run derives itself:
// the capital-forming amounts capped before 1999 and the voluntary KV/PV values of the
// automatic rounding schemes. Never fails and allocates nothing. With a trace, it also records
// every step that produces an amount (and allocates for that record only). A cache carries the
// converted inputs from run to run (see RunCache); without one the run starts afresh.
CalcResult Recalculate(IncomeProfile& profile, const YearParameters& params, Trace* trace = nullptr,
                       RunCache* cache = nullptr);

// Kindergeld per month for the children counted from the child allowances.
double ChildBenefit(float childAllowances, bool automatic, CalcYear year);

// The month is in the period of the Mini-Job rules (April 2003 or later).
constexpr bool fromApril2003(CalcYear year, int month) {
    return params::YearMonth{year.year(), month} >= params::kMiniJobRulesFrom;
}

} // namespace engine
