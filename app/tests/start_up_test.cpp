// The start of the calculator: one copy only and a stale lock, the number symbols, the notices
// about the system date, the access password with its prompt Form5, and the profile named on
// the command line.

#include "app/file_commands.h"
#include "app/file_session.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app_shared/case_model.h"
#include "app_shared/command_board.h"
#include "app_shared/password_dialog.h"
#include "app_shared/scripted_prompts.h"
#include "app_shared/testing/table_row.h"
#include "common/ini_file.h"
#include "common/password.h"
#include "common/program_home.h"
#include "profiles/ein_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace app {

// Qt Test runs each private slot below as its own test case; most of them build a fresh
// QTemporaryDir per row and pass it to StartUp as the program home, so each start reads and writes
// its own lock and INI file.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void oneCopyOnly();
    void staleLockDoesNotBlockTheStart();
    void decimalAndGroupingSymbolsMustDiffer();
    void systemDateNotices();
    void accessPassword();
    void passwordPromptMasksWithHash();
    void commandLineOpensTheProfileItNames();
};

namespace {

// Default "today" for startIn; being in 2004, the year the start switches to, it lets a start run
// without the system-date notices.
const QDate kIn2004(2004, 6, 15);

// The directory's path, converted through std::string, is what StartUp, iniFilePath and
// lockFilePath take as the program home.
std::filesystem::path homeOf(const QTemporaryDir& dir) {
    return dir.path().toStdString();
}

// Opens the INI file of that home, so a test can seed keys before a start and read back what the
// start wrote.
common::IniFile iniIn(const QTemporaryDir& dir) {
    return common::IniFile(common::iniFilePath(homeOf(dir)));
}

// Starts with an empty command line and the German format. The minimal hash cost is set before
// run, so a hash written during the start, such as the legacy upgrade in accessPassword, uses that
// cost.
StartOutcome startIn(const QTemporaryDir& home, ScriptedPrompts& prompts,
                     const QDate& today = kIn2004) {
    StartUp start(prompts, homeOf(home), {});
    start.setPasswordCost(common::PasswordHashCost::minimal());
    return start.run(common::NumberFormat::german(), today);
}

} // namespace

// The first StartUp is held in a unique_ptr so that its lifetime, and with it the hold on the
// home's lock, can be ended in the middle of the test by reset().
void StartUpTest::oneCopyOnly() {
    QTemporaryDir home;
    ScriptedPrompts firstPrompts;
    auto first = std::make_unique<StartUp>(firstPrompts, homeOf(home), std::string());
    QCOMPARE(first->run(common::NumberFormat::german(), kIn2004), StartOutcome::Run);

    ScriptedPrompts secondPrompts;
    QCOMPARE(startIn(home, secondPrompts), StartOutcome::AlreadyRunning);
    // The refused start shows exactly one prompt, the refusal itself, and its outcome maps to exit
    // code 1.
    QCOMPARE(secondPrompts.shown().size(), std::size_t{1});
    const ShownPrompt& refusal = secondPrompts.shown().front();
    QCOMPARE(refusal.icon, common::MessageIcon::Exclamation);
    QCOMPARE(refusal.title, QStringLiteral("Hinweis!"));
    QCOMPARE(refusal.lines, QStringList{QStringLiteral("Das Programm läuft bereits!")});
    QCOMPARE(exitCodeOf(StartOutcome::AlreadyRunning), 1);

    // The program that ends gives the next start its turn.
    first.reset();
    // A new ScriptedPrompts, so shown() holds only what this third start displays.
    ScriptedPrompts thirdPrompts;
    QCOMPARE(startIn(home, thirdPrompts), StartOutcome::Run);
}

void StartUpTest::staleLockDoesNotBlockTheStart() {
    // What a crashed copy leaves: a lock file nobody holds, older than the stale time.
    QTemporaryDir home;
    // lockFilePath is static, so the test can write the file at the place the start will look
    // before any StartUp exists.
    QFile lock(QString::fromStdString(StartUp::lockFilePath(homeOf(home)).string()));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("4711\ngehaltor\nein-anderer-rechner\n");
    QVERIFY(lock.flush());
    // Backdates the modification time by an hour, so the file counts as stale, while no process
    // holds it.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    lock.close();
    ScriptedPrompts prompts;
    // The stale lock is taken over silently: the outcome is Run and no prompt is shown.
    QCOMPARE(startIn(home, prompts), StartOutcome::Run);
    QVERIFY(prompts.shown().empty());
}

// Only identical symbols refuse the start. Swapped symbols and an empty grouping symbol still give
// Run without any prompt.
void StartUpTest::decimalAndGroupingSymbolsMustDiffer() {
    struct Row {
        const char* decimal;
        const char* grouping;
        StartOutcome outcome;
    };
    const Row rows[] = {{",", ".", StartOutcome::Run},
                        {".", ",", StartOutcome::Run},
                        {",", "", StartOutcome::Run},
                        {",", ",", StartOutcome::SymbolsUnusable}};
    for (const Row& row : rows) {
        const TableRow tableRow(
            QStringLiteral("decimal '%1', grouping '%2'")
                .arg(QString::fromUtf8(row.decimal), QString::fromUtf8(row.grouping)));
        // A new home and a new prompts object for each row keep one row's start from affecting the
        // next.
        QTemporaryDir home;
        ScriptedPrompts prompts;
        StartUp start(prompts, homeOf(home), {});
        QCOMPARE(start.run(common::NumberFormat{row.decimal, row.grouping}, kIn2004), row.outcome);
        if (row.outcome == StartOutcome::SymbolsUnusable) {
            QCOMPARE(prompts.shown().size(), std::size_t{1});
            const ShownPrompt& refusal = prompts.shown().front();
            QCOMPARE(refusal.icon, common::MessageIcon::Stop);
            QCOMPARE(refusal.title, QStringLiteral("Abbruch"));
            // The refusal has ten lines. Only the second line, which quotes the decimal symbol,
            // and the last line are checked.
            QCOMPARE(refusal.lines.size(), qsizetype{10});
            QCOMPARE(refusal.lines[1],
                     QStringLiteral("Ihre Einstellung für das Dezimaltrennzeichen ist \",\""));
            QCOMPARE(refusal.lines.back(), QStringLiteral("Das Programm wird abgebrochen!"));
        } else {
            QVERIFY(prompts.shown().empty());
        }
    }
}

// Trace of the rows: 2004-03-10 gives no notice and month 2. 2003-01-10 gives one notice and month
// 12, because the month before January is December. 2005-07-01 gives two notices and month 6.
// 2026-05-01 with warnings off gives none and month 4.
void StartUpTest::systemDateNotices() {
    struct Row {
        QDate today;
        bool warningsOff;
        QStringList titles; // of the messages shown, in order
        int month;
    };
    const QString notice = QStringLiteral("Bitte beachten!");
    const Row rows[] = {
        {QDate(2004, 3, 10), false, {}, 2},
        {QDate(2003, 1, 10), false, {notice}, 12},
        {QDate(2005, 7, 1), false, {notice, notice}, 6},
        {QDate(2026, 5, 1), true, {}, 4},
    };
    for (const Row& row : rows) {
        const TableRow tableRow(row.today.toString(Qt::ISODate));
        QTemporaryDir home;
        if (row.warningsOff) {
            // Writing "-1" to Warnungen/Warnen before the start turns warnings off. This both
            // silences the date notices and sets settings().switches.warningsOff.
            QVERIFY(iniIn(home).writeString("Warnungen", "Warnen", "-1"));
        }
        ScriptedPrompts prompts;
        StartUp start(prompts, homeOf(home), {});
        QCOMPARE(start.run(common::NumberFormat::german(), row.today), StartOutcome::Run);
        QStringList titles;
        for (const ShownPrompt& shown : prompts.shown()) {
            titles << shown.title;
        }
        QCOMPARE(titles, row.titles);
        // Only the last message's lines are compared. With two notices, the first one is checked
        // by its title alone.
        if (!row.titles.isEmpty()) {
            QCOMPARE(
                prompts.shown().back().lines,
                (QStringList{QStringLiteral("Das Programm rechnet nach dem Start"),
                             QStringLiteral("nicht für das Jahr Ihres Systemdatums!"), QString(),
                             QStringLiteral("Es wird für das Jahr 2004 eingestellt!")}));
        }
        // The year stays 2004; the month is the one before today's.
        QCOMPARE(start.month(), row.month);
        QCOMPARE(start.settings().switches.warningsOff, row.warningsOff);
    }
}

// Rows trace the stored forms. With no key there is no prompt. A hash needs the exact text, so
// "Geheim" is refused. An empty entry ends with NoPasswordEntry and no refusal. A right legacy
// entry rewrites the stored value as a hash of "geheim".
void StartUpTest::accessPassword() {
    // The result of hashPassword is dereferenced, and it is made with the same minimal cost that
    // startIn sets.
    const std::string hash = *common::hashPassword("geheim", common::PasswordHashCost::minimal());
    const std::string legacy = common::ScramblePassword("geheim");
    enum class After { Unchanged, HashOfGeheim };
    struct Row {
        const char* name;
        std::string stored;
        std::optional<QString> entry; // nullopt: no prompt expected
        StartOutcome outcome;
        bool refusal;
        After after;
    };
    const Row rows[] = {
        {"none stored", "", std::nullopt, StartOutcome::Run, false, After::Unchanged},
        {"hash, right", hash, QStringLiteral("geheim"), StartOutcome::Run, false, After::Unchanged},
        {"hash, wrong case", hash, QStringLiteral("Geheim"), StartOutcome::PasswordRefused, true,
         After::Unchanged},
        {"hash, empty", hash, QString(), StartOutcome::NoPasswordEntry, false, After::Unchanged},
        {"legacy, right", legacy, QStringLiteral("geheim"), StartOutcome::Run, false,
         After::HashOfGeheim},
        {"legacy, wrong", legacy, QStringLiteral("falsch"), StartOutcome::PasswordRefused, true,
         After::Unchanged},
    };
    for (const Row& row : rows) {
        QTemporaryDir home;
        if (!row.stored.empty()) {
            // The "none stored" row writes no Passwort key at all rather than an empty value.
            QVERIFY(iniIn(home).writeString("Passwort", "Pass", row.stored));
        }
        ScriptedPrompts prompts;
        if (row.entry) {
            // The answer is queued before the start, so the scripted password prompt returns it
            // when asked.
            prompts.answerPassword(*row.entry);
        }
        QVERIFY2(startIn(home, prompts) == row.outcome, row.name);
        // Expected prompts are the password prompt if an entry is given plus the refusal if
        // refused. For example, "hash, wrong case" expects two and "none stored" expects zero.
        const std::size_t prompted = row.entry ? 1 : 0;
        const std::size_t refused = row.refusal ? 1 : 0;
        QVERIFY2(prompts.shown().size() == prompted + refused, row.name);
        if (row.entry) {
            QCOMPARE(prompts.shown().front().kind, ShownPrompt::Kind::Password);
        }
        if (row.refusal) {
            const ShownPrompt& refusal = prompts.shown().back();
            QCOMPARE(refusal.icon, common::MessageIcon::Exclamation);
            QCOMPARE(refusal.title, QStringLiteral("Paßwort erforderlich"));
            QCOMPARE(
                refusal.lines,
                (QStringList{QStringLiteral("Sie sind nicht berechtigt, das Programm zu nutzen!"),
                             QStringLiteral("Das Paßwort ist falsch.")}));
        }
        // The key is read back after the start to see whether it was left alone or replaced by a
        // hash.
        const std::string stored =
            iniIn(home).readString("Passwort", "Pass", "", common::kPasswordBufferSize);
        if (row.after == After::Unchanged) {
            QVERIFY2(stored == row.stored, row.name);
        } else {
            QVERIFY2(common::isPasswordHash(stored), row.name);
            QVERIFY2(common::checkPassword(stored, "geheim") == common::PasswordCheck::Accepted,
                     row.name);
        }
    }
    // An empty entry ends the program with code 0; a refused password ends it with 1.
    QCOMPARE(exitCodeOf(StartOutcome::NoPasswordEntry), 0);
    QCOMPARE(exitCodeOf(StartOutcome::PasswordRefused), 1);
}

// For both keys, typing "abc" shows "###". Return closes the dialog keeping "abc" as the entry;
// Escape closes it with an empty entry.
void StartUpTest::passwordPromptMasksWithHash() {
    struct Row {
        int key;
        QString entry;
    };
    for (const Row& row : {Row{Qt::Key_Return, QStringLiteral("abc")}, Row{Qt::Key_Escape, {}}}) {
        PasswordDialog dialog;
        dialog.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("Form5"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Paßwortabfrage"));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("Passwort"));
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(field->displayText(), QStringLiteral("###"));
        // The key is kept as int in Row, so it is cast back to Qt::Key for keyClick.
        QTest::keyClick(field, static_cast<Qt::Key>(row.key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.entry(), row.entry);
    }
}

// The saved profile has a gross of 2500 and lies in a folder whose name contains a space, so the
// command line carries a path with a space in it.
void StartUpTest::commandLineOpensTheProfileItNames() {
    QTemporaryDir home;
    QTemporaryDir files;
    QVERIFY(QDir(files.path()).mkdir(QStringLiteral("Mein Ordner")));
    const QString path = files.filePath(QStringLiteral("Mein Ordner/GehaltsProfil.Ein"));
    engine::Case saved;
    saved.setGross(engine::Money::whole(2500));
    QVERIFY(
        profiles::saveEinFile(path.toStdString(), saved.profile(), common::NumberFormat::german()));
    struct Row {
        std::string commandLine;
        QString title;
        engine::Money gross;
    };
    const Row rows[] = {
        // What follows the first ".ein" is not part of the path.
        {path.toStdString() + " /weiter.ein", QStringLiteral("Gehaltora 2004 [GehaltsProfil.Ein]"),
         engine::Money::whole(2500)},
        {"ohne Profil", QStringLiteral("Gehaltora 2004 [Neue Datei]"), engine::Money()},
    };
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromStdString(row.commandLine));
        ScriptedPrompts prompts;
        // One home is shared by both rows and by the start after the loop. That sharing is what
        // lets the later window find the opened profile in its file list.
        StartUp start(prompts, homeOf(home), row.commandLine);
        QCOMPARE(start.run(common::NumberFormat::german(), kIn2004), StartOutcome::Run);
        CaseModel model(start.startValues(), start.month());
        MainWindow window(model, prompts, start.settings());
        // The profile named on the command line is opened only after the window exists, through
        // that window's file session.
        start.openStartupProfile(window.fileSession());
        QCOMPARE(window.windowTitle(), row.title);
        QCOMPARE(model.profile().GrossMonthly, row.gross);
        // Opening the profile leaves the model unchanged for saving purposes and shows no prompt,
        // in both rows.
        QVERIFY(!model.isDirty());
        QVERIFY(prompts.shown().empty());
    }
    // The window of the next start lists the opened profile under "&Beenden".
    ScriptedPrompts prompts;
    StartUp start(prompts, homeOf(home), {});
    QCOMPARE(start.run(common::NumberFormat::german(), kIn2004), StartOutcome::Run);
    CaseModel model(start.startValues(), start.month());
    MainWindow window(model, prompts, start.settings());
    // actDatei1 is the first file entry. It shows the path in upper case, and triggering it
    // reopens the profile under the path's original case.
    QAction* first = window.commands().action(QStringLiteral("actDatei1"));
    QVERIFY(first->isVisible());
    QCOMPARE(first->text(), path.toUpper());
    first->trigger();
    QCOMPARE(model.filePath(), path);
}

} // namespace app

QTEST_MAIN(app::StartUpTest)
#include "start_up_test.moc"
