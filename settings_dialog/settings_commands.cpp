#include "settings_dialog/settings_commands.h"

#include "app_shared/ask_number.h"
#include "app_shared/external_programs.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "presentation/panel_messages.h"
#include "settings_dialog/box_ranges.h"
#include "settings_dialog/fund_list_window.h"
#include "settings_dialog/settings_dialog.h"

#include <QCoreApplication>

#include <cmath>

namespace settings_dialog {

namespace {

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

void enterTaxCardAllowance(app::WindowContext& context) {
    app::CaseModel& model = context.model();
    const presentation::InputRequest request = presentation::taxCardAllowanceRequest(
        model.currentCase(), context.view().eurInsteadOfSymbol(), context.format());
    // A monthly allowance within what the gross of a month can be.
    if (const std::optional<double> monthly =
            app::askNumberWithin(context.prompts(), request, context.format(), 0, kMaxBoxAmount)) {
        model.enterTaxCardAllowance(*monthly);
    }
}

// The list of health-insurance funds; a rate taken there moves the health-rate slider.
void showFundList(app::WindowContext& context) {
    const std::string& decimal = context.format().decimal;
    const common::IniFile file(common::iniFilePath(context.programHome()));
    FundListWindow list(readFunds(file, decimal), decimal, context.parent());
    context.runModal(list);
    // The rate goes onto the health-rate slider, which takes tenths and recalculates.
    if (const std::optional<float> rate = list.chosenRate()) {
        context.model().moveHealthSlider(static_cast<int>(std::lround(*rate * 10.0f)));
    }
}

} // namespace

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // gehaltix lies beside the calculator; while it is not installed the item does nothing.
    board.provide(QStringLiteral("actStarteinstellungen"),
                  [] { app::startStartSettingsEditor(QCoreApplication::applicationDirPath()); });
    board.provide(QStringLiteral("actFreibetrag"), [&context] { enterTaxCardAllowance(context); });
    board.provide(QStringLiteral("cmdKassenliste"), [&context] { showFundList(context); });
    for (const SettingsPlace& place : kPlaces) {
        board.provide(QString::fromLatin1(place.id), [&context, place] {
            QString caption = QString::fromUtf8(place.caption);
            if (place.tab == 1) {
                caption += QString::number(context.model().year().year());
            }
            openSettingsDialog(context, place.tab, caption);
        });
    }
}

void openSettingsDialog(app::WindowContext& context, int tab, const QString& caption) {
    SettingsDialog dialog(context, context.parent());
    dialog.openAt(tab, caption);
    context.runModal(dialog);
}

} // namespace settings_dialog
