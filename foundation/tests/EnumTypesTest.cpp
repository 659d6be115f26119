/*
 * Pins the Qt enumerations of EnumTypes and EventTypes as their meta-objects report them. The
 * first test walks a table of key counts, the second checks chosen names against their numbers,
 * and the third turns QVariant strings into an enumeration value. The tests share no state. Adding
 * or dropping a key means changing that enumeration's row in the table.
 */
#include "EnumTypes.h"
#include "EventTypes.h"

#include <QMetaEnum>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// One table row: an enumeration's meta data and the number of keys it must report, the _Undefined
// one included.
struct EnumCount
{
    QMetaEnum metaEnum;
    int keys;
};

TEST(EnumTypesTest, EveryEnumerationHasItsMembersAndAnUndefinedOfMinusOne)
{
    // QMetaEnum::fromType compiles just for enumerations registered with Qt's meta-object system,
    // so one that loses its registration stops the build here.
    const EnumCount table[] = {
            {QMetaEnum::fromType<EnumTypes::AdapterLinkType>(), 3},
            {QMetaEnum::fromType<EnumTypes::BGAControlType>(), 5},
            {QMetaEnum::fromType<EnumTypes::BGAStatusType>(), 8},
            {QMetaEnum::fromType<EnumTypes::CheckType>(), 3},
            {QMetaEnum::fromType<EnumTypes::DeviceType>(), 10},
            {QMetaEnum::fromType<EnumTypes::ErrorType>(), 55},
            {QMetaEnum::fromType<EnumTypes::EvtClassType>(), 9},
            {QMetaEnum::fromType<EnumTypes::EvtSeverityType>(), 9},
            {QMetaEnum::fromType<EnumTypes::FileType>(), 2},
            {QMetaEnum::fromType<EnumTypes::InitType>(), 5},
            {QMetaEnum::fromType<EnumTypes::OEMType>(), 8},
            {QMetaEnum::fromType<EnumTypes::OEMValueType>(), 5},
            {QMetaEnum::fromType<EnumTypes::PDBGAType>(), 3},
            {QMetaEnum::fromType<EnumTypes::PDCacheType>(), 3},
            {QMetaEnum::fromType<EnumTypes::PDFeatureType>(), 10},
            {QMetaEnum::fromType<EnumTypes::PDStatusType>(), 17},
            {QMetaEnum::fromType<EnumTypes::RAIDType>(), 9},
            {QMetaEnum::fromType<EnumTypes::RoundingSchemeType>(), 4},
            {QMetaEnum::fromType<EnumTypes::ScheduleStatusType>(), 4},
            {QMetaEnum::fromType<EnumTypes::ScheduleType>(), 5},
            {QMetaEnum::fromType<EnumTypes::StripeSizeType>(), 7},
            {QMetaEnum::fromType<EnumTypes::SubDeviceType>(), 69},
            {QMetaEnum::fromType<EnumTypes::VDBGAType>(), 10},
            {QMetaEnum::fromType<EnumTypes::VDCacheType>(), 3},
            {QMetaEnum::fromType<EnumTypes::VDStatusType>(), 11},
            {QMetaEnum::fromType<EventTypes::AdapterEventType>(), 11},
            {QMetaEnum::fromType<EventTypes::VDEventType>(), 95},
            {QMetaEnum::fromType<EventTypes::HDEventType>(), 40},
            {QMetaEnum::fromType<EventTypes::FlashEventType>(), 24},
            {QMetaEnum::fromType<EventTypes::MiscEventType>(), 63},
            {QMetaEnum::fromType<EventTypes::OEMEventType>(), 17},
            {QMetaEnum::fromType<EventTypes::InternalBridgeEventType>(), 3},
            {QMetaEnum::fromType<EventTypes::InternalForceUpdateEventType>(), 4},
    };
    // The table has 25 rows for EnumTypes and 8 for EventTypes. These totals fail when an
    // enumeration is added without a row, which the loop below could not notice.
    EXPECT_EQ(EnumTypes::staticMetaObject.enumeratorCount(), 25);
    EXPECT_EQ(EventTypes::staticMetaObject.enumeratorCount(), 8);
    for (const EnumCount &row : table) {
        SCOPED_TRACE(row.metaEnum.name());
        EXPECT_EQ(row.metaEnum.keyCount(), row.keys);
        // valueToKey gives null when no key has the value; the QByteArray is then empty and the
        // suffix check fails without reading a null pointer.
        const QByteArray undefinedKey = row.metaEnum.valueToKey(-1);
        EXPECT_TRUE(undefinedKey.endsWith("_Undefined")) << undefinedKey.constData();
    }
}

TEST(EnumTypesTest, RuleBuiltAndSparseValues)
{
    const QMetaEnum vd = QMetaEnum::fromType<EventTypes::VDEventType>();
    const QMetaEnum misc = QMetaEnum::fromType<EventTypes::MiscEventType>();
    const QMetaEnum hd = QMetaEnum::fromType<EventTypes::HDEventType>();
    // The names are looked up as strings, so a misspelt key still compiles and shows up as a wrong
    // number at run time.
    EXPECT_EQ(vd.keyToValue("VD_REBUILD_PROGRESS"), 76);
    EXPECT_EQ(vd.keyToValue("VD_MIGRATION_AUTO_RESUMED"), 89);
    EXPECT_EQ(vd.keyToValue("VD_INCONSISTENT_LBA"), 90);
    EXPECT_EQ(vd.keyToValue("VD_RESERVED11"), 19);
    EXPECT_EQ(vd.keyToValue("VD_CHECK_START"), 20);
    // Values do not follow from a key's position: MiscEventType has 63 keys and yet reaches 526.
    EXPECT_EQ(misc.keyToValue("Misc_MODIFY_KORVEL_RAID_ACKNOWLEDGE_TIMEOUT"), 515);
    EXPECT_EQ(misc.keyToValue("Misc_MODIFY_DUNMARROW_RAID_ACKNOWLEDGE_FINISHED"), 526);
    EXPECT_EQ(hd.keyToValue("HD_MP_AUTO_RESUME"), 26);
    // keyToValue returns -1 for a name it does not know, so this line holds that the key is spelt
    // RESUME and has no RESUMED twin.
    EXPECT_EQ(hd.keyToValue("HD_MP_AUTO_RESUMED"), -1);
    // Sparse as well: BGAStatusType has 8 keys but a value of 1024, and RAIDType has 9 keys but a
    // value of 255.
    EXPECT_EQ(EnumTypes::BGAStatus_Failed, 1024);
    EXPECT_EQ(EnumTypes::RAID_JBOD, 255);
    EXPECT_EQ(EnumTypes::PDStatus_Assigned_Encrypted, 512);
    // EXPECT_STREQ compares characters, and a null from an unknown value counts as a failure.
    EXPECT_STREQ(QMetaEnum::fromType<EnumTypes::ErrorType>().valueToKey(181), "Error_DeviceIsBusy");
}

TEST(EnumTypesTest, VariantConvertsNumbersAndKeysToEnumerations)
{
    QVariant number(QStringLiteral("5"));
    // convert changes the variant in place; the ASSERT ends the test before value() could return a
    // default for a failed conversion.
    ASSERT_TRUE(number.convert(qMetaTypeId<EnumTypes::RAIDType>()));
    EXPECT_EQ(number.value<EnumTypes::RAIDType>(), EnumTypes::RAID_5);

    QVariant key(QStringLiteral("RAID_5"));
    ASSERT_TRUE(key.convert(qMetaTypeId<EnumTypes::RAIDType>()));
    EXPECT_EQ(key.value<EnumTypes::RAIDType>(), EnumTypes::RAID_5);

    // The list type has a meta-type id of its own, so a variant holding a list is told apart from
    // one holding a single value.
    EXPECT_NE(qMetaTypeId<EnumTypes::RAIDTypeList>(), qMetaTypeId<EnumTypes::RAIDType>());
}

} // namespace
