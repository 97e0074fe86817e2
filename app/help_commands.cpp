#include "app/help_commands.h"

#include "app/external_programs.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/product_info.h"
#include "app/shared/prompts.h"
#include "app/shared/qt_text.h"

#include <QCoreApplication>

namespace app {

namespace {

constexpr MenuItemSpec kItems[] = {
    item("actHilfe", "&Hilfe", "F1"),
    item("actLiesmich", "&LIESMICH.TXT", "F11"),
    item("actInfo", "&Info", "F12"),
    item("actHandbuch", "Hand&buch (PDF-Datei)"),
    separator(),
    item("actForum", "Internet-&Forum", "Shift+F11"),
    item("actHomepage", "Internet-Home&page", "Shift+F12"),
};

} // namespace

MenuSpec HelpCommands::menu() {
    return MenuSpec{"mnuHilfe", "&Hilfe", kItems};
}

void HelpCommands::connect(MainWindow& window) {
    MainCommands& commands = window.commands();
    commands.provide(QStringLiteral("actHilfe"), [&window] { window.showHelp(); });
    commands.provide(QStringLiteral("actLiesmich"), [&window] {
        openDocument(readmePath(QCoreApplication::applicationDirPath(),
                                QString::fromStdString(window.programHome().string())));
    });
    commands.provide(QStringLiteral("actInfo"), [&window] { window.showInfo(); });
    commands.provide(QStringLiteral("actHandbuch"), [&window] {
        window.prompts().message(
            common::Message{common::MessageIcon::Information,
                            "",
                            {"Ein ausführliches Handbuch im PDF-Format finden Sie im",
                             "Download-Bereich der Homepage: " + std::string(kDownloads)}});
    });
    commands.provide(QStringLiteral("actForum"), [] { openAddress(qtText(kForum)); });
    commands.provide(QStringLiteral("actHomepage"), [] { openAddress(qtText(kHomepage)); });
}

} // namespace app
