/*
 * Tests the storage folders. It covers their defaults under a program home, and adopt creating
 * missing folders and writing the keys that ReadStartSettings reads back at the next start. It
 * also covers followDataFolder changing only the in-memory value, and adopt refusing a folder its
 * key cannot hold before it creates any folder or writes the file.
 */
#include "profiles/storage_folders.h"

#include "profile_test_support.h"

#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/start_settings.h"

#include <filesystem>

namespace {

using common::StorageFolder;
using profiles::StorageFolders;
using namespace profiles::test;

TEST(StorageFolders, StandardProposesTheFourFoldersInTheProgramHome) {
    // Each default is the program home joined with the folder's own name.
    const StorageFolders folders = StorageFolders::defaults("/home/anna/.local/share/gehaltor");
    EXPECT_EQ(folders.folder(StorageFolder::Daten), "/home/anna/.local/share/gehaltor/Daten");
    EXPECT_EQ(folders.folder(StorageFolder::Stunden), "/home/anna/.local/share/gehaltor/Stunden");
    EXPECT_EQ(folders.folder(StorageFolder::Autos), "/home/anna/.local/share/gehaltor/Autos");
    EXPECT_EQ(folders.folder(StorageFolder::Grafiken), "/home/anna/.local/share/gehaltor/Grafiken");
}

TEST(StorageFolders, AdoptingCreatesMissingFoldersIgnoresFailuresAndWritesTheFourKeys) {
    TempHome home;
    const common::IniFile ini(common::iniFilePath(home.path()));
    const auto p = [&](const char* name) { return (home.path() / name).string(); };
    std::filesystem::create_directory(p("vorhanden"));
    StorageFolders folders({p("vorhanden"), p("neu"), p("fehlt/darunter"), p("Bilder")});
    // adopt reports success even though one of the folders cannot be created.
    ASSERT_TRUE(folders.adopt(ini).ok());
    EXPECT_TRUE(std::filesystem::is_directory(p("vorhanden")));
    EXPECT_TRUE(std::filesystem::is_directory(p("neu")));
    // Only the last level of a path is created; with its parent missing the creation fails, and
    // adopt still succeeds.
    EXPECT_FALSE(std::filesystem::exists(p("fehlt"))); // one level only, the failure ignored
    EXPECT_TRUE(std::filesystem::is_directory(p("Bilder")));

    // The next start reads them back.
    common::StartSettingsContext context;
    context.programHome = home.path();
    const auto start = common::ReadStartSettings(ini, context);
    ASSERT_FALSE(start.error.has_value());
    // What adopt wrote is exactly what the next start reads.
    EXPECT_EQ(start.settings.folders, folders.folders());
}

TEST(StorageFolders, FollowingTheDataFolderIsNotWritten) {
    TempHome home;
    const common::IniFile ini(common::iniFilePath(home.path()));
    StorageFolders folders = StorageFolders::defaults(home.path());
    // No settings file appears, so the new data folder lives only in memory.
    folders.followDataFolder("/anderswo/");
    EXPECT_EQ(folders.folder(StorageFolder::Daten), "/anderswo/");
    EXPECT_FALSE(std::filesystem::exists(ini.path()));
}

TEST(StorageFolders, AFolderTheKeyCannotHoldIsRefusedBeforeAnythingHappens) {
    TempHome home;
    const common::IniFile ini(common::iniFilePath(home.path()));
    // The three refused folders are a name of 200 characters under the home, one with a line break
    // and one ending in a space.
    const std::string tooLong = (home.path() / std::string(200, 'a')).string();
    for (const std::string& bad : {tooLong, (home.path() / "zwei\nZeilen").string(),
                                   (home.path() / "Leerzeichen ").string()}) {
        SCOPED_TRACE(bad);
        StorageFolders folders = StorageFolders::defaults(home.path());
        folders.setFolder(StorageFolder::Autos, bad);
        const common::Status adopted = folders.adopt(ini);
        EXPECT_FALSE(adopted.ok());
        // The message names the key of the offending folder in quotation marks.
        EXPECT_NE(adopted.message().find("\"Autos\""), std::string::npos) << adopted.message();
        EXPECT_FALSE(std::filesystem::exists(ini.path()));
        // The check runs before any creation: not even the default Daten folder exists afterwards.
        EXPECT_FALSE(std::filesystem::exists(home.path() / "Daten"));
    }
}

} // namespace
