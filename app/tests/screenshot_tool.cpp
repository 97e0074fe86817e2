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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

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
    window.findChild<QPlainTextEdit*>(QStringLiteral("Kommentar"))
        ->setPlainText(QStringLiteral("Herrn Max Mustermann\nMusterstraße 1\n12345 Musterstadt\n"
                                      "Personalnummer 4711"));
    QApplication::processEvents();
    bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    if (argc < 3) {
        return saved ? 0 : 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // A DM year shows the amounts with the "DM Pfg" captions.
    window.findChild<QRadioButton*>(QStringLiteral("Option3D1_6"))->click();
    QApplication::processEvents();
    saved = window.grab().save(folder.filePath(QStringLiteral("main-dm.png"))) && saved;
    // The Euro view of that year: everything but the Euro button frozen.
    window.findChild<QPushButton*>(QStringLiteral("EURO_Knopf"))->click();
    QApplication::processEvents();
    saved = window.grab().save(folder.filePath(QStringLiteral("main-euro.png"))) && saved;
    window.findChild<QPushButton*>(QStringLiteral("EURO_Knopf"))->click();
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
    // A message of one long line and two short ones, as the notices have them.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            saved = box->grab().save(folder.filePath(QStringLiteral("message.png"))) && saved;
            box->close();
        }
    });
    prompts.message(common::Message{
        common::MessageIcon::Exclamation,
        "",
        {"Die Berechnung von Sonderzahlungen erfolgt unter der Annahme gleicher monatlicher "
         "Einkünfte im Jahr! Frühere Sonderzahlungen und Märzklausel werden nicht berücksichtigt!",
         "", "Bitte prüfen Sie die Eingabe."}});
    app::HelpWindow help;
    help.show();
    QApplication::processEvents();
    saved = help.grab().save(folder.filePath(QStringLiteral("help.png"))) && saved;
    return saved ? 0 : 1;
}
