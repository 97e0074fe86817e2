// The program's Prompts over real Qt dialogs: which path the save dialog returns for a typed
// name, with and without the default extension.

#include "app_shared/prompts_dialog.h"
#include "app_shared/testing/table_row.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace app {

// initTestCase turns off native dialogs so that Qt's own file dialog, with its fileNameEdit, is
// the one that opens.
class PromptsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void saveDialogTakesAnExistingFileAsChosen();
};

void PromptsDialogTest::saveDialogTakesAnExistingFileAsChosen() {
    // A row lists the files created empty beforehand, the name typed into the dialog and the
    // expected path relative to the row's folder.
    struct Row {
        const char* name;
        bool existingAsChosen;
        QStringList existing;
        QString typed;
        QString returned;
    };
    const Row rows[] = {
        {"appending to an existing file without extension",
         true,
         {QStringLiteral("daten")},
         QStringLiteral("daten"),
         QStringLiteral("daten")},
        {"appending to a new name adds the extension",
         true,
         {},
         QStringLiteral("neu"),
         QStringLiteral("neu.csv")},
        {"appending to a new name finds the file with the extension",
         true,
         {QStringLiteral("daten.csv")},
         QStringLiteral("daten"),
         QStringLiteral("daten.csv")},
        {"a name with an extension stays",
         true,
         {},
         QStringLiteral("liste.txt"),
         QStringLiteral("liste.txt")},
        {"saving adds the extension to any name without one",
         false,
         {QStringLiteral("daten")},
         QStringLiteral("daten"),
         QStringLiteral("daten.csv")},
    };
    // Each row gets its own temporary folder, so files of one row cannot change the outcome of
    // another.
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromUtf8(row.name));
        QTemporaryDir dir;
        for (const QString& name : row.existing) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        bool typed = false;
        // A zero-delay shot first runs once the modal loop of saveFileName is spinning, so it
        // finds the open file dialog.
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* edit =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            // Without the edit the dialog is rejected so saveFileName returns; typed stays false
            // and the check after it fails.
            if (edit == nullptr) {
                if (dialog != nullptr) {
                    dialog->reject();
                }
                return;
            }
            edit->setText(row.typed);
            typed = true;
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        PromptsDialog prompts;
        FileDialogRequest request{QStringLiteral("Datei speichern"), dir.path(),
                                  QStringLiteral("Ergebnis-Dateien (*.csv)"), QStringLiteral("csv"),
                                  false};
        // existingAsChosen is set per row; with it, typing "daten" beside an existing "daten.csv"
        // returns "daten.csv", and without it "daten" becomes "daten.csv" even though a file named
        // "daten" exists.
        request.existingAsChosen = row.existingAsChosen;
        const QString chosen = prompts.saveFileName(request);
        QVERIFY(typed);
        // Both paths are cleaned so that redundant separators or dot parts do not make equal paths
        // differ.
        QCOMPARE(QDir::cleanPath(chosen), QDir::cleanPath(dir.filePath(row.returned)));
    }
}

} // namespace app

QTEST_MAIN(app::PromptsDialogTest)
#include "prompts_dialog_test.moc"
