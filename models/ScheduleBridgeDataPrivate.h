#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "ScheduleBridgeData.h"

namespace Models {

class ScheduleBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    // The fields of the stored form in their stored order, with the constructor's values.
    struct Stored
    {
        int adapterID = -1;
        QString adapterSN;
        QString creationDateTimeString;
        int id = -1;
        int packageVDID = -1;
        EnumTypes::RAIDType raid = EnumTypes::RAID_Undefined;
        EnumTypes::ErrorType result = EnumTypes::Error_Undefined;
        EnumTypes::ScheduleType scheduleType = EnumTypes::Schedule_Undefined;
        QString settingDateString;
        int settingDateSupplement = -1;
        QString settingTimeString;
        EnumTypes::ScheduleStatusType status = EnumTypes::ScheduleStatus_Undefined;
        EnumTypes::VDBGAType vdBGAType = EnumTypes::VDBGA_Undefined;
        EnumTypes::VDStatusType vdStatus = EnumTypes::VDStatus_Undefined;
    };

    // "BE60EBD0-6379-4F3F-B6A5-4F6899411429"
    static QString typeId();

    bool parseXml(const QString &xml) override;
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // Reads a whole stored record into stored; false, with the stream status telling why,
    // unless every field arrived.
    bool readStored(QDataStream &stream, Stored &stored) const;

    ScheduleBridgeData *record() const { return static_cast<ScheduleBridgeData *>(q); }

    Stored s;
};

} // namespace Models
