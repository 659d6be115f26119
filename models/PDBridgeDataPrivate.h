#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "PDBridgeData.h"

namespace Models {

class PDBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    // The fields of the stored form in their stored order, with the constructor's values.
    struct Stored
    {
        int adapterId = -1;
        int bgaPercentage = 0;
        EnumTypes::BGAStatusType bgaStatus = EnumTypes::BGAStatus_Undefined;
        int currentSpeed = 0;
        EnumTypes::DeviceType deviceType = EnumTypes::Device_Undefined;
        QString firmware;
        int id = -1;
        QString model;
        int packageVDID = -1;
        EnumTypes::PDBGAType pdBGA = EnumTypes::PDBGA_Undefined;
        EnumTypes::PDCacheType pdCache = EnumTypes::PDCache_Undefined;
        uint pdFeature = 0;
        bool pdSmart = false;
        EnumTypes::PDStatusType pdStatus = EnumTypes::PDStatus_Undefined;
        QString serial;
        qulonglong size = 0;
        QStringList smartAttributeNames;
        QList<int> smartCurrentValues;
        QList<int> smartIDs;
        QList<int> smartRAWValues0;
        QList<int> smartRAWValues1;
        QList<int> smartStatusFlags;
        QList<int> smartThresholdValues;
        QList<int> smartWorstValues;
    };

    // "E9C4D079-4DBB-4088-8C47-79BE373B82B1"
    static QString typeId();

    bool parseXml(const QString &xml) override;
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // Reads a whole stored record into stored; false, with the stream status telling why,
    // unless every field arrived.
    bool readStored(QDataStream &stream, Stored &stored) const;

    PDBridgeData *record() const { return static_cast<PDBridgeData *>(q); }

    Stored s;
    QList<PDBridgeData::Feature> features;
};

} // namespace Models
