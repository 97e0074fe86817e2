#include "app_shared/window_picture.h"

#include "common/atomic_write.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

QImage grabWindowPicture(QWidget& window) {
    QWidget& top = *window.window();
    if (top.isVisible()) {
        if (QScreen* screen = top.screen()) {
            // The frame geometry is in the screen's coordinates; WId 0 is the whole desktop.
            const QRect frame = top.frameGeometry();
            const QPixmap shot =
                screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            if (!shot.isNull() && shot.size() != QSize(0, 0)) {
                return shot.toImage();
            }
        }
    }
    return top.grab().toImage();
}

void putPictureOnClipboard(const QImage& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picture);
}

common::Status savePictureAsBmp(const QImage& picture, const std::filesystem::path& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (picture.isNull() || !writer.write(picture)) {
        return common::Status::failure("Die Grafik \"" + path.string() +
                                       "\" konnte nicht als Bitmap-Datei umgewandelt werden.");
    }
    return common::writeFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

void runAfterPicturePause(QObject& owner, std::function<void()> then,
                          std::chrono::milliseconds pause) {
    // The guard lives in the timer's slot, the timer is owner's child: the guard goes when the
    // slot runs or at once when owner goes, taking the timer and its slot with it.
    auto busy = std::make_shared<std::optional<BusyCursor>>(std::in_place);
    auto* timer = new QTimer(&owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, busy, then = std::move(then)] {
        busy->reset();
        timer->deleteLater();
        then();
    });
    timer->start(pause);
}

} // namespace app
