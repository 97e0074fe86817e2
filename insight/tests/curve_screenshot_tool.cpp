// Saves pictures of the "Verlauf" window for people to look at: curve_screenshot <folder>.
// 2002 with the marginal-employment rules, 2004 laid over it and the cursor in place; then the
// range around the marginal-employment limit.

#include "app_shared/testing/context_fixture.h"
#include "insight/curve_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Builds a 2002 case, shows the window, saves its picture, then reruns it on a narrow range and
// saves a second picture plus the window's own PNG and PDF bytes; the exit code is 2 without a
// folder argument, 1 if any file failed and 0 otherwise.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::ContextFixture fixture;
    // The case is set up before the window is built, so the window opens on 2002, a gross of 2500
    // and the marginal-employment options with tax option 1.
    fixture.chooseYear(2002);
    fixture.setGross(2500, 0);
    fixture.model().edit([](engine::Case& c) {
        engine::MarginalOptions options;
        options.rulesApply = true;
        options.taxOption = 1;
        c.setMarginalOptions(options);
    });
    insight::CurveWindow window(fixture.context(), nullptr);
    window.resize(1180, 760);
    window.show();
    // Lets the shown window lay itself out before the chart's size is used for the mouse position.
    QApplication::processEvents();
    auto* second = window.findChild<QComboBox*>(QStringLiteral("Vergleichsjahr"));
    second->setCurrentIndex(second->findData(2004));
    QWidget* chart = window.findChild<QWidget*>(QStringLiteral("Diagramm"));
    QTest::mouseMove(chart, QPoint(chart->width() / 3, chart->height() / 2));
    QApplication::processEvents();
    // The save is evaluated before the earlier result is combined, so a failure in one step does
    // not skip the later files.
    bool saved = window.grab().save(folder.filePath(QStringLiteral("curve_window.png")));

    window.findChild<QLineEdit*>(QStringLiteral("Von"))->setText(QStringLiteral("250"));
    window.findChild<QLineEdit*>(QStringLiteral("Bis"))->setText(QStringLiteral("450"));
    // The step uses the German decimal comma, as the window's fields expect.
    window.findChild<QLineEdit*>(QStringLiteral("Schritt"))->setText(QStringLiteral("0,5"));
    second->setCurrentIndex(0);
    window.findChild<QCheckBox*>(QStringLiteral("Treppe"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("Berechnen"))->click();
    QApplication::processEvents();
    saved = window.grab().save(folder.filePath(QStringLiteral("curve_window_limit.png"))) && saved;
    // The files written here come from pngBytes() and pdfBytes(), not from a grab of the widget.
    // Opening and writing run even when an earlier save failed, because saved is tested last.
    for (const bool pdf : {false, true}) {
        QFile file(
            folder.filePath(pdf ? QStringLiteral("curve.pdf") : QStringLiteral("curve.png")));
        saved = file.open(QIODevice::WriteOnly) &&
                file.write(pdf ? window.pdfBytes() : window.pngBytes()) > 0 && saved;
    }
    return saved ? 0 : 1;
}
