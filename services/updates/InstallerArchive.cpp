#include "InstallerArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <QtGui/private/qzipreader_p.h>

namespace Helpers {

namespace {

QString entryPath(const QZipReader::FileInfo &entry)
{
    QString path = entry.filePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// An entry whose extracted path stays inside the target folder.
bool isConfined(const QZipReader::FileInfo &entry)
{
    if (entry.isSymLink)
        return false;
    const QString path = entryPath(entry);
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(path) ||
        (path.size() >= 2 && path.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool extractEntry(QZipReader &reader, const QZipReader::FileInfo &entry, const QDir &target)
{
    const QString relative = entryPath(entry);
    const QString absolute = target.filePath(relative);
    if (entry.isDir)
        return QDir().mkpath(absolute);
    if (!QDir().mkpath(QFileInfo(absolute).absolutePath()))
        return false;
    const QByteArray content = reader.fileData(entry.filePath);
    if (content.size() != entry.size)
        return false;
    QFile file(absolute);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(content) != content.size()) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    if (entry.permissions != 0 && !file.setPermissions(entry.permissions))
        return false;
    return true;
}

QString extractArchive(const QString &path, const QString &folder)
{
    QZipReader reader(path, QIODevice::ReadOnly);
    if (!reader.isReadable() || reader.status() != QZipReader::NoError)
        return {};
    const QVector<QZipReader::FileInfo> entries = reader.fileInfoList();
    bool hasFile = false;
    for (const auto &entry : entries) {
        if (!isConfined(entry))
            return {};
        hasFile = hasFile || entry.isFile;
    }
    if (!hasFile || folder.isEmpty())
        return {};

    QDir target(folder);
    if (target.exists() &&
        !target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!target.removeRecursively())
            return {};
    }
    if (!QDir().mkpath(folder))
        return {};
    for (const auto &entry : entries) {
        if (!extractEntry(reader, entry, target)) {
            target.removeRecursively();
            return {};
        }
    }
    for (const auto &entry : entries) {
        if (!entry.isFile)
            continue;
        const QString extracted = target.filePath(entryPath(entry));
        if (QFileInfo(extracted).isExecutable())
            return extracted;
    }
    target.removeRecursively();
    return {};
}

} // namespace

bool fileMD5Matches(const QString &path, const QString &expectedHex)
{
    if (expectedHex.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(expectedHex, Qt::CaseInsensitive) ==
           0;
}

QString findInstallerExecutable(const QString &path, const QString &folder)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    if (file.suffix() == QStringLiteral("zip"))
        return extractArchive(file.absoluteFilePath(), folder);
    return file.isExecutable() ? file.absoluteFilePath() : QString();
}

} // namespace Helpers
