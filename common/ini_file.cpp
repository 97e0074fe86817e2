#include "common/ini_file.h"
#include "common/system_error_text.h"

#include "common/atomic_write.h"
#include "common/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace common {

namespace {

Status readFailure(const std::filesystem::path& path, const std::string& reason) {
    return Status::failure("Die Datei \"" + path.string() + "\" kann nicht gelesen werden (" +
                           reason + ").");
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::filesystem::path IniFile::lockPath() const {
    std::filesystem::path lock = m_path;
    lock += ".lock";
    return lock;
}

IniSnapshot IniFile::load() const {
    IniSnapshot snapshot;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            snapshot.status = readFailure(m_path, systemErrorText(errno));
        }
        return snapshot;
    }
    snapshot.exists = true;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        snapshot.status = readFailure(m_path, "keine gewöhnliche Datei");
        return snapshot;
    }
    // The size is checked while reading as well: the file may grow after fstat().
    std::string bytes;
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxFileSize) + 1);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            snapshot.status = readFailure(m_path, systemErrorText(error));
            return snapshot;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxFileSize) {
            ::close(fd);
            snapshot.status = readFailure(m_path, "größer als 1 MiB");
            return snapshot;
        }
    }
    ::close(fd);
    snapshot.document = IniDocument::fromBytes(bytes);
    return snapshot;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue, std::size_t bufferSize) const {
    return load().document.readString(section, key, defaultValue, bufferSize);
}

Status IniFile::writeString(std::string_view section, std::string_view key,
                            std::string_view value) const {
    const IniEntry entry{section, key, value};
    return writeStrings(std::span<const IniEntry>(&entry, 1));
}

Status IniFile::writeStrings(std::span<const IniEntry> entries) const {
    return update([entries](IniDocument& document) {
        for (const IniEntry& entry : entries) {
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
    if (Status locked = lock.acquire(lockPath()); !locked) {
        return locked;
    }
    IniSnapshot current = load();
    if (!current.status) {
        return current.status;
    }
    const std::string before = current.document.text();
    if (Status changed = change(current.document); !changed) {
        return changed;
    }
    if (current.document.text() == before) {
        return Status::success();
    }
    const std::string bytes = current.document.toBytes();
    if (bytes.size() > kMaxFileSize) {
        return Status::failure("Die Datei \"" + m_path.string() +
                               "\" würde größer als 1 MiB und wird nicht geschrieben.");
    }
    return writeFileAtomically(m_path, bytes);
}

std::size_t IniFile::removeStrayTemporaries() const {
    FileLock lock;
    if (!lock.acquire(lockPath())) {
        return 0;
    }
    return common::removeStrayTemporaries(m_path);
}

} // namespace common
