/*
 * Reads a size-limited settings file into a snapshot and sends every write through update().
 * update() takes a lock file beside the settings file, reloads it, applies the caller's change and
 * replaces the file atomically, and only when the text changed. Each readString() call loads the
 * file afresh. writeString() wraps one entry for writeStrings(), which applies all its entries in
 * order inside a single update().
 */
#include "common/ini_file.h"

#include "common/bounded_file.h"
#include "common/system_error_text.h"

#include "common/atomic_write.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace common {

namespace {

// Shared wording for read errors: the path in quotes, the reason in parentheses.
Status readFailure(const std::filesystem::path& path, const std::string& reason) {
    return Status::failure("Die Datei \"" + path.string() + "\" kann nicht gelesen werden (" +
                           reason + ").");
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::filesystem::path IniFile::lockPath() const {
    std::filesystem::path lock = m_path;
    // += appends to the file name rather than adding a path component, so "GEHALTOR.INI" gets the
    // lock "GEHALTOR.INI.lock" in the same folder.
    lock += ".lock";
    return lock;
}

IniSnapshot IniFile::load() const {
    IniSnapshot snapshot;
    const BoundedFile file = readBoundedFile(m_path, kMaxFileSize);
    // Every outcome except Missing counts as existing, including unreadable or oversized files.
    snapshot.exists = file.outcome != BoundedFile::Outcome::Missing;
    switch (file.outcome) {
    case BoundedFile::Outcome::Read:
        snapshot.document = IniDocument::fromBytes(file.bytes);
        break;
    case BoundedFile::Outcome::Missing:
        break;
    case BoundedFile::Outcome::NotRegular:
        snapshot.status = readFailure(m_path, "keine gewöhnliche Datei");
        break;
    case BoundedFile::Outcome::TooLarge:
        snapshot.status = readFailure(m_path, "größer als 1 MiB");
        break;
    case BoundedFile::Outcome::Failed:
        snapshot.status = readFailure(m_path, systemErrorText(file.error));
        break;
    }
    return snapshot;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue, std::size_t bufferSize) const {
    // A failed load leaves the document empty, so the lookup returns defaultValue and the error
    // status is dropped.
    return load().document.readString(section, key, defaultValue, bufferSize);
}

Status IniFile::writeString(std::string_view section, std::string_view key,
                            std::string_view value) const {
    // The entry only views the caller's strings, which live until this synchronous call returns.
    const IniEntry entry{section, key, value};
    return writeStrings(std::span<const IniEntry>(&entry, 1));
}

Status IniFile::writeStrings(std::span<const IniEntry> entries) const {
    // The span is captured by value, but its elements stay the caller's; update() runs the change
    // before writeStrings returns.
    return update([entries](IniDocument& document) {
        for (const IniEntry& entry : entries) {
            // The first failing entry ends the loop and becomes update()'s result. The changed
            // document is discarded, so entries already applied are not written either.
            if (Status written = document.writeString(entry.section, entry.key, entry.value);
                !written) {
                return written;
            }
        }
        return Status::success();
    });
}

Status IniFile::update(const std::function<Status(IniDocument&)>& change) const {
    FileLock lock;
    // The lock is held through reload, change and write, and is released when it goes out of scope
    // at any return.
    if (Status locked = lock.acquire(lockPath(), m_lockWait); !locked) {
        return locked;
    }
    // Reloading under the lock keeps whatever the other program wrote since any earlier snapshot.
    IniSnapshot current = load();
    // An existing file that is unreadable, not regular or too large stops the write here, so an
    // empty document never replaces it.
    if (!current.status) {
        return current.status;
    }
    const std::string before = current.document.text();
    if (Status changed = change(current.document); !changed) {
        return changed;
    }
    // An unchanged text means no write at all, so the file is left exactly as it was.
    if (current.document.text() == before) {
        return Status::success();
    }
    const std::string bytes = current.document.toBytes();
    // The limit is checked on the bytes about to be written, so the file never grows beyond what
    // load() accepts.
    if (bytes.size() > kMaxFileSize) {
        return Status::failure("Die Datei \"" + m_path.string() +
                               "\" würde größer als 1 MiB und wird nicht geschrieben.");
    }
    return writeFileAtomically(m_path, bytes, kFileMode);
}

std::size_t IniFile::removeStrayTemporaries() const {
    FileLock lock;
    // A zero wait means a held lock makes this return 0 at once.
    if (!lock.acquire(lockPath(), std::chrono::milliseconds(0))) {
        return 0;
    }
    return common::removeStrayTemporaries(m_path);
}

} // namespace common
