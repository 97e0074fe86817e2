/*
 * Runs the calculator from the start checks to the end of the event loop. StartUp decides, with
 * the system number format and today's date, whether to go on. Only on Run are the case model, the
 * main window, the link server and the command-line profile set up, in that order, before
 * QApplication::exec takes over.
 */
#include "app/program.h"

#include "app/file_session.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app_shared/case_model.h"
#include "app_shared/german_translations.h"
#include "app_shared/locale_number_format.h"
#include "app_shared/prompts_dialog.h"
#include "common/program_home.h"
#include "links/links_commands.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

namespace app {

int runProgram(QApplication& application, const std::function<void(MainWindow&)>& shown) {
    QApplication::setApplicationName(QStringLiteral("gehaltor"));
    installGermanTranslations(application);
    PromptsDialog prompts;

    StartUp start(prompts, common::programHome(), commandLineOf(QApplication::arguments()));
    const StartOutcome outcome = start.run(numberFormatOf(QLocale::system()), QDate::currentDate());
    // Every other outcome ends here, before any window exists, with the status that exitCodeOf
    // gives it.
    if (outcome != StartOutcome::Run) {
        return exitCodeOf(outcome);
    }

    CaseModel model(start.startValues(), start.month());
    MainWindow window(model, prompts, start.settings());
    prompts.setParent(&window);
    // Only the instance holding the single-instance lock gets this far, so only it listens.
    const std::unique_ptr<QObject> linkServer = links::startLinkServer(window.context());
    start.openStartupProfile(window.fileSession());
    window.show();
    if (shown) {
        shown(window);
    }
    return QApplication::exec();
}

} // namespace app
