#pragma once
// CalculationCommands: the menu "&Berechnungen". The constant-rate mode and the desktop
// calculator work now; the reverse calculations, tables, couples, comparisons and side
// calculators come with their windows.

namespace app {

class MainWindow;

class CalculationCommands {
public:
    static void connect(MainWindow& window);
};

} // namespace app
