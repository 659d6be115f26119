/*
 * Turns usage records into the JSON messages that are uploaded. payloadsFor filters records by the
 * telemetry switch and asks payloadFor for each one's object, which starts from the common members
 * and adds device, host or record members by action code. messageHeader and payloadMessage wrap
 * the resulting array, and finalMessage places the application version according to the upload
 * mode. Codes become names through fixed tables; an unknown code gives an empty string, which
 * either leaves a member out or rejects the record.
 */
#include "TelemetryMessages.h"

#include "ApplicationUpdateData.h"
#include "BaseRAIDVolumeData.h"
#include "DeviceConnectedData.h"
#include "ExtendedRAIDVolumeData.h"
#include "FirmwareUpdateData.h"
#include "TelemetryStatusData.h"

#include <QJsonDocument>
#include <QSysInfo>

namespace Telemetry::Messages {

namespace {

struct Name
{
    qint32 value;
    const char *text;
};

// Returns the first match in table order. A value without an entry gives a null QString, and
// callers test it with isEmpty, so no separate error path is needed.
template <std::size_t N>
QString lookup(const Name (&table)[N], qint32 value)
{
    for (const Name &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    }
    return {};
}

// Codes 4 and 5 share one name, as do 6 and 7, so the action member alone does not tell them
// apart. For firmware the chipset member does.
const Name requestTypes[] = {
        {0, "raid_volume_create"}, {1, "raid_volume_delete"}, {2, "raid_alert"},
        {3, "raid_volume_modify"}, {4, "firmware_update"},    {5, "firmware_update"},
        {6, "wqt_install"},        {7, "wqt_install"},        {8, "telemetry_enabled"},
        {9, "device_connected"},
};

// The enclosure kinds the collection service knows; others (the Eskvin family among them) go
// without a product type.
const Name productTypes[] = {
        {1, "8tarn"},           {2, "5tarn"},
        {3, "6tarn"},           {4, "12tarn"},
        {128, "2tarn"},         {129, "Tundro RAID Pro"},
        {130, "2tarn RAID"},    {131, "Tundro RAID Shuttle"},
        {132, "Dunmarrow"},     {133, "2tarn Dock v2"},
        {134, "2tarn Dock v2"},
};

// The keys are not consecutive, hence a search instead of an index: 16 gives "Raid10", while -1
// has no entry and leaves raid_mode out.
const Name raidModes[] = {
        {0, "Raid0"},   {1, "Raid1"},   {5, "Raid5"},   {6, "Raid6"},
        {16, "Raid10"}, {80, "Raid50"}, {96, "Raid60"}, {255, "RaidJBOD"},
};

const Name raidStatuses[] = {
        {0, "Ok but not initialized"},
        {1, "Degraded"},
        {4, "Broken"},
        {15, "Ok"},
};

const Name connections[] = {{0, "Thunderbolt"}, {1, "USB"}};

// Keyed by the firmware action code, not by a hardware id.
const Name chipsets[] = {{4, "System"}, {5, "Tesk"}};

void insertIfNotEmpty(QJsonObject &object, const char *key, const QString &value)
{
    if (!value.isEmpty())
        object.insert(QLatin1String(key), value);
}

void insertHostMembers(QJsonObject &payload, const MessageContext &context)
{
    // Without a provider, default-constructed facts are used, so these five members are present
    // either way.
    const HostFacts facts = context.hostFacts ? context.hostFacts() : HostFacts();
    payload.insert(QStringLiteral("host_model_name"), facts.modelName);
    payload.insert(QStringLiteral("cpu"), facts.cpu);
    payload.insert(QStringLiteral("memory"), facts.memory);
    payload.insert(QStringLiteral("os_storage_name"), facts.storageName);
    payload.insert(QStringLiteral("os_storage_size"), qint64(facts.storageSize));
}

void insertRaidMembers(QJsonObject &payload, const BaseRAIDVolumeData &record)
{
    insertIfNotEmpty(payload, "raid_mode", raidModeName(record.raidMode()));
    // Only -1 means unknown; a quantity of 0 is still sent.
    if (record.driveQuantity() != -1)
        payload.insert(QStringLiteral("drive_quantity"), record.driveQuantity());
}

} // namespace

QString requestTypeName(qint32 code)
{
    return lookup(requestTypes, code);
}

QString productTypeName(qint32 subDeviceType)
{
    return lookup(productTypes, subDeviceType);
}

QString raidModeName(qint32 raidType)
{
    return lookup(raidModes, raidType);
}

QString raidStatusName(qint32 volumeStatus)
{
    return lookup(raidStatuses, volumeStatus);
}

QString connectionName(qint32 linkType)
{
    return lookup(connections, linkType);
}

QString chipsetName(qint32 code)
{
    return lookup(chipsets, code);
}

QString hostOsName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#else
    return QSysInfo::productType();
#endif
}

bool isAllowed(qint32 code, bool enabled)
{
    // Tested before the switch, so that a record of telemetry being turned off can still go out.
    if (code == TelemetryStatusData::ActionCode)
        return true;
    return enabled && code >= 0 && code <= 9;
}

bool isUsable(const AdapterContext &adapter)
{
    // All three parts must be known. A serial with kind 128 and link 1 passes; kind 5 is not in
    // the table, so it fails whatever the link.
    return !adapter.serial.isEmpty() && !productTypeName(adapter.subDeviceType).isEmpty() &&
           !connectionName(adapter.linkType).isEmpty();
}

QJsonObject commonPayload(const MessageContext &context, qint64 time, qint32 code)
{
    QJsonObject payload;
    payload.insert(QStringLiteral("activity_ts"), time);
    payload.insert(QStringLiteral("wqt_current_version"), context.appVersion);
    payload.insert(QStringLiteral("host_id"), context.hostUuid);
    payload.insert(QStringLiteral("host_uuid"), context.hostUuid);
    payload.insert(QStringLiteral("status"), 0);
    payload.insert(QStringLiteral("host_os"), context.hostOs);
    payload.insert(QStringLiteral("host_os_version"), context.hostOsVersion);
    payload.insert(QStringLiteral("action"), requestTypeName(code));
    return payload;
}

QJsonObject devicePayload(const MessageContext &context, const AdapterContext &adapter, qint64 time,
                          qint32 code)
{
    QJsonObject payload = commonPayload(context, time, code);
    // Unknown parts are left out here, not rejected; callers that need a complete device check
    // isUsable first.
    insertIfNotEmpty(payload, "product_type", productTypeName(adapter.subDeviceType));
    insertIfNotEmpty(payload, "product_sn", adapter.serial);
    insertIfNotEmpty(payload, "connection", connectionName(adapter.linkType));
    return payload;
}

QJsonObject hostPayload(const MessageContext &context, qint64 time, qint32 code)
{
    QJsonObject payload = commonPayload(context, time, code);
    insertHostMembers(payload, context);
    return payload;
}

// An empty object means that the record gives no message: its code is unknown, its class does not
// fit the code, or the current adapter is unusable.
QJsonObject payloadFor(const MessageContext &context, const ActionData &record)
{
    const qint32 code = record.code();
    const qint64 time = record.time();
    switch (code) {
    case 0:
    case 1:
    case 3: {
        // Derived classes pass the cast too: an ExtendedRAIDVolumeData with code 0 is accepted,
        // but its status is not sent.
        const auto *raid = dynamic_cast<const BaseRAIDVolumeData *>(&record);
        if (!raid || !isUsable(context.currentAdapter))
            return {};
        QJsonObject payload = devicePayload(context, context.currentAdapter, time, code);
        insertRaidMembers(payload, *raid);
        return payload;
    }
    case 2: {
        // The status exists only in the extended class, so a plain BaseRAIDVolumeData with code 2
        // yields nothing.
        const auto *alert = dynamic_cast<const ExtendedRAIDVolumeData *>(&record);
        if (!alert || !isUsable(context.currentAdapter))
            return {};
        QJsonObject payload = devicePayload(context, context.currentAdapter, time, code);
        insertRaidMembers(payload, *alert);
        insertIfNotEmpty(payload, "raid_status", raidStatusName(alert->volumeStatus()));
        return payload;
    }
    case 4:
    case 5: {
        const auto *firmware = dynamic_cast<const FirmwareUpdateData *>(&record);
        if (!firmware || !isUsable(context.currentAdapter))
            return {};
        QJsonObject payload = devicePayload(context, context.currentAdapter, time, code);
        // Inserted without an empty check, since this branch sees only 4 and 5 and both have a
        // name.
        payload.insert(QStringLiteral("chipset"), chipsetName(code));
        insertIfNotEmpty(payload, "initial_version", firmware->initialVersion());
        insertIfNotEmpty(payload, "final_version", firmware->finalVersion());
        return payload;
    }
    case 6:
    case 7: {
        const auto *update = dynamic_cast<const ApplicationUpdateData *>(&record);
        if (!update)
            return {};
        // Describes the host, so no usable adapter is required.
        QJsonObject payload = hostPayload(context, time, code);
        insertIfNotEmpty(payload, "wqt_new_version", update->newVersion());
        return payload;
    }
    case TelemetryStatusData::ActionCode: {
        const auto *status = dynamic_cast<const TelemetryStatusData *>(&record);
        if (!status)
            return {};
        QJsonObject payload = commonPayload(context, time, code);
        payload.insert(QStringLiteral("telemetry_enabled"), status->enabled());
        return payload;
    }
    case DeviceConnectedData::ActionCode: {
        const auto *device = dynamic_cast<const DeviceConnectedData *>(&record);
        if (!device)
            return {};
        // The device comes from the record, not from the context's current adapter. With no
        // isUsable check, an unknown kind still gives a message, just without product_type.
        const AdapterContext adapter{device->serial(), device->subDeviceType(), device->linkType()};
        QJsonObject payload = devicePayload(context, adapter, time, code);
        insertHostMembers(payload, context);
        return payload;
    }
    default:
        return {};
    }
}

QJsonArray payloadsFor(const MessageContext &context, const std::vector<ActionData::Ptr> &records,
                       bool enabled)
{
    QJsonArray payloads;
    for (const ActionData::Ptr &record : records) {
        // The null test must come first, as the record is dereferenced right after it. With
        // telemetry off, code 9 is skipped here and code 8 goes on.
        if (!record || !isAllowed(record->code(), enabled))
            continue;
        const QJsonObject payload = payloadFor(context, *record);
        if (!payload.isEmpty())
            payloads.append(payload);
    }
    return payloads;
}

QJsonObject messageHeader(qint64 requestTimeMs, const QString &hostUuid)
{
    QJsonObject header;
    header.insert(QStringLiteral("request_ts"), requestTimeMs);
    header.insert(QStringLiteral("request_type"), QStringLiteral("NolvaRAIDManager"));
    header.insert(QStringLiteral("client_id"), hostUuid);
    return header;
}

QJsonObject payloadMessage(const QJsonObject &header, const QJsonArray &payloads)
{
    QJsonObject message;
    message.insert(QStringLiteral("header"), header);
    message.insert(QStringLiteral("payload"), payloads);
    return message;
}

// Rebuilds the message from header, payload and optional_headers; other members are dropped. The
// version goes into optional_headers for a normal upload and into each element of a payload array
// for a stream.
QJsonObject finalMessage(const QJsonObject &message, bool stream, const QString &appVersion)
{
    const QString versionKey = QStringLiteral("app_version");
    QJsonValue payload = message.value(QStringLiteral("payload"));
    QJsonValue optionalHeaders = message.value(QStringLiteral("optional_headers"));
    const QJsonValue header = message.value(QStringLiteral("header"));

    if (!stream) {
        // A missing or non-object value converts to an empty object, so the headers are created
        // when needed. An app_version already present is overwritten.
        QJsonObject headers = optionalHeaders.toObject();
        headers.insert(versionKey, appVersion);
        optionalHeaders = headers;
    } else {
        // A payload that is not an array passes through without a version.
        if (payload.isArray()) {
            QJsonArray elements;
            for (const QJsonValue &element : payload.toArray()) {
                // An element that is not an object becomes an empty one, so it is replaced by an
                // object holding only app_version.
                QJsonObject object = element.toObject();
                object.insert(versionKey, appVersion);
                elements.append(object);
            }
            payload = elements;
        }
        // Undefined makes the test below leave the member out; a null value would be written as
        // null.
        optionalHeaders = QJsonValue(QJsonValue::Undefined);
    }

    QJsonObject result;
    // value() gives Undefined for a missing key, so members absent from the input stay absent.
    if (!header.isUndefined())
        result.insert(QStringLiteral("header"), header);
    if (!payload.isUndefined())
        result.insert(QStringLiteral("payload"), payload);
    if (!optionalHeaders.isUndefined())
        result.insert(QStringLiteral("optional_headers"), optionalHeaders);
    return result;
}

QByteArray toCompactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace Telemetry::Messages
