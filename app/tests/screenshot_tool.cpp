// Saves pictures for people to compare with the layout: the main window of a new case with a
// gross of 2000,00, and with a folder also the info window (every tab) and the help window:
// app_screenshot <file.png> [<folder>].

#include "app/help_window.h"
#include "app/info_dialog.h"
#include "app/main_window.h"
#include "app_shared/case_model.h"
#include "app_shared/prompts_dialog.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QScrollBar>
#include <QTabBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    app::PromptsDialog prompts;
    app::AppSettings settings;
    settings.format = common::NumberFormat::german();
    settings.startDate = QDate::currentDate();
    engine::StartValues start;
    start.newCase.taxClass = 1;
    app::CaseModel model(start, 6);
    app::MainWindow window(model, prompts, settings);
    window.show();
    window.findChild<QScrollBar*>(QStringLiteral("GeldEingabe"))->setValue(2000);
    QApplication::processEvents();
    bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    if (argc < 3) {
        return saved ? 0 : 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    app::InfoDialog info(&window);
    info.offerFiles(
        QStringLiteral("LIESMICH.TXT"), [] {}, QStringLiteral("BEISPIEL.EIN"));
    info.show();
    auto* tabs = info.findChild<QTabBar*>(QStringLiteral("tabs"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        saved = info.grab().save(folder.filePath(QStringLiteral("info%1.png").arg(tab))) && saved;
    }
    app::HelpWindow help;
    help.show();
    QApplication::processEvents();
    saved = help.grab().save(folder.filePath(QStringLiteral("help.png"))) && saved;
    return saved ? 0 : 1;
}
