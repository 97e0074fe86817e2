// Saves pictures of the wage-tax table window as PNG files and its print as a PDF, for people to
// look at: tables_screenshot <folder>.

#include "app_shared/testing/context_fixture.h"
#include "output/document_print.h"
#include "output/printer_choice_dialog.h"
#include "tables/wage_tax_table_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>

// Builds one table window for 2002 and one for 1995 over a fixture context, shows each state and
// grabs it into a PNG in the folder named by the first argument, then prints the 1995 children
// table through the PDF printer. Without a folder argument it returns 2; if any grab fails to save
// it returns 1, else 0. The save lambda evaluates the grab before and-ing with saved, so every
// picture is still taken after one fails. The print question and the file name are queued on the
// fixture's prompts before Drucken is clicked.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::ContextFixture fixture;
    bool saved = true;
    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        saved = widget.grab().save(folder.filePath(name)) && saved;
    };
    fixture.chooseYear(2002);
    auto* general =
        new tables::WageTaxTableWindow(fixture.context(), fixture.model().currentCase(), nullptr);
    save(*general, QStringLiteral("tables_general_2002.png"));
    general->findChild<QTabWidget*>()->setCurrentIndex(1);
    save(*general, QStringLiteral("tables_values_2002.png"));
    general->findChild<QTabWidget*>()->setCurrentIndex(2);
    save(*general, QStringLiteral("tables_print_2002.png"));

    fixture.chooseYear(1995);
    auto* children =
        new tables::WageTaxTableWindow(fixture.context(), fixture.model().currentCase(), nullptr);
    children->findChild<QAbstractButton*>(QStringLiteral("Kinder"))->click();
    children->findChild<QAbstractButton*>(QStringLiteral("KiSt8"))->click();
    save(*children, QStringLiteral("tables_children_1995.png"));

    // The printed page of the children table, into a PDF.
    output::setChosenPrinter(QString::fromUtf8(output::kPdfPrinter));
    fixture.prompts().answerQuestion(app::Answer::Ok);
    fixture.prompts().answerFile(folder.filePath(QStringLiteral("tables_children_1995.pdf")));
    children->findChild<QAbstractButton*>(QStringLiteral("Drucken"))->click();
    return saved ? 0 : 1;
}
