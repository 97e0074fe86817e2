/*
 * Describes the settings menu as a fixed table of items and binds actions to it: menu() hands the
 * table out under the menu's id and caption, and connect() gives the window's command board
 * handlers for two of the item ids.
 */
#include "app/settings_commands.h"

#include "app/external_programs.h"
#include "app/main_commands.h"
#include "app/main_window.h"

#include <QCoreApplication>

namespace app {

namespace {

// Each entry pairs an action id with its caption, where & marks the access key, and with its
// shortcut; separator() entries split the menu into groups in the order listed.
constexpr MenuItemSpec kItems[] = {
    item("actStarteinstellungen", "&Starteinstellungen", "Ctrl+F1"),
    item("actSpeicherorte", "Speicher&orte festlegen", "Ctrl+F4"),
    separator(),
    item("actAbgabenVermoegen", "&Abgaben und Vermögen", "Ctrl+A"),
    separator(),
    item("actSozialversicherungen", "Sozial&versicherungen", "Ctrl+V"),
    item("actEinmalzahlungen", "&Einmalzahlungen", "Ctrl+M"),
    item("actKirchensteuer", "&Kirchensteuer", "Ctrl+K"),
    item("actVermoegensbildung", "Vermögens&bildung", "Ctrl+B"),
    item("actFreibetrag", "eingetragener &Freibetrag", "Ctrl+F"),
    item("actAltersentlastung", "Alters&entlastung, Versorgung", "Ctrl+G"),
    item("actGeldwerterVorteil", "geld&werter Vorteil usw.", "Ctrl+L"),
    item("actSteuerfreies", "Steuerfre&ies, Kindergeld", "Ctrl+I"),
    separator(),
    item("actDateienVergessen", "gemerkte &Dateien vergessen", "Ctrl+Y"),
};

} // namespace

MenuSpec SettingsCommands::menu() {
    return MenuSpec{"mnuEinstellungen", "&Einstellungen", kItems};
}

void SettingsCommands::connect(MainWindow& window) {
    MainCommands& commands = window.commands();
    // gehaltix lies beside the calculator; while it is not installed the item does nothing.
    commands.provide(QStringLiteral("actStarteinstellungen"),
                     [] { startStartSettingsEditor(QCoreApplication::applicationDirPath()); });
    // The lambda keeps a reference to the window, so the board must not call it after the window
    // is gone.
    commands.provide(QStringLiteral("actFreibetrag"),
                     [&window] { window.enterTaxCardAllowance(); });
}

} // namespace app
