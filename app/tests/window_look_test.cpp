// What the main window shows beyond its numbers: a picture of its own on every toolbar button,
// drawn from vectors at any size; the program icon; the Euro view with every input disabled;
// the example profile shipped beside the program; the open dialog's start folder.

#include "app/tests/window_fixture.h"
#include "app/toolbar_panels.h"
#include "app_shared/program_icon.h"
#include "app_shared/testing/table_row.h"
#include "common/number_format.h"
#include "common/program_home.h"
#include "profiles/ein_file.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>

#include <filesystem>

namespace app {

// A QtTest class: each private slot runs as one test case under QTEST_MAIN.
class WindowLookTest : public QObject {
    Q_OBJECT
private slots:
    void toolbarButtonsShowTheirOwnPictures();
    void programIconIsDrawnFromItsPicture();
    void euroViewDisablesEveryInput();
    void exampleProfileIsWhatTheWriterWrites();
    void openDialogStartsInAnExistingFolder();
};

namespace {

// The icon is rendered at side × side and converted to ARGB32, so two pictures compare pixel by
// pixel and the alpha channel can be read whatever format the pixmap had.
QImage pictureOf(const QIcon& icon, int side) {
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Returns true at the first pixel with any alpha. A fully transparent image means nothing was
// drawn.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void WindowLookTest::toolbarButtonsShowTheirOwnPictures() {
    WindowFixture f;
    QSet<QByteArray> pictures;
    for (int i = 0; i < ToolbarPanels::kButtonCount; ++i) {
        const TableRow row(QStringLiteral("Button%1").arg(i));
        auto* button = f.find<QAbstractButton>(QStringLiteral("Button%1").arg(i));
        QVERIFY(button != nullptr);
        const QString path = ToolbarPanels::iconPathOf(i);
        QVERIFY(path.startsWith(QStringLiteral(":/icons/")));
        QVERIFY(QFile::exists(path));
        QVERIFY(!button->icon().isNull());
        // Drawn from vectors: every size is drawn anew, none scaled up from a small bitmap.
        for (int side : {16, 48, 96}) {
            const QImage picture = pictureOf(button->icon(), side);
            QCOMPARE(picture.size(), QSize(side, side));
            QVERIFY(hasInk(picture));
            // The button's picture must equal a fresh icon loaded from the same resource path, so
            // the button shows exactly its own file.
            QCOMPARE(picture, pictureOf(QIcon(path), side));
        }
        // The raw 48-pixel bytes go into a set. Two buttons with the same picture would leave the
        // set smaller than kButtonCount, and the final comparison would fail.
        const QImage large = pictureOf(button->icon(), 48);
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(large.constBits()), large.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), ToolbarPanels::kButtonCount);
}

void WindowLookTest::programIconIsDrawnFromItsPicture() {
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    for (int side : {16, 32, 256}) {
        const QImage picture = pictureOf(icon, side);
        QCOMPARE(picture.size(), QSize(side, side));
        QVERIFY(hasInk(picture));
        QCOMPARE(picture, pictureOf(QIcon(QStringLiteral(":/icons/gehaltor.svg")), side));
    }
}

void WindowLookTest::euroViewDisablesEveryInput() {
    WindowFixture f;
    // Choosing 1995 clicks Option3D1_3. The next line checks that chkZTabelle is visible before
    // the Euro view is switched on.
    f.chooseYear(1995);
    QVERIFY(f.find(QStringLiteral("chkZTabelle"))->isVisible());
    f.click(QStringLiteral("EURO_Knopf"));
    QVERIFY(f.model().euroDisplayMode());
    for (const char* name : {"chkZTabelle", "chkKindergeld", "Option3D1_0", "Option3D1_3",
                             "GeldEingabe", "fraSteuerklasse"}) {
        QVERIFY2(!f.find(QString::fromLatin1(name))->isEnabled(), name);
    }
    // A second click leaves the Euro view, and the inputs must be enabled again.
    f.click(QStringLiteral("EURO_Knopf"));
    QVERIFY(f.find(QStringLiteral("chkZTabelle"))->isEnabled());
    QVERIFY(f.find(QStringLiteral("Option3D1_3"))->isEnabled());
}

void WindowLookTest::exampleProfileIsWhatTheWriterWrites() {
    // QFINDTESTDATA yields an empty string when the file is not found, hence the check below.
    const QString path = QFINDTESTDATA("../resources/BEISPIEL.EIN");
    QVERIFY(!path.isEmpty());
    const profiles::EinReadResult read =
        profiles::readEinFile(path.toStdString(), engine::Case().profile());
    QVERIFY(read.generation.has_value());
    QVERIFY(!read.message.has_value());
    QCOMPARE(read.profile.TaxClass, 3);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const profiles::EinRecord written =
        profiles::formatEinFile(read.profile, common::NumberFormat::german());
    QVERIFY(written.status);
    // Writing the profile just read, in German format, must reproduce the shipped file byte for
    // byte.
    QCOMPARE(QByteArray::fromStdString(written.bytes), file.readAll());
}

void WindowLookTest::openDialogStartsInAnExistingFolder() {
    WindowFixture f;
    const std::filesystem::path home = common::programHome();
    // The data folder under the program home is removed first, so the dialog has to fall back to
    // its parent.
    std::filesystem::remove_all(home / "Daten");
    f.prompts().answerFile(QString());
    f.action(QStringLiteral("actOeffnen"))->trigger();
    QCOMPARE(f.prompts().shown().back().kind, ShownPrompt::Kind::OpenFile);
    // The missing data folder would put "Daten" into the file-name box; its parent is shown.
    QCOMPARE(QFileInfo(f.prompts().shown().back().defaultText).canonicalFilePath(),
             QFileInfo(QString::fromStdString(home.string())).canonicalFilePath());

    // Once the folder exists again, the dialog starts inside it, compared as the plain path
    // string.
    std::filesystem::create_directories(home / "Daten");
    f.prompts().answerFile(QString());
    f.action(QStringLiteral("actOeffnen"))->trigger();
    QCOMPARE(f.prompts().shown().back().defaultText,
             QString::fromStdString((home / "Daten").string()));
}

} // namespace app

QTEST_MAIN(app::WindowLookTest)
#include "window_look_test.moc"
