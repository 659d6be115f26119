#pragma once

#include <chrono>
#include <string>

// An exclusive advisory lock (flock) on a lock file, held for the object's life. Each object
// opens its own descriptor, so two objects exclude each other also within one process and
// across its threads. The lock file is created 0644 (owner-writable only), opened without
// following a symbolic link and never inherited by child processes.
class FileLock
{
public:
    // Polls for the lock until `timeout` has passed; locked() tells whether it was taken.
    FileLock(const std::string &path, std::chrono::milliseconds timeout);
    ~FileLock();

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};
