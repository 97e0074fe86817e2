#include "common/atomic_write.h"
#include "common/system_error_text.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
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

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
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

} // namespace

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    struct stat existing {};
    const bool keepMode = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path;
        temp += std::string(kTempInfix) + randomSuffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return failure(path, "Anlegen der Zwischendatei", errno);
        }
    }
    if (fd < 0) {
        return failure(path, "Anlegen der Zwischendatei", EEXIST);
    }
    if (keepMode && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        discard(fd, temp);
        return failure(path, "Setzen der Zugriffsrechte", errno);
    }
    if (!writeAll(fd, bytes)) {
        discard(fd, temp);
        return failure(path, "Schreiben", errno);
    }
    if (::fsync(fd) != 0) {
        discard(fd, temp);
        return failure(path, "Sichern auf den Datenträger", errno);
    }
    // close() can report a deferred write error (NFS, quotas); it counts like any other.
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        discard(fd, temp);
        return failure(path, "Schließen", errno);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        discard(fd, temp);
        return failure(path, "Umbenennen", errno);
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return failure(path, "Sichern des Ordners", errno);
    }
    const int synced = ::fsync(dirFd);
    const int syncError = errno;
    ::close(dirFd);
    if (synced != 0) {
        return failure(path, "Sichern des Ordners", syncError);
    }
    return Status::success();
}

std::size_t removeStrayTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = path.filename().string() + std::string(kTempInfix);
    std::size_t removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        return 0;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kTempSuffixLength && name.starts_with(prefix) &&
            entry.is_regular_file(ec)) {
            if (::unlink(entry.path().c_str()) == 0) {
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace common
