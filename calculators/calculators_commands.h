#pragma once
// The commands of the side calculators: the hourly-wage calculator, the statistics 1992–2002,
// the company car from the benefit-in-kind panel, and the company car and the garnishment table
// as tools of the settings dialog.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace calculators {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace calculators
