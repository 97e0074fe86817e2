#pragma once
// The commands of printing and export: "actDrucken" (the print dialog, preview and print),
// "actDruckerWaehlen" (the printer choice) and "actExport" (the CSV export). The print settings
// and the chosen printer are held for the run.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

namespace output {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace output
