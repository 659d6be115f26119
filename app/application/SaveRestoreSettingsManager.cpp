#include "SaveRestoreSettingsManager.h"

#include "AdapterConfig.h"
#include "AdapterItem.h"
#include "AdapterListModel.h"
#include "Bridge.h"
#include "EnumTypes.h"
#include "StoredForm.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSaveFile>

namespace {

// A backup holds one adapter record of a few hundred bytes; anything larger is not one, and is
// never read into memory whole.
constexpr qint64 MaxBackupFileSize = 64 * 1024;

// The answer as its ErrorType key, or as the number when it has none.
QString errorKey(int code)
{
    const char *key = QMetaEnum::fromType<EnumTypes::ErrorType>().valueToKey(code);
    return key ? QString::fromLatin1(key) : QString::number(code);
}

bool sendAdapterConfig(Commands::AdapterConfig &command, bool logFailure)
{
    const int answer = Bridge::sendCommand(&command);
    if (answer != EnumTypes::Error_NoError && logFailure)
        qWarning().noquote() << "Commands::AdapterConfig" << errorKey(answer);
    return answer == EnumTypes::Error_NoError;
}

// The flags the adapter supports from values; speeds are set by the caller. A flag the adapter
// does not report support for is sent as the adapter has it now (current), so that it stays as
// it is: every family's command carries all three flags, and a controller writes each one.
void setFlags(Commands::AdapterConfig &command, const Models::AdapterItem &features,
              const Models::AdapterBridgeData &values, const Models::AdapterBridgeData &current)
{
    command.setAutoRebuild((features.supportAutoRebuild() ? values : current).autoRebuild());
    command.setSmartPoll((features.supportSMARTStatus() ? values : current).smartPoll());
    command.setAlarmOn((features.supportAudibleAlarm() ? values : current).alarmStatus());
}

// Applies the record's speeds and supported flags to the selected adapter, now current.
bool applyAdapterSettings(const Models::AdapterItem &record, const Models::AdapterItem &current)
{
    Commands::AdapterConfig command;
    command.setSyncSpeed(record.syncSpeed());
    command.setInitSpeed(record.initSpeed());
    command.setRebuildSpeed(record.rebuildSpeed());
    command.setMigrateSpeed(record.migrateSpeed());
    command.setDiskCheckSpeed(record.diskCheckSpeed());
    setFlags(command, record, record, current);
    return sendAdapterConfig(command, true);
}

// Reads a backup file into record. The record changes only when the whole record was read.
bool readBackupFile(const QString &path, Models::AdapterBridgeData &record)
{
    if (path.isEmpty()) {
        qWarning().noquote() << "Open file path is empty.";
        return false;
    }
    // Only a regular file: a FIFO or a device would block the open or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Couldn't open file.";
        return false;
    }
    const QByteArray bytes = file.read(MaxBackupFileSize + 1);
    QDataStream stream(bytes);
    stream.setVersion(Models::StoredForm::StreamVersion);

    // A file shorter than the version field reads as version 0, like an empty one.
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version == 0)
        return false;
    if (version != SaveRestoreSettingsManager::FileFormatVersion) {
        qWarning().noquote() << "SaveRestoreSettingsManager::restoreAll"
                             << "Can't find deserialization implementation for" << version
                             << "version!";
        return false;
    }
    if (bytes.size() > MaxBackupFileSize || !record.deserialize(stream) ||
        stream.status() != QDataStream::Ok) {
        qWarning().noquote() << "Broken file data";
        return false;
    }
    return true;
}

} // namespace

SaveRestoreSettingsManager::SaveRestoreSettingsManager(QObject *parent)
    : SaveRestoreSettingsManager(nullptr, parent)
{}

SaveRestoreSettingsManager::SaveRestoreSettingsManager(Models::AdapterListModel *adapters,
                                                       QObject *parent)
    : QObject(parent)
    , m_adapters(adapters)
    , m_saveFileFactory([](const QString &path) { return std::make_unique<QSaveFile>(path); })
{}

SaveRestoreSettingsManager::~SaveRestoreSettingsManager() = default;

bool SaveRestoreSettingsManager::applying() const
{
    return m_applying;
}

void SaveRestoreSettingsManager::setSaveFileFactory(SaveFileFactory factory)
{
    m_saveFileFactory = std::move(factory);
}

bool SaveRestoreSettingsManager::saveAll(const QString &path)
{
    if (path.isEmpty()) {
        qWarning().noquote() << "Save file path is empty.";
        return false;
    }
    Models::AdapterListModel *list = adapters();
    if (list->rowCount() == 0) {
        qWarning().noquote() << "Adapter list is empty.";
        return false;
    }
    const Models::AdapterItem::Ptr current = list->currentItemPtr();
    if (!current) {
        qWarning().noquote() << "Current adapter item is NULL.";
        return false;
    }

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(Models::StoredForm::StreamVersion);
    stream << qint32(FileFormatVersion);
    if (!current->serialize(stream) || stream.status() != QDataStream::Ok) {
        qWarning().noquote() << "Couldn't write save file.";
        return false;
    }

    // The chosen file is replaced only by a complete backup, at commit.
    const std::unique_ptr<QSaveFile> file = m_saveFileFactory(path);
    if (!file || !file->open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Couldn't open save file.";
        return false;
    }
    if (file->write(bytes) != bytes.size()) {
        qWarning().noquote() << "Couldn't write save file:" << file->errorString();
        file->cancelWriting();
        return false;
    }
    if (!file->commit()) {
        qWarning().noquote() << "Couldn't commit save file:" << file->errorString();
        return false;
    }
    return true;
}

bool SaveRestoreSettingsManager::saveAll(const QUrl &url)
{
    return saveAll(url.toLocalFile());
}

bool SaveRestoreSettingsManager::verifyBackupFile(const QString &path,
                                                  Models::AdapterBridgeData &record) const
{
    if (!readBackupFile(path, record))
        return false;
    const Models::AdapterItem::Ptr current = adapters()->currentItemPtr();
    if (!current) {
        qWarning().noquote() << "Current adapter item is NULL.";
        return false;
    }
    if (record.vendor() != current->vendor() || record.subVendor() != current->subVendor() ||
        record.subDevice() != current->subDevice()) {
        qWarning().noquote() << "Adapter settings mismatch!";
        return false;
    }
    return true;
}

bool SaveRestoreSettingsManager::restoreAll(const QString &path)
{
    setApplying(true);
    Models::AdapterListModel *list = adapters();
    const Models::AdapterItem::Ptr current = list->currentItemPtr();
    if (!current) {
        qWarning().noquote() << "Current adapter item is NULL.";
        setApplying(false);
        return false;
    }
    // The clone keeps the current adapter's feature list, which the file does not hold.
    const std::unique_ptr<Models::AdapterItem> record(Models::AdapterItem::clone(current.get()));
    if (!record || !verifyBackupFile(path, *record)) {
        setApplying(false);
        return false;
    }
    const bool applied = applyAdapterSettings(*record, *current);
    list->extendCurrentItem();
    setApplying(false);
    return applied;
}

bool SaveRestoreSettingsManager::restoreAll(const QUrl &url)
{
    return restoreAll(url.toLocalFile());
}

bool SaveRestoreSettingsManager::verifySettings(const QString &path)
{
    Models::AdapterBridgeData record;
    return verifyBackupFile(path, record);
}

bool SaveRestoreSettingsManager::verifySettings(const QUrl &url)
{
    return verifySettings(url.toLocalFile());
}

bool SaveRestoreSettingsManager::checkFile(const QString &path)
{
    Models::AdapterBridgeData record;
    return readBackupFile(path, record);
}

bool SaveRestoreSettingsManager::checkFile(const QUrl &url)
{
    return checkFile(url.toLocalFile());
}

bool SaveRestoreSettingsManager::restoreDefaultSettings()
{
    const Models::AdapterItem::Ptr current = adapters()->currentItemPtr();
    if (!current) {
        qWarning().noquote() << "Current adapter item is NULL.";
        return false;
    }
    Commands::AdapterConfig command;
    command.setSyncSpeed(DefaultSpeed);
    command.setInitSpeed(DefaultSpeed);
    command.setRebuildSpeed(DefaultSpeed);
    command.setMigrateSpeed(DefaultSpeed);
    command.setDiskCheckSpeed(DefaultSpeed);
    setFlags(command, *current, *current, *current);
    return sendAdapterConfig(command, false);
}

Models::AdapterListModel *SaveRestoreSettingsManager::adapters() const
{
    if (m_adapters)
        return m_adapters;
    return Models::AdapterListModel::instance(nullptr, nullptr);
}

void SaveRestoreSettingsManager::setApplying(bool applying)
{
    if (m_applying == applying)
        return;
    m_applying = applying;
    emit applyingChanged(applying);
}
