#pragma once
// The calculator's command table: the seven menus of the main window in their order, the
// commands that only panel clicks run, and which click on which panel runs what. The table
// declares every id; the folders that own the commands provide them on the board.

#include "app_shared/command_board.h"
#include "app_shared/menu_table.h"

#include <QList>
#include <QMenu>

#include <span>

namespace app {

struct PanelClick {
    const char* panel; // objectName of the main window's panel, UTF-8
    Qt::MouseButton button;
    const char* command;
};

std::span<const MenuTable> mainMenus();
std::span<const PanelCommand> panelCommands();
std::span<const PanelClick> panelClicks();

// Declares all of it on board: the menus in their order (returned for the menu bar), the panel
// commands and the clicks.
QList<QMenu*> declareMainCommands(CommandBoard& board);

} // namespace app
