#include "QtLockedFile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A lock lands on an orphan only when the holder deleted the file between our open and our
// lock; each retry needs such a race again, so a few suffice.
constexpr int maxLockAttempts = 8;

} // namespace

QtLockedFile::QtLockedFile() = default;

QtLockedFile::QtLockedFile(const QString &name)
    : QFile(name)
{}

QtLockedFile::~QtLockedFile()
{
    if (isOpen())
        unlock();
}

bool QtLockedFile::open(OpenMode mode)
{
    if (mode & QIODevice::Truncate) {
        qWarning("QtLockedFile::open(): Truncate mode not allowed.");
        return false;
    }
    return QFile::open(mode);
}

bool QtLockedFile::isLocked() const
{
    return m_lockMode != NoLock;
}

QtLockedFile::LockMode QtLockedFile::lockMode() const
{
    return m_lockMode;
}

bool QtLockedFile::lock(LockMode mode, bool block)
{
    if (!isOpen()) {
        qWarning("QtLockedFile::lock(): file is not opened");
        return false;
    }
    if (mode == NoLock)
        return unlock();
    if (mode == m_lockMode)
        return true;

    // flock converts a lock held on this descriptor; the conversion may drop the old lock before
    // it takes the new one, so nothing counts as held until it succeeds.
    m_lockMode = NoLock;
    const OpenMode openedWith = openMode();
    const int operation = (mode == ReadLock ? LOCK_SH : LOCK_EX) | (block ? 0 : LOCK_NB);
    for (int attempt = 0; attempt < maxLockAttempts; ++attempt) {
        int result;
        do {
            result = ::flock(handle(), operation);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            if (errno != EWOULDBLOCK)
                qWarning("QtLockedFile::lock(): flock: %s", qPrintable(qt_error_string(errno)));
            return false;
        }
        if (lockedFileIsAtPath()) {
            m_lockMode = mode;
            return true;
        }
        ::flock(handle(), LOCK_UN);
        close();
        if (!QFile::open(openedWith))
            return false;
    }
    return false;
}

bool QtLockedFile::unlock()
{
    if (!isOpen()) {
        qWarning("QtLockedFile::unlock(): file is not opened");
        return false;
    }
    if (m_lockMode == NoLock)
        return true;
    // Deleted while still held: a process that opened the old file and locks it after us sees
    // that it is no longer at the path.
    const bool removed = ::unlink(QFile::encodeName(fileName()).constData()) == 0;
    ::flock(handle(), LOCK_UN);
    m_lockMode = NoLock;
    close();
    return removed;
}

bool QtLockedFile::lockedFileIsAtPath() const
{
    struct stat opened = {};
    struct stat atPath = {};
    if (::fstat(handle(), &opened) != 0 ||
        ::stat(QFile::encodeName(fileName()).constData(), &atPath) != 0)
        return false;
    return opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino;
}
