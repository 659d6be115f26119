/*
 * Tests the backup and restore of one hidden config file between a volume and a folder under the
 * user's runtime directory. A test gets a fresh temporary directory as its volume, but the copy's
 * path lies outside it and is shared. A copy left behind by one test is therefore seen by the
 * next, and the restore test has to start without one.
 */
#include "SecureConfigCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

namespace {

class SecureConfigCopyTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a missing
    // folder.
    void SetUp() override { ASSERT_TRUE(volume.isValid()); }

    std::wstring folder() const { return volume.path().toStdWString(); }
    QString volumeFile() const { return volume.filePath(QStringLiteral(".brennoxsecure.config")); }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void writeVolumeFile(const QByteArray &content, mode_t mode)
    {
        // Removed first, because an ordinary user could not open a 0444 file from an earlier call
        // for writing.
        QFile::remove(volumeFile());
        QFile file(volumeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Set after the write, so the mode is exact whatever the umask is.
        ASSERT_EQ(::chmod(QFile::encodeName(volumeFile()).constData(), mode), 0);
    }

    static mode_t modeOf(const QString &path)
    {
        struct stat info = {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Drops the file-type bits and keeps the permission, set-id and sticky bits.
        return info.st_mode & 07777;
    }

    QTemporaryDir volume;
};

TEST_F(SecureConfigCopyTest, CopyLivesInThePrivateFolder)
{
    const QString runtime = QString::fromLocal8Bit(std::getenv("XDG_RUNTIME_DIR"));
    EXPECT_EQ(secureConfigBackupPath(), runtime + QStringLiteral("/nolva/.brennoxsecure.config"));
}

TEST_F(SecureConfigCopyTest, BackupReplacesTheCopyAndAnAbsentSourceKeepsIt)
{
    writeVolumeFile("first", 0444);
    ASSERT_TRUE(backupSecureConfigFile(folder()));
    EXPECT_EQ(contentOf(secureConfigBackupPath()), QByteArray("first"));

    writeVolumeFile("second", 0444);
    ASSERT_TRUE(backupSecureConfigFile(folder()));
    EXPECT_EQ(contentOf(secureConfigBackupPath()), QByteArray("second"));

    QFile::remove(volumeFile());
    EXPECT_FALSE(backupSecureConfigFile(folder()));
    EXPECT_EQ(contentOf(secureConfigBackupPath()), QByteArray("second"));

    removeSecureConfigBackup();
    EXPECT_FALSE(QFile::exists(secureConfigBackupPath()));
    // A second removal, with nothing left to remove, has to pass quietly.
    removeSecureConfigBackup();
}

TEST_F(SecureConfigCopyTest, RestoreLeavesAReadOnlyFileAndNeverOverwrites)
{
    // With no copy to restore from, nothing may be created on the volume.
    EXPECT_FALSE(restoreSecureConfigFile(folder()));
    EXPECT_FALSE(QFile::exists(volumeFile()));

    writeVolumeFile("saved", 0644);
    ASSERT_TRUE(backupSecureConfigFile(folder()));
    writeVolumeFile("other", 0644);
    EXPECT_FALSE(restoreSecureConfigFile(folder()));
    EXPECT_EQ(contentOf(volumeFile()), QByteArray("other"));

    QFile::remove(volumeFile());
    ASSERT_TRUE(restoreSecureConfigFile(folder()));
    EXPECT_EQ(contentOf(volumeFile()), QByteArray("saved"));
    // The backed-up file had mode 0644: restore gives 0444 and does not carry the old mode over.
    EXPECT_EQ(modeOf(volumeFile()), 0444u);
    EXPECT_TRUE(QFile::exists(secureConfigBackupPath()));
}

} // namespace
