/*
 * Finds helper programs and bundled files on disk and hands them to the desktop through QProcess
 * and QDesktopServices; starts are detached, and the functions report at most whether something
 * could start.
 */
#include "app_shared/external_programs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace app {

QStringList desktopCalculators() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk")};
}

bool startDesktopCalculator() {
    // Tried in the list's order; a name found on PATH that fails to start passes on to the next.
    for (const QString& name : desktopCalculators()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return true;
        }
    }
    return false;
}

bool startStartSettingsEditor(const QString& programFolder) {
    const QString path = QDir(programFolder).filePath(QStringLiteral("gehaltix"));
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        return false;
    }
    // Detached, with the program folder as working directory, so it runs on after the calculator
    // ends.
    return QProcess::startDetached(path, {}, programFolder);
}

QString installedDataFolder(const QString& programFolder) {
    // The path from the bin folder to the data folder, as the install rules lay them out.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(GEHALTOR_DATA_FROM_BIN)));
}

QString bundledFilePath(const QString& programFolder, const QString& name) {
    // The program's own folder comes first, so a build's copy wins over an installed one.
    for (const QString& folder : {programFolder, installedDataFolder(programFolder)}) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

QString readmePath(const QString& programFolder, const QString& programHome) {
    const QString name = QStringLiteral("LIESMICH.TXT");
    const QString bundled = bundledFilePath(programFolder, name);
    if (!bundled.isEmpty()) {
        return bundled;
    }
    const QString own = QDir(programHome).filePath(name);
    return QFileInfo(own).isFile() ? own : QString();
}

void openDocument(const QString& path) {
    // An empty path, as readmePath gives when no file exists, opens nothing.
    if (!path.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

void openAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace app
