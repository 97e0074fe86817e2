#pragma once
// The command of the breakdown of deductions: the right button on the eight deduction panels
// opens "Aufteilung der Abgaben".

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace breakdown {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace breakdown
