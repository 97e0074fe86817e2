#include "app/file_commands.h"

#include "app/file_session.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/shared/qt_text.h"
#include "app/storage_folders_dialog.h"

namespace app {

namespace {

constexpr char kSessionName[] = "fileSession";

constexpr MenuItemSpec kItems[] = {
    item("actNeu", "&Neu", "Ctrl+N"),
    item("actOeffnen", "Ö&ffnen", "Ctrl+O"),
    item("actSpeichern", "&Speichern", "Ctrl+S", kNeedsFile),
    item("actSpeichernUnter", "Speichern &unter", "Ctrl+U"),
    separator(),
    item("actDrucken", "&Drucken", "Ctrl+P"),
    item("actDruckerWaehlen", "Drucker &wählen"),
    separator(),
    item("actExport", "E&xport", "Ctrl+X"),
    separator(),
    // Alt+F4 belongs to the window manager; the item only shows it.
    item("actBeenden", "&Beenden\tAlt+F4"),
    // The five recent files; their texts and visibility follow the list.
    separator("sepDateien"),
    item("actDatei1", ""),
    item("actDatei2", ""),
    item("actDatei3", ""),
    item("actDatei4", ""),
    item("actDatei5", ""),
};

QString recentId(std::size_t index) {
    return QStringLiteral("actDatei%1").arg(index + 1);
}

void showRecentFiles(MainCommands& commands, const profiles::RecentFiles& recent) {
    commands.setShown(QStringLiteral("sepDateien"), recent.separatorVisible());
    for (std::size_t i = 0; i < profiles::RecentFiles::kCount; ++i) {
        commands.action(recentId(i))->setText(qtText(recent.menuText(i)));
        commands.setShown(recentId(i), recent.isVisible(i));
    }
}

} // namespace

MenuSpec FileCommands::menu() {
    return MenuSpec{"mnuDatei", "&Datei", kItems};
}

void FileCommands::connect(MainWindow& window) {
    auto* session = new FileSession(window.model(), window.prompts(), window.settings(), &window);
    session->setObjectName(QString::fromLatin1(kSessionName));
    MainCommands& commands = window.commands();
    commands.provide(QStringLiteral("actNeu"), [session] { session->newProfile(); });
    commands.provide(QStringLiteral("actOeffnen"), [session] { session->open(); });
    commands.provide(QStringLiteral("actSpeichern"), [session] { session->save(); });
    commands.provide(QStringLiteral("actSpeichernUnter"), [session] { session->saveAs(); });
    // Closing asks the save question (closeEvent), so "&Beenden" and the close box agree.
    commands.provide(QStringLiteral("actBeenden"), [&window] { window.close(); });
    for (std::size_t i = 0; i < profiles::RecentFiles::kCount; ++i) {
        commands.provide(recentId(i), [session, i] { session->openRecent(i); });
    }
    commands.provide(QStringLiteral("actDateienVergessen"),
                     [session] { session->forgetRecentFiles(); });
    commands.provide(QStringLiteral("actSpeicherorte"), [session, &window] {
        StorageFoldersDialog dialog(session->storageFolders(), session->programHome(),
                                    session->iniFile(), window.prompts(), &window);
        dialog.exec();
    });
    QObject::connect(session, &FileSession::recentFilesChanged, &window,
                     [session, &commands] { showRecentFiles(commands, session->recentFiles()); });
    showRecentFiles(commands, session->recentFiles());
}

FileSession& FileCommands::session(MainWindow& window) {
    return *window.findChild<FileSession*>(QString::fromLatin1(kSessionName),
                                           Qt::FindDirectChildrenOnly);
}

bool FileCommands::mayClose(MainWindow& window) {
    return session(window).askToSave();
}

} // namespace app
