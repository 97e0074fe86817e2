#pragma once
// FileCommands: the menu "&Datei". Ending the program works now; new, open, save, print and
// export come with the profile files and the printed report.

#include "app/menu_spec.h"

namespace app {

class MainWindow;

class FileCommands {
public:
    static MenuSpec menu();
    static void connect(MainWindow& window);
};

} // namespace app
