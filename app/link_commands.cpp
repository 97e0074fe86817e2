/*
 * Describes the "&Fernsteuerung/DDE" menu as constant data: three insert items, a separator and
 * three copy items, each with an object name, a caption and a Shift+F key, which menu() wraps in a
 * MenuSpec.
 */
#include "app/link_commands.h"

namespace app {

namespace {

constexpr MenuItemSpec kLinkItems[] = {
    item("actEinfuegenBrutto", "Einfügen: &Brutto", "Shift+F1"),
    item("actEinfuegenStKlasse", "Einfügen: &St.-Klasse", "Shift+F2"),
    item("actEinfuegenKinder", "Einfügen: &Kinder", "Shift+F3"),
    separator(),
    item("actKopierenLohnsteuer", "Kopieren: &Lohnsteuer", "Shift+F4"),
    item("actKopierenSoli", "Kopieren: S&oli", "Shift+F5"),
    item("actKopierenKirchenSt", "Kopieren: K&irchen-St.", "Shift+F6"),
};

} // namespace

MenuSpec LinkCommands::menu() {
    return MenuSpec{"mnuFernsteuerung", "&Fernsteuerung/DDE", kLinkItems};
}

} // namespace app
