#pragma once
// How the main window opens "Wie entsteht dieser Betrag?": Ctrl+click on an amount panel, the
// panel's menu on Ctrl+right click ("Berechnungsweg") and the shortcut Ctrl+Shift+B.

namespace app {
class CommandBoard;
class WindowContext;
} // namespace app

namespace insight {

// Makes the amount panels among the context's parent's children open the window (Ctrl+click,
// Ctrl+right click menu) and adds the shortcut Ctrl+Shift+B to the parent.
void registerCommands(app::CommandBoard& board, app::WindowContext& context);

} // namespace insight
