#pragma once
// RecentFiles: the five profiles used last, as the file menu lists them and section "Dateien"
// of GEHALTOR.INI keeps them (keys 1 … 5, entry 1 the most recent).

#include "common/ini_file.h"
#include "common/status.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace profiles {

class RecentFiles {
public:
    static constexpr std::size_t kCount = 5;
    // The read buffer of the keys: a path keeps at most 127 characters.
    static constexpr std::size_t kBufferSize = 128;

    RecentFiles() = default;
    // As the start settings read them; index 0 is entry 1.
    explicit RecentFiles(const std::array<std::string, kCount>& entries);
    static RecentFiles load(const common::IniFile& ini);

    const std::array<std::string, kCount>& entries() const { return m_entries; }

    // The update after every successful read and before every write of a profile: a path equal
    // to entry 1 (compared case-sensitively) changes nothing; any other goes on top, the others
    // move down one place and entry 5 drops out. Only entry 1 is compared, so a path can stand
    // twice. Returns whether the list changed; a path the file could not hold whole
    // (canHold) leaves it unchanged.
    bool add(std::string_view path);
    // "gemerkte &Dateien vergessen".
    void clear();

    // The separator below "&Beenden" shows while entry 1 is in use; an empty entry is hidden.
    bool separatorVisible() const { return !m_entries[0].empty(); }
    bool isVisible(std::size_t index) const { return !m_entries[index].empty(); }
    // The menu shows an entry in upper case, with "&" doubled so that it shows rather than marks
    // a shortcut. Opening the item opens entries()[index], the path as stored: the file system
    // tells case apart.
    std::string menuText(std::size_t index) const;

    // Writes the five keys (an empty entry as an empty value) in one locked write.
    common::Status save(const common::IniFile& ini) const;
    // add(), and save() when the list changed.
    common::Status remember(std::string_view path, const common::IniFile& ini);
    // clear() and save().
    common::Status forget(const common::IniFile& ini);

    // A path the keys can hold and give back unchanged: at most 127 characters of valid UTF-8
    // on one line, not empty, without blanks or quotation marks at its ends, which the reading
    // of a key would strip.
    static bool canHold(std::string_view path);

private:
    std::array<std::string, kCount> m_entries;
};

} // namespace profiles
