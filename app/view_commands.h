#pragma once
// ViewCommands: the menu "&Ansicht" — explanation line, toolbar, tooltips, always on top and the
// switches of section "Warnungen", each written to GEHALTOR.INI the moment it changes.

#include "app/menu_spec.h"

namespace app {

class MainWindow;

class ViewCommands {
public:
    static MenuSpec menu();
    static void connect(MainWindow& window);
};

} // namespace app
