/*
 * Carries a volume's config file through a copy in the private folder: backup, restore, then
 * removal. These steps share no state except the copy on disk, whose path each one gets from
 * secureConfigBackupPath. When that path is empty, none of them touches a file.
 */
#include "SecureConfigCopy.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString secureConfigFileName = QStringLiteral(".brennoxsecure.config");

QString volumeFile(const std::wstring &folder)
{
    return QDir::toNativeSeparators(QString::fromStdWString(folder) + QLatin1Char('/') +
                                    secureConfigFileName);
}

// Removes the copy after adding only the owner's write bit; true when no copy is left.
bool removeCopy(const QString &copy)
{
    if (!QFileInfo::exists(copy))
        return true;
    // The outcome of this call is not looked at; the result of remove decides.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    return QFile::remove(copy);
}

} // namespace

QString secureConfigBackupPath()
{
    const std::string folder = Nolva::Platform::privateFolder();
    if (folder.empty())
        return QString();
    // Unlike in volumeFile, no slash is put between folder and name, so the path relies on the
    // folder text ending with one.
    return QDir::toNativeSeparators(QString::fromStdString(folder) + secureConfigFileName);
}

bool backupSecureConfigFile(const std::wstring &folder)
{
    const QString source = volumeFile(folder);
    const QString copy = secureConfigBackupPath();
    // Tested before removeCopy runs, because the previous copy cannot be brought back once
    // deleted.
    if (copy.isEmpty() || !QFileInfo(source).isFile())
        return false;
    // QFile::copy does not overwrite, so the old copy has to go first. If the copying itself then
    // fails, no copy is left.
    return removeCopy(copy) && QFile::copy(source, copy);
}

void removeSecureConfigBackup()
{
    const QString copy = secureConfigBackupPath();
    if (!copy.isEmpty())
        removeCopy(copy);
}

bool restoreSecureConfigFile(const std::wstring &folder)
{
    const QString copy = secureConfigBackupPath();
    const QString target = volumeFile(folder);
    if (copy.isEmpty() || !QFile::copy(copy, target))
        return false;
    // False here can also mean that the file is already in place and only its permissions could
    // not be set.
    return QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ReadOther);
}
