// ReadStartSettings on the files that matter: none at all, odd values, the other locale, values
// too long for their buffer, values that cannot be used.

#include "common/start_settings.h"

#include "common/tests/test_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace common {
namespace {

using test::TempHome;

// The window title handed in through the context. The empty-Anfangstext case shows its first 27
// characters, "...[Neu", in the footer text.
const std::string kTitle = "Silvora Gehaltora 2004 [Neue Datei]";

// Writes iniText as the file unless it is null; then the file stays as it is, absent or prepared
// by the test. The separator is the system decimal separator the values are read under.
StartSettingsResult readWith(const TempHome& home, const char* iniText,
                             std::string separator = ",") {
    if (iniText != nullptr) {
        test::writeBytes(home.ini(), iniText);
    }
    StartSettingsContext context;
    context.systemDecimalSeparator = std::move(separator);
    context.mainWindowTitle = kTitle;
    context.programHome = home.path();
    return ReadStartSettings(IniFile(home.ini()), context);
}

// Defaults without any file. The folder defaults are built under programHome, such as home/Daten
// for folders[0] and home/Grafiken for folders[3].
TEST(StartSettingsTest, NoFileGivesTheCalculatorDefaults) {
    TempHome home;
    const StartSettingsResult result = readWith(home, nullptr);
    ASSERT_FALSE(result.error);
    EXPECT_FALSE(result.kvRateNotice);
    const StartSettings& s = result.settings;
    EXPECT_EQ(s.newCase.kvRate, 13.5f);
    EXPECT_EQ(s.newCase.taxClass, 3);
    EXPECT_EQ(s.newCase.stateIndex, 6);
    EXPECT_FALSE(s.newCase.eastStates);
    EXPECT_TRUE(s.newCase.churchLiable);
    EXPECT_EQ(s.newCase.kvRoundingScheme, 3);
    EXPECT_EQ(s.newCase.chamberRate, 0.15f);
    EXPECT_EQ(s.newCase.bgWageLimit, 144000.0);
    EXPECT_TRUE(s.toolbarVisible);
    EXPECT_TRUE(s.explanationLineVisible);
    EXPECT_TRUE(s.tooltipsOn);
    EXPECT_EQ(s.year2005.kvCeilingWest, 3487.5f);
    EXPECT_EQ(s.year2005.rvCeilingEast, 4350.0f);
    EXPECT_EQ(s.year2005.knappschaftExtraRate, 6.4f);
    EXPECT_EQ(s.marginTop, 5);
    EXPECT_EQ(s.marginLeft, 20);
    EXPECT_EQ(s.fontSize, 11);
    EXPECT_TRUE(s.footerOn);
    EXPECT_FALSE(s.printWithEuro);
    EXPECT_EQ(s.storedPassword, "");
    EXPECT_EQ(s.fieldSeparator, "0");
    EXPECT_EQ(s.folders[0], (home.path() / "Daten").string());
    EXPECT_EQ(s.folders[3], (home.path() / "Grafiken").string());
    EXPECT_EQ(s.eurFactor, 1.95583f);
}

// One table row: the file text, the system decimal separator, and the check run on the result.
struct ValueCase {
    const char* name;
    const char* ini;
    const char* separator;
    std::function<void(const StartSettingsResult&)> check;
};

TEST(StartSettingsTest, ReadsTheValuesAsTheOldReaderDid) {
    const ValueCase cases[] = {
        {"a value longer than its buffer is cut", "[folgender Zeitraum]\nKVA=3487,50\n", ",",
         [](const StartSettingsResult& r) {
             // "3487,50" is longer than its buffer, but cutting the trailing "0" leaves the number
             // 3487.5 unchanged.
             EXPECT_EQ(r.settings.year2005.kvCeilingWest, 3487.5f);
         }},
        {"on a '.' system the comma of 19,5 is repaired",
         "[folgender Zeitraum]\nRVB=19,5\n[Kammerbeitrag]\nProzent=0,15\n", ".",
         [](const StartSettingsResult& r) {
             // Under a "." separator the comma is swapped, so "19,5" gives 19.5 instead of failing
             // or stopping at 19.
             EXPECT_EQ(r.settings.year2005.rvRate, 19.5f);
             EXPECT_EQ(r.settings.newCase.chamberRate, 0.15f);
         }},
        {"on a ',' system a point is repaired", "[folgender Zeitraum]\nPVB=1.7\n", ",",
         [](const StartSettingsResult& r) { EXPECT_EQ(r.settings.year2005.pvRate, 1.7f); }},
        {"an empty guide value is 0", "[folgender Zeitraum]\nKVA=\nFB=  \n", ",",
         [](const StartSettingsResult& r) {
             // Empty and blank-only guide values give 0. The failure cases show that U1 under
             // [Arbeitgeber] has no such rule.
             EXPECT_EQ(r.settings.year2005.kvCeilingWest, 0.0f);
             EXPECT_EQ(r.settings.newCase.kvVoluntaryContribution, 0.0f);
         }},
        {"HKFB reaches the engine as stored, not halved", "[folgender Zeitraum]\nHKFB=5890\n", ",",
         [](const StartSettingsResult& r) {
             // startValues passes HKFB through unchanged. Only the editor doubles it for display,
             // as the last test shows.
             EXPECT_EQ(startValues(r.settings).year2005.childAllowanceUnit, 5890.0f);
         }},
        {"margins are capped at 100", "[Randeinstellung]\noben=150\nlinks=30\n", ",",
         [](const StartSettingsResult& r) {
             // 150 is capped to 100, while 30 is kept.
             EXPECT_EQ(r.settings.marginTop, 100);
             EXPECT_EQ(r.settings.marginLeft, 30);
         }},
        {"an empty Anfangstext gives title and version in quotes",
         "[Randeinstellung]\nAnfangstext=\n", ",",
         [](const StartSettingsResult& r) {
             // The footer text is the first 27 characters of kTitle plus " V 11.03", wrapped in
             // double quotes.
             EXPECT_EQ(r.settings.footerStartText, "\"Silvora Gehaltora 2004 [Neu V 11.03\"");
         }},
        {"Anfangstext keeps 64 characters",
         "[Randeinstellung]\nAnfangstext="
         "Ä123456789012345678901234567890123456789012345678901234567890123456789\n",
         ",",
         [](const StartSettingsResult& r) {
             // The value has 70 characters, an "Ä" and 69 digits, and is cut to 64 characters with
             // "Ä" counted as one. The cut is therefore by character, and the result is 65 bytes
             // in UTF-8.
             EXPECT_EQ(r.settings.footerStartText,
                       "Ä123456789012345678901234567890123456789012345678901234567890123");
         }},
        {"start values of a new case",
         "[Starteinstellungen]\nNeuland=1\nLand=5\nKnappschaft=-1\nSonder=-1\n"
         "Kirchensteuerpflicht=0\nKinderfreibeträge=2,5\nSV-Automatik=0\n",
         ",",
         [](const StartSettingsResult& r) {
             // Neuland=1, Knappschaft=-1 and Sonder=-1 read as true, and Kirchensteuerpflicht=0 as
             // false. "2,5" gives 2.5, and SV-Automatik=0 gives rounding scheme 0.
             const engine::NewCaseValues& c = r.settings.newCase;
             EXPECT_TRUE(c.eastStates);
             EXPECT_EQ(c.stateIndex, 5);
             EXPECT_TRUE(c.knappschaft);
             EXPECT_TRUE(c.withoutSocialInsurance);
             EXPECT_FALSE(c.churchLiable);
             EXPECT_EQ(c.childAllowances, 2.5f);
             EXPECT_EQ(c.kvRoundingScheme, 0);
         }},
        {"window switches: the explanation line needs exactly 1",
         "[Starteinstellungen]\nSymbolleiste=0\nErläuterungszeile=-1\nTooltips=-1\n", ",",
         [](const StartSettingsResult& r) {
             // Symbolleiste=0 hides the toolbar and Tooltips=-1 turns tooltips on, but
             // Erläuterungszeile=-1 hides the explanation line, which is shown only for 1.
             EXPECT_FALSE(r.settings.toolbarVisible);
             EXPECT_FALSE(r.settings.explanationLineVisible);
             EXPECT_TRUE(r.settings.tooltipsOn);
         }},
        {"a password hash is read whole",
         "[Passwort]\nPass=$argon2id$v=19$m=65536,t=2,p=1$"
         "c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g\n",
         ",",
         [](const StartSettingsResult& r) { EXPECT_EQ(r.settings.storedPassword.size(), 97u); }},
        {"printing, export and recent files",
         "[Randeinstellung]\nFusszeile=0\nEuro=1\nZeile2=Ohne Gewähr\n"
         "[Feldtrenner]\nZeichen=2\n[Dateien]\n1=/home/x/Daten/MAIER.EIN\n"
         "[Ordner]\nDaten=/srv/profile\n",
         ",",
         [](const StartSettingsResult& r) {
             // Fusszeile=0 turns the footer off and Euro=1 prints with the euro. Zeile2 goes to
             // footerLines[1], entry "1" of [Dateien] to recentFiles[0], and the Daten entry of
             // [Ordner] replaces the default folders[0].
             EXPECT_FALSE(r.settings.footerOn);
             EXPECT_TRUE(r.settings.printWithEuro);
             EXPECT_EQ(r.settings.footerLines[1], "Ohne Gewähr");
             EXPECT_EQ(r.settings.fieldSeparator, "2");
             EXPECT_EQ(r.settings.recentFiles[0], "/home/x/Daten/MAIER.EIN");
             EXPECT_EQ(r.settings.folders[0], "/srv/profile");
         }},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads its own fresh home, so no file carries over between rows.
        TempHome home;
        const StartSettingsResult result = readWith(home, c.ini, c.separator);
        // The streamed description is evaluated only when the assertion fails, which is when error
        // is set.
        ASSERT_FALSE(result.error) << result.error->description;
        c.check(result);
    }
}

// KVB=35 is above 30, so kvRate becomes 0. The program continues, with an information notice
// quoting the 35% in its first line.
TEST(StartSettingsTest, AStartHealthRateAbove30IsSetToZeroWithANotice) {
    TempHome home;
    const StartSettingsResult result = readWith(home, "[folgender Zeitraum]\nKVB=35\n");
    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.settings.newCase.kvRate, 0.0f);
    ASSERT_TRUE(result.kvRateNotice);
    EXPECT_EQ(result.kvRateNotice->icon, MessageIcon::Information);
    EXPECT_EQ(result.kvRateNotice->title, "GKV-Beitragssatz");
    EXPECT_EQ(result.kvRateNotice->lines,
              (std::vector<std::string>{
                  "Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit 35% zu groß!",
                  "Bitte stellen Sie ihn im Menü Einstellungen/Starteinstellungen neu ein.",
                  "Er wird jetzt auf Null gesetzt!"}));
}

// With Sonder=-1 the same KVB=35 produces no notice.
TEST(StartSettingsTest, ACaseWithoutSocialInsuranceGetsNoHealthRateNotice) {
    TempHome home;
    const StartSettingsResult result =
        readWith(home, "[folgender Zeitraum]\nKVB=35\n[Starteinstellungen]\nSonder=-1\n");
    ASSERT_FALSE(result.error);
    EXPECT_FALSE(result.kvRateNotice);
}

// The expected error number, and the step text with its surrounding spaces.
struct FailureCase {
    const char* name;
    const char* ini;
    int number;
    const char* step;
};

// Error 13 marks a value that is no number ("Typen unverträglich" in the next test) and 380 a
// number outside its range. With Neuland=1, Land=5 was accepted above, but 6 is refused. Every
// failure gives a Stop message titled "Fehler" and no health-rate notice.
TEST(StartSettingsTest, AValueThatCannotBeUsedEndsTheProgramNamingTheStep) {
    const FailureCase cases[] = {
        {"a grouped ceiling", "[folgender Zeitraum]\nKVA=3.487,5\n", 13, " Zuweisen der Werte 1 "},
        {"a grouped health rate", "[folgender Zeitraum]\nKVB=1.3,5\n", 13,
         " Zuweisen der Werte 15 "},
        {"the last guide value", "[folgender Zeitraum]\nKNAZUP=x\n", 13, " Zuweisen der Werte 25 "},
        {"the chamber maximum", "[Kammerbeitrag]\nmaximal=1a\n", 13, " Zuweisen der Werte 28 "},
        {"a font size that is no number", "[Randeinstellung]\nFontsize=elf\n", 13,
         " Lesen der Fixwerte 6 "},
        {"an empty levy (no empty-to-0 rule here)", "[Arbeitgeber]\nU1=\n", 13,
         " Lesen der Fixwerte 9 "},
        {"a tax class that is no number", "[Starteinstellungen]\nSteuerklasse=III\n", 13,
         " Schreiben von Voreinstellungen 1 "},
        {"a tax class out of range", "[Starteinstellungen]\nSteuerklasse=9\n", 380,
         " Schreiben von Voreinstellungen 1 "},
        {"a state beyond the East list", "[Starteinstellungen]\nNeuland=1\nLand=6\n", 380,
         " Schreiben von Voreinstellungen 1 "},
        {"a toolbar switch that is no number", "[Starteinstellungen]\nSymbolleiste=ja\n", 13,
         " Schreiben von Voreinstellungen 2 "},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const StartSettingsResult result = readWith(home, c.ini);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->number, c.number);
        EXPECT_EQ(result.error->step, c.step);
        EXPECT_EQ(result.error->message.icon, MessageIcon::Stop);
        EXPECT_EQ(result.error->message.title, "Fehler");
        EXPECT_FALSE(result.kvRateNotice);
    }
}

TEST(StartSettingsTest, TheFailureMessageHasTheOldLines) {
    TempHome home;
    // The cause line shows the value as it was read into its buffer: "3.487," is the stored
    // "3.487,5" without its last character.
    const StartSettingsResult result = readWith(home, "[folgender Zeitraum]\nKVA=3.487,5\n");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message.lines,
              (std::vector<std::string>{
                  "Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!", "",
                  "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler 13",
                  "wurde ausgelöst beim:  Zuweisen der Werte 1 ,",
                  "wegen: Typen unverträglich ([folgender Zeitraum] KVA = \"3.487,\")",
                  "Bitte wenden Sie sich an den Autor!", "", "Das Programm wird abgebrochen!"}));

    // The message is built directly from a number, a step and a description. Number 31037 gives a
    // ten-line form whose third line blames an outdated library file.
    const Message tabControl =
        startSettingsFailureMessage(31037, " Laden der Fixwerte 2 ", "Objekt fehlt");
    ASSERT_EQ(tabControl.lines.size(), 10u);
    EXPECT_EQ(tabControl.lines[0], "Fehler 31037 wurde ausgelöst beim  Laden der Fixwerte 2 ,");
    EXPECT_EQ(tabControl.lines[1], "Fehlerbeschreibungstext: Objekt fehlt");
    EXPECT_EQ(tabControl.lines[2],
              "Wahrscheinliche Ursache ist eine veraltete Version der Datei TABCTL32.DLL.");
    EXPECT_EQ(tabControl.lines[9], "Das Programm wird abgebrochen!");
}

// A directory in place of the file fails the very first step, with error 75.
TEST(StartSettingsTest, AFileThatCannotBeReadEndsTheProgramAtTheFirstStep) {
    TempHome home;
    std::filesystem::create_directory(home.ini());
    const StartSettingsResult result = readWith(home, nullptr);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->number, 75);
    EXPECT_EQ(result.error->step, " Laden der Fixwerte 1 ");
}

// The Windows-1252 test data gives the same values as its UTF-8 reading: umlaut keys are found,
// and the euro sign reaches the footer line.
TEST(StartSettingsTest, ReadsTheOldAnsiFile) {
    TempHome home;
    std::filesystem::copy_file(test::testData("gehaltor_cp1252.ini"), home.ini());
    const StartSettingsResult result = readWith(home, nullptr);
    ASSERT_FALSE(result.error) << result.error->description;
    EXPECT_EQ(result.settings.newCase.childAllowances, 1.5f);
    EXPECT_EQ(result.settings.newCase.taxClass, 1);
    EXPECT_FALSE(result.settings.explanationLineVisible);
    EXPECT_EQ(result.settings.newCase.kvRate, 14.3f);
    EXPECT_EQ(result.settings.footerLines[0], "Alle Beträge in € ohne Gewähr");
}

// hkfbShownText doubles the stored half: 5888 gives 11776, "5888,5" gives 11777, and empty gives
// "0". hkfbStoredText halves it, so 11777 gives "5888,5" and a round trip of 5888 gives "5888"
// back. A grouped "11.776,0" gives no value.
TEST(StartSettingsTest, TheEditorShowsTwiceTheStoredHalfAllowance) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"5888", "11776"}, {"5888,5", "11777"}, {"", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(hkfbShownText(c.stored, ","), c.shown);
    }
    // Saving without a change stores the value that was read.
    EXPECT_EQ(hkfbStoredText(*hkfbShownText("5888", ","), ","), "5888");
    EXPECT_EQ(hkfbStoredText("11777", ","), "5888,5");
    EXPECT_FALSE(hkfbStoredText("11.776,0", ","));
}

} // namespace
} // namespace common
