#include "TestFiles.h"

#include <QDir>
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
    return info.isFile() ? info.size() : -1;
}

QStringList TestFiles::fileNames(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
