// Saves a picture of the main window of a new case with a gross of 2000,00 as a PNG file, for
// people to compare with the layout: app_screenshot <file.png>.

#include "app/main_window.h"
#include "app_shared/case_model.h"
#include "app_shared/prompts_dialog.h"

#include <QApplication>
#include <QDate>
#include <QScrollBar>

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
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
