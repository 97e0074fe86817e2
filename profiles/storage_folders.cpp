/*
 * Holds the four storage folders in the order of common::kStorageFolders and writes them as the
 * keys of section Ordner. check() runs fitsKey on each folder and stops at the first that fails.
 * adopt() repeats check(), creates each non-empty folder that is missing while ignoring errors,
 * and hands all four entries to one writeStrings call.
 */
#include "profiles/storage_folders.h"

#include "common/setting_key.h"
#include "common/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace profiles {

namespace {

std::size_t indexOf(common::StorageFolder which) {
    return static_cast<std::size_t>(which);
}

bool fitsKey(std::string_view folder) {
    // The length counts characters, not bytes: kBufferSize 200 leaves 199, so a folder of 199
    // characters fits and one of 200 is refused.
    if (!common::isValidUtf8(folder) ||
        common::utf8Length(folder) > StorageFolders::kBufferSize - 1) {
        return false;
    }
    // Bytes below 0x20, tab and line breaks included, are refused, which keeps the folder on one
    // line.
    if (std::any_of(folder.begin(), folder.end(),
                    [](char c) { return static_cast<std::uint8_t>(c) < 0x20; })) {
        return false;
    }
    // A blank, tab or quotation mark at either end refuses the folder; the empty string passes.
    const auto stripped = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return folder.empty() || (!stripped(folder.front()) && !stripped(folder.back()));
}

} // namespace

StorageFolders StorageFolders::defaults(const std::filesystem::path& programHome) {
    std::array<std::string, 4> folders;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        folders[i] = common::defaultStorageFolder(programHome, common::kStorageFolders[i]).string();
    }
    return StorageFolders(folders);
}

const std::string& StorageFolders::folder(common::StorageFolder which) const {
    return m_folders[indexOf(which)];
}

void StorageFolders::setFolder(common::StorageFolder which, std::string folder) {
    m_folders[indexOf(which)] = std::move(folder);
}

common::Status StorageFolders::check() const {
    for (std::size_t i = 0; i < m_folders.size(); ++i) {
        if (!fitsKey(m_folders[i])) {
            return common::Status::failure(
                "Der Ordner für \"" +
                std::string(common::storageFolderName(common::kStorageFolders[i])) +
                "\" kann nicht gespeichert werden: höchstens 199 Zeichen in einer Zeile, ohne "
                "Leerzeichen oder Anführungszeichen am Anfang und Ende.");
        }
    }
    return common::Status::success();
}

common::Status StorageFolders::adopt(const common::IniFile& ini) const {
    if (common::Status valid = check(); !valid) {
        return valid;
    }
    std::array<common::IniEntry, 4> entries;
    for (std::size_t i = 0; i < m_folders.size(); ++i) {
        std::error_code ignored;
        if (!m_folders[i].empty()) {
            // Only one level is created, and a failure still leaves the folder's entry to be
            // written.
            std::filesystem::create_directory(m_folders[i], ignored);
        }
        entries[i] =
            common::IniEntry{common::kSectionOrdner,
                             common::storageFolderName(common::kStorageFolders[i]), m_folders[i]};
    }
    return ini.writeStrings(entries);
}

} // namespace profiles
