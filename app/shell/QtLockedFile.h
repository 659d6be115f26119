#pragma once

#include <QFile>

// A file that carries an advisory lock over flock(2): one writer, or any number of readers,
// among every open of the file in any process of the machine. flock and not fcntl, since an
// fcntl lock vanishes when any descriptor of the file in the process closes. Unlocking deletes
// the file, so a lock also checks that the locked file is still the one at the path (see lock).
// Not thread-safe; one thread uses an object.
class QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock, WriteLock };

    QtLockedFile();
    explicit QtLockedFile(const QString &name);
    ~QtLockedFile() override;

    // Opens the file; a mode that includes truncation is refused, since the file may be
    // another process's lock.
    bool open(OpenMode mode) override;

    // Takes the lock, waiting for it when block is set. A lock that lands on a file no longer
    // at the path (deleted by the holder that just unlocked it) is dropped, and the file at the
    // path is opened again and locked. Another mode already held is released first.
    bool lock(LockMode mode, bool block = true);
    // Releases the lock and deletes the file (which closes it).
    bool unlock();

    bool isLocked() const;
    LockMode lockMode() const;

private:
    bool lockedFileIsAtPath() const;

    LockMode m_lockMode = NoLock;
};
