#pragma once
// Putting a profile read from a file into a new case, so that the case is the one the calculator
// shows after opening: the read values where the file is the authority, the values of the read
// year and month where the file only recorded what they were.

#include "engine/case.h"
#include "engine/income_profile.h"

namespace profiles {

// c is a new case with the start values; read is the profile of an accepted reading (a refused
// file leaves the new case as it is). Runs the operations the opening triggers, in their order,
// and ends with a recalculation. Returns the notice of the year selection (the 2005 notice
// unless warnings are off), which the caller shows.
engine::Notice applyReadProfile(engine::Case& c, const engine::IncomeProfile& read);

} // namespace profiles
