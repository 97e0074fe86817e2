#pragma once
// The provision folder's commands: the comparisons, projections, wage increases and VWL
// conversions of the "&Berechnungen" menu, and the settings dialog's deferred-compensation tool.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace provision {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace provision
