// Where the calculator finds LIESMICH.TXT: beside itself in a build, in share/gehaltor of an
// installed tree (reached from its bin folder, wherever the tree was put), else in the program
// home.

#include "app_shared/external_programs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace app {

class ExternalProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void readmeOfABuildAnInstalledTreeAndTheHome();
};

namespace {

void writeFile(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Hinweise\n");
}

} // namespace

void ExternalProgramsTest::readmeOfABuildAnInstalledTreeAndTheHome() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath(QStringLiteral("opt/gehaltor/bin"));
    const QString home = root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(readmePath(bin, home), QString());

    writeFile(home + QStringLiteral("/LIESMICH.TXT"));
    QCOMPARE(readmePath(bin, home), home + QStringLiteral("/LIESMICH.TXT"));

    const QString installed = root.filePath(QStringLiteral("opt/gehaltor/share/gehaltor"));
    QCOMPARE(installedDataFolder(bin), installed);
    writeFile(installed + QStringLiteral("/LIESMICH.TXT"));
    QCOMPARE(readmePath(bin, home), installed + QStringLiteral("/LIESMICH.TXT"));

    writeFile(bin + QStringLiteral("/LIESMICH.TXT"));
    QCOMPARE(readmePath(bin, home), bin + QStringLiteral("/LIESMICH.TXT"));
}

} // namespace app

QTEST_GUILESS_MAIN(app::ExternalProgramsTest)
#include "external_programs_test.moc"
