#pragma once
// An exclusive advisory lock (flock) on a lock file beside the file it protects, held for the
// lifetime of the object; the kernel releases it when the holder dies.

#include "common/status.h"

#include <chrono>
#include <filesystem>

namespace common {

// How long a writer waits for the other program's write: long enough for any real write,
// short enough that a hung or stopped holder never freezes the program.
inline constexpr std::chrono::milliseconds kDefaultLockWait{5000};

// The lock file itself stays: removing it would let two processes lock two different files of
// the same name.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits at most wait for the lock (zero: one attempt); creates the lock file when missing,
    // never through a symbolic link. A lock still held by another after the wait is a failure
    // with a message that says so.
    Status acquire(const std::filesystem::path& lockPath,
                   std::chrono::milliseconds wait = kDefaultLockWait);
    void release();

private:
    int m_fd = -1;
};

} // namespace common
