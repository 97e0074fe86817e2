// Window pictures: the window with its frame at the frame's size, a BMP file is whole or not
// there, the clipboard takes the picture, and the busy cursor of the pause is restored whether
// the pause runs out or its owner goes first.

#include "app_shared/window_picture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <memory>

namespace app {

class WindowPictureTest : public QObject {
    Q_OBJECT
private slots:
    void windowWithItsFrame();
    void bmpFileIsWholeOrAbsent();
    void clipboardTakesThePicture();
    void pauseRestoresTheCursor();
    void ownerGoneRestoresTheCursor();
};

void WindowPictureTest::windowWithItsFrame() {
    QWidget window;
    window.resize(220, 140);
    window.setStyleSheet(QStringLiteral("background: #336699"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = grabWindowPicture(window);
    QVERIFY(!picture.isNull());
    // The frame is part of the picture where the platform draws one (offscreen: a thin one).
    QCOMPARE(picture.size() / picture.devicePixelRatio(), window.frameGeometry().size());
    QVERIFY(window.frameGeometry().size().width() >= 220);
}

void WindowPictureTest::bmpFileIsWholeOrAbsent() {
    QTemporaryDir dir;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::filesystem::path path = dir.filePath(QStringLiteral("bild.bmp")).toStdString();
    QVERIFY(savePictureAsBmp(picture, path).ok());
    QFile file(QString::fromStdString(path.string()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();
    const QImage back(QString::fromStdString(path.string()), "bmp");
    QCOMPARE(back.size(), QSize(30, 20));
    QCOMPARE(back.pixelColor(3, 3), QColor(Qt::red));

    // A folder that does not exist: a German message and no file.
    const std::filesystem::path missing = path.parent_path() / "fehlt" / "bild.bmp";
    const common::Status failed = savePictureAsBmp(picture, missing);
    QVERIFY(!failed.ok());
    QVERIFY(failed.message().find("konnte nicht gespeichert werden") != std::string::npos);
    QVERIFY(!std::filesystem::exists(missing.parent_path()));

    // A picture that cannot be encoded leaves the old file as it was.
    const auto sizeBefore = std::filesystem::file_size(path);
    QVERIFY(!savePictureAsBmp(QImage(), path).ok());
    QCOMPARE(std::filesystem::file_size(path), sizeBefore);
    QCOMPARE(std::distance(std::filesystem::directory_iterator(path.parent_path()),
                           std::filesystem::directory_iterator()),
             1);
}

void WindowPictureTest::clipboardTakesThePicture() {
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    putPictureOnClipboard(picture);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(12, 8));
}

void WindowPictureTest::pauseRestoresTheCursor() {
    QObject owner;
    bool ran = false;
    bool busyWhileRunning = true;
    runAfterPicturePause(
        owner,
        [&] {
            ran = true;
            busyWhileRunning = QApplication::overrideCursor() != nullptr;
        },
        std::chrono::milliseconds(20));
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTRY_VERIFY(ran);
    QVERIFY(!busyWhileRunning);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void WindowPictureTest::ownerGoneRestoresTheCursor() {
    bool ran = false;
    {
        auto owner = std::make_unique<QObject>();
        runAfterPicturePause(
            *owner, [&] { ran = true; }, std::chrono::milliseconds(20));
        QVERIFY(QApplication::overrideCursor() != nullptr);
    }
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTest::qWait(60);
    QVERIFY(!ran);
}

} // namespace app

QTEST_MAIN(app::WindowPictureTest)
#include "window_picture_test.moc"
