/*
 * Gives QML tests small file-system helpers that report failure through their return value: false,
 * -1 or an empty result.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TestFiles::outputFolder() const
{
    return qEnvironmentVariable("NOLVA_TEST_OUTPUT_DIR");
}

bool TestFiles::makeFolder(const QString &path) const
{
    return !path.isEmpty() && QDir().mkpath(path);
}

qint64 TestFiles::fileSize(const QString &path) const
{
    const QFileInfo info(path);
    // A folder also gives -1, because isFile() holds for regular files only.
    return info.isFile() ? info.size() : -1;
}

QStringList TestFiles::fileNames(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList TestFiles::folderNames(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString TestFiles::diskPartTranscript() const
{
    return qEnvironmentVariable("NOLVA_TEST_DISKPART_TRANSCRIPT");
}

QString TestFiles::readText(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool TestFiles::removeFile(const QString &path) const
{
    // An absent file counts as success, so cleanup can be repeated; an existing path succeeds only
    // if the removal does.
    return !QFileInfo::exists(path) || QFile::remove(path);
}
