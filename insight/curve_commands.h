#pragma once
// The command of the "Verlauf" window: the curves of the current case over a gross range.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace insight {

void registerCurveCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace insight
