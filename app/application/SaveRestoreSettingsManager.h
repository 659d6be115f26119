#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QSaveFile;

namespace Models {
class AdapterBridgeData;
class AdapterListModel;
} // namespace Models

// Saves the current adapter's settings to a backup file the user chooses and applies such a
// file to an adapter of the same kind later, or resets the adapter's background-task speeds to
// their defaults. Every operation takes a local path or a URL whose local-file path is used.
//
// The backup file is a big-endian data stream (stream version Models::StoredForm::StreamVersion):
// the format version as a signed 32-bit number (1), then the adapter record's stored form. It
// is written through QSaveFile: on any failure the chosen file keeps its previous bytes. A file
// that ends before the record does is rejected and nothing is sent.
//
// The adapter list is the AdapterListModel singleton unless one is given. Every failure is a
// false result and, where the format asks for one, a warning line. GUI thread only; restoreAll
// and restoreDefaultSettings block for one device command.
class SaveRestoreSettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)

public:
    static constexpr int FileFormatVersion = 1;
    // The speed restoreDefaultSettings sends for every background task.
    static constexpr int DefaultSpeed = 125;

    // Opens the file saveAll writes through (QSaveFile on path). Tests replace it to inject
    // open, write and commit failures that the running user's rights would not produce.
    using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString &path)>;

    explicit SaveRestoreSettingsManager(QObject *parent = nullptr);
    // adapters must outlive this object.
    SaveRestoreSettingsManager(Models::AdapterListModel *adapters, QObject *parent);
    ~SaveRestoreSettingsManager() override;

    // True exactly while restoreAll runs.
    bool applying() const;

    void setSaveFileFactory(SaveFileFactory factory);

    Q_INVOKABLE bool saveAll(const QString &path);
    Q_INVOKABLE bool saveAll(const QUrl &url);
    Q_INVOKABLE bool restoreAll(const QString &path);
    Q_INVOKABLE bool restoreAll(const QUrl &url);
    Q_INVOKABLE bool verifySettings(const QString &path);
    Q_INVOKABLE bool verifySettings(const QUrl &url);
    Q_INVOKABLE bool checkFile(const QString &path);
    Q_INVOKABLE bool checkFile(const QUrl &url);
    // Sends 125 for the five background-task speeds and repeats the current adapter's
    // auto-rebuild, SMART-poll and alarm values where the adapter supports them.
    Q_INVOKABLE bool restoreDefaultSettings();

signals:
    void applyingChanged(bool applying);

private:
    Models::AdapterListModel *adapters() const;
    // Reads the file into record and compares its vendor, sub-vendor and sub-device with the
    // current adapter's.
    bool verifyBackupFile(const QString &path, Models::AdapterBridgeData &record) const;
    void setApplying(bool applying);

    Models::AdapterListModel *m_adapters = nullptr;
    SaveFileFactory m_saveFileFactory;
    bool m_applying = false;
};
