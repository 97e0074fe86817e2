#pragma once
// SettingsCommands: the menu "&Einstellungen". The start-settings editor, the tax-card
// allowance and the settings dialog work now; the storage folders come with their window.

#include "app/menu_spec.h"

#include <QString>

namespace app {

class MainWindow;

class SettingsCommands {
public:
    static MenuSpec menu();
    static void connect(MainWindow& window);

    // The settings dialog, modal, on tab with caption; the case takes what it changed.
    static void openSettingsDialog(MainWindow& window, int tab, const QString& caption);
    // The list of health-insurance funds; a rate taken there moves the health-rate slider.
    static void showFundList(MainWindow& window);
};

} // namespace app
