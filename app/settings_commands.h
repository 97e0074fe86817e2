#pragma once
// SettingsCommands: the menu "&Einstellungen". The start-settings editor and the tax-card
// allowance work now; the settings dialog and the storage folders come with their windows.

#include "app/menu_spec.h"

namespace app {

class MainWindow;

class SettingsCommands {
public:
    static MenuSpec menu();
    static void connect(MainWindow& window);
};

} // namespace app
