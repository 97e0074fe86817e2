#include "insight/curve_commands.h"

#include "insight/curve_window.h"

namespace insight {

void registerCurveCommands(app::CommandBoard& board, app::WindowContext& context) {
    board.provide(QStringLiteral("actVerlauf"), [&context] {
        // The Euro view shows a DM result converted for information only; the curves are of the
        // case itself.
        CurveWindow window(context, context.parent());
        context.runModal(window);
    });
}

} // namespace insight
