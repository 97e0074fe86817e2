// Saves pictures of the settings dialog's seven tabs, the options window, the fund list and the
// hints window of a new case (2004, gross 2000,00) as PNG files, for people to look at:
// settings_dialog_screenshot <folder>.

#include "app_shared/testing/context_fixture.h"
#include "settings_dialog/benefit_hints_window.h"
#include "settings_dialog/fund_list_window.h"
#include "settings_dialog/marginal_options_dialog.h"
#include "settings_dialog/settings_dialog.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    engine::StartValues start;
    start.newCase.taxClass = 1;
    app::ContextFixture fixture(start, 6);
    app::CaseModel& model = fixture.model();
    model.moveGrossBars(2000, 0);
    app::ScriptedPrompts& prompts = fixture.prompts();
    settings_dialog::SettingsContext context;
    bool saved = true;
    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        saved = widget.grab().save(folder.filePath(name)) && saved;
    };

    settings_dialog::SettingsDialog dialog(fixture.context());
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("Register"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        save(dialog, QStringLiteral("tab%1.png").arg(tab));
    }
    // A busier case: Sachsen with Knappschaft and the West pension ceiling, a one-off payment
    // under the March clause, capital-forming benefits and two child allowances.
    model.moveMonthBar(2);
    model.chooseChildAllowances(2);
    model.edit([](engine::Case& c) {
        c.setEastStates(true);
        c.chooseState(3);
        c.setKnappschaft(true);
        c.toggleRvArea();
        c.setOneOffMethod(1);
        c.setMarchClause(true);
        c.setOneOffPayment(1000);
        c.profile().VwlTransfer = 40;
        c.profile().VlEmployerShare = 20;
    });
    settings_dialog::SettingsDialog busy(fixture.context());
    auto* busyTabs = busy.findChild<QTabWidget*>(QStringLiteral("Register"));
    for (int tab = 0; tab < busyTabs->count(); ++tab) {
        busyTabs->setCurrentIndex(tab);
        save(busy, QStringLiteral("busy%1.png").arg(tab));
    }
    engine::Case edited = model.currentCase();
    settings_dialog::MarginalOptionsDialog options(edited, prompts, context);
    save(options, QStringLiteral("gering.png"));
    std::array<settings_dialog::Fund, settings_dialog::kFundCount> funds;
    funds[0] = {"AOK Baden-Württemberg", "14,9"};
    funds[1] = {"Techniker Krankenkasse", "13,7"};
    settings_dialog::FundListWindow list(funds, ",");
    save(list, QStringLiteral("funds.png"));
    settings_dialog::BenefitHintsWindow hints;
    save(hints, QStringLiteral("hints.png"));
    return saved ? 0 : 1;
}
