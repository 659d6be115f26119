/*
 * Exercises advisory locking through several handles on one path, all inside a single thread. Each
 * test builds its handles on the fixture's path, opens them, and then compares which lock requests
 * succeed and which are refused. Since unlocking deletes the file, a handle can end up on a file
 * that is no longer at the path; the inode helpers make that visible. Lock requests pass false so
 * that a refusal returns at once, because waiting here would hang: the holder lives in the same
 * thread.
 */
#include "QtLockedFile.h"
#include "LogCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class QtLockedFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    // Initialised from folder, so it must stay declared after it; members are built in declaration
    // order.
    const QString path = folder.filePath(QStringLiteral("instance-lockfile"));
};

ino_t inodeAtPath(const QString &path)
{
    struct stat info = {};
    // A failed stat gives 0, so two failures would compare equal. Check that the path exists
    // before comparing inodes.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

ino_t inodeOf(const QtLockedFile &file)
{
    struct stat info = {};
    // Asks the open descriptor, not the path, and so still reports the inode after the file has
    // been deleted.
    return ::fstat(file.handle(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(QtLockedFileTest, SecondLockFailsAndUnlockDeletesTheFile)
{
    QtLockedFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadWrite));
    ASSERT_TRUE(first.lock(QtLockedFile::WriteLock, false));
    // Asking again for the mode already held succeeds and keeps the lock.
    EXPECT_TRUE(first.lock(QtLockedFile::WriteLock, false));
    EXPECT_EQ(first.lockMode(), QtLockedFile::WriteLock);

    {
        // The inner scope destroys this handle before the existence check below, so the check also
        // covers what its closing does to the file.
        QtLockedFile second(path);
        ASSERT_TRUE(second.open(QIODevice::ReadWrite));
        EXPECT_FALSE(second.lock(QtLockedFile::WriteLock, false));
        EXPECT_FALSE(second.lock(QtLockedFile::ReadLock, false));
        EXPECT_FALSE(second.isLocked());
    }
    EXPECT_TRUE(QFile::exists(path)) << "a copy that never held the lock leaves the file";

    EXPECT_TRUE(first.unlock());
    EXPECT_FALSE(first.isLocked());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(QtLockedFileTest, ReadersShareAndExcludeAWriter)
{
    QtLockedFile reader1(path), reader2(path), writer(path);
    ASSERT_TRUE(reader1.open(QIODevice::ReadWrite));
    ASSERT_TRUE(reader2.open(QIODevice::ReadWrite));
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    EXPECT_TRUE(reader1.lock(QtLockedFile::ReadLock, false));
    EXPECT_TRUE(reader2.lock(QtLockedFile::ReadLock, false));
    EXPECT_FALSE(writer.lock(QtLockedFile::WriteLock, false));
}

TEST_F(QtLockedFileTest, AHeldLockChangesModeOnTheSameFile)
{
    QtLockedFile holder(path), other(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ASSERT_TRUE(holder.lock(QtLockedFile::ReadLock, false));
    // Taken before the change of mode: converting by way of unlock would delete the file and leave
    // the holder on another inode.
    const ino_t locked = inodeOf(holder);

    ASSERT_TRUE(holder.lock(QtLockedFile::WriteLock, false));
    EXPECT_EQ(holder.lockMode(), QtLockedFile::WriteLock);
    EXPECT_EQ(inodeOf(holder), locked);
    EXPECT_EQ(inodeAtPath(path), locked);
    EXPECT_FALSE(other.lock(QtLockedFile::ReadLock, false));

    // Going back to a read lock must let another reader in, which was refused while the write lock
    // was held.
    ASSERT_TRUE(holder.lock(QtLockedFile::ReadLock, false));
    EXPECT_TRUE(other.lock(QtLockedFile::ReadLock, false));
}

TEST_F(QtLockedFileTest, LockOnAFileDeletedByItsHolderMovesToTheFileAtThePath)
{
    QtLockedFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_TRUE(holder.lock(QtLockedFile::WriteLock, false));

    // Opened before the holder unlocks, and so on the file the holder deletes.
    QtLockedFile late(path);
    ASSERT_TRUE(late.open(QIODevice::ReadWrite));
    const ino_t orphan = inodeOf(late);
    QFile keeper(path); // keeps the orphan's inode number from being reused
    ASSERT_TRUE(keeper.open(QIODevice::ReadOnly));
    ASSERT_TRUE(holder.unlock());

    // The late handle is open on a deleted file. A lock on that inode would exclude nobody who
    // opens the path now, so lock() has to end up on the file at the path.
    ASSERT_TRUE(late.lock(QtLockedFile::WriteLock, false));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(inodeOf(late), inodeAtPath(path));
    EXPECT_NE(inodeOf(late), orphan);

    // A newcomer opens the path afresh; its refusal shows that the late handle's lock counts for
    // others.
    QtLockedFile third(path);
    ASSERT_TRUE(third.open(QIODevice::ReadWrite));
    EXPECT_FALSE(third.lock(QtLockedFile::WriteLock, false));
}

TEST_F(QtLockedFileTest, MisuseIsRefusedWithItsWarning)
{
    LogCapture log;
    QtLockedFile file(path);
    EXPECT_FALSE(file.lock(QtLockedFile::WriteLock, false));
    EXPECT_FALSE(file.unlock());
    EXPECT_FALSE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(log.texts(LogCapture::Warning),
              (std::vector<std::string>{"QtLockedFile::lock(): file is not opened",
                                        "QtLockedFile::unlock(): file is not opened",
                                        "QtLockedFile::open(): Truncate mode not allowed."}));
}

} // namespace
