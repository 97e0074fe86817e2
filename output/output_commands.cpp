/*
 * Registers the print, printer choice and export commands on the command board and runs them. One
 * OutputState, shared by the three command lambdas, holds the print settings, the chosen printer
 * and the separator for the whole run; it starts from the start settings and is changed by the
 * dialogs. Printing goes through the dialog, the take-over of the print fields, an optional
 * preview, then the printer or a PDF; export goes through the dialog and the file choice, then
 * creates or appends.
 */
#include "output/output_commands.h"

#include "app_shared/qt_text.h"
#include "common/atomic_write.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "output/csv_file.h"
#include "output/document_print.h"
#include "output/export_dialog.h"
#include "output/preview_window.h"
#include "output/print_dialog.h"
#include "output/print_painter.h"
#include "output/printer_choice_dialog.h"
#include "output/report_layout.h"
#include "profiles/profile_messages.h"

#include <QLocale>
#include <QPrinter>

#include <memory>

namespace output {

namespace {

// What printing and export keep while the program runs.
struct OutputState {
    PrintSettings settings;
    QString printer; // chosen in Form7; empty: the system's default
    CsvSeparator separator = CsvSeparator::Semicolon;
};

QString dataFolder(const app::WindowContext& ctx) {
    return app::qtText(ctx.settings().start.folders[0]);
}

// The start date in the system locale's short format serves as the report's print date and as the
// CSV field DATUM.
std::string startDateText(const app::WindowContext& ctx) {
    return app::stdText(QLocale::system().toString(ctx.settings().startDate, QLocale::ShortFormat));
}

void failure(const app::WindowContext& ctx, std::string_view first, const std::string& detail) {
    ctx.prompts().message(
        {common::MessageIcon::Stop, std::string(app::kTitleFailure), {std::string(first), detail}});
}

void childAllowanceNotice(const app::WindowContext& ctx) {
    // The warning appears only when the profile yields a notice; print and export both show it
    // before their dialog.
    if (const auto notice = profiles::childAllowanceNotice(ctx.model().profile())) {
        ctx.prompts().warning(*notice);
    }
}

Document reportDocument(const app::WindowContext& ctx, const PrintSettings& settings,
                        const PageFrame& frame) {
    // The request built from profile and settings then takes the window's currency display, number
    // format and start date.
    ReportRequest request = requestFor(ctx.model().profile(), settings);
    request.eurInsteadOfSymbol = ctx.view().eurInsteadOfSymbol();
    request.format = ctx.format();
    request.printDate = startDateText(ctx);
    return layoutReport(buildReport(ctx.model().currentCase(), request), settings, frame);
}

void printReport(const app::WindowContext& ctx, const OutputState& state) {
    PrintRun run(ctx.prompts());
    const QString printer = effectivePrinter(state.printer);
    if (printer == QString::fromUtf8(kPdfPrinter)) {
        const QString path = ctx.prompts().saveFileName(
            {QStringLiteral("Druck in PDF-Datei speichern"), dataFolder(ctx),
             QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"), true});
        if (path.isEmpty()) {
            return;
        }
        QByteArray bytes;
        {
            const BusyCursor busy;
            // The report is laid out anew for the PDF frame; a document shown in the preview is
            // not reused.
            bytes = pdfDocument(reportDocument(ctx, state.settings, pdfFrame()), run);
        }
        if (bytes.isEmpty()) {
            return;
        }
        const common::Status saved = common::writeFileAtomically(
            std::filesystem::path(path.toStdString()),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!saved) {
            failure(ctx, "Die PDF-Datei wurde nicht gespeichert.", saved.message());
        }
        return;
    }
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(printer);
    const BusyCursor busy;
    if (!device.isValid()) {
        run.problem();
        return;
    }
    // The document is laid out for the printer's own frame, only after the validity check.
    printDocument(reportDocument(ctx, state.settings, frameOf(device)), device, run);
}

// The taking-over buttons store the print fields in one operation, and only a change marks the
// case as changed.
void takeOver(app::WindowContext& ctx, const PrintFields& fields) {
    if (fields == printFieldsOf(ctx.model().profile())) {
        return;
    }
    ctx.model().edit([&fields](engine::Case& c) {
        engine::IncomeProfile& p = c.profile();
        p.PrintText1 = fields.text1;
        p.PrintText2 = fields.text2;
        p.PrintLastLine = fields.lastLine;
        p.PrintOption = fields.option;
        p.PrintStyle = fields.style;
    });
}

void runPrint(app::WindowContext& ctx, OutputState& state) {
    childAllowanceNotice(ctx);
    PrintDialog dialog(ctx, state.settings, ctx.parent());
    ctx.runModal(dialog);
    const PrintChoice choice = dialog.choice();
    if (choice == PrintChoice::Nothing) {
        return;
    }
    takeOver(ctx, dialog.fields());
    // The Euro setting is saved to the INI file only for profiles of year 2001 or earlier; a
    // failure is reported, but printing goes on.
    if (ctx.model().profile().Year.year() <= 2001) {
        const common::Status written =
            common::IniFile(common::iniFilePath(ctx.programHome()))
                .writeString("Randeinstellung", "Euro", state.settings.withEuro ? "1" : "0");
        if (!written) {
            failure(ctx, "Die Einstellung \"mit Euro\" wurde nicht gespeichert.",
                    written.message());
        }
    }
    bool print = choice == PrintChoice::Print;
    // The preview uses the frame of the effective printer when that is a valid device, else the
    // PDF frame, so it is laid out for the page it will go to.
    if (choice == PrintChoice::Preview) {
        Document document;
        {
            const BusyCursor busy;
            const QString printer = effectivePrinter(state.printer);
            PageFrame frame = pdfFrame();
            if (printer != QString::fromUtf8(kPdfPrinter)) {
                QPrinter device(QPrinter::HighResolution);
                device.setPrinterName(printer);
                if (device.isValid()) {
                    frame = frameOf(device);
                }
            }
            document = reportDocument(ctx, state.settings, frame);
        }
        PreviewWindow preview(ctx, document, ctx.parent());
        ctx.runModal(preview);
        // After a preview, printing happens only when the preview window reports a print request.
        print = preview.printRequested();
    }
    if (print) {
        printReport(ctx, state);
    }
}

void runExport(app::WindowContext& ctx, OutputState& state) {
    childAllowanceNotice(ctx);
    CsvInput input;
    input.eurInsteadOfSymbol = ctx.view().eurInsteadOfSymbol();
    input.format = ctx.format();
    input.date = startDateText(ctx);

    ExportDialog dialog(ctx, state.separator, ctx.parent());
    ctx.runModal(dialog);
    // The separator is taken over even when the dialog is cancelled, since its clicks were already
    // written to the INI file.
    state.separator = dialog.separator();
    if (dialog.choice() == ExportChoice::Nothing) {
        return;
    }
    const bool append = dialog.choice() == ExportChoice::Append;
    app::FileDialogRequest request{
        QStringLiteral("Datei speichern"), dataFolder(ctx),
        QStringLiteral("Ergebnis-Dateien (*.csv);;Ergebnis-Dateien (*.txt);;Ergebnis-Dateien "
                       "(*.asc)"),
        QStringLiteral("csv"), !append};
    // Appending goes to the file chosen, also to one whose name has no extension.
    request.existingAsChosen = append;
    const QString path = ctx.prompts().saveFileName(request);
    if (path.isEmpty()) {
        return;
    }
    const std::filesystem::path file(path.toStdString());
    const std::string record = csvRecord(ctx.model().currentCase(), input, state.separator);
    if (!append) {
        const common::Status written =
            createCsvFile(file, (dialog.withHeader() ? csvHeader(state.separator) : "") + record);
        if (!written) {
            failure(ctx, kExportFailed, written.message());
        }
        return;
    }
    // Each failing step has its message, and the export goes on with the next one.
    const CsvAppend appended = appendCsvFile(file, record);
    // The backup is checked first, then the record, so a failed backup and a failed append each
    // show their own message in that order.
    for (const common::Status* step : {&appended.backup, &appended.record}) {
        if (!*step) {
            failure(ctx, kExportFailed, step->message());
        }
    }
}

} // namespace

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // The shared_ptr keeps the state alive while any command lambda holding it exists; context is
    // captured by reference and must outlive the board's commands.
    auto state = std::make_shared<OutputState>();
    state->settings = printSettingsFrom(context.settings().start);
    state->separator = separatorFromSetting(context.settings().start.fieldSeparator);
    board.provide(QStringLiteral("actDrucken"), [&context, state] { runPrint(context, *state); });
    board.provide(QStringLiteral("actDruckerWaehlen"), [&context, state] {
        PrinterChoiceDialog dialog(context, printerChoices(), effectivePrinter(state->printer),
                                   context.parent());
        if (context.runModal(dialog) == QDialog::Accepted) {
            state->printer = dialog.chosen();
            // The choice also goes to setChosenPrinter, so printLaidOut prints to the same printer
            // as the report.
            setChosenPrinter(state->printer);
        }
    });
    board.provide(QStringLiteral("actExport"), [&context, state] { runExport(context, *state); });
}

} // namespace output
