#pragma once
// StorageFolders: where the file dialogs start for profiles, hourly-wage tables, cars and
// pictures (section "Ordner" of GEHALTOR.INI), and what the storage-folder dialog
// "Speichereinstellungen" does with them.

#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/status.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace profiles {

class StorageFolders {
public:
    // The read buffer of the keys: a folder keeps at most 199 characters.
    static constexpr std::size_t kBufferSize = 200;

    // In the order of common::kStorageFolders, as the start settings read them.
    explicit StorageFolders(const std::array<std::string, 4>& folders) : m_folders(folders) {}
    // "&Standard": a folder of each name in the program home.
    static StorageFolders defaults(const std::filesystem::path& programHome);

    const std::string& folder(common::StorageFolder which) const;
    void setFolder(common::StorageFolder which, std::string folder);
    const std::array<std::string, 4>& folders() const { return m_folders; }

    // The data folder follows the folder of every profile opened or saved through a dialog or
    // opened from the recent list, for the rest of the run; only "&Übernehmen" writes it.
    void followDataFolder(std::string folder) {
        setFolder(common::StorageFolder::Daten, std::move(folder));
    }

    // Whether the keys can hold every folder and give it back unchanged (at most 199 characters
    // of valid UTF-8 on one line, no blanks or quotation marks at its ends); otherwise the
    // message that names the folder. The dialog checks before it takes the texts over.
    common::Status check() const;

    // "&Übernehmen" after the texts are taken over: each folder that is missing is created
    // (failures ignored — an existing name, a missing parent: the file dialogs then start
    // elsewhere) and the four keys are written in one locked write. Nothing happens when
    // check() fails; the status is that failure or the write's.
    common::Status adopt(const common::IniFile& ini) const;

private:
    std::array<std::string, 4> m_folders;
};

} // namespace profiles
