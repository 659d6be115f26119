#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "PackageVDBridgeData.h"

namespace Models {

class PackageVDBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    // The fields of the stored form in their stored order, with the constructor's values.
    struct Stored
    {
        qulonglong available = 0;
        int bgaPercentage = 0;
        EnumTypes::BGAStatusType bgaStatus = EnumTypes::BGAStatus_Undefined;
        int diskBlock = -1;
        QList<int> disks;
        int id = -1;
        QString name;
        EnumTypes::PDCacheType pdCache = EnumTypes::PDCache_Undefined;
        int pdCount = 0;
        EnumTypes::RAIDType raid = EnumTypes::RAID_Undefined;
        qulonglong size = 0;
        QList<int> spareDisks;
        EnumTypes::StripeSizeType stripeSize = EnumTypes::StripeSize_Undefined;
        QList<int> targetDisks;
        EnumTypes::RAIDType targetRaid = EnumTypes::RAID_Undefined;
        qulonglong targetSize = 0;
        qulonglong used = 0;
        EnumTypes::VDBGAType vdBGA = EnumTypes::VDBGA_Undefined;
        EnumTypes::VDCacheType vdCache = EnumTypes::VDCache_Undefined;
        EnumTypes::VDStatusType vdStatus = EnumTypes::VDStatus_Undefined;
    };

    // "6C71682B-7122-4C69-94DC-26135A8761EA"
    static QString typeId();

    bool parseXml(const QString &xml) override;
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // Reads a whole stored record into stored; false, with the stream status telling why,
    // unless every field arrived.
    bool readStored(QDataStream &stream, Stored &stored) const;

    PackageVDBridgeData *record() const { return static_cast<PackageVDBridgeData *>(q); }

    Stored s;
    bool encrypted = false;
    QList<PackageVDBridgeData::Feature> features;
};

} // namespace Models
