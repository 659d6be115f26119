#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "AdapterBridgeData.h"

namespace Models {

class AdapterBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    // The fields of the stored form in their stored order, with the constructor's values.
    struct Stored
    {
        EnumTypes::AdapterLinkType adapterLinkType = EnumTypes::AdapterLink_Undefined;
        bool alarmStatus = false;
        bool autoRebuild = false;
        QString bootLoader;
        int device = -1;
        int diskCheckSpeed = 0;
        QString driver;
        QString firmware;
        int id = -1;
        int initSpeed = 0;
        int maxParityDisks = 0;
        int maxPD = 0;
        int migrateSpeed = 0;
        QString nxpVersion;
        int portCount = 0;
        int rebuildSpeed = 0;
        QString revision;
        QString serial;
        bool smartPoll = false;
        EnumTypes::SubDeviceType subDevice = EnumTypes::SubDevice_Undefined;
        QString subVendor;
        // Carried by the stored form; no element fills it and no property shows it.
        bool reserved = false;
        EnumTypes::RAIDTypeList supportRAIDMode;
        EnumTypes::StripeSizeTypeList supportStripeSize;
        int syncSpeed = 0;
        QString vendor;
    };

    // "B7854C9E-0B82-4EDF-97D2-01E903DED81F"
    static QString typeId();

    bool parseXml(const QString &xml) override;
    bool serialize(QDataStream &stream) const override;
    bool deserialize(QDataStream &stream) override;
    // Reads a whole stored record into stored; false, with the stream status telling why,
    // unless every field arrived.
    bool readStored(QDataStream &stream, Stored &stored) const;

    AdapterBridgeData *record() const { return static_cast<AdapterBridgeData *>(q); }

    Stored s;
    bool lowPowerMode = false;
    QString alias;
    QString exactSerial;
    bool alike = false;
    bool held = false;
    bool encrypted = false;
    QList<AdapterBridgeData::Feature> features;
};

} // namespace Models
