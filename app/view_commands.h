#pragma once
// ViewCommands: the menu "&Ansicht" — explanation line, toolbar, tooltips, always on top and the
// switches of section "Warnungen", each written to GEHALTOR.INI the moment it changes.

namespace app {

class MainWindow;

class ViewCommands {
public:
    static void connect(MainWindow& window);
};

} // namespace app
