#include "app/calculation_commands.h"

#include "app/external_programs.h"
#include "app/main_commands.h"
#include "app/main_window.h"

namespace app {

namespace {

constexpr MenuItemSpec kItems[] = {
    item("actDirekteingabeBrutto", "&Direkteingabe Brutto", "Ctrl+D"),
    item("actDirekteingabeNetto", "Direkteingabe &Netto (DM)", "Ctrl+F6", kNetEntryCaption),
    item("actDirekteingabeNettoEur", "Direkteingabe Netto (E&UR)", "Ctrl+E", kDmYearsOnly),
    item("actStundenlohnrechner", "Stunden&lohnrechner", "Ctrl+C"),
    item("actPersonalkosten", "&Personalkosten", "Ctrl+J"),
    item("actNettoeinmalzahlung", "Netto&einmalzahlung", "Ctrl+F5"),
    item("actAnfangssteuersatz", "&Anfangssteuersatz", "Ctrl+F12"),
    separator(),
    item("actSteuerklassenwahl", "Steuerklassen&wahl", "Ctrl+W"),
    item("actLohnsteuertabellen", "Lohnsteuer&tabellen", "Ctrl+T"),
    item("actLohnerhoehungen", "L&ohnerhöhungen", "Shift+F8"),
    separator(),
    item("actVorherNachher", "Vor&her/Nachher Altersvorsorge", "Ctrl+Shift+F1", kFrom1999),
    item("actVergleichBrutto", "Ver&gleich Altersvorsorge (brutto)", "Ctrl+F2", kFrom1999),
    item("actVergleichNetto", "&Vergleich Altersvorsorge (netto)", "Ctrl+Shift+F2", kFrom1999),
    item("actHochrechnungUKasse", "&Hochrechnung AN-fin.. U-Kasse", "Ctrl+F3", kFrom1999),
    item("actHochrechnungLaz", "Hochrechnung LA&Z-Konto", "Ctrl+Shift+F9", kFrom1999 | kLazItem),
    item("actLazVergleichBrutto", "Vergleich LAZ-&Konto (brutto)", "Ctrl+Shift+F11",
         kFrom1999 | kLazItem),
    item("actLazVergleichGesamt", "Vergleich LAZ-Konto (gesamt)", "Ctrl+Shift+F12",
         kFrom1999 | kLazItem),
    separator(),
    // The window takes Ctrl+Shift+U, K and F itself; the items only show the keys.
    submenu("mnuUmwidmungVwl", "&Umwidmung VWL", kFrom2002),
    item("actVwlUKasse", "VWL in &U-Kasse\tUmsch+Strg+U"),
    item("actVwlPensionskasse", "VWL in Pensions&kasse\tUmsch+Strg+K"),
    item("actVwlPensionsfonds", "VWL in Pensions&fonds\tUmsch+Strg+F"),
    submenuEnd(),
    separator(),
    item("actStatistik", "Statistik 1992-&2002", "Ctrl+Shift+F7"),
    separator(),
    item("actTaschenrechner", "Taschen&rechner", "Ctrl+R"),
};

} // namespace

MenuSpec CalculationCommands::menu() {
    return MenuSpec{"mnuBerechnungen", "&Berechnungen", kItems};
}

void CalculationCommands::connect(MainWindow& window) {
    MainCommands& commands = window.commands();
    commands.provide(QStringLiteral("actAnfangssteuersatz"),
                     [&window] { window.toggleConstantRateMode(); });
    // A missing calculator is ignored, as the calculator always ignored a missing calc.exe.
    commands.provide(QStringLiteral("actTaschenrechner"), [] { startDesktopCalculator(); });
}

} // namespace app
