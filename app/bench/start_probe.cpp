// One start of the calculator to its main window on the offscreen platform, ended as soon as the
// window is shown and painted; it prints the CPU time the whole process took (user and system,
// in milliseconds), loading of the libraries included. The start-up benchmark runs it.

#include "app/program.h"
#include "common/number_chars.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int status = app::runProgram(application, [](app::MainWindow&) {
        QTimer::singleShot(0, qApp, [] {
            QCoreApplication::processEvents();
            QCoreApplication::quit();
        });
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double milliseconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::puts(common::fixedChars(milliseconds, 1).c_str());
    return status;
}
