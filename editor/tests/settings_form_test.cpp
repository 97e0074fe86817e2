// Opening GEHALTOR.INI in the editor: defaults, the old ANSI file, odd stored values, the shown
// forms and a file that cannot be read.

#include "editor/settings_form.h"

#include "common/program_home.h"
#include "common/tests/test_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace editor {
namespace {

using common::test::TempHome;

struct Shown {
    const char* field;
    const char* text;
};

// The ASSERT stops at a field name findTextField does not know, so a misspelt name fails at once
// instead of being compared through form.text.
void expectTexts(const SettingsForm& form, std::initializer_list<Shown> expected) {
    for (const Shown& s : expected) {
        SCOPED_TRACE(s.field);
        ASSERT_NE(findTextField(s.field), nullptr);
        EXPECT_EQ(form.text(s.field), s.text);
    }
}

TEST(SettingsFormTest, WithoutAFileTheEditorDefaultsAreShown) {
    const TempHome home;
    const OpenedForm opened = openSettingsForm(common::IniFile(home.ini()), ",");
    EXPECT_FALSE(opened.problem);
    const SettingsForm& form = opened.form;
    // The child allowance shows doubled (HKFB 11776), levies and hourly wages with two decimals,
    // the Kammerbeitrag percentage with one.
    expectTexts(form, {{"KVA", "3550"},
                       {"RVN", "4450"},
                       {"KVB", "13,7"},
                       {"HKFB", "11776"},
                       {"Steuerklasse", "3"},
                       {"Kinderfreibeträge", "0"},
                       {"Prozent", "0,0"},
                       {"maximal", "0,00"},
                       {"BG-Grenze", "73800"},
                       {"oben", "5"},
                       {"links", "20"},
                       {"U1", "0,00"},
                       {"Stundenlohn6", "0,00"},
                       {"Kasse1", ""},
                       {"Anfangstext", ""}});
    EXPECT_FALSE(form.eastStates);
    // stateIndex indexes the list of the chosen part of the country.
    EXPECT_EQ(stateList(form.eastStates)[static_cast<std::size_t>(form.stateIndex)],
              "Niedersachsen");
    EXPECT_FALSE(form.tooltips);
    EXPECT_TRUE(form.toolbar);
    EXPECT_TRUE(form.churchLiable);
    EXPECT_EQ(form.rounding, 3);
    EXPECT_EQ(form.fontSize, 11);
    EXPECT_EQ(form.footerSwitch, "1");
    EXPECT_TRUE(form.storedPassword.empty());
    EXPECT_EQ(windowTitle(form.shortTitle), "Starteinstellungen von Silvora Gehaltora");
}

// A Windows-1252 file: umlauts and the euro sign must arrive as UTF-8 text.
TEST(SettingsFormTest, TheOldAnsiFileOpensWithEveryValueInItsForm) {
    const TempHome home;
    std::filesystem::copy_file(common::test::testData("gehaltor_cp1252.ini"), home.ini());
    const OpenedForm opened = openSettingsForm(common::IniFile(home.ini()), ",");
    ASSERT_FALSE(opened.problem);
    const SettingsForm& form = opened.form;
    expectTexts(form, {{"KVA", "3525"},
                       {"HKFB", "11776"},
                       {"KVB", "14,3"},
                       {"Kinderfreibeträge", "1,5"},
                       {"Steuerklasse", "4"},
                       {"Prozent", "0,2"},
                       {"ab", "400"},
                       {"maximal", "12,50"},
                       {"Kasse1", "AOK Baden-Württemberg"},
                       {"Beitrag1", "14,9"},
                       {"oben", "10"},
                       {"Anfangstext", "Lohnbüro Müller"},
                       {"Zeile1", "Alle Beträge in € ohne Gewähr"},
                       {"U1", "1,30"},
                       {"U2", "0,00"},
                       {"BG-Grenze", "73800"},
                       {"Stundenlohn0", "12,50"},
                       {"Stundenlohn1", "0,00"}});
    EXPECT_FALSE(form.churchLiable);
    EXPECT_TRUE(form.eastStates);
    EXPECT_EQ(stateList(true)[static_cast<std::size_t>(form.stateIndex)], "Thüringen");
    EXPECT_TRUE(form.tooltips);
    EXPECT_EQ(form.rounding, 2);
    EXPECT_TRUE(form.special);
    // 14 has no font-size button, so the optional stays empty and the stored text is kept in
    // fontSizeStored for writing back.
    EXPECT_FALSE(form.fontSize);
    EXPECT_EQ(form.fontSizeStored, "14");
    EXPECT_EQ(windowTitle(form.shortTitle), "Starteinstellungen von Gehaltora");
}

TEST(SettingsFormTest, OddStoredValuesOpenWithoutLosingAnything) {
    struct Case {
        const char* file;
        const char* field; // a text field to look at, or nullptr
        const char* shown;
    };
    const Case cases[] = {
        // A child allowance that is no number, a rate whose two decimals would not fit the
        // calculator's buffer, an hourly wage likewise: the stored text.
        {"[folgender Zeitraum]\nHKFB=5888a\n", "HKFB", "5888a"},
        {"[Arbeitgeber]\nU1=12,5\n", "U1", "12,5"},
        {"[Stundenlohn]\n3=12345,5\n", "Stundenlohn3", "12345,5"},
        {"[Arbeitgeber]\nBGG=x\n", "BGG", "x"},
        // The decimal repair: a point written under another locale.
        {"[Krankenkassenbeiträge]\nBeitrag2=14.9\n", "Beitrag2", "14,9"},
        // Longer than the calculator reads: what it reads.
        {"[folgender Zeitraum]\nKVA=3487,50\n", "KVA", "3487,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // formFrom works on a document in memory, so no file is needed.
        const SettingsForm form = formFrom(common::IniDocument::fromBytes(c.file), ",");
        EXPECT_EQ(form.text(c.field), c.shown);
    }

    // Neuland=2 counts as east, Land=15 lies beyond the east list of six and becomes index 0, and
    // SV-Automatik=0 gives no rounding while its text is kept.
    const SettingsForm odd = formFrom(
        common::IniDocument::fromBytes("[Starteinstellungen]\nNeuland=2\nLand=15\nSV-Automatik=0\n"
                                       "[Randeinstellung]\nFusszeile=0\n"),
        ",");
    EXPECT_TRUE(odd.eastStates);
    EXPECT_EQ(odd.stateIndex, 0);
    EXPECT_FALSE(odd.rounding);
    EXPECT_EQ(odd.roundingStored, "0");
    EXPECT_EQ(odd.footerSwitch, "0");
}

TEST(SettingsFormTest, AFileThatExistsButCannotBeReadIsReported) {
    const TempHome home;
    // A directory stands in the file's place.
    std::filesystem::create_directory(home.ini());
    OpenedForm opened = openSettingsForm(common::IniFile(home.ini()), ",");
    ASSERT_TRUE(opened.problem);
    EXPECT_NE(opened.problem->lines.front().find("keine gewöhnliche Datei"), std::string::npos);
    // The form still holds the defaults.
    EXPECT_EQ(opened.form.text("KVB"), "13,7");
    std::filesystem::remove(home.ini());

    // One byte more than the size limit.
    common::test::writeBytes(home.ini(), std::string(common::IniFile::kMaxFileSize + 1, ';'));
    opened = openSettingsForm(common::IniFile(home.ini()), ",");
    ASSERT_TRUE(opened.problem);
    EXPECT_NE(opened.problem->lines.front().find("größer als 1 MiB"), std::string::npos);
}

TEST(SettingsFormTest, StateListsAndPointerTexts) {
    // Berlin is in both lists: at index 2 in the west list, at 0 in the east one.
    ASSERT_EQ(stateList(false).size(), 11u);
    ASSERT_EQ(stateList(true).size(), 6u);
    EXPECT_EQ(stateList(false)[0], "Baden-Württemberg");
    EXPECT_EQ(stateList(false)[2], "Berlin");
    EXPECT_EQ(stateList(true)[0], "Berlin");
    EXPECT_EQ(pointerText("SVAutomatik3"), "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%.");
    EXPECT_EQ(pointerText("Sonder"), "Beamte, Berufssoldaten etc.");
    // An empty text clears the pointer area.
    EXPECT_EQ(pointerText("Steuerklasse"), "");
}

} // namespace
} // namespace editor
