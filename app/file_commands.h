#pragma once
// FileCommands: the menu "&Datei" with the recent files below "&Beenden", and the file items of
// the settings menu ("Speicher&orte festlegen", "gemerkte &Dateien vergessen"). The work is done
// by the window's FileSession; printing and export come with the printed report.

namespace app {

class MainWindow;

class FileCommands {
public:
    // Provides the commands of the window's FileSession.
    static void connect(MainWindow& window);
};

} // namespace app
