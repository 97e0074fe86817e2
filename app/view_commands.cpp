/*
 * Registers the handlers of the view menu's checkable actions on the window's CommandBoard. Each
 * handler reads its action's checked state at trigger time and passes it to the view or the
 * window. The Euro-text, adjust-on-change, employer-effect and LAZ switches are also written at
 * once to the INI file under the program home through store. A failed write is reported as a
 * message, while the on-screen change stays. The warnings action instead asks a Yes/No question
 * and sets its check from the answer.
 */
#include "app/view_commands.h"

#include "app/main_window.h"
#include "app_shared/command_board.h"
#include "app_shared/prompts.h"
#include "common/display_switches.h"
#include "common/ini_file.h"
#include "common/program_home.h"

namespace app {

namespace {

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
    // The INI path is derived from the window's program home on every write.
    const common::IniFile file(common::iniFilePath(window.programHome()));
    const common::Status status = common::writeDisplaySwitch(file, which, on);
    if (!status) {
        window.prompts().message(common::Message{
            common::MessageIcon::Exclamation, std::string(kTitleFailure), {status.message()}});
    }
}

} // namespace

void ViewCommands::connect(MainWindow& window) {
    CommandBoard& commands = window.commands();
    // The state is read when the handler runs, after the action has toggled itself.
    const auto checked = [&commands](const char* id) {
        return commands.action(QString::fromLatin1(id))->isChecked();
    };
    commands.provide(QStringLiteral("actErlaeuterungszeile"), [&window, checked] {
        window.view().setExplanationLineShown(checked("actErlaeuterungszeile"));
    });
    commands.provide(QStringLiteral("actSymbolleiste"), [&window, checked] {
        window.view().setToolbarShown(checked("actSymbolleiste"));
    });
    commands.provide(QStringLiteral("actToolTips"),
                     [&window, checked] { window.view().setTooltipsOn(checked("actToolTips")); });
    commands.provide(QStringLiteral("actVordergrund"),
                     [&window, checked] { window.setTopmost(checked("actVordergrund")); });
    commands.provide(QStringLiteral("actEurStattSymbol"), [&window, checked] {
        const bool on = checked("actEurStattSymbol");
        window.view().setEurInsteadOfSymbol(on);
        store(window, common::DisplaySwitch::EurInsteadOfSymbol, on);
    });
    commands.provide(QStringLiteral("actAnpassenWechsel"), [&window, checked] {
        const bool on = checked("actAnpassenWechsel");
        window.view().setAdjustOnCurrencyChange(on);
        store(window, common::DisplaySwitch::AdjustOnCurrencyChange, on);
    });
    commands.provide(QStringLiteral("actOhneWarnungen"), [&window, &commands] {
        QAction* action = commands.action(QStringLiteral("actOhneWarnungen"));
        const bool before = window.prompts().warningsOff();
        // The question asks whether warnings should be shown, so "No" switches them off. The check
        // then follows the answer, not the toggle the click made.
        const Answer answer = window.prompts().question(warningsQuestion(), QuestionButtons::YesNo);
        const bool off = answer == Answer::No;
        action->setChecked(off);
        // The switch is written only when it changed: answering Yes while warnings are already
        // shown writes nothing.
        if (off != before) {
            window.prompts().setWarningsOff(off);
            store(window, common::DisplaySwitch::WarningsOff, off);
        }
    });
    commands.provide(QStringLiteral("actAgEffekt"), [&window, checked] {
        const bool on = checked("actAgEffekt");
        window.view().setHideEmployerEffect(on);
        store(window, common::DisplaySwitch::HideEmployerEffect, on);
    });
    commands.provide(QStringLiteral("actLazAusblenden"), [&window, checked] {
        const bool on = checked("actLazAusblenden");
        window.view().setHideLazComparison(on);
        store(window, common::DisplaySwitch::HideLazComparison, on);
    });
}

} // namespace app
