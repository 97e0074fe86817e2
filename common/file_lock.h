#pragma once
// An exclusive advisory lock (flock) on a lock file beside the file it protects, held for the
// lifetime of the object; the kernel releases it when the holder dies.

#include "common/status.h"

#include <filesystem>

namespace common {

// The lock file itself stays: removing it would let two processes lock two different files of
// the same name.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Blocks until the lock is held; creates the lock file when missing.
    Status acquire(const std::filesystem::path& lockPath);
    bool isHeld() const { return m_fd >= 0; }
    void release();

private:
    int m_fd = -1;
};

} // namespace common
