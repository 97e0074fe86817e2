#pragma once
// CalculationCommands: the menu "&Berechnungen". The constant-rate mode and the desktop
// calculator work now; the reverse calculations, tables, couples, comparisons and side
// calculators come with their windows.

#include "app/menu_spec.h"

namespace app {

class MainWindow;

class CalculationCommands {
public:
    static MenuSpec menu();
    static void connect(MainWindow& window);
};

} // namespace app
