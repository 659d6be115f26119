/*
 * Gives Qt the type names it needs at run time: first the names by which queued signals and
 * QVariant code find C++ types, then three meta-objects whose enumerations QML can read. One macro
 * table lists the EnumTypes enumerations and is expanded twice, once for the enumerations and once
 * for their list types, so a new row brings all its names with it. The item pointers and the
 * EventTypes enumerations are registered by hand. The results live in Qt's process-wide type
 * tables, so registerMetaTypes() has to run before anything looks up one of these names.
 */
#include "MetaTypes.h"

#include "AdapterItem.h"
#include "CloseProtocol.h"
#include "EnumTypes.h"
#include "EventItem.h"
#include "EventTypes.h"
#include "PDItem.h"
#include "PackageVDItem.h"
#include "QmlRegistrations.h"

#include <QMetaType>
#include <QObject>
#include <QQmlEngine>
#include <QVector>

namespace {

// The enumeration's short name ("RAIDType").
#define NOLVA_ENUM_NAME(Enum) qRegisterMetaType<EnumTypes::Enum>(#Enum);
// The list's short name ("RAIDTypeList") and, for the invokables whose signatures spell it, the
// name inside EnumTypes ("EnumTypes::RAIDTypeList"); both name the one QList type, whose id
// carries the sequential-iterable conversion.
#define NOLVA_LIST_NAME(Enum)                                                                      \
    qRegisterMetaType<EnumTypes::Enum##List>(#Enum "List");                                        \
    qRegisterMetaType<EnumTypes::Enum##List>("EnumTypes::" #Enum "List");
// A row is pasted into two type names, so EnumTypes must hold both the enumeration and a list type
// with the suffix List, or the build fails. The 25 rows give 75 names, three for each enumeration.
#define NOLVA_EACH_ENUM(X)                                                                         \
    X(AdapterLinkType)                                                                             \
    X(BGAControlType)                                                                              \
    X(BGAStatusType)                                                                               \
    X(CheckType)                                                                                   \
    X(DeviceType)                                                                                  \
    X(ErrorType)                                                                                   \
    X(EvtClassType)                                                                                \
    X(EvtSeverityType)                                                                             \
    X(FileType)                                                                                    \
    X(InitType)                                                                                    \
    X(OEMType)                                                                                     \
    X(OEMValueType)                                                                                \
    X(PDBGAType)                                                                                   \
    X(PDCacheType)                                                                                 \
    X(PDFeatureType)                                                                               \
    X(PDStatusType)                                                                                \
    X(RAIDType)                                                                                    \
    X(RoundingSchemeType)                                                                          \
    X(ScheduleStatusType)                                                                          \
    X(ScheduleType)                                                                                \
    X(StripeSizeType)                                                                              \
    X(SubDeviceType)                                                                               \
    X(VDBGAType)                                                                                   \
    X(VDCacheType)                                                                                 \
    X(VDStatusType)

} // namespace

void registerMetaTypes()
{
    // Qt looks a type up by the text of its name and does not see through a typedef, so the alias
    // is registered in the spelling that signatures use.
    qRegisterMetaType<QObjectList>("QObjectList");
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<QList<bool>>("QList<bool>");

    // The names leave out Models:: because moc records a parameter type as the signature spells
    // it, and code inside that namespace can write the short form.
    qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
    qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
    qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
    qRegisterMetaType<Models::EventItem::Ptr>("EventItem::Ptr");
    // The vector is a type of its own: the name registered for its element does not cover it.
    qRegisterMetaType<QVector<Models::EventItem::Ptr>>("QVector<EventItem::Ptr>");

    // No semicolon follows, because each expansion ends its own statements. X(RAIDType) becomes
    // qRegisterMetaType<EnumTypes::RAIDType>("RAIDType"); here.
    NOLVA_EACH_ENUM(NOLVA_ENUM_NAME)
    NOLVA_EACH_ENUM(NOLVA_LIST_NAME)

    qRegisterMetaType<EventTypes::AdapterEventType>("AdapterEventType");
    // The EventTypes enumerations are outside the macro table, so a new one needs its own line
    // here, and none of them gets a list name.
    qRegisterMetaType<EventTypes::FlashEventType>("FlashEventType");
    qRegisterMetaType<EventTypes::HDEventType>("HDEventType");
    qRegisterMetaType<EventTypes::MiscEventType>("MiscEventType");
    qRegisterMetaType<EventTypes::OEMEventType>("OEMEventType");
    qRegisterMetaType<EventTypes::VDEventType>("VDEventType");

    // Registering the meta-object needs no instance: QML reads the values through the name, as in
    // EnumTypes.Error_NoError, and an attempt to create the type reports the message.
    qmlRegisterUncreatableMetaObject(EnumTypes::staticMetaObject, QmlModule, QmlMajor, QmlMinor,
                                     "EnumTypes",
                                     QStringLiteral("EnumTypes can't be created by qml"));
    qmlRegisterUncreatableMetaObject(EventTypes::staticMetaObject, QmlModule, QmlMajor, QmlMinor,
                                     "EventTypes",
                                     QStringLiteral("EventTypes can't be created by qml"));
    qmlRegisterUncreatableMetaObject(CloseProtocol::staticMetaObject, QmlModule, QmlMajor, QmlMinor,
                                     "CloseProtocol",
                                     QStringLiteral("CloseProtocol can't be created by qml"));
}
