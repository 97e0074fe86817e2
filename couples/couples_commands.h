#pragma once
// The command of the couples' comparison: "actSteuerklassenwahl" opens the window modally over
// the main window, with the year of the current case.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace couples {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace couples
