#pragma once
// HelpCommands: the menu "&Hilfe" — help pages, LIESMICH.TXT, the info window, the manual
// notice and the two web addresses.

namespace app {

class MainWindow;

class HelpCommands {
public:
    static void connect(MainWindow& window);
};

} // namespace app
