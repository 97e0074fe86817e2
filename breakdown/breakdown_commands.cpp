#include "breakdown/breakdown_commands.h"

#include "breakdown/breakdown_window.h"

namespace breakdown {

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    board.provide(QStringLiteral("cmdAufteilung"), [&context] {
        if (context.model().euroDisplayMode()) {
            return;
        }
        BreakdownWindow window(context, context.parent());
        context.runModal(window);
    });
}

} // namespace breakdown
