// Saves pictures of the editor's eight tabs as PNG files, for people to look at:
// editor_screenshot <folder>. The program home is GEHALTOR_HOME as for the program.

#include "common/program_home.h"
#include "editor/start_settings_window.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace {
class NoPrompts : public editor::Prompts {
public:
    void message(const common::Message&) override {}
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    NoPrompts prompts;
    editor::StartSettingsWindow window(common::IniFile(common::iniFilePath(common::programHome())),
                                       ",", prompts);
    window.adjustSize();
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Register"));
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        saved = window.grab().save(folder.filePath(QStringLiteral("tab%1.png").arg(tab))) && saved;
    }
    return saved ? 0 : 1;
}
