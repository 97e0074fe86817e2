/*
 * Finds the program home from the environment, creates it and its storage folders, warns when
 * others may access it, and finds GEHALTOR.INI in it regardless of case. programHome() reads the
 * environment and, when HOME is unset, the password database, then applies the rule in
 * programHomeFrom(). ensureProgramHome() creates the path one component at a time, then the four
 * storage folders, and prints the permission warning at most once per process.
 */
#include "common/program_home.h"
#include "common/number_chars.h"
#include "common/system_error_text.h"
#include "common/text_encoding.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace common {

namespace {

bool isSet(const char* value) {
    // Null and empty both count as unset.
    return value != nullptr && *value != '\0';
}

Status makeFolder(const std::filesystem::path& folder, mode_t mode) {
    // EEXIST alone does not prove a folder, since a file may have that name, so the result is
    // checked with is_directory. The errno test runs only when mkdir failed.
    if (::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) {
            return Status::success();
        }
        return Status::failure("\"" + folder.string() + "\" ist kein Ordner.");
    }
    return Status::failure("Der Ordner \"" + folder.string() + "\" kann nicht angelegt werden (" +
                           systemErrorText(errno) + ").");
}

} // namespace

std::string_view storageFolderName(StorageFolder folder) {
    switch (folder) {
    case StorageFolder::Daten:
        return "Daten";
    case StorageFolder::Stunden:
        return "Stunden";
    case StorageFolder::Autos:
        return "Autos";
    case StorageFolder::Grafiken:
        return "Grafiken";
    }
    // Reached only for a value outside the enumerators, which falls back to "Daten".
    return "Daten";
}

std::filesystem::path programHomeFrom(const char* gehaltorHome, const char* xdgDataHome,
                                      const char* home) {
    // GEHALTOR_HOME is taken as it is, even when relative.
    if (isSet(gehaltorHome)) {
        return std::filesystem::path(gehaltorHome);
    }
    // A relative XDG_DATA_HOME falls through to HOME.
    if (isSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "gehaltor";
    }
    if (isSet(home)) {
        return std::filesystem::path(home) / ".local" / "share" / "gehaltor";
    }
    // A relative path, resolved later against the current folder.
    return std::filesystem::path("gehaltor");
}

std::filesystem::path programHome() {
    const char* home = std::getenv("HOME");
    std::string fromPasswd;
    if (!isSet(home)) {
        // If 16384 bytes are too small, getpwuid_r fails and home stays unset, so programHomeFrom
        // uses its later fallbacks.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr && isSet(found->pw_dir)) {
            // The entry's strings point into buffer, which ends with this block; the copy in
            // fromPasswd keeps home valid for the call below.
            fromPasswd = found->pw_dir;
            home = fromPasswd.c_str();
        }
    }
    return programHomeFrom(std::getenv("GEHALTOR_HOME"), std::getenv("XDG_DATA_HOME"), home);
}

Status ensureProgramHome(const std::filesystem::path& home) {
    // Only the folders created here get 0700; parents that exist keep what they have.
    std::filesystem::path partial;
    // For "/home/u/.local/share/gehaltor", partial starts as "/" (skipped as the root), then
    // "/home", "/home/u" and so on. Each existing folder is only checked; a trailing slash yields
    // an empty element, which is skipped.
    for (const auto& part : home) {
        partial /= part;
        if (part == partial.root_path() || part.empty()) {
            continue;
        }
        if (Status made = makeFolder(partial, 0700); !made) {
            return made;
        }
    }
    for (const StorageFolder folder : kStorageFolders) {
        // 0777 is the mode before the process umask is applied.
        if (Status made = makeFolder(defaultStorageFolder(home, folder), 0777); !made) {
            return made;
        }
    }
    // exchange() returns the previous value, so only the first call that finds a warning prints
    // it, even across threads.
    static std::atomic<bool> warned{false};
    if (const std::optional<std::string> warning = readableHomeWarning(home);
        warning && !warned.exchange(true)) {
        std::cerr << *warning << std::endl;
    }
    return Status::success();
}

std::optional<std::string> readableHomeWarning(const std::filesystem::path& home) {
    struct stat info {};
    // A failed stat, a non-folder, or no group and other permission bits at all give no warning.
    if (::stat(home.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return std::nullopt;
    }
    // Four octal digits including the special bits: mode 0755 prints as "0755".
    const std::string mode = paddedDigits(info.st_mode & 07777, 8, 4);
    return "gehaltor: Warnung: Der Programmordner \"" + home.string() +
           "\" ist auch für andere "
           "Benutzer zugänglich (Rechte " +
           mode +
           "). Er enthält Einkommens-Profile und das "
           "Zugangspaßwort; mit \"chmod 700 " +
           home.string() + "\" bleibt er Ihnen allein.";
}

std::filesystem::path iniFilePath(const std::filesystem::path& home) {
    const std::filesystem::path exact = home / std::string(kIniFileName);
    std::error_code ec;
    // The exact name is preferred. An error counts as not existing and leads to the scan.
    if (std::filesystem::exists(exact, ec)) {
        return exact;
    }
    std::vector<std::filesystem::path> matches;
    // An unreadable folder or an iteration error ends the loop quietly with the matches found so
    // far.
    for (std::filesystem::directory_iterator it(home, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (equalsIgnoringCase(it->path().filename().string(), kIniFileName)) {
            matches.push_back(it->path());
        }
    }
    // The smallest path wins. Of "Gehaltor.ini" and "gehaltor.ini", "Gehaltor.ini" is taken, since
    // "G" sorts before "g".
    if (matches.empty()) {
        // Without any match, the upper-case name is returned, so a new file gets that spelling.
        return exact;
    }
    // Several spellings side by side: take one that does not depend on the directory order.
    return *std::min_element(matches.begin(), matches.end());
}

std::filesystem::path defaultStorageFolder(const std::filesystem::path& home,
                                           StorageFolder folder) {
    return home / std::string(storageFolderName(folder));
}

} // namespace common
