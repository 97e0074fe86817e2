// Qt's standard dialogs speak German: input box, file dialogs for open, save and folders, the
// overwrite question and message boxes show no English caption once Qt's German texts are in.

#include "app_shared/german_translations.h"
#include "app_shared/prompts_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace app {

// initTestCase installs the German translations once for the run; every other slot opens one kind
// of dialog, collects its visible captions and checks that none of them is English.
class GermanTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void inputBox();
    void openDialog();
    void saveDialogAndOverwriteQuestion();
    void folderDialog();
    void messageBoxes();
};

namespace {

// Captions Qt shows in English when its translations are missing.
const QStringList kEnglishButtons = {
    QStringLiteral("OK"),         QStringLiteral("Cancel"),    QStringLiteral("Open"),
    QStringLiteral("Save"),       QStringLiteral("Yes"),       QStringLiteral("No"),
    QStringLiteral("Choose"),     QStringLiteral("Close"),     QStringLiteral("Discard"),
    QStringLiteral("Yes to All"), QStringLiteral("No to All"), QStringLiteral("Abort"),
    QStringLiteral("Retry"),      QStringLiteral("Ignore"),    QStringLiteral("Apply")};
// These are matched as substrings, so a label only has to contain one of them to count as English.
const QStringList kEnglishLabels = {
    QStringLiteral("Look in"),        QStringLiteral("File name"),
    QStringLiteral("Files of type"),  QStringLiteral("Directory:"),
    QStringLiteral("already exists"), QStringLiteral("Do you want to replace")};

// The visible captions of one dialog, with mnemonic ampersands removed.
struct Captions {
    QStringList buttons;
    QStringList labels;
};

// Only widgets visible within the dialog count, so hidden buttons of a file dialog do not fail the
// check; buttons without text are dropped, labels are kept even when empty, and "&Cancel" is
// compared as "Cancel".
Captions captionsOf(const QWidget* dialog) {
    Captions captions;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(dialog) && !button->text().isEmpty()) {
            captions.buttons << button->text().remove(QLatin1Char('&'));
        }
    }
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisibleTo(dialog)) {
            captions.labels << label->text().remove(QLatin1Char('&'));
        }
    }
    return captions;
}

// "OK" is German as well; it counts as English only where Qt's German text differs.
void verifyGerman(const Captions& captions, bool okAllowed) {
    // A dialog with no visible buttons would pass the loop below unchecked, so it fails here
    // instead.
    QVERIFY2(!captions.buttons.isEmpty(), "the dialog shows no buttons");
    for (const QString& text : captions.buttons) {
        // Only "OK" is let through, and only when okAllowed is set; every other listed caption
        // fails.
        QVERIFY2(!kEnglishButtons.contains(text) || (okAllowed && text == QStringLiteral("OK")),
                 qPrintable(QStringLiteral("English button: ") + text));
    }
    for (const QString& text : captions.labels) {
        for (const QString& english : kEnglishLabels) {
            QVERIFY2(!text.contains(english), qPrintable(QStringLiteral("English label: ") + text));
        }
    }
}

// Calls handle once with the next modal dialog other than below, as soon as it is shown.
void whenDialogOpens(const std::function<void(QWidget*)>& handle, QWidget* below = nullptr) {
    // The caller is blocked inside the dialog's own modal loop, so a timer polls every 10 ms; its
    // parent is the application so it outlives the calling scope.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle, below] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Keeps polling while there is no modal widget, while the active one is still the dialog
        // below, or while it is not yet visible.
        if (dialog == nullptr || dialog == below || !dialog->isVisible()) {
            return;
        }
        // Stopping before handle runs makes the call happen once; deleteLater because the timer is
        // still inside its own timeout slot.
        timer->stop();
        timer->deleteLater();
        handle(dialog);
    });
    timer->start(10);
}

void close(QWidget* dialog) {
    // Queued, so the reject happens from the dialog's event loop after the handler has returned,
    // not in the middle of the timer callback.
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}

} // namespace

void GermanTranslationsTest::initTestCase() {
    // If the translations cannot be installed the whole case fails here, before any dialog is
    // opened.
    QVERIFY(installGermanTranslations(*qApp));
}

void GermanTranslationsTest::inputBox() {
    PromptsDialog prompts;
    Captions captions;
    whenDialogOpens([&](QWidget* dialog) {
        captions = captionsOf(dialog);
        close(dialog);
    });
    // The dialog is rejected by the watcher, so input yields nothing.
    QVERIFY(!prompts.input(QStringLiteral("Brutto:"), QStringLiteral("Eingabe"), QString()));
    verifyGerman(captions, true);
    QVERIFY(captions.buttons.contains(QStringLiteral("Abbrechen")));

    // A long prompt wraps; the box keeps a readable width.
    int width = 0;
    // A second watcher for the second box; the first one has already stopped and removed itself.
    whenDialogOpens([&](QWidget* dialog) {
        width = dialog->width();
        close(dialog);
    });
    QVERIFY(!prompts.input(QStringLiteral("Geben Sie bitte den monatlichen Freibetrag laut "
                                          "Lohnsteuerkarte ein; ein negativer Betrag ist ein "
                                          "Hinzurechnungsbetrag, der den Arbeitslohn erhöht."),
                           QStringLiteral("Freibetrag"), QString()));
    // Below 600 pixels shows that the long prompt wrapped instead of stretching the box.
    QVERIFY2(width > 0 && width < 600, qPrintable(QString::number(width)));
}

void GermanTranslationsTest::openDialog() {
    const QTemporaryDir folder;
    PromptsDialog prompts;
    Captions captions;
    whenDialogOpens([&](QWidget* dialog) {
        captions = captionsOf(dialog);
        close(dialog);
    });
    QVERIFY(prompts
                .openFileName({QStringLiteral("Öffnen"), folder.path(),
                               QStringLiteral("Einkommen-Dateien (*.ein)"), QStringLiteral("ein")})
                .isEmpty());
    verifyGerman(captions, false);
    QVERIFY(captions.buttons.contains(QStringLiteral("Öffnen")));
    // The label is compared whole, colon included, so the exact German text must appear.
    QVERIFY(captions.labels.contains(QStringLiteral("Dateiname:")));
}

void GermanTranslationsTest::saveDialogAndOverwriteQuestion() {
    const QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("vorhanden.ein"));
    {
        // The file is closed at the end of this block, so an empty vorhanden.ein exists before the
        // save dialog opens.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    PromptsDialog prompts;
    Captions saveCaptions;
    Captions questionCaptions;
    whenDialogOpens([&](QWidget* saveDialog) {
        saveCaptions = captionsOf(saveDialog);
        // If the dialog has no edit of this name it is closed at once; the question captions then
        // stay empty and the question checks below fail.
        auto* name = saveDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            close(saveDialog);
            return;
        }
        name->setText(QStringLiteral("vorhanden.ein"));
        // The existing file brings the overwrite question; "Nein" keeps the dialog open.
        whenDialogOpens(
            [&questionCaptions, saveDialog](QWidget* question) {
                questionCaptions = captionsOf(question);
                close(question);
                // Rejecting the question and then the save dialog leaves saveFileName with no
                // chosen name.
                close(saveDialog);
            },
            saveDialog);
        // Queued, so accept runs from the dialog's loop after this handler returns; it brings up
        // the question for the existing file.
        QMetaObject::invokeMethod(saveDialog, "accept", Qt::QueuedConnection);
    });
    QVERIFY(prompts
                .saveFileName({QStringLiteral("Speichern unter"), folder.path(),
                               QStringLiteral("Einkommen-Dateien (*.ein)"), QStringLiteral("ein")})
                .isEmpty());
    verifyGerman(saveCaptions, false);
    QVERIFY(saveCaptions.buttons.contains(QStringLiteral("Speichern")));
    verifyGerman(questionCaptions, false);
    QVERIFY(questionCaptions.buttons.contains(QStringLiteral("Ja")));
    QVERIFY(questionCaptions.buttons.contains(QStringLiteral("Nein")));
    // The labels are joined because the question text may sit in any one of them.
    QVERIFY(questionCaptions.labels.join(QLatin1Char('\n')).contains(QStringLiteral("existiert")));
}

void GermanTranslationsTest::folderDialog() {
    const QTemporaryDir folder;
    PromptsDialog prompts;
    Captions captions;
    whenDialogOpens([&](QWidget* dialog) {
        captions = captionsOf(dialog);
        close(dialog);
    });
    QVERIFY(prompts.existingFolder(QStringLiteral("Speicherort"), folder.path()).isEmpty());
    verifyGerman(captions, false);
}

void GermanTranslationsTest::messageBoxes() {
    const QMessageBox::StandardButtons all =
        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Open | QMessageBox::Save |
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Close | QMessageBox::Discard |
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Apply |
        QMessageBox::YesToAll | QMessageBox::NoToAll;
    // A box with every standard button is shown without a modal loop, so its captions can be read
    // directly with no watcher.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Gehaltora"), QStringLiteral("Frage"),
                    all);
    box.show();
    verifyGerman(captionsOf(&box), true);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    PromptsDialog prompts;
    Captions captions;
    whenDialogOpens([&](QWidget* dialog) {
        captions = captionsOf(dialog);
        close(dialog);
    });
    // The program's own message path opens a modal box, so it is caught by a watcher like the
    // dialogs above.
    prompts.message(common::Message{common::MessageIcon::Information, "", {"Hinweis"}});
    verifyGerman(captions, true);
}

} // namespace app

QTEST_MAIN(app::GermanTranslationsTest)
#include "german_translations_test.moc"
