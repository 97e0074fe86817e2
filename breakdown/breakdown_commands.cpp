#include "breakdown/breakdown_commands.h"

#include "breakdown/breakdown_window.h"

namespace breakdown {

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    board.provide(QStringLiteral("cmdAufteilung"), [&context] {
        if (context.model().euroDisplayMode()) {
            return;
        }
        // Differences of a small net one-off payment are broken down in the net one-off mode,
        // which ends with the window; the differences stay shown.
        app::CaseModel& model = context.model();
        if (model.netOneOff()) {
            model.setNetOneOffMode(true);
        }
        BreakdownWindow window(context, context.parent());
        context.runModal(window);
        model.setNetOneOffMode(false);
    });
}

} // namespace breakdown
