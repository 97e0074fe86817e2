/*
 * The command builds a CouplesWindow for the current case, parented to the context's parent, and
 * runs it modally. The context is captured by reference, so it must outlive the board.
 */
#include "couples/couples_commands.h"

#include "couples/couples_window.h"

namespace couples {

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    board.provide(QStringLiteral("actSteuerklassenwahl"), [&context] {
        CouplesWindow window(context, context.model().currentCase(), context.parent());
        context.runModal(window);
    });
}

} // namespace couples
