// gehaltor: the calculator. Reads the start settings from the program home, shows the main
// window with a new case and runs until the window closes.

#include "app/main_window.h"
#include "app/shared/case_model.h"
#include "app/shared/locale_number_format.h"
#include "app/shared/prompts_dialog.h"
#include "app/start_up.h"
#include "app/year_captions.h"
#include "common/start_settings.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gehaltor"));
    app::PromptsDialog prompts;

    const common::NumberFormat format = app::numberFormatOf(QLocale::system());
    if (!app::separatorsUsable(format)) {
        const QString decimal = QString::fromStdString(format.decimal);
        const QString grouping = QString::fromStdString(format.grouping);
        prompts.message(common::Message{
            common::MessageIcon::Stop,
            "Abbruch",
            {"Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!",
             "Ihre Einstellung für das Dezimaltrennzeichen ist \"" + format.decimal + "\"",
             "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" + format.grouping +
                 "\"",
             "Bitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung in "
             "den",
             "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen "
             "stören!",
             "", "Dezimaltrennzeichen muß Komma sein, und",
             "Symbol für Zifferngruppierung der Punkt!", "", "Das Programm wird abgebrochen!"}});
        return 1;
    }

    const QDate today = QDate::currentDate();
    app::StartUp start = app::readStartUp(format, today.year());
    if (start.error) {
        prompts.message(*start.error);
        return 1;
    }
    prompts.setWarningsOff(start.settings.switches.warningsOff);
    for (const common::Message& notice : start.notices) {
        prompts.message(notice);
    }
    for (const common::Message& warning : start.warnings) {
        prompts.warning(warning);
    }

    app::CaseModel model(common::startValues(start.settings.start), app::startMonth(today.month()));
    app::MainWindow window(model, prompts, start.settings);
    prompts.setParent(&window);
    window.show();
    return QApplication::exec();
}
