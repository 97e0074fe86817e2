/*
 * Registers the help menu's commands on the window's CommandBoard. Help, the info window and the
 * manual notice go through the window and its prompts. LIESMICH.TXT, the forum and the homepage
 * are handed to external programs.
 */
#include "app/help_commands.h"

#include "app/main_window.h"
#include "app_shared/command_board.h"
#include "app_shared/external_programs.h"
#include "app_shared/prompts.h"
#include "app_shared/qt_text.h"
#include "presentation/product_info.h"

#include <QCoreApplication>

namespace app {

void HelpCommands::connect(MainWindow& window) {
    CommandBoard& commands = window.commands();
    commands.provide(QStringLiteral("actHilfe"), [&window] { window.showHelp(); });
    commands.provide(QStringLiteral("actLiesmich"), [&window] {
        // The readme is looked up from both the executable's folder and the program home.
        openDocument(readmePath(QCoreApplication::applicationDirPath(),
                                QString::fromStdString(window.programHome().string())));
    });
    commands.provide(QStringLiteral("actInfo"), [&window] { window.showInfo(); });
    commands.provide(QStringLiteral("actHandbuch"), [&window] {
        // The manual is only a notice with an empty title that points to the download area;
        // nothing is opened.
        window.prompts().message(common::Message{
            common::MessageIcon::Information,
            "",
            {"Ein ausführliches Handbuch im PDF-Format finden Sie im",
             "Download-Bereich der Homepage: " + std::string(presentation::kDownloads)}});
    });
    commands.provide(QStringLiteral("actForum"), [] { openAddress(qtText(presentation::kForum)); });
    commands.provide(QStringLiteral("actHomepage"),
                     [] { openAddress(qtText(presentation::kHomepage)); });
}

} // namespace app
