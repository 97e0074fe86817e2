/*
 * Tests the list of recently used profile paths: how add moves a path to the top, which paths it
 * refuses, and how the menu shows each entry. It also checks that remember and forget write the
 * list to section Dateien of the settings file, and that both load and ReadStartSettings read it
 * back.
 */
#include "profiles/recent_files.h"

#include "profile_test_support.h"

#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/start_settings.h"

#include <array>
#include <string>
#include <vector>

namespace {

using profiles::RecentFiles;
using namespace profiles::test;
using Entries = std::array<std::string, RecentFiles::kCount>;

// Five distinct paths that fill every slot; the last one is not ASCII.
const Entries kFive = {"/p/eins.ein", "/p/zwei.ein", "/p/drei.ein", "/p/vier.ein", "/p/fünf.ein"};

TEST(RecentFiles, TheUpdatePutsAPathOnTopUnlessItIsEntryOneAlready) {
    struct Row {
        const char* what;
        Entries before;
        std::string path;
        bool changed;
        Entries after;
    };
    // add changes nothing only when the path already equals entry one, compared case-sensitively.
    // Otherwise it inserts at the top and drops entry five without removing an older copy, so a
    // reopened entry 3 stands twice. Paths longer than 127 characters, paths with line breaks and
    // paths with trailing spaces are refused and return false.
    const Row rows[] = {
        {"derselbe Pfad zweimal gespeichert", kFive, "/p/eins.ein", false, kFive},
        {"Eintrag 3 geöffnet: steht danach auf 1 und 4",
         kFive,
         "/p/drei.ein",
         true,
         {"/p/drei.ein", "/p/eins.ein", "/p/zwei.ein", "/p/drei.ein", "/p/vier.ein"}},
        {"neuer Pfad, Eintrag 5 fällt weg",
         kFive,
         "/p/neu.ein",
         true,
         {"/p/neu.ein", "/p/eins.ein", "/p/zwei.ein", "/p/drei.ein", "/p/vier.ein"}},
        {"Groß- und Kleinschreibung zählt",
         kFive,
         "/P/EINS.EIN",
         true,
         {"/P/EINS.EIN", "/p/eins.ein", "/p/zwei.ein", "/p/drei.ein", "/p/vier.ein"}},
        {"leere Liste", Entries{}, "/p/eins.ein", true, {"/p/eins.ein", "", "", "", ""}},
        {"Pfad länger als 127 Zeichen", kFive, "/" + std::string(127, 'a'), false, kFive},
        {"Pfad mit Zeilenumbruch", kFive, "/p/zwei\nzeilen.ein", false, kFive},
        {"Pfad mit Leerzeichen am Ende", kFive, "/p/eins.ein ", false, kFive},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecentFiles list(row.before);
        EXPECT_EQ(list.add(row.path), row.changed);
        EXPECT_EQ(list.entries(), row.after);
    }
    // The limit counts characters: 1 + 125 + 1 = 127 characters passes, even though the 'ä' makes
    // it 128 bytes.
    EXPECT_TRUE(RecentFiles::canHold("/" + std::string(126, 'a')));
    EXPECT_TRUE(RecentFiles::canHold("/" + std::string(125, 'a') + "ä")); // 127 characters
}

TEST(RecentFiles, TheMenuShowsUpperCaseAndOpensThePathAsStored) {
    RecentFiles list({"/home/anna/Gehälter/Müller & Söhne.ein", "", "/x/ÿšœž.ein", "", ""});
    EXPECT_TRUE(list.separatorVisible());
    // The menu text upper-cases non-ASCII letters as well and doubles the ampersand, while the
    // stored entry keeps the original path.
    EXPECT_EQ(list.menuText(0), "/HOME/ANNA/GEHÄLTER/MÜLLER && SÖHNE.EIN");
    EXPECT_EQ(list.entries()[0], "/home/anna/Gehälter/Müller & Söhne.ein");
    // An empty entry is not visible and has empty menu text.
    EXPECT_FALSE(list.isVisible(1));
    EXPECT_EQ(list.menuText(2), "/X/ŸŠŒŽ.EIN");
    EXPECT_EQ(list.menuText(1), "");

    // Opening entry 1 from the menu takes the stored path, which equals entry 1: no change.
    EXPECT_FALSE(list.add(list.entries()[0]));
}

TEST(RecentFiles, TheListIsWrittenToSectionDateienAndReadAtTheNextStart) {
    TempHome home;
    const common::IniFile ini(common::iniFilePath(home.path()));
    RecentFiles list;
    // Each remember both adds the path and writes the list. a.ein comes twice but not in a row, so
    // it ends up in two entries.
    for (const char* path : {"/p/a.ein", "/p/b.ein", "/p/a.ein", "/p/c.ein"}) {
        ASSERT_TRUE(list.remember(path, ini).ok());
    }
    const Entries expected = {"/p/c.ein", "/p/a.ein", "/p/b.ein", "/p/a.ein", ""};
    EXPECT_EQ(RecentFiles::load(ini).entries(), expected);

    common::StartSettingsContext context;
    context.programHome = home.path();
    const auto start = common::ReadStartSettings(ini, context);
    ASSERT_FALSE(start.error.has_value());
    // The start settings carry the same list as load.
    EXPECT_EQ(RecentFiles(start.settings.recentFiles).entries(), expected);

    // "gemerkte &Dateien vergessen": nothing left to show, five empty keys.
    ASSERT_TRUE(list.forget(ini).ok());
    EXPECT_FALSE(list.separatorVisible());
    for (std::size_t i = 0; i < RecentFiles::kCount; ++i) {
        EXPECT_FALSE(list.isVisible(i));
        // forget leaves all five keys in the file with empty values rather than removing them.
        EXPECT_TRUE(ini.load().document.containsKey("Dateien", std::to_string(i + 1)));
    }
    EXPECT_EQ(RecentFiles::load(ini).entries(), Entries{});
}

TEST(RecentFiles, SavingTheSameProfileAgainDoesNotTouchTheSettingsFile) {
    TempHome home;
    const common::IniFile ini(common::iniFilePath(home.path()));
    RecentFiles list;
    ASSERT_TRUE(list.remember("/p/a.ein", ini).ok());
    // Deleting the settings file means any write would recreate it. Its absence afterwards shows
    // that remember wrote nothing when add changed nothing.
    std::filesystem::remove(ini.path());
    ASSERT_TRUE(list.remember("/p/a.ein", ini).ok());
    EXPECT_FALSE(std::filesystem::exists(ini.path()));
}

} // namespace
