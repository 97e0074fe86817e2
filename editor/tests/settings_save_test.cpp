// Saving from the editor: the order and completeness of the file, the round trip through the
// calculator's reader, the password decisions, refusals and what other writers left in the file.

#include "editor/settings_save.h"

#include "common/setting_key.h"
#include "common/start_settings.h"
#include "common/tests/test_home.h"
#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace editor {
namespace {

using common::test::TempHome;

struct Shown {
    const char* field;
    const char* text;
};

// The cheapest hash cost keeps the password cases fast; the window uses the interactive cost.
const common::PasswordHashCost kFast = common::PasswordHashCost::minimal();

// Any opening problem is ignored; tests that care about it call openSettingsForm directly.
SettingsForm openForm(const common::IniFile& file) {
    return openSettingsForm(file, ",").form;
}

SaveResult save(const common::IniFile& file, const SettingsForm& form,
                const PasswordEdit& password = {}) {
    return saveSettingsForm(file, form, password, ",", kFast);
}

// The calculator's start-settings reader, with the comma as system decimal separator as in save.
common::StartSettingsResult readAsCalculator(const common::IniFile& file) {
    common::StartSettingsContext context;
    context.systemDecimalSeparator = ",";
    return common::ReadStartSettings(file, context);
}

// A key as the calculator reads it when the window that uses it opens.
std::string calculatorValue(const common::IniFile& file, std::string_view section,
                            std::string_view key) {
    // Dereferences the table entry, so section and key must be in the setting table; reads with
    // the calculator's own default and buffer size, then applies its decimal repair.
    const common::SettingKey& entry = *common::findSettingKey(section, key);
    return common::repairDecimal(
        file.readString(section, key, entry.calculator.defaultValue, entry.calculator.bufferSize),
        ",", entry.calculator.repair);
}

// The default "<fehlt>" tells a missing Pass key from an empty one.
std::string storedPass(const common::IniFile& file) {
    return file.readString(common::kPasswordSection, common::kPasswordKey, "<fehlt>",
                           common::kPasswordBufferSize);
}

TEST(SettingsSaveTest, WithoutAFileTheFirstSaveWritesACompleteFileInOrder) {
    const TempHome home;
    const common::IniFile file(home.ini());
    // No file exists yet, so this save creates it.
    ASSERT_TRUE(save(file, openForm(file)).saved);

    const std::string text = common::test::readBytes(home.ini());
    std::size_t previous = 0;
    for (const char* section : {"[folgender Zeitraum]", "[Starteinstellungen]", "[Kammerbeitrag]",
                                "[Krankenkassenbeiträge]", "[Randeinstellung]", "[Arbeitgeber]",
                                "[Passwort]", "[Stundenlohn]"}) {
        SCOPED_TRACE(section);
        const std::size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        // Each section must start at or after the previous one, which checks their order.
        EXPECT_GE(at, previous);
        previous = at;
    }
    const common::IniDocument document = common::IniDocument::fromBytes(text);
    // Exactly the keys whose writer is the editor are in the new file, no more and no fewer.
    for (const common::SettingKey& key : common::allSettingKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + std::string(key.key));
        EXPECT_EQ(document.containsKey(key.section, key.key),
                  key.writer == common::SettingWriter::Editor);
    }
    EXPECT_NE(text.find("KVB=13,7\n"), std::string::npos);
    EXPECT_NE(text.find("Tooltips=0\n"), std::string::npos);
    // The shown 11776 is stored halved.
    EXPECT_NE(text.find("HKFB=5888\n"), std::string::npos);
    // With no password set, Pass is still written, empty, rather than left out.
    EXPECT_EQ(storedPass(file), "");

    const common::StartSettingsResult read = readAsCalculator(file);
    ASSERT_FALSE(read.error);
    EXPECT_FLOAT_EQ(read.settings.newCase.kvRate, 13.7f);
    EXPECT_EQ(read.settings.newCase.taxClass, 3);
    // 6 is Niedersachsen's place in the west list.
    EXPECT_EQ(read.settings.newCase.stateIndex, 6);
    EXPECT_FALSE(read.settings.tooltipsOn);
}

TEST(SettingsSaveTest, WhatTheEditorSavesTheCalculatorReads) {
    const TempHome home;
    const common::IniFile file(home.ini());
    SettingsForm form = openForm(file);
    // Beitrag3 is typed with a point, so the calculator's decimal repair is tested on the way
    // back.
    const Shown entered[] = {
        {"KVA", "3600"},
        {"RVB", "19,7"},
        {"HKFB", "12000"},
        {"KVB", "14,9"},
        {"FB", "250,5"},
        {"SOL", "5"},
        {"KNAZUP", "6,5"},
        {"Kinderfreibeträge", "1,5"},
        {"Steuerklasse", "5"},
        {"Prozent", "0,12"},
        {"ab", "400"},
        {"maximal", "20,5"},
        {"Kasse3", "BKK Süd"},
        {"Beitrag3", "13.8"},
        {"oben", "150"},
        {"links", "15"},
        {"Anfangstext", "Büro Lohn"},
        {"Zeile4", "Ohne Gewähr – Stand 2004"},
        {"U1", "1,5"},
        {"BGG", "2,25"},
        {"BG-Grenze", "80000"},
        {"Stundenlohn0", "9,75"},
        {"Stundenlohn6", "21,5"},
    };
    for (const Shown& s : entered) {
        form.setText(s.field, s.text);
    }
    form.eastStates = true;
    form.stateIndex = 3; // Sachsen
    form.churchLiable = false;
    form.toolbar = false;
    form.explanationLine = false;
    form.tooltips = true;
    form.rounding = 1;
    form.knappschaft = true;
    form.special = true;
    form.fontSize = 9;
    ASSERT_TRUE(save(file, form).saved);

    const common::StartSettingsResult read = readAsCalculator(file);
    ASSERT_FALSE(read.error) << read.error->description;
    const common::StartSettings& s = read.settings;
    EXPECT_FLOAT_EQ(s.year2005.kvCeilingWest, 3600.0f);
    EXPECT_FLOAT_EQ(s.year2005.rvRate, 19.7f);
    // HKFB shown as 12000 reaches the calculator halved, as 6000.
    EXPECT_FLOAT_EQ(s.year2005.childAllowanceUnit, 6000.0f);
    EXPECT_FLOAT_EQ(s.year2005.soliRate, 5.0f);
    EXPECT_FLOAT_EQ(s.year2005.knappschaftExtraRate, 6.5f);
    EXPECT_FLOAT_EQ(s.newCase.kvRate, 14.9f);
    EXPECT_FLOAT_EQ(s.newCase.kvVoluntaryContribution, 250.5f);
    EXPECT_FLOAT_EQ(s.newCase.childAllowances, 1.5f);
    EXPECT_EQ(s.newCase.taxClass, 5);
    EXPECT_TRUE(s.newCase.eastStates);
    EXPECT_EQ(s.newCase.stateIndex, 3);
    EXPECT_FALSE(s.newCase.churchLiable);
    EXPECT_EQ(s.newCase.kvRoundingScheme, 1);
    EXPECT_TRUE(s.newCase.knappschaft);
    EXPECT_TRUE(s.newCase.withoutSocialInsurance);
    EXPECT_FALSE(s.toolbarVisible);
    EXPECT_FALSE(s.explanationLineVisible);
    EXPECT_TRUE(s.tooltipsOn);
    EXPECT_FLOAT_EQ(s.newCase.chamberRate, 0.12f);
    EXPECT_FLOAT_EQ(s.newCase.chamberFrom, 400.0f);
    EXPECT_FLOAT_EQ(s.newCase.chamberMax, 20.5f);
    // oben entered as 150 comes back as 100 from the calculator's reader.
    EXPECT_EQ(s.marginTop, 100);
    EXPECT_EQ(s.marginLeft, 15);
    EXPECT_EQ(s.fontSize, 9);
    EXPECT_TRUE(s.footerOn);
    EXPECT_EQ(s.footerStartText, "Büro Lohn");
    EXPECT_EQ(s.footerLines[3], "Ohne Gewähr – Stand 2004");
    EXPECT_FLOAT_EQ(s.newCase.levy1Rate, 1.5f);
    EXPECT_FLOAT_EQ(s.newCase.bgRate, 2.25f);
    EXPECT_FLOAT_EQ(s.newCase.bgWageLimit, 80000.0f);
    // Hourly wages are keyed "0" to "6" in their section.
    EXPECT_EQ(calculatorValue(file, common::kSectionStundenlohn, "0"), "9,75");
    EXPECT_EQ(calculatorValue(file, common::kSectionStundenlohn, "6"), "21,5");
    EXPECT_EQ(calculatorValue(file, common::kSectionKrankenkassenbeitraege, "Kasse3"), "BKK Süd");
    EXPECT_EQ(calculatorValue(file, common::kSectionKrankenkassenbeitraege, "Beitrag3"), "13,8");
}

TEST(SettingsSaveTest, AChildAllowanceIsShownWholeAndStoredHalf) {
    struct Case {
        const char* stored;
        const char* shown;
        const char* typed; // nullptr: saved unchanged
        const char* storedAfter;
    };
    // Traced: stored 5888 shows 11776 and, untouched, stays 5888; typed 12000 is stored as 6000;
    // stored 2943,5 shows 5887 and is kept as stored, not rewritten; typed 3 becomes 1,5.
    const Case cases[] = {
        {"5888", "11776", nullptr, "5888"},
        {"5888", "11776", "12000", "6000"},
        {"2943,5", "5887", nullptr, "2943,5"},
        {"1", "2", "3", "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const TempHome home;
        const common::IniFile file(home.ini());
        ASSERT_TRUE(file.writeString(common::kSectionFolgenderZeitraum, "HKFB", c.stored));
        SettingsForm form = openForm(file);
        EXPECT_EQ(form.text("HKFB"), c.shown);
        if (c.typed != nullptr) {
            form.setText("HKFB", c.typed);
        }
        ASSERT_TRUE(save(file, form).saved);
        EXPECT_EQ(file.readString(common::kSectionFolgenderZeitraum, "HKFB", "", 8), c.storedAfter);
    }
}

TEST(SettingsSaveTest, ThePasswordIsKeptHashedOrRemovedAndNeverWrittenOnAMismatch) {
    const std::string hash = *common::hashPassword("Alt", kFast);
    // An untouched save must keep either stored form, hash or scrambled, byte for byte.
    const std::string legacy = common::ScramblePassword("Alt");
    enum class Expect { Unchanged, HashOfEntry, Empty, Refused };
    struct Case {
        const char* name;
        std::string stored;
        PasswordEdit edit;
        Expect expect;
    };
    // Touched with both fields equal writes a new hash; both empty removes the password; entries
    // that differ, even only in case, refuse the whole save.
    const Case cases[] = {
        {"untouched hash", hash, {}, Expect::Unchanged},
        {"untouched legacy", legacy, {}, Expect::Unchanged},
        {"new", hash, {true, "Neu€", "Neu€"}, Expect::HashOfEntry},
        {"new without one before", "", {true, "Neu", "Neu"}, Expect::HashOfEntry},
        {"emptied", hash, {true, "", ""}, Expect::Empty},
        {"mismatch", legacy, {true, "Neu1", "Neu2"}, Expect::Refused},
        {"mismatch in case", hash, {true, "neu", "Neu"}, Expect::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempHome home;
        const common::IniFile file(home.ini());
        ASSERT_TRUE(file.writeString(common::kPasswordSection, common::kPasswordKey, c.stored));
        SettingsForm form = openForm(file);
        EXPECT_EQ(form.storedPassword, c.stored);
        // A real change besides the password, so a refusal is seen to drop it too.
        form.setText("KVB", "14");
        // Taken before saving, so a refusal can be checked to leave every byte of the file.
        const std::string before = common::test::readBytes(home.ini());
        const SaveResult result = save(file, form, c.edit);
        const std::string pass = storedPass(file);
        switch (c.expect) {
        case Expect::Unchanged:
            EXPECT_TRUE(result.saved);
            EXPECT_EQ(pass, c.stored);
            break;
        case Expect::HashOfEntry:
            EXPECT_TRUE(result.saved);
            EXPECT_TRUE(common::isPasswordHash(pass));
            // The new hash must verify against the typed entry, euro sign included.
            EXPECT_EQ(common::checkPassword(pass, c.edit.entry), common::PasswordCheck::Accepted);
            break;
        case Expect::Empty:
            EXPECT_TRUE(result.saved);
            EXPECT_EQ(pass, "");
            EXPECT_EQ(readAsCalculator(file).settings.storedPassword, "");
            break;
        case Expect::Refused:
            EXPECT_FALSE(result.saved);
            ASSERT_TRUE(result.message);
            EXPECT_EQ(result.message->icon, common::MessageIcon::None);
            EXPECT_EQ(result.message->title, "Gehaltor: Starteinstellungen");
            EXPECT_EQ(
                result.message->lines,
                (std::vector<std::string>{"Speichern abgebrochen!", "Paßwortvergleich negativ!"}));
            EXPECT_EQ(common::test::readBytes(home.ini()), before);
            break;
        }
    }
}

TEST(SettingsSaveTest, WhatTheCalculatorWroteMeanwhileSurvivesTheSave) {
    const TempHome home;
    const common::IniFile file(home.ini());
    // Written in Windows-1252 with CRLF lines and a comment, as older writers leave the file.
    const std::string legacy = *common::utf8ToWindows1252(common::ScramblePassword("Alt"));
    common::test::writeBytes(home.ini(), "; Kommentar\r\n[Passwort]\r\nPass=" + legacy +
                                             "\r\n[Vergleich]\r\nReihe1=2\r\n[VorNach]\r\n"
                                             "Wahl=1\r\n[Randeinstellung]\r\nEuro=1\r\n");
    // The form is opened while the file still holds the scrambled value.
    SettingsForm form = openForm(file);

    // The calculator runs meanwhile: the right password replaces the legacy value by its
    // hash, a switch and a recent file are written.
    const common::PasswordVerification verified =
        common::verifyAccessPassword(file, form.storedPassword, "Alt", kFast);
    ASSERT_TRUE(verified.upgraded);
    ASSERT_TRUE(file.writeString(common::kSectionWarnungen, "Warnen", "-1"));
    ASSERT_TRUE(file.writeString(common::kSectionDateien, "1", "/home/a/Daten/x.ein"));
    const std::string hash = storedPass(file);

    form.setText("Steuerklasse", "1");
    ASSERT_TRUE(save(file, form).saved);
    // The untouched password is taken from the file at saving time, not from what the form read,
    // so the calculator's hash survives.
    EXPECT_EQ(storedPass(file), hash);
    EXPECT_EQ(file.readString(common::kSectionWarnungen, "Warnen", "", 4), "-1");
    EXPECT_EQ(file.readString(common::kSectionDateien, "1", "", 128), "/home/a/Daten/x.ein");
    EXPECT_EQ(file.readString(common::kSectionVergleich, "Reihe1", "", 4), "2");
    EXPECT_EQ(file.readString(common::kSectionVorNach, "Wahl", "", 4), "1");
    EXPECT_EQ(file.readString(common::kSectionRandeinstellung, "Euro", "", 2), "1");
    EXPECT_EQ(file.readString(common::kSectionStarteinstellungen, "Steuerklasse", "", 5), "1");
    // A comment line outside any key is kept too.
    EXPECT_NE(common::test::readBytes(home.ini()).find("; Kommentar"), std::string::npos);
}

TEST(SettingsSaveTest, AValueThatWouldStopTheCalculatorRefusesTheSaveAndNamesTheKey) {
    struct Case {
        const char* field;
        const char* typed;
        const char* named;
    };
    // Each value would stop the calculator's reader; the message must name its section, key and
    // value in that form.
    const Case cases[] = {
        {"Steuerklasse", "0", "[Starteinstellungen] Steuerklasse = \"0\""},
        {"RVA", "52OO", "[folgender Zeitraum] RVA = \"52OO\""},
        {"oben", "", "[Randeinstellung] oben = \"\""},
        {"BG-Grenze", "73.800", "[Arbeitgeber] BG-Grenze = \"73.800\""},
        {"HKFB", "1..2", "[folgender Zeitraum] HKFB = \"1..2\""},
        {"U2", "", "[Arbeitgeber] U2 = \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const TempHome home;
        const common::IniFile file(home.ini());
        ASSERT_TRUE(save(file, openForm(file)).saved);
        const std::string before = common::test::readBytes(home.ini());
        SettingsForm form = openForm(file);
        form.setText(c.field, c.typed);
        // A password change as well, to show that a refusal writes none of it.
        const SaveResult result = save(file, form, {true, "Neu", "Neu"});
        EXPECT_FALSE(result.saved);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->lines.front(), "Speichern abgebrochen!");
        bool named = false;
        for (const std::string& line : result.message->lines) {
            named = named || line.find(c.named) != std::string::npos;
        }
        EXPECT_TRUE(named);
        EXPECT_EQ(common::test::readBytes(home.ini()), before);
    }
}

TEST(SettingsSaveTest, AValueTheCalculatorCannotHoldRefusesTheSaveAndNamesTheField) {
    struct Case {
        const char* field;
        const char* typed;
        const char* named; // empty: saved
    };
    // 99,5 is the largest child allowance allowed; "12.50" and an empty hourly wage save; the
    // message numbers hourly wages from one, so Stundenlohn0 is "Stundenlohn 1".
    const Case cases[] = {
        {"Kinderfreibeträge", "9999",
         "Kinderfreibeträge \"9999\": möglich sind 0 bis 99,5 in halben Schritten."},
        {"Kinderfreibeträge", "7,3",
         "Kinderfreibeträge \"7,3\": möglich sind 0 bis 99,5 in halben Schritten."},
        {"Kinderfreibeträge", "0,25",
         "Kinderfreibeträge \"0,25\": möglich sind 0 bis 99,5 in halben Schritten."},
        {"Kinderfreibeträge", "99,5", ""},
        {"Stundenlohn0", "zwölf", "Stundenlohn 1 \"zwölf\": keine Zahl."},
        {"Stundenlohn6", "-5", "Stundenlohn 7 \"-5\": ein Stundenlohn kann nicht negativ sein."},
        {"Stundenlohn3", "1234,567", "Stundenlohn 4 \"1234,567\": Gehaltora liest nur 7 Zeichen."},
        {"Stundenlohn3", "12.50", ""},
        {"Stundenlohn3", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const TempHome home;
        const common::IniFile file(home.ini());
        // A first save makes a complete file, so the later comparison shows that the refused save
        // changed nothing.
        ASSERT_TRUE(save(file, openForm(file)).saved);
        const std::string before = common::test::readBytes(home.ini());
        SettingsForm form = openForm(file);
        form.setText(c.field, c.typed);
        const SaveResult result = save(file, form);
        // An empty expectation means the value must be saved.
        if (std::string_view(c.named).empty()) {
            EXPECT_TRUE(result.saved);
            continue;
        }
        EXPECT_FALSE(result.saved);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->lines,
                  (std::vector<std::string>{"Speichern abgebrochen!",
                                            "Mit diesem Wert könnte Gehaltora nicht richtig "
                                            "rechnen:",
                                            c.named, "Bitte korrigieren Sie die Eingabe."}));
        EXPECT_EQ(common::test::readBytes(home.ini()), before);
    }
}

TEST(SettingsSaveTest, OptionsOutsideTheirRangeAreWrittenBackAsRead) {
    const TempHome home;
    const common::IniFile file(home.ini());
    // Values without a matching option: Fontsize 14, SV-Automatik 0 and Fusszeile 0.
    ASSERT_TRUE(file.writeString(common::kSectionRandeinstellung, "Fontsize", "14"));
    ASSERT_TRUE(file.writeString(common::kSectionStarteinstellungen, "SV-Automatik", "0"));
    ASSERT_TRUE(file.writeString(common::kSectionRandeinstellung, "Fusszeile", "0"));
    SettingsForm form = openForm(file);
    ASSERT_TRUE(save(file, form).saved);
    EXPECT_EQ(file.readString(common::kSectionRandeinstellung, "Fontsize", "", 5), "14");
    EXPECT_EQ(file.readString(common::kSectionStarteinstellungen, "SV-Automatik", "", 5), "0");
    EXPECT_EQ(file.readString(common::kSectionRandeinstellung, "Fusszeile", "", 8), "0");
    // Once an option is chosen, its value replaces the kept text.
    form.fontSize = 10;
    ASSERT_TRUE(save(file, form).saved);
    EXPECT_EQ(file.readString(common::kSectionRandeinstellung, "Fontsize", "", 5), "10");
}

TEST(SettingsSaveTest, AFailedWriteSaysSoAndLeavesTheFile) {
    const TempHome home;
    // The program home's place is taken by a file: nothing can be written below it.
    const std::filesystem::path blocked = home.path() / "kein-ordner";
    common::test::writeBytes(blocked, "x");
    const common::IniFile file(blocked / "GEHALTOR.INI");
    // The form comes from a readable home; only the target cannot be written.
    const SaveResult result = save(file, openForm(common::IniFile(home.ini())));
    EXPECT_FALSE(result.saved);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->lines.front(), "Speichern abgebrochen!");
    // Exactly two lines: the heading and the reason the write failed.
    ASSERT_EQ(result.message->lines.size(), 2u);
    EXPECT_FALSE(result.message->lines[1].empty());
    // The blocking file is left as it was.
    EXPECT_EQ(common::test::readBytes(blocked), "x");
}

} // namespace
} // namespace editor
