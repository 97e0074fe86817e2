#pragma once
// The commands of the menus "&Zwischenablage" and "&Fernsteuerung/DDE" (and the right click on
// NettoE), and the link server of the instance that holds the single-instance lock.

#include "app_shared/command_board.h"
#include "app_shared/window_context.h"

#include <QObject>

#include <filesystem>
#include <memory>

namespace links {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

// The link server in folder (by default the user's runtime folder, when it is ours), with the
// inputs it writes into the case; empty when no server can listen there. Its owner keeps it for
// the run.
std::unique_ptr<QObject> startLinkServer(app::WindowContext& context);
std::unique_ptr<QObject> startLinkServer(app::WindowContext& context,
                                         const std::filesystem::path& folder);

} // namespace links
