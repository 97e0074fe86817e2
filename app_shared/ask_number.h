#pragma once
// The input boxes that ask for a number: asked again until the answer is a number; an empty
// answer or Cancel ends without one.

#include "app_shared/prompts.h"
#include "common/number_format.h"
#include "presentation/panel_messages.h"

#include <optional>

namespace app {

std::optional<double> askNumber(Prompts& prompts, const presentation::InputRequest& request,
                                const common::NumberFormat& format);

// As askNumber, and a number outside min … max is refused with a message naming the range
// ("von min bis max"), then asked again.
std::optional<double> askNumberWithin(Prompts& prompts, const presentation::InputRequest& request,
                                      const common::NumberFormat& format, double min, double max);

} // namespace app
