#pragma once
// The program home: the folder that on the old platform was the program folder. Both programs
// find GEHALTOR.INI and the default storage folders there: $GEHALTOR_HOME if set, else
// $XDG_DATA_HOME/gehaltor, else ~/.local/share/gehaltor.

#include "common/status.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kIniFileName = "GEHALTOR.INI";

enum class StorageFolder { Daten, Stunden, Autos, Grafiken };

// The four folders in the order of section "Ordner": profiles, hourly-wage tables, cars, pictures.
inline constexpr std::array<StorageFolder, 4> kStorageFolders = {
    StorageFolder::Daten, StorageFolder::Stunden, StorageFolder::Autos, StorageFolder::Grafiken};

// The folder's name, which is also its key in section "Ordner".
std::string_view storageFolderName(StorageFolder folder);

// The rule itself, from the three variables (nullptr or "" when unset). A relative
// XDG_DATA_HOME is ignored, as the XDG rules say. Without any of them: "gehaltor" in the current
// folder.
std::filesystem::path programHomeFrom(const char* gehaltorHome, const char* xdgDataHome,
                                      const char* home);

// The program home of this process; HOME falls back to the password database.
std::filesystem::path programHome();

// Creates the program home (0700, like any XDG data folder we create) and the four default
// storage folders when missing. A home that others may enter gets readableHomeWarning() on
// stderr, once per run.
Status ensureProgramHome(const std::filesystem::path& home);

// The warning for a program home that users other than its owner may read or enter: the
// profiles hold salary data and GEHALTOR.INI the password hash. Empty when only the owner has
// access, or when the folder cannot be examined.
std::optional<std::string> readableHomeWarning(const std::filesystem::path& home);

// GEHALTOR.INI in home. The name compared without regard to case on the old platform, so a
// file copied over as "gehaltor.ini" is found; otherwise the upper-case name.
std::filesystem::path iniFilePath(const std::filesystem::path& home);

std::filesystem::path defaultStorageFolder(const std::filesystem::path& home, StorageFolder folder);

} // namespace common
