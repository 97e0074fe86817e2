// gehaltor: the calculator. StartUp decides whether and how it starts; then the main window shows
// the case, with the profile named on the command line, and runs until it closes.

#include "app/program.h"

#include <QApplication>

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
    return app::runProgram(application);
}
