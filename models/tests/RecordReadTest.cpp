/*
 * Feeds XML texts to the bridge record classes through parseXml and checks what the records hold,
 * signal and keep as raw text afterwards. Fixture files cover full elements, with every listed
 * property compared as text through expectProperties, while short inline texts cover conversions,
 * defaults, rejection and nesting depth. A SignalLog attached to a record shows which change
 * signals a read or a setter sends, so where it is created or cleared decides which calls it
 * counts. Further tests hold the one-pass ElementFields reader against the DOM-based
 * XmlAnswerReader, which must agree on any text that both take.
 */
#include "AdapterBridgeData.h"
#include "BuzzerBridgeData.h"
#include "ElementFields.h"
#include "EventBridgeData.h"
#include "PDBridgeData.h"
#include "PackageVDBridgeData.h"
#include "RangeModel.h"
#include "RecordTestSupport.h"
#include "ScheduleBridgeData.h"
#include "SignalLog.h"
#include "UpdateProcessBridgeData.h"
#include "XmlAnswerReader.h"

#include <QDataStream>
#include <QLocale>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace Models;
using RecordTest::fixture;
using RecordTest::properties;
using RecordTest::SignalLog;

namespace {

// One row of an expected table: the Qt property name and the text that the value renders to, so
// numbers, booleans, enumerations and lists share one string type.
struct Expected
{
    const char *property;
    QString value;
};

// Takes one text snapshot of the record and looks up each row in it. Only the listed names are
// compared, so a property added to a record goes unchecked until a row is added for it.
void expectProperties(const QObject &record, std::initializer_list<Expected> expected)
{
    const auto actual = properties(record);
    for (const Expected &row : expected) {
        const auto it = actual.find(row.property);
        // A missing name must stop here, because the next line would dereference the end iterator.
        // The ASSERT returns from this helper only; the calling test goes on with its remaining
        // checks.
        ASSERT_NE(it, actual.end()) << row.property;
        EXPECT_EQ(it->second, row.value) << row.property;
    }
}

class RecordReadTest : public ::testing::Test
{
protected:
    // Expected texts such as "4.4 TB" and "3.1 KB" contain a decimal point. With a fixed default
    // locale, code that builds a default QLocale formats the same on a machine set to a language
    // that writes a decimal comma. The setting is process-wide and is not restored afterwards.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(RecordReadTest, AdapterElement)
{
    AdapterBridgeData adapter;
    const QString xml = fixture(QStringLiteral("adapter.xml"));
    ASSERT_TRUE(adapter.parseXml(xml));
    // The record keeps the text exactly as it was given, not a form written again from its fields.
    EXPECT_EQ(adapter.rawXml(), xml);
    // The rows mix stored fields with texts derived from them, which pins both sides of each
    // derivation: supportRAIDMode [0, 5] must read "0; 5", and supportStripeSize [64, 128] must
    // read "64 K; 128 K". Enumerations appear as their numbers, since the snapshot renders them
    // that way.
    expectProperties(adapter, {
                                      {"adapterLinkType", "1"},
                                      {"alarmStatus", "true"},
                                      {"autoRebuild", "true"},
                                      {"bootLoader", "BL 2.01"},
                                      {"device", "4"},
                                      {"diskCheckSpeed", "10"},
                                      {"driver", "1.0.4"},
                                      {"firmware", "1.2.3"},
                                      {"id", "0"},
                                      {"initSpeed", "30"},
                                      {"lowPowerMode", "true"},
                                      {"maxParityDisks", "2"},
                                      {"maxPD", "8"},
                                      {"migrateSpeed", "40"},
                                      {"nxpVersion", "5.7"},
                                      {"portCount", "8"},
                                      {"rebuildSpeed", "50"},
                                      {"revision", "1A"},
                                      {"serial", "SN-0001"},
                                      {"smartPoll", "false"},
                                      {"subDevice", "4"},
                                      {"subVendor", "0x1B45"},
                                      {"supportRAIDMode", "[0, 5]"},
                                      {"supportStripeSize", "[64, 128]"},
                                      {"syncSpeed", "20"},
                                      {"vendor", "0x0046"},
                                      {"alias", "Office"},
                                      {"encrypted", "false"},
                                      {"adapterLinkTypeDescription", "USB connection"},
                                      {"subDeviceDescription", "Nolva 12tarn Thunderbolt 3"},
                                      {"supportRAIDModeString", "0; 5"},
                                      {"supportStripeSizeString", "64 K; 128 K"},
                              });
    // QList equality also compares order, so the features must come out in this sequence and with
    // nothing extra.
    EXPECT_EQ(adapter.features(),
              (QList<AdapterBridgeData::Feature>{AdapterBridgeData::FeatureIdentify,
                                                 AdapterBridgeData::FeatureEncryption}));
}

TEST_F(RecordReadTest, ArrayElement)
{
    PackageVDBridgeData array;
    ASSERT_TRUE(array.parseXml(fixture(QStringLiteral("packagevd.xml"))));
    // The size is held in bytes while the element gives units of 1024: 4294967296 in the text
    // becomes 4398046511104, beyond 32 bits on both sides. The readable text divides by powers of
    // 1000, hence 4.4 TB. The disks stay in the order [2, 0, 1] and are not sorted. The activity
    // text joins two fields, vdBGA 1 and bgaPercentage 37, into "Rebuilding (37%)".
    expectProperties(array, {
                                    {"available", "2048"},
                                    {"bgaPercentage", "37"},
                                    {"bgaStatus", "1"},
                                    {"diskBlock", "512"},
                                    {"disks", "[2, 0, 1]"},
                                    {"id", "3"},
                                    {"name", "Data"},
                                    {"pdCache", "1"},
                                    {"pdCount", "3"},
                                    {"raid", "5"},
                                    {"size", "4398046511104"},
                                    {"spareDisks", "[4]"},
                                    {"stripeSize", "128"},
                                    {"targetDisks", "[]"},
                                    {"targetRaid", "6"},
                                    {"targetSize", "1024"},
                                    {"used", "3072"},
                                    {"vdBGA", "1"},
                                    {"vdCache", "0"},
                                    {"vdStatus", "4"},
                                    {"encrypted", "true"},
                                    {"bgaStatusDescription", "Running"},
                                    {"pdCacheDescription", "Enable"},
                                    {"raidDescription", "RAID 5"},
                                    {"sizeStr", "4.4 TB"},
                                    {"stripeSizeDescription", "128 K"},
                                    {"targetRaidDescription", "RAID 6"},
                                    {"vdBGADescription", "Rebuilding (37%)"},
                                    {"vdCacheDescription", "Performance"},
                                    {"vdStatusDescription", "Offline"},
                            });
    EXPECT_TRUE(array.hasFeature(PackageVDBridgeData::FeatureRebuild));
    EXPECT_FALSE(array.hasFeature(PackageVDBridgeData::FeatureName));
}

TEST_F(RecordReadTest, DiskElement)
{
    PDBridgeData disk;
    ASSERT_TRUE(disk.parseXml(fixture(QStringLiteral("pd.xml"))));
    // The SMART lists are read independently of each other, so their lengths may differ: smartIDs
    // is empty while smartRAWValues0 has three entries, the first of them negative. The size text
    // rounds in steps of 1000, so 3072 bytes read "3.1 KB".
    expectProperties(disk, {
                                   {"adapterId", "0"},
                                   {"bgaPercentage", "12"},
                                   {"bgaStatus", "3"},
                                   {"currentSpeed", "6"},
                                   {"deviceType", "0"},
                                   {"firmware", "FW01"},
                                   {"id", "7"},
                                   {"model", "Disk Model X"},
                                   {"packageVDID", "3"},
                                   {"pdBGA", "1"},
                                   {"pdCache", "1"},
                                   {"pdFeature", "72"},
                                   {"pdSmart", "true"},
                                   {"pdStatus", "2"},
                                   {"serial", "WD-123"},
                                   {"size", "3072"},
                                   {"smartAttributeNames", "[Raw Read Error Rate, Spin Up Time]"},
                                   {"smartCurrentValues", "[100, 97]"},
                                   {"smartIDs", "[]"},
                                   {"smartRAWValues0", "[-1, 0, 5]"},
                                   {"smartRAWValues1", "[0]"},
                                   {"smartStatusFlags", "[15, 3]"},
                                   {"smartThresholdValues", "[6, 0]"},
                                   {"smartWorstValues", "[99, 97]"},
                                   {"deviceTypeDescription", "Direct access block"},
                                   {"pdBGADescription", "Disk check"},
                                   {"pdStatusDescription", "Assigned"},
                                   {"sizeStr", "3.1 KB"},
                           });
    // 72 is 64 + 8. Masking with the two flags gives 72 back only if together they cover both
    // bits, which ties the number in the table above to the enumeration's names.
    EXPECT_EQ(disk.pdFeature() & (EnumTypes::PDFeature_3_0_G | EnumTypes::PDFeature_SMART), 72u);
    EXPECT_EQ(disk.features(), (QList<PDBridgeData::Feature>{PDBridgeData::FeatureSMARTStatus,
                                                             PDBridgeData::FeatureSpare}));
}

TEST_F(RecordReadTest, EventAndScheduleElements)
{
    EventBridgeData event;
    ASSERT_TRUE(event.parseXml(fixture(QStringLiteral("event.xml"))));
    // Strings keep their blanks, as the leading space of adapterSN shows, whereas numbers are
    // trimmed before conversion. The time stamp 4294967296 is 2^32, one more than 32 unsigned bits
    // can hold, so a narrower field would read 0. Repeated params stay as they come: [3, 0, 3].
    expectProperties(event, {
                                    {"adapterID", "1"},
                                    {"adapterSN", " SN-0001"},
                                    {"code", "76"},
                                    {"deviceID", "3"},
                                    {"evtClass", "1"},
                                    {"evtSeverity", "2"},
                                    {"id", "42"},
                                    {"packageVDName", "Data"},
                                    {"params", "[3, 0, 3]"},
                                    {"raidAfterMigration", "5"},
                                    {"raidBeforeMigration", "1"},
                                    {"senseDataLength", "2"},
                                    {"senseDatas", "[112, 6]"},
                                    {"timeStamp", "4294967296"},
                            });

    ScheduleBridgeData schedule;
    ASSERT_TRUE(schedule.parseXml(fixture(QStringLiteral("schedule.xml"))));
    // The date and time fields stay plain text and are neither parsed nor normalised:
    // settingTimeString keeps its leading space, and settingDateString keeps its eight digits.
    expectProperties(schedule, {
                                       {"adapterID", "0"},
                                       {"adapterSN", "SN-0001"},
                                       {"creationDateTimeString", "2026-12-01 10:00"},
                                       {"id", "2"},
                                       {"packageVDID", "3"},
                                       {"raid", "5"},
                                       {"result", "0"},
                                       {"scheduleType", "2"},
                                       {"settingDateString", "20261224"},
                                       {"settingDateSupplement", "3"},
                                       {"settingTimeString", " 0230"},
                                       {"status", "0"},
                                       {"vdBGAType", "4"},
                                       {"vdStatus", "15"},
                               });
}

TEST_F(RecordReadTest, BuzzerAndUpdateProgress)
{
    UpdateProcessBridgeData progress;
    ASSERT_TRUE(progress.parseXml(
            QStringLiteral("<UpdateProcess><Percentage>40</Percentage></UpdateProcess>")));
    EXPECT_EQ(progress.percentage(), 40);
    // The first text has no LastRet, so the result reads as undefined. That keeps an update still
    // under way apart from one that ended with 0, which the second text reports as no error.
    EXPECT_EQ(progress.lastRet(), EnumTypes::Error_Undefined);
    ASSERT_TRUE(progress.parseXml(QStringLiteral(
            "<UpdateProcess><Percentage>100</Percentage><LastRet>0</LastRet></UpdateProcess>")));
    EXPECT_EQ(progress.percentage(), 100);
    EXPECT_EQ(progress.lastRet(), EnumTypes::Error_NoError);
    // Well-formed XML with another record's root is refused, and the percentage from the previous
    // read stays at 100.
    EXPECT_FALSE(progress.parseXml(QStringLiteral("<Buzzer><RingStatus>1</RingStatus></Buzzer>")));
    EXPECT_EQ(progress.percentage(), 100);

    BuzzerBridgeData buzzer;
    // The log is attached before the first read, so the counts below cover both reads.
    SignalLog log(&buzzer);
    const QString xml =
            QStringLiteral("<Buzzer><AdapterID>0</AdapterID><RingStatus>1</RingStatus></Buzzer>");
    ASSERT_TRUE(buzzer.parseXml(xml));
    ASSERT_TRUE(buzzer.parseXml(xml));
    EXPECT_TRUE(buzzer.ringStatus());
    // Reading the same text twice signals ringStatus both times, although the value changes only
    // once at most. The adapter id signals only on a change: the first read of 0 differs from the
    // initial value, the second does not.
    EXPECT_EQ(log.count("ringStatusChanged"), 2);
    EXPECT_EQ(log.count("adapterIDChanged"), 1);
    // The unclosed element does not parse, so the ring status from the earlier reads must survive
    // it.
    EXPECT_FALSE(buzzer.parseXml(QStringLiteral("<Buzzer>")));
    EXPECT_TRUE(buzzer.ringStatus());

    QDataStream stream;
    EXPECT_FALSE(buzzer.serialize(stream));
    EXPECT_FALSE(progress.deserialize(stream));
}

TEST_F(RecordReadTest, TextConversions)
{
    // One text and the value it must give when read as an int, as a bool and as a size. The size
    // is given in bytes, so a valid number in the text appears multiplied by 1024.
    struct Case
    {
        const char *text; // nullptr: element missing
        int maxPD;
        bool alarm;
        qulonglong size;
    };
    // Numbers are trimmed, and unreadable ones give 0. Overflow gives 0 too instead of wrapping:
    // 4294967298 is 2^32 + 2 and would become 2 if cut to 32 bits, yet it is valid as a 64-bit
    // size. For a bool, any text counts as true except an empty one, a zero and "false" in any of
    // the spellings listed here. A missing element differs from an empty one for the int: -1
    // against 0.
    const Case cases[] = {
            {" 12 \n", 12, true, 12 * 1024}, {"abc", 0, true, 0},
            {"FALSE", 0, false, 0},          {"False ", 0, false, 0},
            {" 0\n", 0, false, 0},           {"", 0, false, 0},
            {nullptr, -1, false, 0},         {"4294967298", 0, true, 4294967298ull * 1024},
            {"-2147483649", 0, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        // Builds a root with a single child, or with no child at all when the text is null. The
        // case " 12 \n" with Adapter and MaxPD gives <Adapter><MaxPD> 12 \n</MaxPD></Adapter>.
        const auto element = [&c](const char *root, const char *tag) {
            QString xml = QStringLiteral("<%1>").arg(QLatin1String(root));
            if (c.text)
                xml += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), QLatin1String(c.text));
            return xml + QStringLiteral("</%1>").arg(QLatin1String(root));
        };
        AdapterBridgeData adapter;
        ASSERT_TRUE(adapter.parseXml(element("Adapter", "MaxPD")));
        EXPECT_EQ(adapter.maxPD(), c.maxPD);
        ASSERT_TRUE(adapter.parseXml(element("Adapter", "AlarmStatus")));
        EXPECT_EQ(adapter.alarmStatus(), c.alarm);
        PackageVDBridgeData array;
        ASSERT_TRUE(array.parseXml(element("PackageVD", "Size")));
        EXPECT_EQ(array.size(), c.size);
    }
}

// The device's lists of supported levels and stripe sizes name every value a device reports:
// RAID 1E (17) and 16 K too, which the program does not offer; only a value no device reports
// reads "Undefined". The enumeration tables themselves keep what the program offers.
TEST_F(RecordReadTest, SupportedListsNameWhatTheDeviceReports)
{
    // The raid and stripe members are the inner XML of the two list elements; the text members are
    // the joined descriptions they must produce.
    struct Case
    {
        const char *raid;
        const char *stripe;
        QString raidText;
        QString stripeText;
    };
    // The codes are not the level names: 16, 80 and 96 read 10, 50 and 60, and 255 reads JBOD.
    // Items keep the order of the text, so 17 stays ahead of 5 and gives "1; 1E; 5" at the end of
    // the first row. Unknown values such as 7 and 48 read "Undefined", while an empty list gives
    // an empty text and not that word.
    const Case cases[] = {
            {"<RAID>0</RAID><RAID>1</RAID><RAID>17</RAID><RAID>5</RAID>",
             "<StripeSize>16</StripeSize><StripeSize>32</StripeSize>", "0; 1; 1E; 5",
             "16 K; 32 K"},
            {"<RAID>16</RAID><RAID>80</RAID><RAID>96</RAID><RAID>255</RAID>",
             "<StripeSize>1024</StripeSize>", "10; 50; 60; JBOD", "1024 K"},
            {"<RAID>7</RAID>", "<StripeSize>48</StripeSize>", "Undefined", "Undefined"},
            {"", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raid);
        AdapterBridgeData adapter;
        ASSERT_TRUE(adapter.parseXml(
                QStringLiteral("<Adapter><SupportRAIDMode>%1</SupportRAIDMode>"
                               "<SupportStripeSize>%2</SupportStripeSize></Adapter>")
                        .arg(QLatin1String(c.raid), QLatin1String(c.stripe))));
        EXPECT_EQ(adapter.supportRAIDModeString(), c.raidText);
        EXPECT_EQ(adapter.supportStripeSizeString(), c.stripeText);
    }
    // The same 17 that reads "1E" in the adapter's list stays "Undefined" in the general table, so
    // the two lookups must not be merged into one.
    EXPECT_EQ(RangeModel::raidDescription(EnumTypes::RAIDType(17)), QStringLiteral("Undefined"));
    EXPECT_EQ(RangeModel::stripeSizeDescriptionList({}).size(), 6);
}

TEST_F(RecordReadTest, ElementsWithoutFieldsTakeTheDocumentDefaults)
{
    // Three ways to have no known field: a self-closed root, a root with only a foreign child, and
    // an empty pair of tags. They must all count as a successful read that resets the record, not
    // as a rejected text.
    for (const char *xml : {"<Adapter/>", "<Adapter><Foo/></Adapter>", "<Adapter></Adapter>"}) {
        SCOPED_TRACE(xml);
        AdapterBridgeData adapter;
        // Fills the record first. Without these values, a read that simply left the old state
        // alone could pass for one that reset the alias and the features.
        ASSERT_TRUE(
                adapter.parseXml(QString::fromLatin1("<Adapter><MaxPD>8</MaxPD><SupportMute>1</"
                                                     "SupportMute><Alias>a</Alias></Adapter>")));
        ASSERT_TRUE(adapter.parseXml(QString::fromLatin1(xml)));
        EXPECT_EQ(adapter.maxPD(), -1);
        EXPECT_EQ(adapter.portCount(), -1);
        EXPECT_EQ(adapter.alias(), QString());
        EXPECT_TRUE(adapter.features().isEmpty());
    }
    // A record that was never read holds 0, whereas one read from an element without the field
    // holds -1. The two states stay distinguishable, and code that relies on -1 for "not given"
    // must have parsed something first.
    AdapterBridgeData fresh;
    EXPECT_EQ(fresh.maxPD(), 0);
    PackageVDBridgeData array;
    EXPECT_EQ(array.pdCount(), 0);
    ASSERT_TRUE(array.parseXml(QStringLiteral("<PackageVD/>")));
    EXPECT_EQ(array.pdCount(), -1);
    EventBridgeData event;
    // Defaults apply field by field, not only to an empty element: with Class and Code given, the
    // absent ids become -1, the absent RAID level becomes its undefined value and the time stamp
    // becomes 0.
    ASSERT_TRUE(event.parseXml(QStringLiteral("<Event><Class>2</Class><Code>7</Code></Event>")));
    EXPECT_EQ(event.adapterID(), -1);
    EXPECT_EQ(event.deviceID(), -1);
    EXPECT_EQ(event.raidBeforeMigration(), EnumTypes::RAID_Undefined);
    EXPECT_EQ(event.timeStamp(), 0u);
}

TEST_F(RecordReadTest, RejectedTextsChangeNothingButRawXml)
{
    AdapterBridgeData adapter;
    ASSERT_TRUE(adapter.parseXml(fixture(QStringLiteral("adapter.xml"))));
    const auto before = properties(adapter);
    // Created after the successful read, so the log holds only what the rejected texts would send.
    SignalLog log(&adapter);
    // The root name must match exactly: a lower-case "adapter" and the longer "Adapters" are
    // refused like broken XML, an empty text or another record's element.
    for (const char *xml : {"<adapter><MaxPD>3</MaxPD></adapter>", "<Adapters/>", "<Adapter>", "",
                            "not xml", "<Event><Class>1</Class></Event>"}) {
        EXPECT_FALSE(adapter.parseXml(QString::fromLatin1(xml))) << xml;
        // The raw text is replaced even when the read fails, so after a rejection it no longer
        // describes the fields. A caller that uses both has to look at the return value.
        EXPECT_EQ(adapter.rawXml(), QString::fromLatin1(xml));
    }
    EXPECT_EQ(properties(adapter), before);
    EXPECT_TRUE(log.emitted().isEmpty()) << log.emitted().join(' ').toStdString();
    EventBridgeData event;
    // The record element must be the root itself; one wrapped in a list element is not searched
    // for.
    EXPECT_FALSE(event.parseXml(QStringLiteral("<Events><Event/></Events>")));
}

// Qt's DOM works recursively: a record text nested past the bound is rejected before it reaches
// it, like any text that does not parse.
TEST_F(RecordReadTest, TextsNestedPastTheBoundAreRejected)
{
    // Puts depth levels of <a> inside the root, so the whole text is depth + 1 elements deep: 63
    // gives 64 levels.
    const auto nested = [](const char *root, int depth) {
        return QStringLiteral("<%1>").arg(QLatin1String(root)) +
               QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth) +
               QStringLiteral("</%1>").arg(QLatin1String(root));
    };
    AdapterBridgeData adapter;
    PackageVDBridgeData array;
    PDBridgeData disk;
    EventBridgeData event;
    ScheduleBridgeData schedule;
    BuzzerBridgeData buzzer;
    UpdateProcessBridgeData progress;
    // Holds the same object through two of its bases, because parseXml is reached through
    // AbstractBridgeData and the property snapshot needs a QObject.
    struct Record
    {
        AbstractBridgeData *record;
        const QObject *object;
        const char *root;
    };
    const Record records[] = {
            {&adapter, &adapter, "Adapter"},
            {&array, &array, "PackageVD"},
            {&disk, &disk, "PD"},
            {&event, &event, "Event"},
            {&schedule, &schedule, "Schedule"},
            {&buzzer, &buzzer, "Buzzer"},
            {&progress, &progress, "UpdateProcess"},
    };
    for (const Record &r : records) {
        SCOPED_TRACE(r.root);
        // The deepest text still accepted. It has to come before the snapshot, since a successful
        // read resets the fields to their defaults; the two rejected reads below must then leave
        // that state as it is.
        EXPECT_TRUE(r.record->parseXml(nested(r.root, 63)));
        const auto before = properties(*r.object);
        // Far past the bound, where a recursive reader would risk running out of stack. The text
        // with 64 levels further down checks the exact edge, one more than the accepted 63.
        const QString deep = nested(r.root, 100000);
        EXPECT_FALSE(r.record->parseXml(deep));
        EXPECT_EQ(r.record->rawXml(), deep);
        EXPECT_FALSE(r.record->parseXml(nested(r.root, 64)));
        EXPECT_EQ(properties(*r.object), before);
    }
}

// A record text is read in one pass without a DOM; what it gives equals what the DOM gives, and
// every text the pass does not take whole is left to the DOM reader (and its bound).
TEST_F(RecordReadTest, OnePassReadGivesWhatTheDomGives)
{
    // Each text has a shape on which two readers could easily differ: blanks around values, CDATA
    // made of blanks, text split by comments or processing instructions, child elements inside
    // text, character references, repeated fields and lists, namespace prefixes, attributes, loose
    // text in the root, an escaped carriage return and a character outside the 16-bit range. No
    // expected values are written down; the test requires only that both readers agree.
    const QString texts[] = {
            fixture(QStringLiteral("pd.xml")),
            QStringLiteral("<PD>\n  <ID> 7 </ID>\n  <SMARTID>\n    <ID>1</ID>\n    <ID> 2 </ID>\n"
                           "  </SMARTID>\n</PD>\n"),
            QStringLiteral("<PD><Model><![CDATA[ X & <Y> ]]></Model><Serial><![CDATA[   ]]>"
                           "</Serial><Firmware>a<![CDATA[ ]]>b</Firmware></PD>"),
            QStringLiteral("<PD><!-- c --><Model>a<!-- x -->b</Model><?pi data?>"
                           "<Serial>s<?pi?></Serial></PD>"),
            QStringLiteral("<PD><Model>a<b>c</b> d <e/>f</Model><SMARTID>1<ID>2<x>3</x></ID> "
                           "<ID/>\n<ID>  </ID></SMARTID></PD>"),
            QStringLiteral("<PD><Model>&amp; &lt;x&gt; &#65;&#x42;</Model><Serial>&#32;</Serial>"
                           "<Firmware> &amp; </Firmware><ID>&#x20;&#x9;</ID></PD>"),
            QStringLiteral("<PD><ID>1</ID><ID>2</ID><SMARTID><ID>1</ID></SMARTID><Model>m</Model>"
                           "<SMARTID><ID>4</ID><Other>9</Other></SMARTID></PD>"),
            QStringLiteral("<PD xmlns:v=\"urn:v\"><v:ID>3</v:ID><ID>4</ID><SMARTID><v:ID>5</v:ID>"
                           "<ID>6</ID></SMARTID></PD>"),
            QStringLiteral("<PD a=\"1\"><ID b=\"2\">5</ID></PD>"),
            QStringLiteral("<PD>text<ID>1</ID>more</PD>"),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PD>\n<Model>a&#13;\nb"
                           "</Model><Serial>&#13;</Serial></PD>\n"),
            QStringLiteral("<PD/>"),
            QStringLiteral("<PD><ID/><Model></Model></PD>"),
            QStringLiteral("<PD><Model>D\u00edsk \u2713 \U0001D11E</Model></PD>"),
    };
    // Prefixed names are asked for in full, as "v:ID", separately from "ID". "Missing" occurs in
    // none of the inline texts and checks the answer for an absent field.
    const QStringList tags = {"ID", "Model", "Serial", "Firmware", "v:ID", "Other", "Missing"};
    // Pairs of a list element and its item. Besides plain lists they ask for items inside a text
    // field (Model with b), for a list that is absent, and for x, which sits one level too deep,
    // inside an ID of the SMARTID list.
    const std::pair<QString, QString> lists[] = {
            {"SMARTID", "ID"}, {"SMARTID", "v:ID"}, {"SMARTID", "Other"},
            {"Model", "b"},    {"Missing", "ID"},   {"SMARTAttributeName", "AttributeName"},
            {"SMARTID", "x"},
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<ElementFields> quick = ElementFields::read(text, "PD");
        // An empty optional means the quick pass declined the text. These texts must all be taken
        // by it, or the comparison below would have nothing to compare.
        ASSERT_TRUE(quick.has_value());
        const XmlAnswerReader reader(text);
        ASSERT_TRUE(reader.hasChildNodes());
        const ElementFields dom(reader.documentElement());
        for (const QString &tag : tags) {
            // Both outputs start from the same marker, so the comparison also notices when one
            // reader writes its output and the other leaves it untouched, for instance on an
            // absent field.
            QString quickText = QStringLiteral("unset");
            QString domText = QStringLiteral("unset");
            EXPECT_EQ(quick->text(tag, &quickText), dom.text(tag, &domText)) << tag.toStdString();
            EXPECT_EQ(quickText, domText) << tag.toStdString();
        }
        for (const auto &[listTag, itemTag] : lists)
            EXPECT_EQ(quick->items(listTag, itemTag), dom.items(listTag, itemTag))
                    << listTag.toStdString() << "/" << itemTag.toStdString();
    }

    const auto nested = [](int depth) {
        return QStringLiteral("<PD>") + QStringLiteral("<a>").repeated(depth) +
               QStringLiteral("</a>").repeated(depth) + QStringLiteral("</PD>");
    };
    // Same edge as for the records: 63 levels below the root are taken, and the first declined
    // text has 64.
    EXPECT_TRUE(ElementFields::read(nested(63), "PD").has_value());
    // Texts that the quick pass must hand back: too deep, with a document type and its own entity,
    // unclosed, with raw CR LF line ends, with a second root, with the wrong root case, with an
    // undeclared prefix or entity, empty, or not XML. A carriage return written as &#13; is
    // accepted above, so only the raw form is declined. Declining is not a verdict on the text, as
    // the DOM reader may still take it.
    const QString declined[] = {
            nested(64),
            nested(100000),
            QStringLiteral("<!DOCTYPE PD [<!ENTITY e \"x\">]><PD><Model>&e;</Model></PD>"),
            QStringLiteral("<PD><ID>1</ID>"),
            QStringLiteral("<PD>\r\n<Model>a\r\nb</Model></PD>"),
            QStringLiteral("<PD><ID>1</ID></PD><PD/>"),
            QStringLiteral("<pd><ID>1</ID></pd>"),
            QStringLiteral("<PD><v:ID>1</v:ID></PD>"),
            QStringLiteral("<PD><ID>&nope;</ID></PD>"),
            QString(),
            QStringLiteral("not xml"),
    };
    // Only the first 80 characters go into the failure message, since one of the texts has 100000
    // nested levels.
    for (const QString &text : declined)
        EXPECT_FALSE(ElementFields::read(text, "PD").has_value()) << text.left(80).toStdString();
}

// The disk ids of a list answer read in one pass are the ids of the rows its elements read to.
TEST_F(RecordReadTest, OnePassListIdsAreTheIdsOfItsRows)
{
    // The lists place PD elements directly under the root, inside a Group, inside another PD and
    // as the root itself. The ids are repeated, missing, empty, not numeric, split by a comment
    // and CDATA, written as a character reference, or hidden in an Other element that is not the
    // PD's own ID.
    const QString lists[] = {
            QStringLiteral("<PDs><PD><ID>3</ID></PD><PD><Serial>s</Serial><ID> 5 </ID><ID>6</ID>"
                           "</PD><PD/><PD><ID/></PD><PD><ID>x</ID></PD></PDs>"),
            QStringLiteral("<PDs>\n  <Group><PD><ID>1<!-- c --><![CDATA[2]]></ID></PD></Group>\n"
                           "  <PD><Other><ID>9</ID></Other><ID>&#52;</ID><PD><ID>8</ID></PD>"
                           "</PD>\n</PDs>"),
            QStringLiteral("<PD><ID>7</ID></PD>"),
            QStringLiteral("<PDs/>"),
    };
    for (const QString &list : lists) {
        SCOPED_TRACE(list.toStdString());
        const auto texts = ElementFields::childTexts(list, "PD", "ID");
        ASSERT_TRUE(texts.has_value());
        // Ids from the quick pass. A PD without an ID child counts as -1, the value its record
        // takes for an absent field; an empty ID element was found and therefore goes through the
        // number conversion.
        QList<int> quick;
        for (const ElementFields::ChildText &id : *texts)
            quick.append(id.found ? XmlAnswerReader::fromText<int>(id.text) : -1);
        // The same ids the slow way: cut the list into PD elements, read a full record from each
        // and ask it for its id. Comparing the lists checks number and order as well as values.
        QList<int> rows;
        for (const QString &element : XmlAnswerReader::splitElements(list, "PD")) {
            PDBridgeData disk;
            ASSERT_TRUE(disk.parseXml(element));
            rows.append(disk.id());
        }
        EXPECT_EQ(quick, rows);
    }
    const auto nested = [](int depth) {
        return QStringLiteral("<PDs><PD>") + QStringLiteral("<a>").repeated(depth) +
               QStringLiteral("</a>").repeated(depth) + QStringLiteral("</PD></PDs>");
    };
    // The PDs and PD tags already take two levels, so 62 more reach the same total of 64 that 63
    // levels under a single root do.
    EXPECT_TRUE(ElementFields::childTexts(nested(62), "PD", "ID").has_value());
    // A declared namespace prefix is declined here, although ElementFields::read takes one in a
    // single record, so the two functions do not accept the same set of texts.
    const QString declined[] = {
            nested(63),
            nested(100000),
            QStringLiteral("<PDs xmlns:v=\"urn:v\"><PD><v:ID>1</v:ID></PD></PDs>"),
            QStringLiteral("<!DOCTYPE PDs [<!ENTITY e \"1\">]><PDs><PD><ID>&e;</ID></PD></PDs>"),
            QStringLiteral("<PDs>\r\n<PD><ID>1</ID></PD></PDs>"),
            QStringLiteral("<PDs><PD><ID>1</ID></PD>"),
            QString(),
    };
    for (const QString &text : declined)
        EXPECT_FALSE(ElementFields::childTexts(text, "PD", "ID").has_value())
                << text.left(80).toStdString();
}

TEST_F(RecordReadTest, ListElementsGivenTwiceContributeBoth)
{
    PackageVDBridgeData array;
    // The two Disks elements stand apart with a Name between them. Their ids are joined in
    // document order to 1, 4, 5, and the 9 is left out because its tag is not ID.
    ASSERT_TRUE(array.parseXml(QStringLiteral(
            "<PackageVD><Disks><ID>1</ID></Disks><Name>x</Name><Disks><ID>4</ID><Other>9</Other>"
            "<ID>5</ID></Disks></PackageVD>")));
    EXPECT_EQ(array.disks(), (QList<int>{1, 4, 5}));
}

TEST_F(RecordReadTest, ReReadingSignalsOnlyTheAlwaysSignalledProperties)
{
    // The record is owned through its QObject base, which makes the struct move-only; the loop
    // below therefore takes each case by reference. The strings in secondRead have the form the
    // log reports, signal name and count, in the order expected.
    struct Case
    {
        std::unique_ptr<QObject> record;
        const char *fixture;
        QStringList secondRead;
    };
    Case cases[] = {
            {std::make_unique<AdapterBridgeData>(),
             "adapter.xml",
             {"alarmStatusChanged x1", "autoRebuildChanged x1", "smartPollChanged x1",
              "featuresChanged x1"}},
            {std::make_unique<PackageVDBridgeData>(), "packagevd.xml", {"featuresChanged x1"}},
            {std::make_unique<PDBridgeData>(),
             "pd.xml",
             {"pdSMARTChanged x1", "featuresChanged x1"}},
            {std::make_unique<EventBridgeData>(), "event.xml", {}},
            {std::make_unique<ScheduleBridgeData>(), "schedule.xml", {}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        // The pointer is typed as QObject, and parseXml belongs to the other base, so a
        // dynamic_cast is needed to cross from one base to the other.
        auto *record = dynamic_cast<AbstractBridgeData *>(c.record.get());
        SignalLog log(c.record.get());
        const QString xml = fixture(QString::fromLatin1(c.fixture));
        ASSERT_TRUE(record->parseXml(xml));
        // Shows that the log really hears this record. Without it, the empty expectation for
        // events and schedules would also hold for a log that records nothing.
        EXPECT_GT(log.emitted().size(), c.secondRead.size());
        // Drops the signals of the first read, so that the comparison sees only those of the
        // second.
        log.clear();
        ASSERT_TRUE(record->parseXml(xml));
        EXPECT_EQ(log.emitted(), c.secondRead);
    }
}

TEST_F(RecordReadTest, SignalsComeInTableOrderAndSettersCompare)
{
    AdapterBridgeData adapter;
    QStringList order;
    // Makes a slot that appends its signal's name to one shared list. The list thus keeps the
    // order across different signals, which separate counters would lose.
    const auto record = [&order](const char *name) {
        return [&order, name] { order.append(QString::fromLatin1(name)); };
    };
    QObject::connect(&adapter, &AdapterBridgeData::driverChanged, record("driverChanged"));
    QObject::connect(&adapter, &AdapterBridgeData::firmwareChanged, record("firmwareChanged"));
    QObject::connect(&adapter, &AdapterBridgeData::revisionChanged, record("revisionChanged"));
    QObject::connect(&adapter, &AdapterBridgeData::serialChanged, record("serialChanged"));
    ASSERT_TRUE(adapter.parseXml(fixture(QStringLiteral("adapter.xml"))));
    EXPECT_EQ(order, (QStringList{"driverChanged", "firmwareChanged", "revisionChanged",
                                  "serialChanged"}));

    // Attached after the read, when the record already holds the fixture's values. The first two
    // setters pass exactly those values and stay silent; setAlarmStatus signals even though the
    // value was true before.
    SignalLog log(&adapter);
    adapter.setMaxPD(8);
    adapter.setSupportRAIDMode({EnumTypes::RAID_0, EnumTypes::RAID_5});
    adapter.setAlarmStatus(true);
    EXPECT_EQ(log.emitted(), QStringList{"alarmStatusChanged x1"});
    // The numeric setters store hexadecimal text: 26 becomes "1A" without a prefix, and 6981
    // becomes "0x1B45" with one.
    adapter.setRevision(26);
    EXPECT_EQ(adapter.revision(), "1A");
    adapter.setSubVendor(6981);
    EXPECT_EQ(adapter.subVendor(), "0x1B45");
    // -1 stands for "not given" and yields an empty text instead of a hexadecimal number.
    adapter.setSubVendor(-1);
    EXPECT_EQ(adapter.subVendor(), QString());
    // "abc" would be a valid hexadecimal number, but the text form is not read as one: it counts
    // as unreadable and gives 0, padded to four digits.
    adapter.setSubVendor(QStringLiteral("abc"));
    EXPECT_EQ(adapter.subVendor(), "0x0000");
}

TEST_F(RecordReadTest, ReportedArrayStatusAndActivityText)
{
    // Holds the stored status from the XML beside the status the record reports, because the two
    // can differ.
    struct Case
    {
        int raid;
        int stored;
        int vdBGA;
        bool percentageFeature;
        int reported;
        const char *activity;
    };
    // With RAID 0 the reported status is not the stored one: 0 reports 15, and 4 reports 0. The
    // RAID 5 rows report what is stored. The percentage is added to the activity only if the array
    // supports it, so the second row reads plain "Rebuilding", and "Ready" carries none even with
    // support. The activities 3 and -1 give an empty text.
    const Case cases[] = {
            {0, 0, 1, true, 15, "Rebuilding (37%)"},
            {0, 4, 1, false, 0, "Rebuilding"},
            {5, 4, 0, true, 4, "Ready"},
            {5, 15, 3, true, 15, ""},
            {5, 15, -1, true, 15, ""},
            {5, 15, 512, true, 15, "Checking the disk (37%)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.raid << "/" << c.stored << "/" << c.vdBGA);
        PackageVDBridgeData array;
        ASSERT_TRUE(array.parseXml(
                QStringLiteral("<PackageVD><RAID>%1</RAID><VDStatus>%2</VDStatus><VDBGAType>%3"
                               "</VDBGAType><BGAPercentage>37</BGAPercentage>%4</PackageVD>")
                        .arg(c.raid)
                        .arg(c.stored)
                        .arg(c.vdBGA)
                        .arg(c.percentageFeature
                                     ? QStringLiteral(
                                               "<SupportBGAPercentage>1</SupportBGAPercentage>")
                                     : QString())));
        EXPECT_EQ(int(array.vdStatus()), c.reported);
        // The description must follow the reported status, not the stored one.
        EXPECT_EQ(array.vdStatusDescription(),
                  RangeModel::vdStatusDescription(EnumTypes::VDStatusType(c.reported)));
        EXPECT_EQ(array.vdBGADescription(), QString::fromLatin1(c.activity));
        // The setter compares with the stored status, not the reported one.
        SignalLog log(&array);
        // In the first row the record reports 15 but stores 0. Setting 0 must stay silent, which
        // it would not if the setter compared with what vdStatus() returns.
        array.setVdStatus(EnumTypes::VDStatusType(c.stored));
        EXPECT_EQ(log.count("vdStatusChanged"), 0);
    }
}

} // namespace
