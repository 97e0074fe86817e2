/*
 * Registers the command that opens the wage-tax table window, creating it only when none exists.
 */
#include "tables/tables_commands.h"

#include "tables/wage_tax_table_window.h"

#include <QPointer>

#include <memory>

namespace tables {

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // The QPointer is shared by every run of the command and turns null once the window is
    // deleted, so the next run creates a new one instead of raising a dead one.
    auto open = std::make_shared<QPointer<WageTaxTableWindow>>();
    board.provide(QStringLiteral("actLohnsteuertabellen"), [&context, open] {
        if (open->isNull()) {
            *open =
                new WageTaxTableWindow(context, context.model().currentCase(), context.parent());
            (*open)->show();
        }
        (*open)->raise();
        (*open)->activateWindow();
    });
}

} // namespace tables
