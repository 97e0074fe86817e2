// gehaltix: the start-settings editor. Edits GEHALTOR.INI in the program home that the
// calculator uses; what it saves takes effect at the calculator's next start.
// "--selbsttest" opens the window and ends as soon as it has been shown (for the build's tests).

#include "common/ini_file.h"
#include "common/program_home.h"
#include "editor/prompts_dialog.h"
#include "editor/start_settings_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gehaltix"));
    // Qt's German texts for the buttons of message boxes and input boxes; without them Qt's own.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtGerman);
    }
    const bool selfTest = QApplication::arguments().contains(QStringLiteral("--selbsttest"));

    editor::PromptsDialog prompts;
    const std::filesystem::path home = common::programHome();
    if (const common::Status made = common::ensureProgramHome(home); !made) {
        if (selfTest) {
            return 1;
        }
        prompts.message(common::Message{
            common::MessageIcon::Exclamation, std::string(editor::kEditorTitle), {made.message()}});
    }
    const common::IniFile file(common::iniFilePath(home));
    file.removeStrayTemporaries();

    editor::StartSettingsWindow window(file, QLocale::system().decimalPoint().toStdString(),
                                       prompts);
    prompts.setParent(&window);
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    if (selfTest) {
        QTimer::singleShot(0, &application, [&window] {
            QApplication::exit(window.isVisible() && !window.openingProblem() ? 0 : 1);
        });
        return QApplication::exec();
    }
    if (window.openingProblem()) {
        prompts.message(*window.openingProblem());
    }
    return QApplication::exec();
}
