/*
 * Declares the calculator's command set as constant tables: seven menu tables, the commands with
 * no menu item, and the panel clicks that run commands. declareMainCommands feeds them to a
 * CommandBoard in a fixed order, so every id exists before a click is mapped to it or a handler is
 * provided. The rule flags on each entry are the only link between an item and the year, file, LAZ
 * and frozen state the board applies later.
 */
#include "app_shared/main_menus.h"

namespace app {

namespace {

// actSpeichern alone carries kNeedsFile and stays disabled until setHasFile(true). The five
// recent-file items start with empty captions; sepDateien is named so its owner can hide it with
// them through setShown.
constexpr MenuItem kFileItems[] = {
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
    // The five recent files; their texts and visibility follow the list.
    separator("sepDateien"),
    item("actDatei1", ""),
    item("actDatei2", ""),
    item("actDatei3", ""),
    item("actDatei4", ""),
    item("actDatei5", ""),
};

// No entry here carries a rule, so each is enabled once its owner provides it and is never hidden
// by the year or the LAZ switch.
constexpr MenuItem kSettingsItems[] = {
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

// actDirekteingabeNetto's caption is replaced by setYear, so this text is only the start text; the
// EUR entry shows only in DM years; kFrom1999 items are disabled before 1999, and the LAZ ones are
// also hidden while the LAZ switch is on, the board's starting state. The VWL submenu and its
// items carry kFrom2002 and bind no shortcut; text after a tab only shows as the key in the menu.
constexpr MenuItem kCalculationItems[] = {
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
    // The items carry the year rule too: the window's own keys reach them with the submenu shut.
    item("actVwlUKasse", "VWL in &U-Kasse\tUmsch+Strg+U", "", kFrom2002),
    item("actVwlPensionskasse", "VWL in Pensions&kasse\tUmsch+Strg+K", "", kFrom2002),
    item("actVwlPensionsfonds", "VWL in Pensions&fonds\tUmsch+Strg+F", "", kFrom2002),
    submenuEnd(),
    separator(),
    item("actStatistik", "Statistik 1992-&2002", "Ctrl+Shift+F7"),
    separator(),
    item("actTaschenrechner", "Taschen&rechner", "Ctrl+R"),
    item("actVerlauf", "&Verlauf …"),
};

// No rules; their shortcuts work with the menu closed because addMenu also adds every item to the
// host.
constexpr MenuItem kClipboardItems[] = {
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

// No rules here: each item is enabled once its owner provides it.
constexpr MenuItem kLinkItems[] = {
    item("actEinfuegenBrutto", "Einfügen: &Brutto", "Shift+F1"),
    item("actEinfuegenStKlasse", "Einfügen: &St.-Klasse", "Shift+F2"),
    item("actEinfuegenKinder", "Einfügen: &Kinder", "Shift+F3"),
    separator(),
    item("actKopierenLohnsteuer", "Kopieren: &Lohnsteuer", "Shift+F4"),
    item("actKopierenSoli", "Kopieren: S&oli", "Shift+F5"),
    item("actKopierenKirchenSt", "Kopieren: K&irchen-St.", "Shift+F6"),
};

// The first three items start checked; actLazAusblenden carries kHidden and is never shown, yet
// its id is declared for provide and run.
constexpr MenuItem kViewItems[] = {
    item("actErlaeuterungszeile", "&Erläuterungszeile", "Ctrl+Z", kCheckable | kChecked),
    item("actSymbolleiste", "S&ymbolleiste", "F2", kCheckable | kChecked),
    item("actToolTips", "&ToolTips", "F4", kCheckable | kChecked),
    item("actVordergrund", "immer im &Vordergrund", "F3", kCheckable),
    separator(),
    item("actEurStattSymbol", "E&UR statt Euro-Symbol", "Ctrl+Shift+F5", kCheckable),
    item("actAnpassenWechsel", "Anpassen bei &DM/EUR-Wechsel", "Ctrl+Shift+F6", kCheckable),
    item("actOhneWarnungen", "ohne &Warnungen", "Ctrl+F7", kCheckable),
    item("actAgEffekt", "&AG-Effekt bei BAV nicht zeigen", "Shift+F7", kCheckable),
    item("actLazAusblenden", "LAZ-Vergleich ausblenden", "Ctrl+Shift+F8", kCheckable | kHidden),
};

constexpr MenuItem kHelpItems[] = {
    item("actHilfe", "&Hilfe", "F1"),
    item("actLiesmich", "&LIESMICH.TXT", "F11"),
    item("actInfo", "&Info", "F12"),
    item("actHandbuch", "Hand&buch (PDF-Datei)"),
    separator(),
    item("actForum", "Internet-&Forum", "Shift+F11"),
    item("actHomepage", "Internet-Home&page", "Shift+F12"),
};

// This order is the order addMenu builds the menus and declareMainCommands returns them; these
// seven are the menus setFrozen disables.
constexpr MenuTable kMenus[] = {
    {"mnuDatei", "&Datei", kFileItems},
    {"mnuEinstellungen", "&Einstellungen", kSettingsItems},
    {"mnuBerechnungen", "&Berechnungen", kCalculationItems},
    {"mnuZwischenablage", "&Zwischenablage", kClipboardItems},
    {"mnuFernsteuerung", "&Fernsteuerung/DDE", kLinkItems},
    {"mnuAnsicht", "&Ansicht", kViewItems},
    {"mnuHilfe", "&Hilfe", kHelpItems},
};

// Declared after the menus with empty captions; they appear in no menu and are reached only by run
// or a panel click.
constexpr PanelCommand kPanelCommands[] = {
    {"cmdKassenliste"},           // the list of health-insurance funds
    {"cmdNettoKopieren"},         // the payout to the clipboard
    {"cmdPersonalkostenHinweis"}, // the overview "Personalkosten"
    {"cmdSonstigesHinweis"},      // the overview "Sonstiges"
    {"cmdAnfangssteuersatzWert"}, // the constant tax rate typed in
    {"cmdPkwNutzung"},            // the company-car benefit, into the case
    {"cmdBruttoEuro"},            // the gross typed in EUR (DM years)
    {"cmdAufteilung"},            // the breakdown of deductions
};

// Each panel and button pair names one command; several right clicks share cmdAufteilung, and a
// repeated pair would replace the earlier one. Every command here is a menu item or in
// kPanelCommands, else mapClick stops the program.
constexpr PanelClick kPanelClicks[] = {
    {"SonstFreiBetrag", Qt::LeftButton, "actFreibetrag"},
    {"Anfangsfeld", Qt::LeftButton, "cmdAnfangssteuersatzWert"},
    {"NettoE", Qt::RightButton, "cmdNettoKopieren"},
    {"NettoE", Qt::LeftButton, "actDirekteingabeNetto"},
    {"NettoP", Qt::LeftButton, "actPersonalkosten"},
    {"BruttoEinkommen", Qt::LeftButton, "actDirekteingabeBrutto"},
    {"BruttoEinkommen", Qt::RightButton, "cmdBruttoEuro"},
    {"Steuern", Qt::RightButton, "cmdAufteilung"},
    {"SoliBei", Qt::RightButton, "cmdAufteilung"},
    {"KirchSteuer", Qt::RightButton, "cmdAufteilung"},
    {"PauschAnz", Qt::RightButton, "cmdAufteilung"},
    {"KrankBei", Qt::RightButton, "cmdAufteilung"},
    {"RentBei", Qt::RightButton, "cmdAufteilung"},
    {"ArbeitslosBei", Qt::RightButton, "cmdAufteilung"},
    {"PflegeBei", Qt::RightButton, "cmdAufteilung"},
    {"NettoP", Qt::RightButton, "cmdPersonalkostenHinweis"},
    {"SonstigZügli", Qt::RightButton, "cmdSonstigesHinweis"},
    {"KrankBei", Qt::LeftButton, "cmdKassenliste"},
    // The settings dialog where the value is entered, as the command of that tab opens it.
    {"AlterWert", Qt::LeftButton, "actAltersentlastung"},
    {"KirchSteuer", Qt::LeftButton, "actKirchensteuer"},
    {"RentBei", Qt::LeftButton, "actSozialversicherungen"},
    {"ArbeitslosBei", Qt::LeftButton, "actSozialversicherungen"},
    {"PflegeBei", Qt::LeftButton, "actSozialversicherungen"},
    {"PauschAnz", Qt::LeftButton, "actGeldwerterVorteil"},
    {"VorteilsGeld", Qt::LeftButton, "actGeldwerterVorteil"},
    {"VorteilsGeld", Qt::RightButton, "cmdPkwNutzung"},
    {"VermLeistu", Qt::LeftButton, "actVermoegensbildung"},
    {"VL", Qt::LeftButton, "actVermoegensbildung"},
    {"Einmal0", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal1", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal2", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal3", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal4", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal5", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal6", Qt::LeftButton, "actEinmalzahlungen"},
    {"Einmal7", Qt::LeftButton, "actEinmalzahlungen"},
};

} // namespace

// The spans view the static tables, so they stay valid for the whole run.
std::span<const MenuTable> mainMenus() {
    return kMenus;
}

std::span<const PanelCommand> panelCommands() {
    return kPanelCommands;
}

std::span<const PanelClick> panelClicks() {
    return kPanelClicks;
}

// Menus, then item-less commands, then clicks, since mapClick needs its id declared. Calling this
// twice on one board stops the program at the first repeated item.
QList<QMenu*> declareMainCommands(CommandBoard& board) {
    QList<QMenu*> menus;
    for (const MenuTable& table : mainMenus()) {
        menus << board.addMenu(table);
    }
    board.declare(panelCommands());
    for (const PanelClick& click : panelClicks()) {
        // Panel names go through fromUtf8 because some contain non-ASCII letters, as SonstigZügli
        // does; command ids are ASCII and read as Latin-1.
        board.mapClick(QString::fromUtf8(click.panel), click.button,
                       QString::fromLatin1(click.command));
    }
    return menus;
}

} // namespace app
