#pragma once
// The calculation engine: year tables, tariff, wage tax, surcharges, contributions, one-off
// payments, the recalculation pipeline and the case operations.

#include "engine/calc_result.h"
#include "engine/calc_year.h"
#include "engine/case.h"
#include "engine/contributions.h"
#include "engine/income_profile.h"
#include "engine/money.h"
#include "engine/one_off.h"
#include "engine/recalculate.h"
#include "engine/start_values.h"
#include "engine/surcharges.h"
#include "engine/tariff.h"
#include "engine/trace.h"
#include "engine/wage_tax.h"
#include "engine/year_parameters.h"
#include "engine/year_tables.h"
