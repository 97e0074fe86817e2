/*
 * Takes an exclusive flock on a lock file, trying again every 20 ms until a deadline. The
 * descriptor kept in m_fd holds the lock, and closing it in release or in the destructor gives the
 * lock up. A second acquire first releases the lock already held.
 */
#include "common/file_lock.h"
#include "common/system_error_text.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace common {

namespace {

// Rounds wait to tenths of a second and writes them with a decimal comma: 1250 ms gives 13 tenths,
// "1,3 Sekunden"; 5000 ms gives "5 Sekunden"; 1000 ms (and also 950 ms) gives "1 Sekunde".
std::string secondsText(std::chrono::milliseconds wait) {
    const long long tenths = (wait.count() + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "," + std::to_string(tenths % 10);
    }
    return text + (tenths == 10 ? " Sekunde" : " Sekunden");
}

} // namespace

FileLock::~FileLock() {
    release();
}

Status FileLock::acquire(const std::filesystem::path& lockPath, std::chrono::milliseconds wait) {
    release();
    // O_NOFOLLOW: a symbolic link put in place of the lock file must not make us create or
    // lock some other file.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Status::failure("Die Sperrdatei \"" + lockPath.string() +
                               "\" kann nicht geöffnet werden (" + systemErrorText(errno) + ").");
    }
    using Clock = std::chrono::steady_clock;
    // steady_clock is monotonic, so changing the wall clock cannot stretch or cut the wait. With a
    // wait of zero, now() is already at the deadline, so the first EWOULDBLOCK ends the loop.
    const Clock::time_point deadline = Clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A signal that interrupts flock leads to an immediate retry, without sleeping.
        if (error == EINTR) {
            continue;
        }
        if (error == EWOULDBLOCK && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        ::close(fd);
        // Only a lock still held by someone else at the deadline gets the timeout message; every
        // other error is reported with its system text.
        if (error == EWOULDBLOCK) {
            return Status::failure("Die Sperrdatei \"" + lockPath.string() + "\" wird seit " +
                                   secondsText(wait) +
                                   " von einem anderen Programm gehalten. Der Vorgang wurde "
                                   "abgebrochen; bitte versuchen Sie es später noch einmal.");
        }
        return Status::failure("Die Sperrdatei \"" + lockPath.string() +
                               "\" kann nicht gesperrt werden (" + systemErrorText(error) + ").");
    }
    // The descriptor is stored only on success; every failure path has already closed it.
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
