/*
 * Writes the CSV export to disk: a new file goes through the atomic whole-file write, while an
 * append opens and locks the named file, checks that the locked descriptor is still the file the
 * path names, reads the old bytes whole, copies them to the backup, and then writes the record at
 * the end. The old byte count is kept so that a failed write or fsync can truncate the file back
 * to it. Descriptor owns each open descriptor, so an early return closes it and with it releases
 * the lock.
 */
#include "output/csv_file.h"

#include "common/atomic_write.h"
#include "common/bounded_file.h"
#include "common/fd_write.h"
#include "common/system_error_text.h"
#include "common/text_encoding.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace output {

namespace {

namespace fs = std::filesystem;

// Lexically equal paths count as the same without touching the disk; otherwise fs::equivalent
// compares the files themselves, and its error_code form turns a missing path or any error into
// false instead of an exception.
bool sameFile(const fs::path& a, const fs::path& b) {
    if (a.lexically_normal() == b.lexically_normal()) {
        return true;
    }
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

common::Status readFailure(const fs::path& file, const common::BoundedFile& read,
                           std::size_t maxSize) {
    const std::string name = "\"" + file.string() + "\"";
    switch (read.outcome) {
    case common::BoundedFile::Outcome::NotRegular:
        return common::Status::failure("Die Datei " + name + " ist keine gewöhnliche Datei.");
    // Shifting by 20 turns the byte limit into whole megabytes: the default 64 << 20 prints as 64,
    // and a limit below 1 MB prints as 0.
    case common::BoundedFile::Outcome::TooLarge:
        return common::Status::failure("Die Datei " + name + " ist größer als " +
                                       std::to_string(maxSize >> 20) + " MB.");
    default:
        return common::Status::failure("Die Datei " + name + " kann nicht gelesen werden (" +
                                       common::systemErrorText(read.error) + ").");
    }
}

common::Status appendFailure(const fs::path& file, std::string_view step, int error) {
    return common::Status::failure("An die Datei \"" + file.string() +
                                   "\" konnte nicht angehängt werden (" + std::string(step) + ": " +
                                   common::systemErrorText(error) + ").");
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_fd; }
    // The member is set to -1 before ::close runs, so the destructor after an explicit close does
    // nothing; with no descriptor the result is 0, else that of ::close, which appendCsvFile
    // checks.
    int close() { return m_fd < 0 ? 0 : ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd = -1;
};

// The check in appendCsvFile gives up only when attempt reaches 5, so the path is opened at most
// six times before EBUSY is reported.
constexpr int kOpenAttempts = 5;

struct OpenedForAppend {
    common::Status status = common::Status::success();
    Descriptor fd;
    bool created = false;
};

// Opens file for appending and locks it; creates a missing file. O_NONBLOCK: a FIFO must not
// make the export wait; it is refused as no regular file.
OpenedForAppend openForAppend(const fs::path& file) {
    constexpr int kFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    OpenedForAppend opened;
    opened.fd = Descriptor(::open(file.c_str(), kFlags));
    if (opened.fd.get() < 0 && errno == ENOENT) {
        opened.fd = Descriptor(::open(file.c_str(), kFlags | O_CREAT, 0666));
        opened.created = true;
    }
    if (opened.fd.get() < 0) {
        opened.status = appendFailure(file, "Öffnen", errno);
        return opened;
    }
    struct stat info {};
    // The check runs on the opened descriptor, not the path, so it judges the file actually held;
    // a FIFO or device opened thanks to O_NONBLOCK fails here.
    if (::fstat(opened.fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        opened.status = common::Status::failure("Die Datei \"" + file.string() +
                                                "\" ist keine gewöhnliche Datei.");
        return opened;
    }
    // flock waits until no other process holds the lock; a signal only restarts the wait, and any
    // other error ends the open as a failure.
    while (::flock(opened.fd.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            opened.status = appendFailure(file, "Sperren", errno);
            return opened;
        }
    }
    return opened;
}

// The whole file behind fd from its start, at most maxSize bytes.
common::BoundedFile readAll(int fd, std::size_t maxSize) {
    common::BoundedFile file;
    char buffer[16384];
    // pread reads at an explicit offset starting from 0, whatever the descriptor's position, so
    // the whole file is seen although it was opened for append.
    for (auto offset = off_t{0};;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            file.error = errno;
            file.outcome = common::BoundedFile::Outcome::Failed;
            break;
        }
        if (n == 0) {
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(n));
        offset += n;
        // The limit is checked after each chunk, so up to 16384 bytes beyond maxSize are read
        // before TooLarge stops it: with maxSize 100 and a 200-byte file, the first chunk already
        // exceeds it.
        if (file.bytes.size() > maxSize) {
            file.outcome = common::BoundedFile::Outcome::TooLarge;
            break;
        }
    }
    if (file.outcome != common::BoundedFile::Outcome::Read) {
        file.bytes.clear();
    }
    return file;
}

// A record written in part is cut off again: the file ends where it ended before.
common::Status takeBack(const fs::path& file, int fd, std::size_t oldSize, std::string_view step) {
    // errno is saved first because ftruncate may overwrite it, so the message names the error of
    // the failed step; truncating to oldSize drops whatever part of the record reached the file.
    const int error = errno;
    (void)!::ftruncate(fd, static_cast<off_t>(oldSize));
    return appendFailure(file, step, error);
}

// The length of the UTF-8 sequence that starts at text[i], 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte below 0x80 gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and any other byte 4; the
    // bytes 0xC3 0xA9 give 2.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    // A sequence that would run past the end counts as one byte, so the caller always advances and
    // never reads beyond the text.
    return i + n <= text.size() ? n : 1;
}

} // namespace

fs::path csvBackupPath(const fs::path& file) {
    // Length and prefix count UTF-8 characters, not bytes: "daten.csv" has 9 characters, keeps its
    // first 6, "daten.", and becomes "daten.BAK".
    const std::string name = file.filename().string();
    const std::size_t length = common::utf8Length(name);
    fs::path backup = file;
    if (length > 3) {
        backup.replace_filename(std::string(common::utf8Prefix(name, length - 3)) + "BAK");
        // A file named "xyzBAK" would get itself as its backup; then "xyzBAK.BAK" is used instead,
        // as for names of three characters or fewer.
        if (!sameFile(backup, file)) {
            return backup;
        }
    }
    backup.replace_filename(name + ".BAK");
    return backup;
}

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = sequenceLength(utf8, i);
        const std::optional<std::string> code = common::utf8ToWindows1252(utf8.substr(i, n));
        out += code ? *code : std::string("?");
        i += n;
    }
    return out;
}

common::Status createCsvFile(const fs::path& file, std::string_view content) {
    return common::writeFileAtomically(file, content);
}

CsvAppend appendCsvFile(const fs::path& file, std::string_view record, std::size_t maxSize) {
    CsvAppend result;
    bool created = false;
    Descriptor fd;
    // Each pass opens and locks the path afresh; moving into fd closes the previous descriptor and
    // so drops its lock before the next check.
    for (int attempt = 0;; ++attempt) {
        OpenedForAppend opened = openForAppend(file);
        if (!opened.status) {
            result.record = opened.status;
            return result;
        }
        fd = std::move(opened.fd);
        created = opened.created;
        // An export that replaced the file meanwhile left this descriptor on the old one; the
        // record belongs to the file the name stands for now.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd.get(), &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            break;
        }
        if (attempt == kOpenAttempts) {
            result.record = appendFailure(file, "Öffnen", EBUSY);
            return result;
        }
    }

    const common::BoundedFile old = readAll(fd.get(), maxSize);
    if (old.outcome != common::BoundedFile::Outcome::Read) {
        result.record = readFailure(file, old, maxSize);
        return result;
    }
    // Only a file this call has just created and found empty skips the backup; an existing empty
    // file gets an empty backup.
    if (!created || !old.bytes.empty()) {
        const fs::path backupPath = csvBackupPath(file);
        if (const common::Status backup = common::writeFileAtomically(backupPath, old.bytes);
            !backup) {
            result.backup =
                common::Status::failure("Die Sicherheitskopie \"" + backupPath.string() +
                                        "\" wurde nicht angelegt: " + backup.message() +
                                        " Die Daten werden ohne Sicherheitskopie angehängt.");
        }
    }

    std::string bytes;
    // Old bytes ending in "12,50" with no LF get CR LF before the record, so it starts its own
    // line; a file ending with LF gets nothing added.
    if (!old.bytes.empty() && old.bytes.back() != '\n') {
        bytes = "\r\n";
    }
    // The encoding follows the whole old content: when it is not valid UTF-8, the record is
    // converted to Windows-1252 so the file keeps one encoding.
    bytes += common::isValidUtf8(old.bytes) ? std::string(record) : toWindows1252(record);
    if (!common::writeAll(fd.get(), bytes)) {
        result.record = takeBack(file, fd.get(), old.bytes.size(), "Schreiben");
        return result;
    }
    if (::fsync(fd.get()) != 0) {
        result.record = takeBack(file, fd.get(), old.bytes.size(), "Sichern auf den Datenträger");
        return result;
    }
    // close() can report a deferred write error (NFS, quotas); it releases the lock too.
    if (fd.close() != 0) {
        // Nothing is truncated here because the descriptor is already closed; only the message is
        // reported.
        result.record = appendFailure(file, "Schließen", errno);
    }
    return result;
}

} // namespace output
