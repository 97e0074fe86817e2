#include "common/file_lock.h"
#include "common/system_error_text.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace common {

FileLock::~FileLock() {
    release();
}

Status FileLock::acquire(const std::filesystem::path& lockPath) {
    release();
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Status::failure("Die Sperrdatei \"" + lockPath.string() +
                               "\" kann nicht geöffnet werden (" + systemErrorText(errno) + ").");
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            return Status::failure("Die Sperrdatei \"" + lockPath.string() +
                                   "\" kann nicht gesperrt werden (" + systemErrorText(error) +
                                   ").");
        }
    }
    m_fd = fd;
    return Status::success();
}

void FileLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace common
