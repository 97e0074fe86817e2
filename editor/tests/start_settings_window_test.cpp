// The editor's window offscreen over a fresh program home: the field rules, the state lists,
// the options written back, the password check and the save that keeps the window open.

#include "common/ini_file.h"
#include "common/program_home.h"
#include "editor/start_settings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// Stands in for the window's message boxes, so a test can count and read every message instead of
// a dialog blocking the run.
class RecordingPrompts : public editor::Prompts {
public:
    // Appends in arrival order; the vector outlives single tests, which is why init clears it.
    void message(const common::Message& message) override { messages.push_back(message); }
    std::vector<common::Message> messages;
};

class StartSettingsWindowTest : public QObject {
    Q_OBJECT

private:
    // A new temporary directory per test, replaced in init, so each test begins with no settings
    // file stored.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<common::IniFile> m_file;
    RecordingPrompts m_prompts;

    // Builds the window over the current file and the recording prompts with the minimal password
    // hash cost, and shows it, because the password test checks isVisible to tell whether the
    // window closed.
    std::unique_ptr<editor::StartSettingsWindow> openWindow() {
        auto window = std::make_unique<editor::StartSettingsWindow>(
            *m_file, ",", m_prompts, common::PasswordHashCost::minimal());
        window->show();
        return window;
    }
    // Looks a widget up by object name; a missing name ends the whole run through qFatal instead
    // of returning null to the test.
    template <typename T> static T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        if (found == nullptr) {
            qFatal("no widget %s", name);
        }
        return found;
    }
    // Reads a value back from the settings file; a missing key yields "<fehlt>", which no expected
    // value matches, so an unwritten key fails the comparison.
    std::string stored(std::string_view section, std::string_view key) const {
        return m_file->readString(section, key, "<fehlt>", 256);
    }

private slots:
    // Qt Test runs this before every test slot, giving each one a fresh home, a fresh file and an
    // empty message list.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_file =
            std::make_unique<common::IniFile>(common::iniFilePath(m_home->path().toStdString()));
        m_prompts.messages.clear();
    }

    // Typing over the selected text: 5 and 6 are kept, while 7, 0 and x are each shown as 1.
    void taxClassTakesOneToSixAndNeverStaysEmpty() {
        auto window = openWindow();
        auto* taxClass = child<QLineEdit>(*window, "Steuerklasse");
        QCOMPARE(taxClass->text(), QStringLiteral("3"));
        const struct {
            const char* typed;
            const char* shown;
        } cases[] = {{"5", "5"}, {"7", "1"}, {"0", "1"}, {"x", "1"}, {"6", "6"}};
        // selectAll before each case makes the typed character replace the whole text rather than
        // add to it.
        for (const auto& c : cases) {
            taxClass->setFocus();
            taxClass->selectAll();
            QTest::keyClicks(taxClass, QString::fromUtf8(c.typed));
            QCOMPARE(taxClass->text(), QString::fromUtf8(c.shown));
        }
        // Typing after the text instead of over it: the first character stays.
        taxClass->deselect();
        // Moves the cursor to the end without selecting. The "2" typed after "6" is refused, so
        // the field holds one character.
        taxClass->end(false);
        QTest::keyClicks(taxClass, QStringLiteral("2"));
        QCOMPARE(taxClass->text(), QStringLiteral("6"));
        taxClass->selectAll();
        QTest::keyClick(taxClass, Qt::Key_Backspace);
        // Erasing all of the tax class or the child allowances shows "0", not an empty field.
        QCOMPARE(taxClass->text(), QStringLiteral("0"));

        auto* children = child<QLineEdit>(*window, "Kinderfreibeträge");
        children->selectAll();
        QTest::keyClick(children, Qt::Key_Backspace);
        QCOMPARE(children->text(), QStringLiteral("0"));

        // The rate field keeps only digits, comma and point: "1a4,-9.e" loses a, - and e and
        // becomes "14,9.". The insurer name takes any text.
        auto* rate = child<QLineEdit>(*window, "Beitrag1");
        QTest::keyClicks(rate, QStringLiteral("1a4,-9.e"));
        QCOMPARE(rate->text(), QStringLiteral("14,9."));
        auto* name = child<QLineEdit>(*window, "Kasse1");
        QTest::keyClicks(name, QStringLiteral("BKK 1a"));
        QCOMPARE(name->text(), QStringLiteral("BKK 1a"));

        // The emptied class is saved as typed, and the calculator could not start with it.
        QVERIFY(!window->save());
        QCOMPARE(m_prompts.messages.size(), std::size_t{1});
        QVERIFY(!QFile::exists(QString::fromStdString(m_file->path().string())));
    }

    // The West list has 11 states with Niedersachsen preselected. The East list has 6, starts at
    // Berlin and ends with Thüringen. Switching back selects the first West entry.
    void switchingThePartOfTheCountryFillsTheStateList() {
        auto window = openWindow();
        auto* states = child<QComboBox>(*window, "Land");
        QCOMPARE(states->count(), 11);
        QCOMPARE(states->currentText(), QStringLiteral("Niedersachsen"));
        child<QRadioButton>(*window, "Neuland1")->click();
        QCOMPARE(states->count(), 6);
        QCOMPARE(states->currentText(), QStringLiteral("Berlin"));
        QCOMPARE(states->itemText(5), QStringLiteral("Thüringen"));
        child<QRadioButton>(*window, "Neuland0")->click();
        QCOMPARE(states->currentText(), QStringLiteral("Baden-Württemberg"));
        // Index 2 of the West list is Berlin. The file stores the list index and the
        // part-of-country flag, not the state's name.
        states->setCurrentIndex(2);
        QCOMPARE(states->currentText(), QStringLiteral("Berlin"));
        QVERIFY(window->save());
        QCOMPARE(stored("Starteinstellungen", "Neuland"), std::string("0"));
        QCOMPARE(stored("Starteinstellungen", "Land"), std::string("2"));
    }

    // A stored size of 14 matches none of the radio buttons 8 to 12, so none is checked and saving
    // writes 14 back unchanged. Only clicking a button replaces it.
    void aFontSizeOutsideTheOptionsIsWrittenBackUntilOneIsChosen() {
        QVERIFY(m_file->writeString("Randeinstellung", "Fontsize", "14"));
        auto window = openWindow();
        for (int size = 8; size <= 12; ++size) {
            QVERIFY(
                !child<QRadioButton>(
                     *window, QByteArray("Fontsize").append(QByteArray::number(size)).constData())
                     ->isChecked());
        }
        QVERIFY(window->save());
        QCOMPARE(stored("Randeinstellung", "Fontsize"), std::string("14"));
        child<QRadioButton>(*window, "Fontsize10")->click();
        child<QRadioButton>(*window, "SVAutomatik1")->click();
        QVERIFY(window->save());
        QCOMPARE(stored("Randeinstellung", "Fontsize"), std::string("10"));
        QCOMPARE(stored("Starteinstellungen", "SV-Automatik"), std::string("1"));
    }

    // With the passwords differing, the save-and-close button leaves the window open and raises
    // one message with this title, no icon and two lines. No file is written, and every typed
    // value stays in its field.
    void aPasswordMismatchIsRefusedAndSaveAndCloseStaysOpen() {
        auto window = openWindow();
        child<QLineEdit>(*window, "KVB")->setText(QStringLiteral("14,5"));
        QTest::keyClicks(child<QLineEdit>(*window, "Pass"), QStringLiteral("Geheim1"));
        QTest::keyClicks(child<QLineEdit>(*window, "Kontrolle"), QStringLiteral("Geheim2"));
        child<QPushButton>(*window, "SpeichernUndSchliessen")->click();
        QVERIFY(window->isVisible());
        QCOMPARE(m_prompts.messages.size(), std::size_t{1});
        const common::Message& refusal = m_prompts.messages.front();
        QCOMPARE(refusal.title, std::string("Gehaltor: Starteinstellungen"));
        QCOMPARE(refusal.icon, common::MessageIcon::None);
        QCOMPARE(refusal.lines,
                 (std::vector<std::string>{"Speichern abgebrochen!", "Paßwortvergleich negativ!"}));
        QVERIFY(!QFile::exists(QString::fromStdString(m_file->path().string())));
        QCOMPARE(child<QLineEdit>(*window, "KVB")->text(), QStringLiteral("14,5"));
        QCOMPARE(child<QLineEdit>(*window, "Kontrolle")->text(), QStringLiteral("Geheim2"));

        // Corrected, the same button saves the hash and closes.
        auto* confirmation = child<QLineEdit>(*window, "Kontrolle");
        confirmation->selectAll();
        QTest::keyClicks(confirmation, QStringLiteral("Geheim1"));
        child<QPushButton>(*window, "SpeichernUndSchliessen")->click();
        QVERIFY(!window->isVisible());
        QCOMPARE(common::checkPassword(stored("Passwort", "Pass"), "Geheim1"),
                 common::PasswordCheck::Accepted);
        QCOMPARE(stored("folgender Zeitraum", "KVB"), std::string("14,5"));
    }

    // An existing hash leaves both password fields empty, with a placeholder and password echo.
    // Saving with them untouched keeps the hash byte for byte. A checked tooltip box is stored as
    // "-1".
    void aStoredPasswordIsNeverShownAndKeptWhenUntouched() {
        const std::string hash = *common::hashPassword("Alt", common::PasswordHashCost::minimal());
        QVERIFY(m_file->writeString("Passwort", "Pass", hash));
        QVERIFY(m_file->writeString("Warnungen", "LAZ", "1"));
        auto window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Starteinstellungen von Gehaltora"));
        for (const char* name : {"Pass", "Kontrolle"}) {
            auto* field = child<QLineEdit>(*window, name);
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->placeholderText().isEmpty());
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        }
        child<QCheckBox>(*window, "Tooltips")->setChecked(true);
        QVERIFY(window->save());
        QCOMPARE(stored("Passwort", "Pass"), hash);
        QCOMPARE(stored("Starteinstellungen", "Tooltips"), std::string("-1"));
    }

    // The Enter events go straight to each widget. A widget with a pointer text puts it into the
    // Zeigertext label, and the tax-class field, which has none, empties the label.
    void thePointerTextsFollowTheMouseOnTheFirstTab() {
        auto window = openWindow();
        auto* pointer = child<QLabel>(*window, "Zeigertext");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child<QCheckBox>(*window, "Knappschaft"), &enter);
        QCOMPARE(pointer->text(), QStringLiteral("Beschäftigte im Bergbau"));
        QApplication::sendEvent(child<QRadioButton>(*window, "SVAutomatik2"), &enter);
        QCOMPARE(pointer->text(),
                 QStringLiteral("Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."));
        QApplication::sendEvent(child<QLineEdit>(*window, "Steuerklasse"), &enter);
        QVERIFY(pointer->text().isEmpty());
        QCOMPARE(child<QTabWidget>(*window, "Register")->count(), 8);
    }
};

} // namespace

// QTEST_MAIN creates the application and runs each private slot in turn; the .moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(StartSettingsWindowTest)
#include "start_settings_window_test.moc"
