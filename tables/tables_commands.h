#pragma once
// The command of the wage-tax tables: "actLohnsteuertabellen" opens the one table window, or
// brings it to the front when it is open.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace tables {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace tables
