/*
 * Tests how a profile path is taken from the startup command line, and how a folder and a file
 * name are joined and split. The command line is searched case-insensitively for the first ".ein",
 * and everything up to and including it is the path. The match must start within a limit counted
 * in characters, not bytes, and leading spaces and any text after the match are dropped.
 */
#include "profiles/profile_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using profiles::ProfileLocation;

TEST(ProfileLocation, TheCommandLineNamesAProfileUpToAndIncludingEin) {
    struct Row {
        const char* what;
        std::string commandLine;
        std::optional<std::string> path;
        std::string fileName;
    };
    // 1 + 119 + 2 = 122 characters come before ".ein", so it starts at character 123 and is still
    // found. tooDeep adds three more 'o's and moves the start to 126, past the limit.
    const std::string deep = "/" + std::string(119, 'o') + "/a.ein"; // ".ein" at character 123
    const std::string tooDeep = "/" + std::string(122, 'o') + "/a.ein";
    // Each 'ä' takes two bytes in UTF-8. ".ein" therefore starts at byte 244 but at character 124,
    // and it is found only because the search counts characters.
    std::string umlauts = "/"; // ".ein" at character 124, byte 244
    for (int i = 0; i < 120; ++i) {
        umlauts += "ä";
    }
    umlauts += "/a.ein";
    // The first match wins even inside a folder name: "/a.einzeln/b.ein" yields "/a.ein".
    const Row rows[] = {
        {"nur der Pfad", "/home/anna/Mai.ein", "/home/anna/Mai.ein", "Mai.ein"},
        {"Text danach wird übergangen", "/home/anna/Mai.ein -x weiter", "/home/anna/Mai.ein",
         "Mai.ein"},
        {"Großschreibung, Leerzeichen davor", "  /DATEN/Alt Mai.EIN", "/DATEN/Alt Mai.EIN",
         "Alt Mai.EIN"},
        {"Umlaute zählen als ein Zeichen", umlauts, umlauts, "a.ein"},
        {"ohne Ordner", "Mai.ein", "Mai.ein", "Mai.ein"},
        {"die erste Fundstelle", "/a.einzeln/b.ein", "/a.ein", "a.ein"},
        {"bis Zeichen 125 gesucht", deep, deep, "a.ein"},
        {"ab Zeichen 126 nicht mehr", tooDeep, std::nullopt, ""},
        {"keine Profildatei", "/home/anna/notiz.txt", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto location = profiles::startupProfileLocation(row.commandLine);
        ASSERT_EQ(location.has_value(), row.path.has_value());
        if (location) {
            EXPECT_EQ(location->path, *row.path);
            EXPECT_EQ(location->fileName, row.fileName);
        }
    }
}

TEST(ProfileLocation, AFolderGetsASeparatorBeforeTheNameAndARecentPathSplitsAtTheLastOne) {
    EXPECT_EQ(profiles::joinProfilePath("/home/anna/Daten", "Mai.ein"), "/home/anna/Daten/Mai.ein");
    // A folder that already ends in a separator does not get a second one.
    EXPECT_EQ(profiles::joinProfilePath("/home/anna/Daten/", "Mai.ein"),
              "/home/anna/Daten/Mai.ein");
    const ProfileLocation recent = profiles::locateProfile("/home/anna/Daten/Alt Mai.ein");
    EXPECT_EQ(recent.path, "/home/anna/Daten/Alt Mai.ein");
    EXPECT_EQ(recent.fileName, "Alt Mai.ein");
    // The folder part keeps its trailing separator.
    EXPECT_EQ(recent.folder, "/home/anna/Daten/");
}

} // namespace
