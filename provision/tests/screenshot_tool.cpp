// Saves pictures of the deferred-compensation dialog and the two comparison windows over a
// filled case as PNG files, for people to look at: provision_screenshot <folder>.

#include "app_shared/testing/context_fixture.h"
#include "output/print_painter.h"
#include "provision/before_after_window.h"
#include "provision/comparison_window.h"
#include "provision/deferred_compensation_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

// Without a folder argument the tool returns 2 before building any window. It returns 1 if any
// picture or PDF failed to save, and 0 if all of them saved.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::ContextFixture fixture;
    // The model's case is changed before any window exists, so every window below is built from
    // that changed case.
    fixture.model().moveGrossBars(3000, 0);
    bool saved = true;
    // Each widget is shown and pending events are processed before the grab, so the picture holds
    // the laid-out window. The save call comes before "&& saved", so a failed file doesn't stop
    // later saves; it only turns the exit code into 1.
    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        saved = widget.grab().save(folder.filePath(name)) && saved;
    };
    using provision::Money;
    const engine::Case& current = fixture.model().currentCase();

    provision::DeferredCompensationDialog dialog(fixture.context(), current,
                                                 provision::DialogKind::Pensionskasse, nullptr);
    save(dialog, QStringLiteral("bav.png"));

    provision::ComparisonWindow comparison(
        fixture.context(), provision::compareVariants(current, Money::whole(300)), nullptr);
    save(comparison, QStringLiteral("vergl_mode0.png"));
    provision::ComparisonWindow wages(
        fixture.context(), provision::compareWageIncreases(current, Money::whole(200)), nullptr);
    save(wages, QStringLiteral("vergl_mode1.png"));
    provision::ComparisonWindow laz(fixture.context(),
                                    provision::compareLaz(current, Money::whole(200)), nullptr);
    save(laz, QStringLiteral("vergl_mode2.png"));
    provision::BeforeAfterWindow beforeAfter(
        fixture.context(), provision::compareBeforeAfter(current, Money::whole(300)), nullptr);
    save(beforeAfter, QStringLiteral("vornach.png"));

    // The two printed pages as PDF files.
    const auto pdf = [&](const output::Document& document, const QString& name) {
        // Each document gets its own PrintRun, built from the fixture's prompts.
        output::PrintRun run(fixture.prompts());
        QFile file(folder.filePath(name));
        // A failed open skips the write, and a write of zero bytes also counts as a failure.
        saved = file.open(QIODevice::WriteOnly) &&
                file.write(output::pdfDocument(document, run)) > 0 && saved;
    };
    pdf(comparison.printDocument(), QStringLiteral("vergl.pdf"));
    pdf(beforeAfter.printDocument(), QStringLiteral("vornach.pdf"));

    // After the year change the case is read again from the model instead of reusing current.
    fixture.chooseYear(2001);
    provision::ComparisonWindow dm(
        fixture.context(),
        provision::compareVariants(fixture.model().currentCase(), Money::whole(400)), nullptr);
    // The window's button named EUR_Knopf is clicked before the grab, so the picture shows the
    // window after that click.
    dm.findChild<QPushButton*>(QStringLiteral("EUR_Knopf"))->click();
    save(dm, QStringLiteral("vergl_dm_euro.png"));
    return saved ? 0 : 1;
}
