/*
 * Keeps the printer chosen for the run in a function-local static, and prints a document laid out
 * by the caller's function either into a PDF file or onto that printer. The layout function is
 * called once, with the PDF frame or with the frame of the chosen printer.
 */
#include "output/document_print.h"

#include "app_shared/qt_text.h"
#include "common/atomic_write.h"
#include "output/print_painter.h"
#include "output/printer_choice_dialog.h"

#include <QLocale>
#include <QPrinter>

namespace output {

namespace {

// The static lives for the whole run and stays empty until setChosenPrinter is first called.
QString& chosen() {
    static QString printer;
    return printer;
}

} // namespace

void setChosenPrinter(const QString& printer) {
    chosen() = printer;
}

QString chosenPrinter() {
    return chosen();
}

std::string startDateText(const app::WindowContext& context) {
    return app::stdText(
        QLocale::system().toString(context.settings().startDate, QLocale::ShortFormat));
}

void printLaidOut(const app::WindowContext& context,
                  const std::function<Document(const PageFrame&)>& layout) {
    PrintRun run(context.prompts());
    const QString printer = effectivePrinter(chosenPrinter());
    if (printer == QString::fromUtf8(kPdfPrinter)) {
        const QString path = context.prompts().saveFileName(
            {QStringLiteral("Druck in PDF-Datei speichern"),
             app::qtText(context.settings().start.folders[0]),
             QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"), true});
        // With no path chosen, nothing is laid out or written.
        if (path.isEmpty()) {
            return;
        }
        QByteArray bytes;
        {
            // The busy cursor covers only layout and PDF creation; it is gone before any failure
            // message appears.
            const BusyCursor busy;
            bytes = pdfDocument(layout(pdfFrame()), run);
        }
        if (bytes.isEmpty()) {
            return;
        }
        const common::Status saved = common::writeFileAtomically(
            std::filesystem::path(path.toStdString()),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!saved) {
            context.prompts().message(
                {common::MessageIcon::Stop,
                 std::string(app::kTitleFailure),
                 {"Die PDF-Datei wurde nicht gespeichert.", saved.message()}});
        }
        return;
    }
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(printer);
    const BusyCursor busy;
    // An invalid printer ends the call before any layout, with the problem reported through the
    // run.
    if (!device.isValid()) {
        run.problem();
        return;
    }
    printDocument(layout(frameOf(device)), device, run);
}

} // namespace output
