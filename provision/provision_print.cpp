/*
 * Reads print and folder settings from the window context's start settings and hands comparison
 * pages and window pictures to the output and picture helpers. putOut gives the print core a
 * layout callback that ignores the device frame and returns the finished document.
 * saveWindowPicture grabs the window and asks for a .bmp path in the graphics folder. It then
 * writes the file and shows a stop message for a failure.
 */
#include "provision/provision_print.h"

#include "app_shared/qt_text.h"
#include "app_shared/window_picture.h"
#include "common/atomic_write.h"
#include "common/program_home.h"
#include "output/document_print.h"
#include "output/print_painter.h"
#include "output/printer_choice_dialog.h"
#include "provision/provision_messages.h"

#include <QImage>
#include <QPrinter>
#include <QWidget>

#include <filesystem>

namespace provision {

namespace {

QString folder(const app::WindowContext& context, common::StorageFolder which) {
    // The enum value is used directly as an index into start.folders, so the enum order must match
    // the order of that array.
    return app::qtText(context.settings().start.folders[static_cast<std::size_t>(which)]);
}

void failure(const app::WindowContext& context, const std::string& detail) {
    // The message has the stop icon, the shared failure title and the detail as its only line.
    context.prompts().message(
        {common::MessageIcon::Stop, std::string(app::kTitleFailure), {detail}});
}

} // namespace

output::PrintSettings printSettings(const app::WindowContext& context) {
    return output::clamped(output::printSettingsFrom(context.settings().start));
}

std::string printDate(const app::WindowContext& context) {
    // Day, month and four-digit year with dots, e.g. "15.06.2004", the form the test pages pass as
    // their date.
    return app::stdText(context.settings().startDate.toString(QStringLiteral("dd.MM.yyyy")));
}

void putOut(const app::WindowContext& context, const output::Document& document) {
    // The page is positioned by the print settings alone, whatever the device's frame.
    output::printLaidOut(context, [&document](const output::PageFrame&) { return document; });
}

void saveWindowPicture(const app::WindowContext& context, QWidget& window) {
    const QImage picture = app::grabWindowPicture(window);
    // A null image means the grab failed; the message is shown before any file dialog, so the user
    // is never asked for a path that could not be filled.
    if (picture.isNull()) {
        context.prompts().message(provisionMessage(MessageId::PictureFailed));
        return;
    }
    const QString path = context.prompts().saveFileName(
        {QStringLiteral("Grafik speichern"), folder(context, common::StorageFolder::Grafiken),
         QStringLiteral("Bitmap-Dateien (*.bmp)"), QStringLiteral("bmp"), true});
    // An empty path means the dialog was cancelled: nothing is written and nothing is said.
    if (path.isEmpty()) {
        return;
    }
    // QString::toStdString gives UTF-8, so a path with umlauts reaches the writer as UTF-8 bytes.
    const common::Status saved = app::savePictureAsBmp(picture, path.toStdString());
    if (!saved) {
        failure(context, saved.message());
    }
}

void copyWindowPicture(QWidget& window) {
    app::putPictureOnClipboard(app::grabWindowPicture(window));
}

} // namespace provision
