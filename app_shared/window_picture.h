#pragma once
// Pictures of windows: a window with its frame taken from the screen (the window's own rendering
// where the platform gives no screen picture), put on the clipboard or saved as a BMP file, and
// the pause with the busy cursor that the picture commands wait before they take the picture.

#include "common/status.h"

#include <QImage>

#include <chrono>
#include <filesystem>
#include <functional>

class QObject;
class QWidget;

namespace app {

// How long the picture commands wait, so that menus and message boxes have left the screen.
inline constexpr std::chrono::milliseconds kPicturePause{1000};

// The window as it stands on the screen, frame and title bar included. Where the screen grab
// returns nothing (the offscreen platform, Wayland, a hidden window) the window renders itself,
// without the frame the window system draws.
QImage grabWindowPicture(QWidget& window);

// Replaces the clipboard's content by picture (offered as image/png, image/bmp … by Qt).
void putPictureOnClipboard(const QImage& picture);

// Writes picture as a Windows bitmap file. Encoded in memory first and written atomically: a
// failure says so in German and leaves no partial file (an older file stays as it was).
common::Status savePictureAsBmp(const QImage& picture, const std::filesystem::path& path);

// The busy cursor for as long as the guard lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shows the busy cursor, waits pause with a timer (the event loop keeps running, so pending
// window events are handled) and then restores the cursor and runs then. When owner is destroyed
// first, then never runs and the cursor is restored all the same; an exception out of then
// finds the cursor restored already.
void runAfterPicturePause(QObject& owner, std::function<void()> then,
                          std::chrono::milliseconds pause = kPicturePause);

} // namespace app
