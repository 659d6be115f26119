#pragma once

#include "ActionData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

// The JSON form of usage records: name tables, one payload per record and the message that
// carries the payloads of one hand-over. Pure functions of a record and a context; any thread.
namespace Telemetry {

// The describing values of the computer, read when a payload that carries them is built.
struct HostFacts
{
    QString modelName;
    QString cpu;
    QString memory;
    QString storageName;
    quint64 storageSize = 0;
};

// An adapter as a payload describes it; the empty serial and -1 types stand for none.
struct AdapterContext
{
    QString serial;
    qint32 subDeviceType = -1;
    qint32 linkType = -1;
};

// What the payloads take from their surroundings.
struct MessageContext
{
    QString hostUuid;
    AdapterContext currentAdapter;
    QString appVersion;
    QString hostOs;
    QString hostOsVersion;
    // Called once per payload that carries the host members; null gives empty values.
    std::function<HostFacts()> hostFacts;
};

namespace Messages {

// Request type of an action code ("raid_volume_create" ...); empty for any other code.
QString requestTypeName(qint32 code);
// The name tables; a value not listed gives an empty text.
QString productTypeName(qint32 subDeviceType);
QString raidModeName(qint32 raidType);
QString raidStatusName(qint32 volumeStatus);
QString connectionName(qint32 linkType);
QString chipsetName(qint32 code);
// "windows", "mac", or Qt's product type of the running system.
QString hostOsName();

// Whether a record of this code may be sent: status records always, codes 0-7 and 9 only with
// the user's consent.
bool isAllowed(qint32 code, bool enabled);

// Serial, product type and connection all known.
bool isUsable(const AdapterContext &adapter);

QJsonObject commonPayload(const MessageContext &context, qint64 time, qint32 code);
QJsonObject devicePayload(const MessageContext &context, const AdapterContext &adapter, qint64 time,
                          qint32 code);
QJsonObject hostPayload(const MessageContext &context, qint64 time, qint32 code);
// The payload of one record; empty when it has none or its conditions fail.
QJsonObject payloadFor(const MessageContext &context, const ActionData &record);

// The non-empty payloads of the allowed records, in order; null records are skipped.
QJsonArray payloadsFor(const MessageContext &context, const std::vector<ActionData::Ptr> &records,
                       bool enabled);

QJsonObject messageHeader(qint64 requestTimeMs, const QString &hostUuid);
// {"header", "payload"} as handed to the final step.
QJsonObject payloadMessage(const QJsonObject &header, const QJsonArray &payloads);
// The message as it is sent: in stream mode every payload element gets "app_version" and
// "optional_headers" is left out; otherwise the payloads stay and "optional_headers" holds
// "app_version".
QJsonObject finalMessage(const QJsonObject &message, bool stream, const QString &appVersion);
// Compact JSON text, members in key order.
QByteArray toCompactJson(const QJsonObject &object);

} // namespace Messages

} // namespace Telemetry
