#include "common/atomic_write.h"
#include "common/fd_write.h"
#include "common/system_error_text.h"
#include "common/text_encoding.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;

Status failure(const std::filesystem::path& path, std::string_view step, int error) {
    return Status::failure("Die Datei \"" + path.string() + "\" konnte nicht gespeichert werden (" +
                           std::string(step) + ": " + systemErrorText(error) + ").");
}

std::string randomSuffix() {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    std::seed_seq seed{device(), static_cast<unsigned>(::getpid()), counter.fetch_add(1)};
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) {
        suffix += kAlphabet[pick(generator)];
    }
    return suffix;
}

// Closes fd and removes the temporary file, keeping errno of the step that failed.
void discard(int fd, const std::filesystem::path& temp) {
    const int saved = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    ::unlink(temp.c_str());
    errno = saved;
}

// Whether name is a temporary file of some file: "<target>.tmp-" and six characters; sets target.
bool isTemporaryName(std::string_view name, std::string_view& target) {
    if (name.size() <= kTempInfix.size() + kTempSuffixLength) {
        return false;
    }
    const std::size_t infix = name.size() - kTempSuffixLength - kTempInfix.size();
    if (name.substr(infix, kTempInfix.size()) != kTempInfix) {
        return false;
    }
    target = name.substr(0, infix);
    return true;
}

// Removes the temporary files in folder whose target matches, unless a live writer holds them.
template <typename Match>
std::size_t removeMatchingTemporaries(const std::filesystem::path& folder, Match&& matches) {
    std::size_t removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        return 0;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        std::string_view target;
        if (!isTemporaryName(name, target) || !matches(target) || !entry.is_regular_file(ec) ||
            entry.is_symlink(ec)) {
            continue;
        }
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        // A writer that still runs holds its lock; the kernel dropped a dead one's.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

// The end of path's chain of symbolic links (path itself when it is none, also when it does
// not exist yet); empty for a chain that does not end.
std::optional<std::filesystem::path> linkTarget(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec) {
            return path;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

} // namespace

Status writeFileAtomically(const std::filesystem::path& requested, std::string_view bytes,
                           std::optional<unsigned> mode) {
    // A symbolic link stays a link: the new content goes to the file it points to, replaced in
    // that file's own folder (a rename across folders could not be atomic).
    const std::optional<std::filesystem::path> resolved = linkTarget(requested);
    if (!resolved) {
        return failure(requested, "Auflösen der Verknüpfung", ELOOP);
    }
    const std::filesystem::path& path = *resolved;
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    struct stat existing {};
    if (!mode && ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    }
    // With a mode to reach, the temporary file starts as the owner's only and gets that mode
    // before a byte is written: it is never more open than the file it becomes. Without one
    // it is created as any new file is.
    const ::mode_t createMode = mode ? 0600 : 0666;

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path;
        temp += std::string(kTempInfix) + randomSuffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
        if (fd < 0 && errno != EEXIST) {
            return failure(requested, "Anlegen der Zwischendatei", errno);
        }
    }
    if (fd < 0) {
        return failure(requested, "Anlegen der Zwischendatei", EEXIST);
    }
    // The lock marks the temporary file as in use until the writer is done or dead, so that
    // the removal of a crash's leftovers never takes it away from a running writer.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (mode && ::fchmod(fd, static_cast<::mode_t>(*mode)) != 0) {
        discard(fd, temp);
        return failure(requested, "Setzen der Zugriffsrechte", errno);
    }
    if (!writeAll(fd, bytes)) {
        discard(fd, temp);
        return failure(requested, "Schreiben", errno);
    }
    if (::fsync(fd) != 0) {
        discard(fd, temp);
        return failure(requested, "Sichern auf den Datenträger", errno);
    }
    // close() can report a deferred write error (NFS, quotas); it counts like any other.
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        discard(fd, temp);
        return failure(requested, "Schließen", errno);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        discard(fd, temp);
        return failure(requested, "Umbenennen", errno);
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return failure(requested, "Sichern des Ordners", errno);
    }
    const int synced = ::fsync(dirFd);
    const int syncError = errno;
    ::close(dirFd);
    if (synced != 0) {
        return failure(requested, "Sichern des Ordners", syncError);
    }
    return Status::success();
}

std::size_t removeStrayTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    return removeMatchingTemporaries(folder,
                                     [&](std::string_view target) { return target == name; });
}

std::size_t removeStrayTemporariesIn(const std::filesystem::path& folder,
                                     const std::function<bool(std::string_view name)>& ours) {
    return removeMatchingTemporaries(folder, ours);
}

std::size_t removeStrayTemporariesIn(const std::filesystem::path& folder,
                                     std::span<const std::string_view> extensions) {
    return removeMatchingTemporaries(folder, [&](std::string_view target) {
        for (const std::string_view extension : extensions) {
            if (target.size() > extension.size() + 1 &&
                target[target.size() - extension.size() - 1] == '.' &&
                equalsIgnoringCase(target.substr(target.size() - extension.size()), extension)) {
                return true;
            }
        }
        return false;
    });
}

} // namespace common
