/*
 * Wires the file menu and its settings items to the window's FileSession and keeps the recent-file
 * entries current. Every command is a lambda handed to the window's CommandBoard under the
 * action's object name, and most forward straight to the session. The recent entries are refreshed
 * once during connect and again on each recentFilesChanged signal from the session.
 */
#include "app/file_commands.h"

#include "app/file_session.h"
#include "app/main_window.h"
#include "app/storage_folders_dialog.h"
#include "app_shared/command_board.h"
#include "app_shared/qt_text.h"

namespace app {

namespace {

// Indexes are zero-based, and the action names count from one: index 0 becomes actDatei1.
QString recentId(std::size_t index) {
    return QStringLiteral("actDatei%1").arg(index + 1);
}

void showRecentFiles(CommandBoard& commands, const profiles::RecentFiles& recent) {
    // Text and visibility come entirely from RecentFiles, so empty slots and their separator are
    // hidden rather than shown blank.
    commands.setShown(QStringLiteral("sepDateien"), recent.separatorVisible());
    for (std::size_t i = 0; i < profiles::RecentFiles::kCount; ++i) {
        commands.action(recentId(i))->setText(qtText(recent.menuText(i)));
        commands.setShown(recentId(i), recent.isVisible(i));
    }
}

} // namespace

void FileCommands::connect(MainWindow& window) {
    // The lambdas capture this pointer by value. They rely on the session living as long as the
    // window's commands.
    FileSession* session = &window.fileSession();
    CommandBoard& commands = window.commands();
    commands.provide(QStringLiteral("actNeu"), [session] { session->newProfile(); });
    commands.provide(QStringLiteral("actOeffnen"), [session] { session->open(); });
    commands.provide(QStringLiteral("actSpeichern"), [session] { session->save(); });
    commands.provide(QStringLiteral("actSpeichernUnter"), [session] { session->saveAs(); });
    // Closing asks the save question (closeEvent), so "&Beenden" and the close box agree.
    commands.provide(QStringLiteral("actBeenden"), [&window] { window.close(); });
    for (std::size_t i = 0; i < profiles::RecentFiles::kCount; ++i) {
        // Each lambda keeps its own slot index i, and the session checks that slot when the
        // command runs.
        commands.provide(recentId(i), [session, i] { session->openRecent(i); });
    }
    commands.provide(QStringLiteral("actDateienVergessen"),
                     [session] { session->forgetRecentFiles(); });
    commands.provide(QStringLiteral("actSpeicherorte"), [session, &window] {
        // A new dialog is built on each use from the session's current folders, so it always shows
        // this run's state.
        StorageFoldersDialog dialog(session->storageFolders(), session->programHome(),
                                    session->iniFile(), window.prompts(), &window);
        window.context().runModal(dialog);
    });
    // Using the window as context ends the connection when the window is destroyed.
    QObject::connect(session, &FileSession::recentFilesChanged, &window,
                     [session, &commands] { showRecentFiles(commands, session->recentFiles()); });
    showRecentFiles(commands, session->recentFiles());
}

} // namespace app
