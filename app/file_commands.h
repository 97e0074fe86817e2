#pragma once
// FileCommands: the menu "&Datei" with the recent files below "&Beenden", and the file items of
// the settings menu ("Speicher&orte festlegen", "gemerkte &Dateien vergessen"). The work is done
// by the window's FileSession; printing and export come with the printed report.

#include "app/menu_spec.h"

namespace app {

class FileSession;
class MainWindow;

class FileCommands {
public:
    static MenuSpec menu();
    // Gives the window its FileSession and provides the commands.
    static void connect(MainWindow& window);
    static FileSession& session(MainWindow& window);
    // The close question of the window: true when it may close.
    static bool mayClose(MainWindow& window);
};

} // namespace app
