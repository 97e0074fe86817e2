#pragma once
// GEHALTOR.INI on disk, shared by the calculator and the editor while both run: locked
// read-modify-write with atomic replacement.

#include "common/file_lock.h"
#include "common/ini_document.h"
#include "common/status.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace common {

struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

struct IniSnapshot {
    IniDocument document; // empty when the file is missing or could not be read
    Status status = Status::success();
    bool exists = false;
};

// Reads take a snapshot of the file; every write locks the file, reads it afresh, changes it
// and replaces it atomically, so two programs writing different keys at the same moment lose
// neither key and a crash leaves the old or the new file whole.
class IniFile {
public:
    // A settings file is a few kilobytes; anything beyond this is not one, and reading it whole
    // would let a stray file exhaust memory.
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

    // The file holds the password hash: it is written for its owner only, whatever it was.
    static constexpr unsigned kFileMode = 0600;

    explicit IniFile(std::filesystem::path path);

    // How long a write waits for the other program's lock before it fails with a message.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path lockPath() const;

    // A missing file is no error: it reads as an empty document. A file that cannot be read,
    // is not a regular file or is larger than kMaxFileSize gives an error and an empty document.
    IniSnapshot load() const;

    // One key, as the profile-string service read it: any failure to read gives the default.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t bufferSize) const;

    // One locked read-modify-write each. A file that exists but cannot be read is never
    // overwritten.
    Status writeString(std::string_view section, std::string_view key,
                       std::string_view value) const;
    Status writeStrings(std::span<const IniEntry> entries) const;
    // change() sees the file as it is now, under the lock; when it returns a failure or leaves
    // the text unchanged nothing is written.
    Status update(const std::function<Status(IniDocument&)>& change) const;

    // Removes temporary files a crashed writer left beside the file (under the lock, so a
    // running writer of the other program keeps its own). Tidying up is not worth a wait: when
    // the lock is held nothing is removed. Returns how many were removed.
    std::size_t removeStrayTemporaries() const;

private:
    std::filesystem::path m_path;
    std::chrono::milliseconds m_lockWait = kDefaultLockWait;
};

} // namespace common
