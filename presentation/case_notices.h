#pragma once
// The German messages of the case operations: what the calculator (and the command line)
// says when an operation of engine::Case returns a notice or refuses an input.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"

#include <optional>

namespace presentation {

// The 2005 notice and the note that the wage tax shown is the base tax with child allowances.
common::Message preview2005Message();
common::Message childAllowanceTaxMessage();

// The message of a notice of the case in its current period; empty for Notice::None.
std::optional<common::Message> noticeMessage(engine::Notice notice, const engine::Case& c,
                                             const common::NumberFormat& format,
                                             bool eurInsteadOfSymbol);

// The options window's refusal of a combination of marginal-employment choices.
std::optional<common::Message> marginalOptionsMessage(engine::MarginalOptionsError error,
                                                      const engine::Case& c);

// Closing the settings dialog with a one-off payment small enough to belong into the gross.
common::Message oneOffBelowMinimumMessage(double limit, const engine::Case& c,
                                          const common::NumberFormat& format,
                                          bool eurInsteadOfSymbol);

} // namespace presentation
