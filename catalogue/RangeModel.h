#pragma once

#include "EnumTypes.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Models {

// The text catalogue: the user-visible text of every enumeration value, event and result code,
// and byte counts as size texts. Every operation is a pure function that may be called without
// an instance; the texts are translated in the context "Models::RangeModel" and follow the
// language installed at the time of the call (each table is built once per language and dropped
// at every language change, TextTableCache). QML reaches the same operations through
// the "RangeModel" singleton, with or without their argument.
//
// For each enumeration X with prefix p:
//   pDescription(value)     the text of value, or the translated "Undefined";
//   pDescriptionList(list)  the texts of the values in order; an empty list gives every text of
//                           the table in ascending order of value;
//   pListByTag(texts)       for each text the smallest value whose text equals it exactly, or -1;
//                           an empty list gives every value of the table in ascending order;
//   pByTag(text)            the smallest value whose text equals it exactly, or -1.
class RangeModel : public QObject
{
    Q_OBJECT

public:
    explicit RangeModel(QObject *parent = nullptr);

    Q_INVOKABLE static QString
    adapterLinkDescription(EnumTypes::AdapterLinkType type = EnumTypes::AdapterLinkType(0));
    Q_INVOKABLE static QStringList
    adapterLinkDescriptionList(const EnumTypes::AdapterLinkTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::AdapterLinkTypeList
    adapterLinkListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::AdapterLinkType adapterLinkByTag(const QString &description);

    Q_INVOKABLE static QString
    bgaControlDescription(EnumTypes::BGAControlType type = EnumTypes::BGAControlType(0));
    Q_INVOKABLE static QStringList
    bgaControlDescriptionList(const EnumTypes::BGAControlTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::BGAControlTypeList
    bgaControlListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::BGAControlType bgaControlByTag(const QString &description);

    Q_INVOKABLE static QString
    bgaStatusDescription(EnumTypes::BGAStatusType type = EnumTypes::BGAStatusType(0));
    Q_INVOKABLE static QStringList
    bgaStatusDescriptionList(const EnumTypes::BGAStatusTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::BGAStatusTypeList
    bgaStatusListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::BGAStatusType bgaStatusByTag(const QString &description);

    Q_INVOKABLE static QString
    checkDescription(EnumTypes::CheckType type = EnumTypes::CheckType(0));
    Q_INVOKABLE static QStringList
    checkDescriptionList(const EnumTypes::CheckTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::CheckTypeList
    checkListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::CheckType checkByTag(const QString &description);

    Q_INVOKABLE static QString
    deviceDescription(EnumTypes::DeviceType type = EnumTypes::DeviceType(0));
    Q_INVOKABLE static QStringList
    deviceDescriptionList(const EnumTypes::DeviceTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::DeviceTypeList
    deviceListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::DeviceType deviceByTag(const QString &description);

    Q_INVOKABLE static QString
    errorDescription(EnumTypes::ErrorType type = EnumTypes::ErrorType(0));
    Q_INVOKABLE static QStringList
    errorDescriptionList(const EnumTypes::ErrorTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::ErrorTypeList
    errorListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::ErrorType errorByTag(const QString &description);

    Q_INVOKABLE static QString
    evtClassDescription(EnumTypes::EvtClassType type = EnumTypes::EvtClassType(0));
    Q_INVOKABLE static QStringList
    evtClassDescriptionList(const EnumTypes::EvtClassTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::EvtClassTypeList
    evtClassListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::EvtClassType evtClassByTag(const QString &description);

    Q_INVOKABLE static QString
    evtSeverityDescription(EnumTypes::EvtSeverityType type = EnumTypes::EvtSeverityType(0));
    Q_INVOKABLE static QStringList
    evtSeverityDescriptionList(const EnumTypes::EvtSeverityTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::EvtSeverityTypeList
    evtSeverityListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::EvtSeverityType evtSeverityByTag(const QString &description);

    Q_INVOKABLE static QString fileDescription(EnumTypes::FileType type = EnumTypes::FileType(0));
    Q_INVOKABLE static QStringList
    fileDescriptionList(const EnumTypes::FileTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::FileTypeList
    fileListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::FileType fileByTag(const QString &description);

    Q_INVOKABLE static QString initDescription(EnumTypes::InitType type = EnumTypes::InitType(0));
    Q_INVOKABLE static QStringList
    initDescriptionList(const EnumTypes::InitTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::InitTypeList
    initListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::InitType initByTag(const QString &description);

    Q_INVOKABLE static QString oemDescription(EnumTypes::OEMType type = EnumTypes::OEMType(0));
    Q_INVOKABLE static QStringList oemDescriptionList(const EnumTypes::OEMTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::OEMTypeList oemListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::OEMType oemByTag(const QString &description);

    Q_INVOKABLE static QString
    oemValueDescription(EnumTypes::OEMValueType type = EnumTypes::OEMValueType(0));
    Q_INVOKABLE static QStringList
    oemValueDescriptionList(const EnumTypes::OEMValueTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::OEMValueTypeList
    oemValueListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::OEMValueType oemValueByTag(const QString &description);

    Q_INVOKABLE static QString
    pdBGADescription(EnumTypes::PDBGAType type = EnumTypes::PDBGAType(0));
    Q_INVOKABLE static QStringList
    pdBGADescriptionList(const EnumTypes::PDBGATypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::PDBGATypeList
    pdBGAListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::PDBGAType pdBGAByTag(const QString &description);

    Q_INVOKABLE static QString
    pdCacheDescription(EnumTypes::PDCacheType type = EnumTypes::PDCacheType(0));
    Q_INVOKABLE static QStringList
    pdCacheDescriptionList(const EnumTypes::PDCacheTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::PDCacheTypeList
    pdCacheListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::PDCacheType pdCacheByTag(const QString &description);

    Q_INVOKABLE static QString
    pdFeatureDescription(EnumTypes::PDFeatureType type = EnumTypes::PDFeatureType(0));
    Q_INVOKABLE static QStringList
    pdFeatureDescriptionList(const EnumTypes::PDFeatureTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::PDFeatureTypeList
    pdFeatureListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::PDFeatureType pdFeatureByTag(const QString &description);

    Q_INVOKABLE static QString
    pdStatusDescription(EnumTypes::PDStatusType type = EnumTypes::PDStatusType(0));
    Q_INVOKABLE static QStringList
    pdStatusDescriptionList(const EnumTypes::PDStatusTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::PDStatusTypeList
    pdStatusListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::PDStatusType pdStatusByTag(const QString &description);

    Q_INVOKABLE static QString raidDescription(EnumTypes::RAIDType type = EnumTypes::RAIDType(0));
    Q_INVOKABLE static QStringList
    raidDescriptionList(const EnumTypes::RAIDTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::RAIDTypeList
    raidListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::RAIDType raidByTag(const QString &description);

    Q_INVOKABLE static QString roundingSchemeDescription(
            EnumTypes::RoundingSchemeType type = EnumTypes::RoundingSchemeType(0));
    Q_INVOKABLE static QStringList
    roundingSchemeDescriptionList(const EnumTypes::RoundingSchemeTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::RoundingSchemeTypeList
    roundingSchemeListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::RoundingSchemeType
    roundingSchemeByTag(const QString &description);

    Q_INVOKABLE static QString
    scheduleDescription(EnumTypes::ScheduleType type = EnumTypes::ScheduleType(0));
    Q_INVOKABLE static QStringList
    scheduleDescriptionList(const EnumTypes::ScheduleTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::ScheduleTypeList
    scheduleListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::ScheduleType scheduleByTag(const QString &description);

    Q_INVOKABLE static QString scheduleStatusDescription(
            EnumTypes::ScheduleStatusType type = EnumTypes::ScheduleStatusType(0));
    Q_INVOKABLE static QStringList
    scheduleStatusDescriptionList(const EnumTypes::ScheduleStatusTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::ScheduleStatusTypeList
    scheduleStatusListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::ScheduleStatusType
    scheduleStatusByTag(const QString &description);

    Q_INVOKABLE static QString
    stripeSizeDescription(EnumTypes::StripeSizeType type = EnumTypes::StripeSizeType(0));
    Q_INVOKABLE static QStringList
    stripeSizeDescriptionList(const EnumTypes::StripeSizeTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::StripeSizeTypeList
    stripeSizeListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::StripeSizeType stripeSizeByTag(const QString &description);

    Q_INVOKABLE static QString
    subDeviceDescription(EnumTypes::SubDeviceType type = EnumTypes::SubDeviceType(0));
    Q_INVOKABLE static QStringList
    subDeviceDescriptionList(const EnumTypes::SubDeviceTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::SubDeviceTypeList
    subDeviceListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::SubDeviceType subDeviceByTag(const QString &description);

    Q_INVOKABLE static QString
    vdBGADescription(EnumTypes::VDBGAType type = EnumTypes::VDBGAType(0));
    Q_INVOKABLE static QStringList
    vdBGADescriptionList(const EnumTypes::VDBGATypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::VDBGATypeList
    vdBGAListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::VDBGAType vdBGAByTag(const QString &description);

    Q_INVOKABLE static QString
    vdCacheDescription(EnumTypes::VDCacheType type = EnumTypes::VDCacheType(0));
    Q_INVOKABLE static QStringList
    vdCacheDescriptionList(const EnumTypes::VDCacheTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::VDCacheTypeList
    vdCacheListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::VDCacheType vdCacheByTag(const QString &description);

    Q_INVOKABLE static QString
    vdStatusDescription(EnumTypes::VDStatusType type = EnumTypes::VDStatusType(0));
    Q_INVOKABLE static QStringList
    vdStatusDescriptionList(const EnumTypes::VDStatusTypeList &enumList = {});
    Q_INVOKABLE static EnumTypes::VDStatusTypeList
    vdStatusListByTag(const QStringList &descriptionList = {});
    Q_INVOKABLE static EnumTypes::VDStatusType vdStatusByTag(const QString &description);
    // The texts of the RAID levels and stripe sizes an adapter reports it supports, for the
    // device's details: as raidDescriptionList and stripeSizeDescriptionList of a list that is
    // not empty, and "RAID 1E" for 17 and "16 K" for 16, which a device may report while the
    // program offers neither (so the enumeration tables leave them out).
    static QStringList supportedRaidDescriptionList(const EnumTypes::RAIDTypeList &enumList);
    static QStringList
    supportedStripeSizeDescriptionList(const EnumTypes::StripeSizeTypeList &enumList);

    // Byte count as a size text: "—" for 0, "<n> B" below one unit, otherwise one decimal in the
    // default locale and the unit (decimal units when si, binary units otherwise).
    Q_INVOKABLE static QString sizeStr(qulonglong bytes, bool si = true);

    // The event texts of one event class by event code; empty for a class without texts.
    static QMap<int, QString> eventDescriptions(EnumTypes::EvtClassType evtClass);
};

} // namespace Models
