#include "common/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace common {

BoundedFile readBoundedFile(const std::filesystem::path& path, std::size_t maxSize) {
    BoundedFile file;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        file.error = errno;
        file.outcome =
            file.error == ENOENT ? BoundedFile::Outcome::Missing : BoundedFile::Outcome::Failed;
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        file.outcome = BoundedFile::Outcome::NotRegular;
        return file;
    }
    // The size is checked while reading as well: the file may grow after fstat().
    file.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxSize) + 1);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            file.error = errno;
            file.outcome = BoundedFile::Outcome::Failed;
            break;
        }
        if (n == 0) {
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(n));
        if (file.bytes.size() > maxSize) {
            file.outcome = BoundedFile::Outcome::TooLarge;
            break;
        }
    }
    ::close(fd);
    if (file.outcome != BoundedFile::Outcome::Read) {
        file.bytes.clear();
    }
    return file;
}

} // namespace common
