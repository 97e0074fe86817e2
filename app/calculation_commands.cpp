#include "app/calculation_commands.h"

#include "app/main_window.h"
#include "app_shared/command_board.h"
#include "app_shared/external_programs.h"

namespace app {

void CalculationCommands::connect(MainWindow& window) {
    CommandBoard& commands = window.commands();
    commands.provide(QStringLiteral("actAnfangssteuersatz"),
                     [&window] { window.toggleConstantRateMode(); });
    // A missing calculator is ignored, as the calculator always ignored a missing calc.exe.
    commands.provide(QStringLiteral("actTaschenrechner"), [] { startDesktopCalculator(); });
}

} // namespace app
