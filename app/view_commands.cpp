#include "app/view_commands.h"

#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/shared/prompts.h"
#include "common/display_switches.h"
#include "common/ini_file.h"
#include "common/program_home.h"

namespace app {

namespace {

constexpr MenuItemSpec kItems[] = {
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

common::Message warningsQuestion() {
    return common::Message{common::MessageIcon::Information,
                           "Wichtiger Hinweis",
                           {"Sie können bestimmte störende Warnhinweise des Programms",
                            "(z. B. beim Programmstart) jetzt für immer abschalten.",
                            "Sie lassen sich hier aber später wieder einschalten!", "",
                            "Dadurch werden Sie aber auch nicht mehr auf mögliche",
                            "Fehler hingewiesen!", "",
                            "Sollen die Warnhinweise angezeigt werden?"}};
}

// A switch that cannot be written stays switched for this run; the user learns why.
void store(MainWindow& window, common::DisplaySwitch which, bool on) {
    const common::IniFile file(common::iniFilePath(window.programHome()));
    const common::Status status = common::writeDisplaySwitch(file, which, on);
    if (!status) {
        window.prompts().message(common::Message{
            common::MessageIcon::Exclamation, std::string(kTitleFailure), {status.message()}});
    }
}

} // namespace

MenuSpec ViewCommands::menu() {
    return MenuSpec{"mnuAnsicht", "&Ansicht", kItems};
}

void ViewCommands::connect(MainWindow& window) {
    MainCommands& commands = window.commands();
    const auto checked = [&commands](const char* id) {
        return commands.action(QString::fromLatin1(id))->isChecked();
    };
    commands.provide(QStringLiteral("actErlaeuterungszeile"), [&window, checked] {
        window.setExplanationLineShown(checked("actErlaeuterungszeile"));
    });
    commands.provide(QStringLiteral("actSymbolleiste"),
                     [&window, checked] { window.setToolbarShown(checked("actSymbolleiste")); });
    commands.provide(QStringLiteral("actToolTips"),
                     [&window, checked] { window.setTooltipsOn(checked("actToolTips")); });
    commands.provide(QStringLiteral("actVordergrund"),
                     [&window, checked] { window.setTopmost(checked("actVordergrund")); });
    commands.provide(QStringLiteral("actEurStattSymbol"), [&window, checked] {
        const bool on = checked("actEurStattSymbol");
        window.setEurInsteadOfSymbol(on);
        store(window, common::DisplaySwitch::EurInsteadOfSymbol, on);
    });
    commands.provide(QStringLiteral("actAnpassenWechsel"), [&window, checked] {
        const bool on = checked("actAnpassenWechsel");
        window.setAdjustOnCurrencyChange(on);
        store(window, common::DisplaySwitch::AdjustOnCurrencyChange, on);
    });
    commands.provide(QStringLiteral("actOhneWarnungen"), [&window, &commands] {
        QAction* action = commands.action(QStringLiteral("actOhneWarnungen"));
        const bool before = window.prompts().warningsOff();
        const Answer answer = window.prompts().question(warningsQuestion(), QuestionButtons::YesNo);
        const bool off = answer == Answer::No;
        action->setChecked(off);
        if (off != before) {
            window.prompts().setWarningsOff(off);
            store(window, common::DisplaySwitch::WarningsOff, off);
        }
    });
    commands.provide(QStringLiteral("actAgEffekt"), [&window, checked] {
        const bool on = checked("actAgEffekt");
        window.setHideEmployerEffect(on);
        store(window, common::DisplaySwitch::HideEmployerEffect, on);
    });
    commands.provide(QStringLiteral("actLazAusblenden"), [&window, checked] {
        const bool on = checked("actLazAusblenden");
        window.setHideLazComparison(on);
        store(window, common::DisplaySwitch::HideLazComparison, on);
    });
}

} // namespace app
