#include "app/file_commands.h"

#include "app/main_commands.h"
#include "app/main_window.h"

namespace app {

namespace {

constexpr MenuItemSpec kItems[] = {
    item("actNeu", "&Neu", "Ctrl+N"),
    item("actOeffnen", "Ö&ffnen", "Ctrl+O"),
    item("actSpeichern", "&Speichern", "Ctrl+S", kNeedsFile),
    item("actSpeichernUnter", "Speichern &unter", "Ctrl+U"),
    separator(),
    item("actDrucken", "&Drucken", "Ctrl+P"),
    item("actDruckerWaehlen", "Drucker &wählen"),
    separator(),
    item("actExport", "E&xport", "Ctrl+X"),
    separator(),
    // Alt+F4 belongs to the window manager; the item only shows it.
    item("actBeenden", "&Beenden\tAlt+F4"),
};

} // namespace

MenuSpec FileCommands::menu() {
    return MenuSpec{"mnuDatei", "&Datei", kItems};
}

void FileCommands::connect(MainWindow& window) {
    window.commands().provide(QStringLiteral("actBeenden"), [&window] { window.close(); });
}

} // namespace app
