/*
 * Takes profile paths apart into the path to open, the file name and the folder with its
 * separator. It serves recent entries, the open and save dialogs, and the command line at start.
 * All three split at the last platform separator; only the command-line reader also has to find
 * where the path ends.
 */
#include "profiles/profile_location.h"

#include "common/text_encoding.h"

#include <filesystem>
#include <vector>

namespace profiles {

namespace {

constexpr char kSeparator = std::filesystem::path::preferred_separator;
constexpr std::size_t kSearchedCharacters = 125;

// Trims spaces only, not tabs; an all-blank text yields an empty view. Example: "  a.ein " becomes
// "a.ein".
std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Lowers ASCII letters only, which is all the ".ein" test needs; bytes of multi-byte UTF-8
// sequences pass unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

} // namespace

// With "/" as separator, "/data/ lohn.ein" gives the name "lohn.ein" and the folder "/data/". The
// path stays untrimmed, and a path without a separator gives an empty folder.
ProfileLocation locateProfile(std::string_view path) {
    const std::size_t slash = path.rfind(kSeparator);
    const std::size_t nameBegin = slash == std::string_view::npos ? 0 : slash + 1;
    return ProfileLocation{std::string(path), std::string(trimmedBlanks(path.substr(nameBegin))),
                           std::string(path.substr(0, nameBegin))};
}

// An empty folder gets no separator, so the name then stands alone.
std::string joinProfilePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != kSeparator) {
        path += kSeparator;
    }
    path += name;
    return path;
}

std::optional<ProfileLocation> startupProfileLocation(std::string_view commandLine) {
    // Byte offsets of the characters that may begin ".ein", counted as characters like the
    // old command line, so an umlaut in a folder name does not shorten the search.
    std::vector<std::size_t> starts;
    // utf8Prefix of n characters gives the byte offset of character n; the loop stops once that
    // offset reaches the end, so a short line yields fewer starts.
    for (std::size_t n = 0; n < kSearchedCharacters; ++n) {
        const std::size_t offset = common::utf8Prefix(commandLine, n).size();
        if (offset >= commandLine.size()) {
            break;
        }
        starts.push_back(offset);
    }
    for (const std::size_t at : starts) {
        const std::string_view four = commandLine.substr(at, 4);
        if (four.size() == 4 && four[0] == '.' && lower(four[1]) == 'e' && lower(four[2]) == 'i' &&
            lower(four[3]) == 'n') {
            // The match ends the path and anything after it is dropped. Unlike in locateProfile,
            // the path and folder are trimmed here too.
            const std::string_view upToExtension = commandLine.substr(0, at + 4);
            const std::size_t slash = upToExtension.rfind(kSeparator);
            const std::size_t nameBegin = slash == std::string_view::npos ? 0 : slash + 1;
            return ProfileLocation{std::string(trimmedBlanks(upToExtension)),
                                   std::string(trimmedBlanks(upToExtension.substr(nameBegin))),
                                   std::string(trimmedBlanks(upToExtension.substr(0, nameBegin)))};
        }
    }
    return std::nullopt;
}

} // namespace profiles
