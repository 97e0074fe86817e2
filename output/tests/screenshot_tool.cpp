// Pictures of the print dialog, the preview, the printer choice and the export dialog, and a
// PDF of each report kind, for people to look at: not a test. Writes into the folder given.

#include "app_shared/testing/context_fixture.h"
#include "output/output_commands.h"
#include "output/print_painter.h"
#include "output/report_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

namespace {

// Schedules a single check 200 ms later. The check takes whichever modal widget is active, passes
// it to step, and then closes it so that the command which opened it can return. It must be called
// before the command that opens the dialog, because the command blocks in the dialog's event loop
// and the timer fires inside that loop.
void onNextModal(std::function<void(QWidget*)> step) {
    QTimer::singleShot(200, qApp, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        // If no modal is open by then, the step is skipped and nothing is saved.
        if (modal != nullptr) {
            step(modal);
            if (modal->isVisible()) {
                modal->close();
            }
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    app::ContextFixture f;
    output::registerCommands(f.commands(), f.context());
    f.chooseYear(1999);
    f.setGross(4200, 0);
    f.model().editComment(QStringLiteral("Firma\nMuster GmbH\nHauptstraße 1\n12345 Musterstadt"));
    onNextModal([&](QWidget* druck) {
        auto* tabs = druck->findChild<QTabWidget*>(QStringLiteral("Register"));
        druck->grab().save(folder + QStringLiteral("/druck_texte.png"));
        tabs->setCurrentIndex(1);
        druck->grab().save(folder + QStringLiteral("/druck_gestaltung.png"));
        // This check is registered before the button is clicked, because the click opens the
        // preview modally and blocks until the preview closes.
        onNextModal([&](QWidget* vorform) {
            vorform->grab().save(folder + QStringLiteral("/vorform.png"));
        });
        druck->findChild<QAbstractButton*>(QStringLiteral("Vorschau"))->click();
    });
    // The first check, registered above, runs once this command has opened the print dialog.
    f.commands().run(QStringLiteral("actDrucken"));
    onNextModal([&](QWidget* w) { w->grab().save(folder + QStringLiteral("/form7.png")); });
    f.commands().run(QStringLiteral("actDruckerWaehlen"));
    onNextModal([&](QWidget* w) { w->grab().save(folder + QStringLiteral("/export.png")); });
    f.commands().run(QStringLiteral("actExport"));

    // Writes one PDF for each of report kinds 1 to 3. Only kind 1 gets the Euro column, which adds
    // Euro amounts to the DM amounts of 1999.
    for (const int kind : {1, 2, 3}) {
        output::ReportRequest request;
        request.kind = output::reportKindOf(kind);
        request.settings.withEuro = kind == 1;
        request.settings.footerStartText = "\"Gehaltora 1999 [Neue Datei]\" V 11.03";
        request.settings.footerLines = {"Alle Angaben ohne Gewähr.", "", "", ""};
        request.printDate = "15.06.2004";
        const output::Report report = output::buildReport(f.model().currentCase(), request);
        output::PrintRun run(f.prompts());
        QFile file(folder + QStringLiteral("/bericht%1.pdf").arg(kind));
        file.open(QIODevice::WriteOnly);
        file.write(output::pdfDocument(
            output::layoutReport(report, request.settings, output::pdfFrame()), run));
    }
    return 0;
}
