// The file menu on the main window: the save question, saving that fails without changing
// anything, a saved case opened again, older and unreadable files, the recent files below
// "&Beenden", the child-allowance notice and the storage-folder dialog Form8.

#include "app/file_commands.h"
#include "app/file_session.h"
#include "app/info_dialog.h"
#include "app/storage_folders_dialog.h"
#include "app/tests/window_fixture.h"
#include "app_shared/qt_text.h"
#include "app_shared/testing/table_row.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "profiles/ein_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace app {

// Each slot builds its own WindowFixture, and most use a fresh QTemporaryDir, so files and window
// state do not pass from one test to the next.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before any other slot.
    void initTestCase();
    void saveQuestionBeforeGivingUpAChangedCase();
    void failedSaveChangesNothing();
    void savedCaseOpensAsItWasSaved();
    void olderAndUnreadableFiles();
    void exampleOpensAsANewUnnamedCase();
    void recentFilesBelowBeenden();
    void childAllowanceNoticeBeforeSaving();
    void storageFoldersAdoptedCreatedAndWritten();
    void storageFoldersStandardThenCancelChangesNothing();
};

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // An unreadable or missing file yields the marker "<missing>" instead of empty bytes, so a
    // deleted file never equals an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate makes sure no bytes from an earlier file with the same name are left behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The first count fields of a record, as an older program version wrote it.
QByteArray firstFields(const QByteArray& record, int count) {
    // Quote characters are copied too. Commas and line breaks inside quotes do not count. For
    // example, a,"b,c",d with count 2 gives a,"b,c" followed by CR LF, because the third unquoted
    // comma stops the copy.
    QByteArray out;
    bool quoted = false;
    int fields = 1;
    for (const char c : record) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted && c == ',' && ++fields > count) {
            break;
        }
        out += c;
    }
    return out + "\r\n";
}

std::string storedRecord(const engine::IncomeProfile& profile) {
    // The bytes the .ein writer would produce in the German number format. The tests compare these
    // to check a whole profile in one step.
    return profiles::formatEinFile(profile, common::NumberFormat::german()).bytes;
}

std::vector<const ShownPrompt*> shownOf(ScriptedPrompts& prompts, ShownPrompt::Kind kind) {
    // Pointers to the recorded prompts of one kind, kept in the order they were shown.
    std::vector<const ShownPrompt*> out;
    for (const ShownPrompt& shown : prompts.shown()) {
        if (shown.kind == kind) {
            out.push_back(&shown);
        }
    }
    return out;
}

void run(WindowFixture& f, const char* id) {
    // Commands are run by their action's object name, just as the menu would run them.
    f.window().commands().run(QString::fromLatin1(id));
}

std::string iniValue(FileSession& session, std::string_view section, std::string_view key) {
    return session.iniFile().readString(section, key, "<unset>", 256);
}

} // namespace

void FileCommandsTest::initTestCase() {
    // Closing the window in a test is no reason to end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void FileCommandsTest::saveQuestionBeforeGivingUpAChangedCase() {
    enum class Ask { New, Close, Beenden };
    struct Row {
        const char* name;
        Ask ask;
        Answer answer;
        // nullptr queues no file answer at all, while "" queues an empty answer, which the save
        // dialog treats as cancelled.
        const char* saveAs; // the save dialog's answer after Yes; "" cancels it
        bool goesOn;        // a new case, or the window closed
    };
    const Row rows[] = {
        {"New, Cancel", Ask::New, Answer::Cancel, nullptr, false},
        {"New, No", Ask::New, Answer::No, nullptr, true},
        {"New, Yes, dialog cancelled", Ask::New, Answer::Yes, "", false},
        {"New, Yes, saved", Ask::New, Answer::Yes, "neu.ein", true},
        {"close box, Cancel", Ask::Close, Answer::Cancel, nullptr, false},
        {"close box, No", Ask::Close, Answer::No, nullptr, true},
        {"close box, Yes, dialog cancelled", Ask::Close, Answer::Yes, "", false},
        {"Beenden, Yes, saved", Ask::Beenden, Answer::Yes, "ende.ein", true},
        {"Beenden, Cancel", Ask::Beenden, Answer::Cancel, nullptr, false},
    };
    for (const Row& row : rows) {
        QTemporaryDir folder;
        WindowFixture f;
        // Setting a gross marks the case as changed, so every row must meet the save question.
        f.setGross(2000, 0);
        const QString target =
            row.saveAs != nullptr && *row.saveAs != '\0' ? folder.filePath(row.saveAs) : QString();
        // Answers are queued before the command runs, and the scripted prompts hand them out in
        // the order they are asked for.
        f.prompts().answerQuestion(row.answer);
        if (row.saveAs != nullptr) {
            f.prompts().answerFile(target);
        }
        switch (row.ask) {
        case Ask::New:
            run(f, "actNeu");
            // For New, going on means the gross is back at zero. For closing, it means the window
            // is no longer visible.
            QVERIFY2((f.model().profile().GrossMonthly == engine::Money()) == row.goesOn, row.name);
            break;
        case Ask::Close:
            f.window().close();
            QVERIFY2(f.window().isVisible() != row.goesOn, row.name);
            break;
        case Ask::Beenden:
            run(f, "actBeenden");
            QVERIFY2(f.window().isVisible() != row.goesOn, row.name);
            break;
        }
        // Every row, whatever the answer, shows exactly one question, with the same text and
        // title.
        const auto questions = shownOf(f.prompts(), ShownPrompt::Kind::Question);
        QVERIFY2(questions.size() == 1, row.name);
        QCOMPARE(questions[0]->lines,
                 QStringList{QStringLiteral("Geändertes Einkommens-Profil speichern?")});
        QCOMPARE(questions[0]->title, QStringLiteral("Gehaltora"));
        const auto dialogs = shownOf(f.prompts(), ShownPrompt::Kind::SaveFile);
        // The save dialog appears only after Yes, and at most once.
        QVERIFY2(dialogs.size() == (row.answer == Answer::Yes ? std::size_t{1} : std::size_t{0}),
                 row.name);
        if (!target.isEmpty()) {
            QVERIFY2(QFile::exists(target), row.name);
            QCOMPARE(dialogs[0]->title, QStringLiteral("Datei speichern"));
            QCOMPARE(dialogs[0]->lines, QStringList{QStringLiteral("Einkommen-Dateien (*.ein)")});
        }
        // Whatever was not given up is still the changed case.
        if (!row.goesOn) {
            QVERIFY2(f.model().isDirty(), row.name);
            QCOMPARE(f.model().profile().GrossMonthly, engine::Money::whole(2000));
        }
    }
    // Nothing changed, nothing asked.
    WindowFixture f;
    // An unchanged case goes straight to a new one, with no prompt of any kind.
    run(f, "actNeu");
    QVERIFY(f.prompts().shown().empty());
}

void FileCommandsTest::failedSaveChangesNothing() {
    struct Row {
        const char* name;
        // Makes the write fail and runs the command; gets the folder and the bound file.
        std::function<void(WindowFixture&, QTemporaryDir&, const QString&)> failingSave;
    };
    const Row rows[] = {
        {"Save As into a folder that was removed",
         [](WindowFixture& f, QTemporaryDir& folder, const QString&) {
             // The folder is created and then removed, so the chosen path points into a folder
             // that no longer exists.
             QDir(folder.path()).mkdir(QStringLiteral("weg"));
             const QString gone = folder.filePath(QStringLiteral("weg/neu.ein"));
             QDir(folder.filePath(QStringLiteral("weg"))).removeRecursively();
             f.prompts().answerFile(gone);
             run(f, "actSpeichernUnter");
         }},
        {"Save after the file's folder was removed",
         [](WindowFixture& f, QTemporaryDir&, const QString& bound) {
             // Removing the folder of the bound file makes a plain Save fail at the path it
             // already knows.
             QFileInfo(bound).dir().removeRecursively();
             run(f, "actSpeichern");
         }},
    };
    for (const Row& row : rows) {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("alt"));
        const QString bound = folder.filePath(QStringLiteral("alt/Alt.ein"));
        WindowFixture f;
        f.setGross(2000, 0);
        f.prompts().answerFile(bound);
        // This first save binds the case to alt/Alt.ein and enters it as recent file 1. The later
        // gross of 2500 leaves unsaved changes on top of it.
        run(f, "actSpeichernUnter");
        f.setGross(2500, 0);
        // The file bytes, title, profile and recent entry are recorded before the failure, so the
        // checks below can show that none of them moved.
        const QByteArray oldFile = contentOf(bound);
        const QString title = f.window().windowTitle();
        const std::string before = storedRecord(f.model().profile());
        const std::string recent = iniValue(f.window().fileSession(), "Dateien", "1");
        // Clearing the record keeps the earlier save's prompts out of the count.
        f.prompts().clear();

        row.failingSave(f, folder, bound);

        // A failed save must show exactly one message.
        const auto messages = shownOf(f.prompts(), ShownPrompt::Kind::Message);
        QVERIFY2(messages.size() == 1, row.name);
        QCOMPARE(messages[0]->title, QStringLiteral("Fehler"));
        QCOMPARE(messages[0]->lines.front(),
                 QStringLiteral("Das Einkommens-Profil konnte nicht gespeichert werden!"));
        QVERIFY2(f.model().isDirty(), row.name);
        QCOMPARE(storedRecord(f.model().profile()), before);
        QCOMPARE(f.window().windowTitle(), title);
        QCOMPARE(f.model().filePath(), bound);
        QCOMPARE(iniValue(f.window().fileSession(), "Dateien", "1"), recent);
        // Only the Save As row still has the old file. There it must keep the bytes it had before.
        if (QFile::exists(bound)) {
            QCOMPARE(contentOf(bound), oldFile);
        }
    }
}

void FileCommandsTest::savedCaseOpensAsItWasSaved() {
    struct Row {
        const char* name;
        std::function<void(WindowFixture&)> enter;
        const char* grossText;
        int barAfterOpening;
    };
    // The second row's gross of 35000 is set directly on the case, past what the bars reach. After
    // opening, the gross bar therefore rests at 0 while the text still shows the full amount.
    const Row rows[] = {
        {"gross on the bars, class 3, March, a comment of two lines",
         [](WindowFixture& f) {
             // 2345 euros and 67 cents are shown as "2.345,67  €", with two blanks before the euro
             // sign, and the bar stands at 2345.
             f.setGross(2345, 67);
             f.click(QStringLiteral("Steuerklasse3"));
             f.find<QScrollBar>(QStringLiteral("Monatsgeber"))->setValue(3);
             f.find<QPlainTextEdit>(QStringLiteral("Kommentar"))
                 ->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
         },
         "2.345,67  €", 2345},
        {"a directly entered gross above the bars",
         [](WindowFixture& f) {
             f.model().edit([](engine::Case& c) { c.setGross(engine::Money::whole(35000)); });
         },
         "35.000,00  €", 0},
    };
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromUtf8(row.name));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Fall.ein"));
        WindowFixture f;
        row.enter(f);
        // The stored record and the shown payout are recorded before saving, so they can be
        // compared after the case is opened again.
        const std::string saved = storedRecord(f.model().profile());
        const QString payout = f.text(QStringLiteral("NettoE"));
        f.prompts().answerFile(path);
        run(f, "actSpeichernUnter");
        QVERIFY2(!f.model().isDirty(), row.name);
        // The case was just saved, so New asks nothing and the title returns to "Neue Datei".
        run(f, "actNeu");
        QCOMPARE(f.window().windowTitle(), QStringLiteral("Gehaltora 2004 [Neue Datei]"));

        f.prompts().clear();
        f.prompts().answerFile(path);
        run(f, "actOeffnen");
        const auto dialogs = shownOf(f.prompts(), ShownPrompt::Kind::OpenFile);
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs[0]->title, QStringLiteral("Datei öffnen"));
        // The data folder followed the folder of the save.
        QCOMPARE(QDir(dialogs[0]->defaultText), QDir(folder.path()));
        // The reopened profile must give the same stored bytes as the saved one, field for field.
        QCOMPARE(QString::fromStdString(storedRecord(f.model().profile())),
                 QString::fromStdString(saved));
        QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QString::fromUtf8(row.grossText));
        QCOMPARE(f.text(QStringLiteral("NettoE")), payout);
        QCOMPARE(f.find<QScrollBar>(QStringLiteral("GeldEingabe"))->value(), row.barAfterOpening);
        QVERIFY2(f.window().windowTitle().endsWith(QStringLiteral(" [Fall.ein]")), row.name);
        QVERIFY2(!f.model().isDirty(), row.name);
        // A bound case can be saved over, so Speichern is enabled.
        QVERIFY2(f.action(QStringLiteral("actSpeichern"))->isEnabled(), row.name);
    }
}

// The example that comes with the program opens from the info window's "Dateien" tab as a
// template: its values, no file bound, nothing remembered, so saving asks for a name.
void FileCommandsTest::exampleOpensAsANewUnnamedCase() {
    QTemporaryDir folder;
    const QString example = folder.filePath(QStringLiteral("BEISPIEL.EIN"));
    engine::Case saved(testStartValues(), 6);
    saved.setGross(engine::Money::whole(3210));
    QVERIFY(profiles::saveEinFile(example.toStdString(), saved.profile(),
                                  common::NumberFormat::german()));
    const QByteArray bytes = contentOf(example);

    WindowFixture f;
    f.setGross(1000, 0); // a changed case: the save question comes first
    f.prompts().answerQuestion(Answer::Cancel);
    // Cancel at the save question makes openAsTemplate return false and keeps the changed case
    // with its gross of 1000.
    QVERIFY(!f.window().fileSession().openAsTemplate(example));
    QCOMPARE(f.model().profile().GrossMonthly, engine::Money::whole(1000));

    f.prompts().clear();
    f.prompts().answerQuestion(Answer::No);
    // The recent entry is recorded first, so the check below can show that opening a template adds
    // nothing to the list.
    const std::string recent = iniValue(f.window().fileSession(), "Dateien", "1");
    QVERIFY(f.window().fileSession().openAsTemplate(example));
    QCOMPARE(f.model().profile().GrossMonthly, engine::Money::whole(3210));
    QVERIFY(f.model().filePath().isEmpty());
    QVERIFY(!f.model().isDirty());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Gehaltora 2004 [Neue Datei]"));
    QCOMPARE(iniValue(f.window().fileSession(), "Dateien", "1"), recent);

    const QString copy = folder.filePath(QStringLiteral("Kopie.ein"));
    QVERIFY(!f.action(QStringLiteral("actSpeichern"))->isEnabled()); // no file to save over
    f.prompts().answerFile(copy);
    run(f, "actSpeichernUnter");
    QVERIFY(QFileInfo::exists(copy));
    // Saving the copy under a new name leaves the example's bytes untouched.
    QCOMPARE(contentOf(example), bytes);

    // The info window offers what it found, on its "Dateien" tab only.
    InfoDialog info;
    info.offerFiles(
        QString(), [] {}, example);
    auto* tabs = info.findChild<QTabBar*>(QStringLiteral("tabs"));
    auto* exampleButton = info.findChild<QPushButton*>(QStringLiteral("BeispielOeffnen"));
    auto* readmeButton = info.findChild<QPushButton*>(QStringLiteral("LiesmichOeffnen"));
    QVERIFY(tabs && exampleButton && readmeButton);
    // The example button stays hidden until the fourth tab, "Dateien", is current.
    QVERIFY(exampleButton->isHidden());
    tabs->setCurrentIndex(3);
    QVERIFY(!exampleButton->isHidden());
    // The read-me button stays hidden here while the example button shows.
    QVERIFY(readmeButton->isHidden()); // no read-me found: not offered
    exampleButton->click();
    QVERIFY(info.exampleChosen());
    // Clicking the example button records the choice and closes the dialog as Accepted.
    QCOMPARE(info.result(), int(QDialog::Accepted));
}

void FileCommandsTest::olderAndUnreadableFiles() {
    struct Row {
        int fields;
        const char* messageTitle;
        bool accepted;
    };
    // Files cut to 80 and 59 fields open with a "Dateiformat" notice. A file cut to 30 fields is
    // refused with "Abbruch".
    const Row rows[] = {
        {80, "Dateiformat", true}, {59, "Dateiformat", true}, {30, "Abbruch", false}};
    QTemporaryDir folder;
    const QString current = folder.filePath(QStringLiteral("aktuell.ein"));
    // One file in the current format is the source of every cut-down copy.
    engine::Case saved(testStartValues(), 6);
    saved.setGross(engine::Money::whole(2000));
    QVERIFY(profiles::saveEinFile(current.toStdString(), saved.profile(),
                                  common::NumberFormat::german()));
    for (const Row& row : rows) {
        const TableRow tableRow(QStringLiteral("%1 fields").arg(row.fields));
        const QString path = folder.filePath(QStringLiteral("Alt%1.ein").arg(row.fields));
        writeFile(path, firstFields(contentOf(current), row.fields));
        WindowFixture f;
        f.setGross(1234, 0);
        f.prompts().answerQuestion(Answer::No); // the changed case is not saved first
        f.prompts().answerFile(path);
        run(f, "actOeffnen");
        const auto messages = shownOf(f.prompts(), ShownPrompt::Kind::Message);
        QVERIFY(!messages.empty());
        QCOMPARE(messages[0]->title, QString::fromUtf8(row.messageTitle));
        if (!row.accepted) {
            QCOMPARE(
                messages[0]->lines,
                (QStringList{QStringLiteral("Kann Datei nicht öffnen! Datenformat veraltet! "
                                            "Setze Werte zurück!"),
                             QStringLiteral("Bitte Daten im aktuellen Format neu speichern!")}));
        }
        // An accepted file brings in its gross of 2000. A refused one leaves the changed gross of
        // 1234, which is why only the refused rows stay dirty.
        QCOMPARE(f.model().profile().GrossMonthly,
                 engine::Money::whole(row.accepted ? 2000 : 1234));
        QCOMPARE(f.model().isDirty(), !row.accepted);
        // Only a file that opened is entered as recent file 1.
        QCOMPARE(f.action(QStringLiteral("actDatei1"))->isVisible(), row.accepted);
        if (row.accepted) {
            QVERIFY(
                f.window().windowTitle().endsWith(QStringLiteral("[Alt%1.ein]").arg(row.fields)));
            QCOMPARE(f.model().filePath(), path);
            continue;
        }
        // A refused file leaves the window as it was: not bound to the file, so saving asks
        // for a name and the refused file keeps its bytes.
        QVERIFY(f.window().windowTitle().endsWith(QStringLiteral("[Neue Datei]")));
        QCOMPARE(f.model().filePath(), QString());
        const QByteArray refused = contentOf(path);
        // Speichern is disabled for the unbound case. Running it anyway must not write to the
        // refused file.
        QVERIFY(!f.action(QStringLiteral("actSpeichern"))->isEnabled());
        run(f, "actSpeichern");
        QCOMPARE(contentOf(path), refused);
    }
}

void FileCommandsTest::recentFilesBelowBeenden() {
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("Erste.ein"));
    const QString second = folder.filePath(QStringLiteral("zweite.ein"));
    WindowFixture f;
    FileSession& session = f.window().fileSession();
    // The five recent items are read as their texts, with an empty string for each hidden one.
    const auto texts = [&f] {
        QStringList shown;
        for (int i = 1; i <= 5; ++i) {
            QAction* item = f.action(QStringLiteral("actDatei%1").arg(i));
            shown << (item->isVisible() ? item->text() : QString());
        }
        return shown;
    };
    // With no recent files, the separator above them is hidden as well.
    QVERIFY(!f.action(QStringLiteral("sepDateien"))->isVisible());

    f.prompts().answerFile(first);
    run(f, "actSpeichernUnter");
    f.prompts().answerFile(second);
    run(f, "actSpeichernUnter");
    // Saving again to the bound file leaves the list as it was after the two Save As steps.
    run(f, "actSpeichern");
    // The items show paths in capitals, newest first, while the settings file keeps the paths as
    // they were given.
    const QStringList afterSaving = {second.toUpper(), first.toUpper(), {}, {}, {}};
    QCOMPARE(texts(), afterSaving);
    QVERIFY(f.action(QStringLiteral("sepDateien"))->isVisible());
    QCOMPARE(iniValue(session, "Dateien", "1"), second.toStdString());
    QCOMPARE(iniValue(session, "Dateien", "2"), first.toStdString());

    // The item shows the path in capitals and opens it as stored.
    f.setGross(1000, 0);
    f.prompts().answerQuestion(Answer::No);
    run(f, "actDatei2");
    QCOMPARE(f.model().filePath(), first);
    // After recent item 2 is opened, the expected list reads first, second, first.
    const QStringList afterOpening = {first.toUpper(), second.toUpper(), first.toUpper(), {}, {}};
    QCOMPARE(texts(), afterOpening);

    f.prompts().answerFile(second);
    run(f, "actOeffnen");
    // Opening through the file dialog also puts the file at the top of the list.
    QCOMPARE(texts().front(), second.toUpper());

    run(f, "actDateienVergessen");
    QCOMPARE(texts(), (QStringList{{}, {}, {}, {}, {}}));
    for (const char* key : {"1", "2", "3", "4", "5"}) {
        // Forgetting leaves all five keys present but empty, not missing.
        QCOMPARE(iniValue(session, "Dateien", key), std::string());
    }
    QAction* last = nullptr;
    // The last visible item of the file menu must be Beenden, so no hidden recent item or
    // separator may follow it.
    for (QAction* item : f.window().commands().menu(QStringLiteral("mnuDatei"))->actions()) {
        if (item->isVisible()) {
            last = item;
        }
    }
    QCOMPARE(last->text(), QStringLiteral("&Beenden\tAlt+F4"));
}

void FileCommandsTest::childAllowanceNoticeBeforeSaving() {
    struct Row {
        bool warningsOff;
        std::size_t notices;
    };
    // With warnings switched off, the notice is not shown and the save goes ahead without it.
    for (const Row row : {Row{false, 1}, Row{true, 0}}) {
        const TableRow tableRow(QStringLiteral("warnings off: %1").arg(row.warningsOff));
        QTemporaryDir folder;
        WindowFixture f;
        f.prompts().setWarningsOff(row.warningsOff);
        // Unticking "Kindergeld" with a child allowance makes the wage tax take the allowance.
        f.model().edit([](engine::Case& c) {
            c.setChildAllowances(1);
            c.setChildAllowanceBox(false);
        });
        f.prompts().answerFile(folder.filePath(QStringLiteral("kind.ein")));
        run(f, "actSpeichernUnter");
        const auto messages = shownOf(f.prompts(), ShownPrompt::Kind::Message);
        QCOMPARE(messages.size(), row.notices);
        if (row.notices > 0) {
            QCOMPARE(messages[0]->title, QStringLiteral("Bitte beachten!"));
            // The save dialog is the last prompt shown, so the notice came before it.
            QCOMPARE(f.prompts().shown().back().kind, ShownPrompt::Kind::SaveFile);
        }
    }
}

void FileCommandsTest::storageFoldersAdoptedCreatedAndWritten() {
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("Profile"));
    WindowFixture f;
    FileSession& session = f.window().fileSession();
    // The dialog works on the session's own folders and settings file, so what it adopts is what
    // the window uses next.
    StorageFoldersDialog dialog(session.storageFolders(), session.programHome(), session.iniFile(),
                                f.prompts());
    dialog.show();
    auto* data = dialog.findChild<QLineEdit*>(QStringLiteral("Daten"));
    QCOMPARE(dialog.objectName(), QStringLiteral("Form8"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Speichereinstellungen"));
    // The paths are compared as QDir so that separator and trailing-slash differences do not
    // count. By default the data folder is Daten in the program home.
    QCOMPARE(QDir(data->text()),
             QDir(qtText(session.programHome().string()) + QStringLiteral("/Daten")));

    // The scripted folder answer fills the Daten field and is recorded as a Folder prompt.
    f.prompts().answerFolder(chosen);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ZuweisenDaten")),
                      Qt::LeftButton);
    QCOMPARE(data->text(), chosen);
    QCOMPARE(f.prompts().shown().back().kind, ShownPrompt::Kind::Folder);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Uebernehmen")),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    // Adopting creates the chosen folder and writes every folder, including the Autos default that
    // was never changed.
    QVERIFY(QFileInfo(chosen).isDir());
    QCOMPARE(iniValue(session, "Ordner", "Daten"), chosen.toStdString());
    QCOMPARE(
        iniValue(session, "Ordner", "Autos"),
        common::defaultStorageFolder(session.programHome(), common::StorageFolder::Autos).string());

    // The file dialogs start there from now on.
    run(f, "actOeffnen");
    // The open dialog now starts in the adopted data folder.
    QCOMPARE(f.prompts().shown().back().defaultText, chosen);
}

void FileCommandsTest::storageFoldersStandardThenCancelChangesNothing() {
    WindowFixture f;
    FileSession& session = f.window().fileSession();
    // This changes the data folder in memory only. The final check finds the key still missing in
    // the settings file.
    session.storageFolders().followDataFolder("/anderswo");
    StorageFoldersDialog dialog(session.storageFolders(), session.programHome(), session.iniFile(),
                                f.prompts());
    dialog.show();
    auto* data = dialog.findChild<QLineEdit*>(QStringLiteral("Daten"));
    QCOMPARE(data->text(), QStringLiteral("/anderswo"));

    // A folder the settings file could not give back unchanged is refused with the dialog open.
    data->setText(QStringLiteral(" /mit Leerzeichen"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Uebernehmen")),
                      Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // The refusal is shown as a "Fehler" message while the dialog stays open.
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Fehler"));

    // Standard refills the fields with the defaults but adopts nothing.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Standard")), Qt::LeftButton);
    QCOMPARE(QDir(data->text()),
             QDir(qtText(session.programHome().string()) + QStringLiteral("/Daten")));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int{QDialog::Rejected});
    // After Abbrechen the run keeps "/anderswo", and the settings file still has no Daten key.
    QCOMPARE(session.storageFolders().folder(common::StorageFolder::Daten),
             std::string("/anderswo"));
    QCOMPARE(iniValue(session, "Ordner", "Daten"), std::string("<unset>"));
}

} // namespace app

// QTEST_MAIN supplies main(), which creates a QApplication, as the widgets these tests build
// require.
QTEST_MAIN(app::FileCommandsTest)
#include "file_commands_test.moc"
