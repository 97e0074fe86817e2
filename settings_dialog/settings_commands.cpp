#include "app/settings_commands.h"

#include "app/external_programs.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "common/program_home.h"
#include "settings_dialog/fund_list_window.h"
#include "settings_dialog/settings_dialog.h"

#include <QCoreApplication>

#include <cmath>

namespace app {

namespace {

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

// The commands of the settings dialog: the tab each opens and the caption it shows there.
struct SettingsPlace {
    const char* id;
    int tab;
    const char* caption; // "Einmalzahlungen " is followed by the year
};

constexpr SettingsPlace kPlaces[] = {
    {"actAbgabenVermoegen", 0, "Einstellungen"},
    {"actSozialversicherungen", 0, "Sozialversicherungen"},
    {"actEinmalzahlungen", 1, "Einmalzahlungen "},
    {"actKirchensteuer", 2, "Kirchensteuer"},
    {"actVermoegensbildung", 3, "Vermögenswirksame Leistungen"},
    {"actAltersentlastung", 4, "Altersentlastung und Versorgungsbezüge"},
    {"actGeldwerterVorteil", 5, "Direktversicherung, geldwerter Vorteil usw."},
    {"actSteuerfreies", 6, "Weitere Be- und Abzüge, Kindergeld"},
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
    commands.provide(QStringLiteral("actFreibetrag"),
                     [&window] { window.enterTaxCardAllowance(); });
    for (const SettingsPlace& place : kPlaces) {
        commands.provide(QString::fromLatin1(place.id), [&window, place] {
            QString caption = QString::fromUtf8(place.caption);
            if (place.tab == 1) {
                caption += QString::number(window.model().year().year());
            }
            openSettingsDialog(window, place.tab, caption);
        });
    }
}

void SettingsCommands::openSettingsDialog(MainWindow& window, int tab, const QString& caption) {
    settings_dialog::SettingsContext context;
    context.format = window.numberFormat();
    context.eurInsteadOfSymbol = window.eurInsteadOfSymbol();
    context.tooltipsOn = window.commands().action(QStringLiteral("actToolTips"))->isChecked();
    context.programIcon = programIcon();
    context.showInfo = [&window] { window.showInfo(); };
    // Side windows suspend the always-in-foreground state while they are open.
    const bool topmost = window.model().topmost();
    window.setTopmost(false);
    settings_dialog::SettingsDialog dialog(window.model(), window.prompts(), context, &window);
    dialog.openAt(tab, caption);
    dialog.exec();
    window.setTopmost(topmost);
}

void SettingsCommands::showFundList(MainWindow& window) {
    const std::string& decimal = window.numberFormat().decimal;
    const common::IniFile file(common::iniFilePath(window.programHome()));
    const bool topmost = window.model().topmost();
    window.setTopmost(false);
    settings_dialog::FundListWindow list(settings_dialog::readFunds(file, decimal), decimal,
                                         &window);
    list.exec();
    window.setTopmost(topmost);
    // The rate goes onto the health-rate slider, which takes tenths and recalculates.
    if (const std::optional<float> rate = list.chosenRate()) {
        window.model().moveHealthSlider(static_cast<int>(std::lround(*rate * 10.0f)));
    }
}

} // namespace app
