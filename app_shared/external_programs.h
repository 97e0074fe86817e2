#pragma once
// Programs and documents the calculator hands to the desktop: the desktop calculator, the
// start-settings editor gehaltix, LIESMICH.TXT and web addresses. Failures are ignored, as the
// calculator always did.

#include <QString>
#include <QStringList>

namespace app {

// The calculators tried, in this order.
QStringList desktopCalculators();

// Starts the first calculator found; false when none could be started.
bool startDesktopCalculator();

// Starts gehaltix from the program's folder; false while it is not there.
bool startStartSettingsEditor(const QString& programFolder);

// The folder of the files that come with the program (LIESMICH.TXT, BEISPIEL.EIN) when it is
// installed: share/gehaltor beside the bin folder, found from the program's own folder.
QString installedDataFolder(const QString& programFolder);

// A file that comes with the program (LIESMICH.TXT, BEISPIEL.EIN): beside the program (a build),
// else in the installed data folder; empty when it is in neither.
QString bundledFilePath(const QString& programFolder, const QString& name);

// LIESMICH.TXT that comes with the program, else the one in the program home; empty when there
// is none.
QString readmePath(const QString& programFolder, const QString& programHome);

void openDocument(const QString& path);
void openAddress(const QString& address);

} // namespace app
