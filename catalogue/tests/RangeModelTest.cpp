/*
 * Pins down what RangeModel turns values into and back: enum values to texts, texts to values,
 * event text tables and byte counts. Number formatting reads the process-wide default locale, so a
 * fixture sets US English before each test and puts it back afterwards. One template carries the
 * round-trip rules, and a macro feeds it the four functions of each table. The two tests that
 * switch language each create an application object of their own, load a translator and check that
 * texts and reverse lookups change together.
 */
#include "RangeModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>

using Models::RangeModel;

// googletest finds this through argument-dependent lookup, so it has to stay in the global
// namespace, where QString lives. The quotes make an empty text or a trailing blank visible in a
// failure message.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Elements are joined without quotes, so an element that itself holds a comma looks like two in
// the output.
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

class RangeModelTest : public ::testing::Test
{
protected:
    // The default locale of the machine running the tests would otherwise decide between "1.5 KB"
    // and "1,5 KB".
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        // The default locale outlives the test object, so a switch to German has to be undone
        // here. TearDown runs even when an ASSERT has ended the test body early.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(RangeModelTest, ConversionsFollowTheirTables)
{
    struct Case
    {
        // Only used in the failure message, to tell which row went wrong.
        const char *name;
        QString actual;
        QString expected;
    };
    // Three rules are mixed in here. A call without an argument uses the function's default, which
    // is RAID 0 for raid but "Undefined" for stripe size. A value with no table entry, such as
    // RAIDType(7), gives "Undefined" and keeps its place in a list. An omitted list stands for the
    // whole table.
    const Case cases[] = {
            {"raid without argument", RangeModel::raidDescription(), "RAID 0"},
            {"stripe size without argument", RangeModel::stripeSizeDescription(), "Undefined"},
            {"raid 10", RangeModel::raidDescription(EnumTypes::RAID_10), "RAID 10"},
            {"raid list with a gap",
             RangeModel::raidDescriptionList({EnumTypes::RAID_5, EnumTypes::RAIDType(7)}).join('|'),
             "RAID 5|Undefined"},
            {"raid list, all", RangeModel::raidDescriptionList().join('|'),
             "RAID 0|RAID 1|RAID 5|RAID 6|RAID 10|RAID 50|RAID 60|JBOD"},
            {"event class 128",
             RangeModel::evtClassDescription(EnumTypes::EvtClass_INTERNAL_BRIDGE), "Bridge"},
            {"event class 129",
             RangeModel::evtClassDescription(EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE),
             "Force update"},
            {"oem type", RangeModel::oemDescription(EnumTypes::OEM_BuzzerRinging),
             "Buzzer ringing"},
            {"init quick", RangeModel::initDescription(EnumTypes::Init_Quick), "Fast"},
            {"error 13", RangeModel::errorDescription(EnumTypes::Error_InvalidAdapterId),
             "Invalid device ID."},
            {"error 2", RangeModel::errorDescription(EnumTypes::ErrorType(2)), "Undefined"},
            {"sub-device 300", RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(300)),
             "Undefined"},
            {"sub-device 286",
             RangeModel::subDeviceDescription(EnumTypes::SubDevice_Nolva_Pelvar2KeshRuil),
             "Pelvar2 Kesh Ruil HDD LED device"},
            {"pd feature 1.5G", RangeModel::pdFeatureDescription(EnumTypes::PDFeature_1_5_G),
             "1.5G"},
            {"pd feature 3G", RangeModel::pdFeatureDescription(EnumTypes::PDFeature_3_0_G), "3G"},
            {"pd feature 12G", RangeModel::pdFeatureDescription(EnumTypes::PDFeature_12_0_G),
             "12G"},
            {"vd status 15",
             RangeModel::vdStatusDescription(EnumTypes::VDStatus_FunctionalAndInitialized),
             "Ready and initialized"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(RangeModelTest, ByTagGivesTheSmallestValueSharingTheTextAndIsCaseSensitive)
{
    // Without an argument the result is every value of the table, in ascending order.
    EXPECT_EQ(RangeModel::raidListByTag(),
              (EnumTypes::RAIDTypeList{EnumTypes::RAID_0, EnumTypes::RAID_1, EnumTypes::RAID_5,
                                       EnumTypes::RAID_6, EnumTypes::RAID_10, EnumTypes::RAID_50,
                                       EnumTypes::RAID_60, EnumTypes::RAID_JBOD}));
    // Differs from "RAID 0" in case alone, and that is enough for no match.
    EXPECT_EQ(RangeModel::raidByTag(QStringLiteral("raid 0")), EnumTypes::RAID_Undefined);
    // An unknown text yields the Undefined value instead of being dropped, so the result lines up
    // with the input position by position.
    EXPECT_EQ(RangeModel::raidListByTag({QStringLiteral("JBOD"), QStringLiteral("RAID 7")}),
              (EnumTypes::RAIDTypeList{EnumTypes::RAID_JBOD, EnumTypes::RAID_Undefined}));
    EXPECT_EQ(RangeModel::pdStatusByTag(QStringLiteral("Assigned")), EnumTypes::PDStatus_Assigned);
    // When several statuses share a text, the expected answer is the one with the smallest number;
    // the reverse lookup cannot tell them apart.
    EXPECT_EQ(RangeModel::pdStatusByTag(QStringLiteral("Spare")),
              EnumTypes::PDStatus_GlobalSpareFree);
    EXPECT_EQ(RangeModel::pdStatusByTag(QStringLiteral("Disk check")),
              EnumTypes::PDStatus_MediaPatrol);
    EXPECT_EQ(RangeModel::subDeviceByTag(QStringLiteral("2tarn Dock")),
              EnumTypes::SubDevice_Nolva_DunmarrowDCv2);
    // A null text is looked up like an unknown one and gives the Undefined value.
    EXPECT_EQ(RangeModel::errorByTag(QString()), EnumTypes::Error_Undefined);
}

// Every value of every table converts to its text and back to the smallest value with that text.
template <typename E>
void expectRoundTrip(const char *name, QStringList (*descriptions)(const QList<E> &),
                     QList<E> (*values)(const QStringList &), QString (*description)(E),
                     E (*byTag)(const QString &), int expectedSize)
{
    // The checks below run for every table from the same lines, so without the trace a failure
    // would not say which table it belongs to.
    SCOPED_TRACE(name);
    // Default arguments are not part of a function pointer's type, so the empty list that asks for
    // the whole table is passed explicitly.
    const QList<E> all = values({});
    const QStringList texts = descriptions({});
    // The loop indexes both lists with the same position, so their sizes must agree before it
    // starts. A failed ASSERT leaves this function only; the caller goes on to the next table.
    ASSERT_EQ(all.size(), expectedSize);
    ASSERT_EQ(texts.size(), expectedSize);
    // Naming every value explicitly must give the same texts as asking for the whole table.
    EXPECT_EQ(descriptions(all), texts);
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(description(all[i]), texts[i]);
        // The first value is compared with -1, so 0 is accepted and a negative value fails. The
        // strict comparison also rules out a value listed twice.
        EXPECT_LT(i > 0 ? int(all[i - 1]) : -1, int(all[i])) << "ascending";
        // indexOf finds the first position of the text, and as values ascend, that position holds
        // the smallest value. With the texts A, B, A the third entry has to convert back to the
        // first value, not to its own.
        const int smallest = int(all[texts.indexOf(texts[i])]);
        EXPECT_EQ(int(byTag(texts[i])), smallest) << texts[i].toStdString();
    }
    // Only the size can be compared, because entries that share a text all come back as the
    // smallest value.
    EXPECT_EQ(values(texts).size(), expectedSize);
}

// Builds the four member names from the prefix: raid gives raidDescriptionList, raidListByTag,
// raidDescription and raidByTag. A table has to follow this naming, and its functions have to be
// static, to fit the plain function pointers. The enum is named separately since its spelling does
// not follow from the prefix, as with bgaControl and BGAControlType.
#define ROUND_TRIP(prefix, Type, size)                                                             \
    expectRoundTrip<EnumTypes::Type>(                                                              \
            #prefix, &RangeModel::prefix##DescriptionList, &RangeModel::prefix##ListByTag,         \
            &RangeModel::prefix##Description, &RangeModel::prefix##ByTag, size)

TEST_F(RangeModelTest, InvokableWithAndWithoutArgument)
{
    // invokeMethod needs an object even for static functions. The object lives on the calling
    // thread, so the call is direct and the return value is there when it returns.
    RangeModel model;
    QString text;
    // The method is looked up by name at run time, so a missing or mismatched signature shows up
    // as false, not as a compile error. ASSERT stops the test then, before an unset text is
    // compared.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "raidDescription", Q_RETURN_ARG(QString, text)));
    EXPECT_EQ(text, "RAID 0");
    // Q_ARG carries the type name as written, and the lookup matches it against the declared
    // signature, so the EnumTypes:: qualifier matters.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "raidDescription", Q_RETURN_ARG(QString, text),
                                          Q_ARG(EnumTypes::RAIDType, EnumTypes::RAID_JBOD)));
    EXPECT_EQ(text, "JBOD");
    // Leaves out the second argument, which defaults to decimal units: 1536 / 1000 = 1.536, shown
    // as "1.5 KB". Binary units would give the same digits, but with "KiB".
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "sizeStr", Q_RETURN_ARG(QString, text),
                                          Q_ARG(qulonglong, 1536)));
    EXPECT_EQ(text, "1.5 KB");
    QStringList texts;
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "vdCacheDescriptionList",
                                          Q_RETURN_ARG(QStringList, texts)));
    EXPECT_EQ(texts, (QStringList{"Performance", "Protection"}));
}

// The numbers are exact table sizes, so adding or removing a table entry means changing the number
// here too.
TEST_F(RangeModelTest, EveryTableRoundTrips)
{
    ROUND_TRIP(adapterLink, AdapterLinkType, 2);
    ROUND_TRIP(bgaControl, BGAControlType, 4);
    ROUND_TRIP(bgaStatus, BGAStatusType, 7);
    ROUND_TRIP(check, CheckType, 2);
    ROUND_TRIP(device, DeviceType, 9);
    ROUND_TRIP(error, ErrorType, 54);
    ROUND_TRIP(evtClass, EvtClassType, 8);
    ROUND_TRIP(evtSeverity, EvtSeverityType, 8);
    ROUND_TRIP(file, FileType, 1);
    ROUND_TRIP(init, InitType, 4);
    ROUND_TRIP(oem, OEMType, 7);
    ROUND_TRIP(oemValue, OEMValueType, 4);
    ROUND_TRIP(pdBGA, PDBGAType, 2);
    ROUND_TRIP(pdCache, PDCacheType, 2);
    ROUND_TRIP(pdFeature, PDFeatureType, 9);
    ROUND_TRIP(pdStatus, PDStatusType, 16);
    ROUND_TRIP(raid, RAIDType, 8);
    ROUND_TRIP(roundingScheme, RoundingSchemeType, 3);
    ROUND_TRIP(schedule, ScheduleType, 4);
    ROUND_TRIP(scheduleStatus, ScheduleStatusType, 3);
    ROUND_TRIP(stripeSize, StripeSizeType, 6);
    ROUND_TRIP(subDevice, SubDeviceType, 42);
    ROUND_TRIP(vdBGA, VDBGAType, 9);
    ROUND_TRIP(vdCache, VDCacheType, 2);
    ROUND_TRIP(vdStatus, VDStatusType, 10);
}

TEST_F(RangeModelTest, EventTablesHaveTheirSizesAndKeepLiteralPercentSigns)
{
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_ADAPTER).size(), 10);
    const QMap<int, QString> vd = RangeModel::eventDescriptions(EnumTypes::EvtClass_VD);
    EXPECT_EQ(vd.size(), 94);
    // These twelve codes are present with an empty text. value() also returns an empty text for a
    // missing key, so contains() has to be checked first.
    for (int code = 8; code <= 19; ++code) {
        ASSERT_TRUE(vd.contains(code)) << code;
        EXPECT_TRUE(vd.value(code).isEmpty()) << code;
    }
    // The last percent sign is part of the sentence, not a placeholder. The table holds the raw
    // pattern, with %1 and %2 still to be filled.
    EXPECT_EQ(vd.value(36), "Consistency fix on %1 is %2% done.");
    EXPECT_EQ(vd.value(58), "Full initialization on %1 auto paused.");
    EXPECT_EQ(vd.value(89), "RAID upgrade on %1 auto resumed.");
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_HD).size(), 39);
    // Here %08x is kept as literal text right behind the placeholder %2.
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_HD).value(37),
              "Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.");
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_FLASH).size(), 23);
    const QMap<int, QString> misc = RangeModel::eventDescriptions(EnumTypes::EvtClass_MISC);
    EXPECT_EQ(misc.size(), 62);
    EXPECT_EQ(misc.value(135), "Request to delete RAID %1 canceled (power button).");
    EXPECT_EQ(misc.value(516), "Request to modify configuration is finished (power button).");
    EXPECT_EQ(misc.value(521), "Request to modify configuration is finished.");
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_OEM).size(), 16);
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_INTERNAL_BRIDGE).size(), 2);
    // A class without event texts gives an empty map, even though this one has a description of
    // its own.
    EXPECT_TRUE(RangeModel::eventDescriptions(EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE).isEmpty());
    EXPECT_TRUE(RangeModel::eventDescriptions(EnumTypes::EvtClass_Undefined).isEmpty());
}

TEST_F(RangeModelTest, SizeTexts)
{
    constexpr qulonglong max = std::numeric_limits<qulonglong>::max();
    struct Case
    {
        qulonglong bytes;
        bool si;
        const char *expected;
    };
    // Zero is shown as a dash, and counts below the first unit carry no decimals. The unit is
    // chosen before rounding: 999999999999 is 999.999999999 GB, which rounds to "1000.0 GB" and
    // does not move up to TB. The largest value, 2^64 - 1, is about 18.4 * 10^18 bytes and just
    // under 16 * 2^60, hence "16.0 EiB".
    const Case cases[] = {
            {0, true, "\u2014"},
            {999, true, "999 B"},
            {1000, true, "1.0 KB"},
            {1023, false, "1023 B"},
            {1024, false, "1.0 KiB"},
            {1536, false, "1.5 KiB"},
            {1000000, true, "1.0 MB"},
            {1000000000000ULL, true, "1.0 TB"},
            {1000000000000000000ULL, true, "1.0 EB"},
            {1ULL << 30, false, "1.0 GiB"},
            {1ULL << 60, false, "1.0 EiB"},
            {999999999999ULL, true, "1000.0 GB"},
            {1500000000ULL, true, "1.5 GB"},
            {max, true, "18.4 EB"},
            {max, false, "16.0 EiB"},
    };
    // The expected texts are narrow strings holding UTF-8, which matters for the dash, so they are
    // decoded explicitly.
    for (const Case &c : cases)
        EXPECT_EQ(RangeModel::sizeStr(c.bytes, c.si), QString::fromUtf8(c.expected))
                << c.bytes << (c.si ? " si" : " binary");
}

TEST_F(RangeModelTest, NumbersFollowTheDefaultLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RangeModel::sizeStr(1500000000ULL), "1,5 GB");
    EXPECT_EQ(RangeModel::sizeStr(1536, false), "1,5 KiB");
    // The speed is formatted as a number too, so its decimal sign follows the locale without a
    // translator.
    EXPECT_EQ(RangeModel::pdFeatureDescription(EnumTypes::PDFeature_1_5_G), "1,5G");
}

TEST_F(RangeModelTest, TranslationsUseContextAndCommentAndSkipUntranslatedTexts)
{
    // QCoreApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "catalogue_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, also when an ASSERT below returns
    // early.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(NOLVA_TEST_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Translator and locale are independent. The "1,5 GByte" below needs both: the comma comes
    // from the locale, the unit from the translation.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAID_0), "RAID-Null");
    // Source texts shared under several comments: the comment picks the entry.
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAID_1), "RAID-Eins");
    EXPECT_EQ(RangeModel::initDescription(EnumTypes::Init_None), "Keine (Init)");
    EXPECT_EQ(RangeModel::bgaStatusDescription(EnumTypes::BGAStatus_None), "Keine (BGA)");
    EXPECT_EQ(RangeModel::initDescription(EnumTypes::Init_Quick), "Schnell");
    // The fallback for values without an entry is translated like any other text.
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAIDType(7)), "Undefiniert");
    EXPECT_EQ(RangeModel::sizeStr(1500000000ULL), "1,5 GByte");
    EXPECT_EQ(RangeModel::subDeviceDescription(EnumTypes::SubDevice_Nolva_Korvel),
              "Nolva 2tarn RAID (de)");
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_VD).value(2), "%1 erstellt.");

    // Listed in the catalogue, but never translated.
    EXPECT_EQ(RangeModel::evtClassDescription(EnumTypes::EvtClass_INTERNAL_BRIDGE), "Bridge");
    EXPECT_EQ(RangeModel::oemDescription(EnumTypes::OEM_RAIDStatus), "RAID status");
    EXPECT_EQ(RangeModel::subDeviceDescription(EnumTypes::SubDevice_Nolva_Eskvin),
              "Saltmere Gaming Dock");

    // A text from before the language change no longer converts back.
    EXPECT_EQ(RangeModel::raidByTag(QStringLiteral("RAID 0")), EnumTypes::RAID_Undefined);
    EXPECT_EQ(RangeModel::raidByTag(QStringLiteral("RAID-Null")), EnumTypes::RAID_0);
    QCoreApplication::removeTranslator(&translator);
}

// Tables are built once per language: a read before a switch does not outlive it, in either
// direction, for the description, by-tag and event-text lookups alike.
TEST_F(RangeModelTest, CachedTablesFollowALanguageSwitch)
{
    int argc = 1;
    char name[] = "catalogue_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // These reads come before the translator is installed on purpose: they give the tables a
    // chance to be kept, so a table that wrongly survived the switch would show up below.
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAID_0), "RAID 0");
    EXPECT_EQ(RangeModel::raidByTag(QStringLiteral("RAID 0")), EnumTypes::RAID_0);
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_VD).value(2), "%1 created.");

    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(NOLVA_TEST_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAID_0), "RAID-Null");
    EXPECT_EQ(RangeModel::raidByTag(QStringLiteral("RAID-Null")), EnumTypes::RAID_0);
    EXPECT_EQ(RangeModel::raidDescriptionList({EnumTypes::RAID_1}), QStringList{"RAID-Eins"});
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_VD).value(2), "%1 erstellt.");

    // Removing the translator sends a language change as well, so the source texts have to return.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAID_0), "RAID 0");
    EXPECT_EQ(RangeModel::eventDescriptions(EnumTypes::EvtClass_VD).value(2), "%1 created.");
}

} // namespace
