#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The "TestFiles" singleton (module "NolvaTest" 1.0): where QML tests write their output and
// what they may read back. The output folder comes from NOLVA_TEST_OUTPUT_DIR (empty when unset).
class TestFiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString outputFolder READ outputFolder CONSTANT)

public:
    using QObject::QObject;

    QString outputFolder() const;
    // Creates the folder and its parents; false when that fails.
    Q_INVOKABLE bool makeFolder(const QString &path) const;
    // The size in bytes, or -1 when there is no such file.
    Q_INVOKABLE qint64 fileSize(const QString &path) const;
    // The file names in a folder (also a resource folder such as ":/resources/icons"), sorted.
    Q_INVOKABLE QStringList fileNames(const QString &folder) const;
};
