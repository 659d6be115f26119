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
    // The file the simulated disk tool logs its received lines to (NOLVA_TEST_DISKPART_TRANSCRIPT;
    // empty when unset).
    Q_PROPERTY(QString diskPartTranscript READ diskPartTranscript CONSTANT)

public:
    using QObject::QObject;

    QString outputFolder() const;
    QString diskPartTranscript() const;
    // Creates the folder and its parents; false when that fails.
    Q_INVOKABLE bool makeFolder(const QString &path) const;
    // The size in bytes, or -1 when there is no such file.
    Q_INVOKABLE qint64 fileSize(const QString &path) const;
    // The file names in a folder (also a resource folder such as ":/resources/icons"), sorted.
    Q_INVOKABLE QStringList fileNames(const QString &folder) const;
    // The names of the folders in a folder (also a resource folder), sorted.
    Q_INVOKABLE QStringList folderNames(const QString &folder) const;
    // The file's text (UTF-8), empty when it cannot be read.
    Q_INVOKABLE QString readText(const QString &path) const;
    // Removes the file; true when it is gone afterwards.
    Q_INVOKABLE bool removeFile(const QString &path) const;
};
