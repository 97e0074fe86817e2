// Where both programs find GEHALTOR.INI and the storage folders.

#include "common/program_home.h"

#include "common/tests/test_home.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// The three arguments are passed directly, with null standing for unset. The first non-empty one
// wins: GEHALTOR_HOME as it is, else XDG_DATA_HOME plus "gehaltor" if it is absolute, else the
// home value plus ".local/share/gehaltor". With none of them, the result is the relative path
// "gehaltor".
TEST(ProgramHomeTest, GehaltorHomeThenXdgThenHome) {
    const struct {
        const char* name;
        const char* gehaltorHome;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"GEHALTOR_HOME wins", "/opt/lohn", "/x/data", "/home/eva", "/opt/lohn"},
        {"else XDG_DATA_HOME", nullptr, "/x/data", "/home/eva", "/x/data/gehaltor"},
        {"an empty variable counts as unset", "", "", "/home/eva",
         "/home/eva/.local/share/gehaltor"},
        {"a relative XDG_DATA_HOME is ignored", nullptr, "data", "/home/eva",
         "/home/eva/.local/share/gehaltor"},
        {"nothing at all", nullptr, nullptr, nullptr, "gehaltor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(programHomeFrom(c.gehaltorHome, c.xdgDataHome, c.home),
                  std::filesystem::path(c.expected));
    }
}

// TempHome makes programHome() resolve to its own folder.
TEST(ProgramHomeTest, TheTestHomeIsTheProgramHome) {
    test::TempHome home;
    EXPECT_EQ(programHome(), home.path());
}

// ensureProgramHome creates missing parents ("a" did not exist yet) and one folder for each
// kStorageFolders entry. It succeeds again when everything exists, but fails when a regular file
// sits at the home path.
TEST(ProgramHomeTest, CreatesHomeAndStorageFolders) {
    test::TempHome home;
    const std::filesystem::path nested = home.path() / "a" / "gehaltor";
    ASSERT_TRUE(ensureProgramHome(nested).ok());
    for (const StorageFolder folder : kStorageFolders) {
        EXPECT_TRUE(std::filesystem::is_directory(defaultStorageFolder(nested, folder)));
    }
    EXPECT_EQ(defaultStorageFolder(nested, StorageFolder::Stunden), nested / "Stunden");
    EXPECT_TRUE(ensureProgramHome(nested).ok());

    test::writeBytes(home.path() / "datei", "x");
    EXPECT_FALSE(ensureProgramHome(home.path() / "datei").ok());
}

// Without a file, the upper-case name is returned. An existing "Gehaltor.ini" is found in its own
// case, and once both exist the exact upper-case name wins.
TEST(ProgramHomeTest, FindsTheSettingsFileWhateverItsCase) {
    test::TempHome home;
    EXPECT_EQ(iniFilePath(home.path()), home.path() / "GEHALTOR.INI");
    test::writeBytes(home.path() / "Gehaltor.ini", "[A]\n");
    EXPECT_EQ(iniFilePath(home.path()), home.path() / "Gehaltor.ini");
    test::writeBytes(home.path() / "GEHALTOR.INI", "[A]\n");
    EXPECT_EQ(iniFilePath(home.path()), home.path() / "GEHALTOR.INI");
}

} // namespace
} // namespace common
