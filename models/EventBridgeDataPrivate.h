#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "EventBridgeData.h"

namespace Models {

class EventBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    // The fields of the stored form in their stored order, with the constructor's values.
    struct Stored
    {
        int adapterID = -1;
        QString adapterSN;
        int code = -1;
        int deviceID = -1;
        EnumTypes::EvtClassType evtClass = EnumTypes::EvtClass_Undefined;
        EnumTypes::EvtSeverityType evtSeverity = EnumTypes::EvtSeverity_Undefined;
        int id = -1;
        QString packageVDName;
        QList<int> params;
        EnumTypes::RAIDType raidAfterMigration = EnumTypes::RAID_Undefined;
        EnumTypes::RAIDType raidBeforeMigration = EnumTypes::RAID_Undefined;
        int senseDataLength = 0;
        QList<int> senseDatas;
        qulonglong timeStamp = 0;
    };

    // "168B468C-7E91-4B6C-AB2E-4CFCECD164E2"
    static QString typeId();

    bool parseXml(const QString &xml) override;
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // Writes the stored form of stored (header and fields); false when the stream failed.
    bool writeStored(QDataStream &stream, const Stored &stored) const;
    // Reads a whole stored record into stored; false, with the stream status telling why,
    // unless every field arrived.
    bool readStored(QDataStream &stream, Stored &stored) const;

    EventBridgeData *record() const { return static_cast<EventBridgeData *>(q); }

    Stored s;
};

} // namespace Models
