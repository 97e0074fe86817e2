// Saves pictures of the couples window as PNG files and its print as a PDF, for people to look at:
// couples_screenshot <folder>.

#include "app_shared/testing/context_fixture.h"
#include "couples/couples_window.h"
#include "output/document_print.h"
#include "output/printer_choice_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

// Exit code 2 means no folder was given, 1 means a PNG could not be saved and 0 means all were
// saved; the PDF does not count toward the result.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::ContextFixture fixture;
    bool saved = true;
    // Showing the widget and processing events lets it lay out before grab. The save is evaluated
    // before && saved, so later pictures are still written after a failure.
    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        saved = widget.grab().save(folder.filePath(name)) && saved;
    };
    // The window is built directly, without the command and its modal loop, so the tool can keep
    // it open while it clicks and grabs.
    couples::CouplesWindow window(fixture.context(), fixture.model().currentCase(), nullptr);
    window.findChild<QLineEdit*>(QStringLiteral("LohnFrau"))->setText(QStringLiteral("1800"));
    window.findChild<QLineEdit*>(QStringLiteral("LohnMann"))->setText(QStringLiteral("3500"));
    window.findChild<QAbstractButton*>(QStringLiteral("KindFrau4"))->click();
    window.findChild<QAbstractButton*>(QStringLiteral("Kirchensteuer"))->click();
    window.findChild<QAbstractButton*>(QStringLiteral("KircheFrau"))->click();
    save(window, QStringLiteral("couples_2004.png"));
    output::setChosenPrinter(QString::fromUtf8(output::kPdfPrinter));
    // Answers are queued before Drucken is clicked, which asks a question and then for the PDF's
    // file name.
    fixture.prompts().answerQuestion(app::Answer::Ok);
    fixture.prompts().answerFile(folder.filePath(QStringLiteral("couples_2004.pdf")));
    window.findChild<QAbstractButton*>(QStringLiteral("Drucken"))->click();

    // The second window takes the case as it stands after the year is switched to 1994, so it
    // shows that year's rules.
    fixture.chooseYear(1994);
    couples::CouplesWindow old(fixture.context(), fixture.model().currentCase(), nullptr);
    old.findChild<QLineEdit*>(QStringLiteral("LohnMann"))->setText(QStringLiteral("4000"));
    save(old, QStringLiteral("couples_1994.png"));
    return saved ? 0 : 1;
}
