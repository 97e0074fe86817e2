/*
 * Describes the clipboard menu as one constant table: each item gives an object name, a menu text
 * whose & marks the access key, and a shortcut. A single separator splits the five value items
 * from the two picture items, and menu() pairs the table with the menu's own name and text.
 */
#include "app/clipboard_commands.h"

namespace app {

namespace {

constexpr MenuItemSpec kClipboardItems[] = {
    item("actFreibetraegeUebernehmen", "&Freibeträge übernehmen", "F5"),
    item("actAbgabenUebernehmen", "&Abgaben übernehmen", "F6"),
    item("actBeidesUebernehmen", "&Beides übernehmen", "F7"),
    item("actBruttoUndNetto", "B&rutto und Netto", "F8"),
    item("actNetto", "&Netto", "F9"),
    item("actBruttowert", "Brutto&wert", "Shift+F9"),
    item("actLohnsteuer", "&Lohnsteuer", "Ctrl+F9"),
    separator(),
    item("actAlsGrafik", "Als &Grafik übernehmen", "Ctrl+Shift+F3"),
    item("actGrafikSpeichern", "Als Grafik &speichern", "Ctrl+Shift+F4"),
};

} // namespace

MenuSpec ClipboardCommands::menu() {
    return MenuSpec{"mnuZwischenablage", "&Zwischenablage", kClipboardItems};
}

} // namespace app
