// gehaltor: the calculator. StartUp decides whether and how it starts; then the main window shows
// the case, with the profile named on the command line, and runs until it closes.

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

#include <cstdio>
#include <cstring>

namespace {

// --version and --help answer on standard output without a display, as on any desktop
// program; every other command line names a profile to open.
int answerProgramOption(const char* option) {
    if (std::strcmp(option, "--version") == 0) {
        std::fputs("gehaltor " GEHALTOR_VERSION "\n", stdout);
    } else if (std::strcmp(option, "--help") == 0) {
        std::fputs("Aufruf: gehaltor [PROFIL.ein]\n"
                   "Der Gehaltsrechner; öffnet das genannte Einkommens-Profil.\n"
                   "  --help     diese Hilfe\n"
                   "  --version  die Programmversion\n"
                   "Mehr in „man gehaltor“ und im Menü Hilfe.\n",
                   stdout);
    } else {
        return -1;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2) {
        if (const int answered = answerProgramOption(argv[1]); answered >= 0) {
            return answered;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gehaltor"));
    app::installGermanTranslations(application);
    app::PromptsDialog prompts;

    app::StartUp start(prompts, common::programHome(),
                       app::commandLineOf(QApplication::arguments()));
    const app::StartOutcome outcome =
        start.run(app::numberFormatOf(QLocale::system()), QDate::currentDate());
    if (outcome != app::StartOutcome::Run) {
        return app::exitCodeOf(outcome);
    }

    app::CaseModel model(start.startValues(), start.month());
    app::MainWindow window(model, prompts, start.settings());
    prompts.setParent(&window);
    // Only the instance holding the single-instance lock gets this far, so only it listens.
    const std::unique_ptr<QObject> linkServer = links::startLinkServer(window.context());
    start.openStartupProfile(window.fileSession());
    window.show();
    return QApplication::exec();
}
