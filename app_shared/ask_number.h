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

} // namespace app
