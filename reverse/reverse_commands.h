#pragma once
// The commands of the reverse calculations: direct gross entry (in the currency of the year and
// in EUR), gross from net, gross from EUR net, gross from personnel cost and the net one-off
// payment, with their prompts, messages and busy cursor.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace reverse {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace reverse
