/*
 * Fills event rows from compact table entries and compares the texts, sources, times and change
 * signals they derive with literal expectations. The table tests pass an EventInput through
 * makeEvent and read the derived getters back, so covering another event usually takes one more
 * table row. Two settings are shared by the whole process: the default locale, set before each
 * test, and the clock source, which time-dependent tests replace and the teardown clears. The
 * translation test alone creates an application object, since installing a translator needs one.
 */
#include "EventItem.h"
#include "RecordTestSupport.h"
#include "SignalLog.h"
#include "SystemClock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaProperty>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Models;
using RecordTest::SignalLog;

namespace {

// The defaults let a table row stop early: {12, 0} means both ids 0, both texts empty and no
// parameters. The braces fill the fields by position, so a field inserted in the middle would
// shift the values of the rows below.
struct EventInput
{
    int evtClass;
    int code;
    int adapterId = 0;
    int deviceId = 0;
    const char *name = "";
    const char *adapterDescription = "";
    // The list does not own its numbers. They live as long as the table, or until the end of the
    // full expression for a temporary argument, which is why makeEvent copies them into a QList.
    std::initializer_list<int> params = {};
};

std::unique_ptr<EventItem> makeEvent(const EventInput &input)
{
    auto event = std::make_unique<EventItem>();
    // The cast lets a row carry class numbers such as 129 or -1, for which the tests expect the
    // undefined text.
    event->setEvtClass(EnumTypes::EvtClassType(input.evtClass));
    event->setCode(input.code);
    event->setAdapterID(input.adapterId);
    event->setDeviceID(input.deviceId);
    event->setPackageVDName(QString::fromUtf8(input.name));
    event->setAdapterDescription(QString::fromUtf8(input.adapterDescription));
    event->setParams(QList<int>(input.params));
    return event;
}

class EventItemTest : public ::testing::Test
{
protected:
    // Number and date texts could otherwise depend on the locale of the machine that runs the
    // tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The source is static and would outlive the test that set it. Teardown also runs after a
    // failed ASSERT, so a fixed time does not reach the next test.
    void TearDown() override { SystemClock::setSourceForTesting({}); }
};

TEST_F(EventItemTest, Descriptions)
{
    const char *enclosure = "Nolva 12tarn Thunderbolt 3";
    struct Case
    {
        EventInput event;
        const char *expected;
    };
    // The rows pin the fallbacks as well as the texts. Without a name, class 1 falls back to its
    // device id ("Array 3"), with one it shows the quoted name. A missing parameter gives "Broken
    // event parameters", and a name holding "%1" survives intact while 45 still lands in its own
    // place. Class 1 code 8 has an empty text, whereas code 300 is undefined.
    const Case cases[] = {
            {{0, 2, 0, 0, "", enclosure}, "Alarm has been enabled on Nolva 12tarn Thunderbolt 3."},
            {{0, 2, 0, 0}, "Alarm has been enabled on device 0."},
            {{0, 512, 1, 0}, "Device 1 is locked and cannot be accessed."},
            {{0, 65535, 0, 0, "", "X", {3, 4, 5}}, "X lost 3 event(s) / 4 cover 5 event(s)."},
            {{1, 2, 0, 3, "Data"}, "\"Data\" created."},
            {{1, 2, 0, 3}, "Array 3 created."},
            {{1, 76, 0, 3, "Data", "", {45}}, "Rebuild disk on \"Data\" is 45% done."},
            {{1, 76, 0, 3, "Data"}, "Broken event parameters"},
            {{1, 256, 0, 3, "Data2", "", {5}}, "\"Data2\" modified to RAID 5."},
            {{1, 256, 0, 3, "Data", "", {16}}, "\"Data\" modified to RAID 10."},
            {{1, 256, 0, 3, "Data", "", {7}}, "\"Data\" modified to ."},
            {{1, 90, 0, 3, "D", "", {100, 200}},
             "Consistency check found serious errors on \"D\" (inconsistent LBA 100 200)."},
            {{1, 2, 0, 3, "A%1"}, "\"A%1\" created."},
            {{1, 76, 0, 3, "A%1", "", {45}}, "Rebuild disk on \"A%1\" is 45% done."},
            {{1, 8, 0, 3}, ""},
            {{1, 300, 0, 3}, "Undefined event"},
            {{2, 0, 0, 4}, "Disk 4 is offline."},
            {{2, 37, 0, 4, "", "", {16, 255, 8}},
             "Bad sector detected on disk 4 at LBA 0x16%08x, count=255."},
            {{2, 36, 0, 4, "", "", {40, 3}},
             "Command [0x40] on disk 4 failed. Sense key=0x3, ASC=0x%4, ASCQ=0x%5."},
            {{10, 4, 0, 1}, "Flashing image: 1."},
            {{12, 0}, "Configuration cleared."},
            {{12, 24, 0, 0, "", "", {30}}, "Rebuild rate changed to 30%."},
            {{12, 24}, "Broken event parameters"},
            {{12, 5, 0, 0, "", "", {7}}, "Multi-bit ECC error: ECAR=%x ELOG=%x, (7)."},
            {{12, 8, 0, 0, "", "", {100, 20}},
             "Time established as 100; (20 seconds since power on)."},
            {{12, 10, 0, 3}, "Format complete on 3."},
            {{12, 14}, "Broken event parameters"},
            {{15, 4, 0, 2, "", enclosure}, "Nolva 12tarn Thunderbolt 3 defective fan 2 found."},
            {{15, 0, 5, 2}, "Device 5 temperature check pass."},
            {{128, 0, 2, 0, "", "", {130}}, "Nolva 2tarn RAID has been connected."},
            {{128, 0, 2, 0}, "Device 2 has been connected."},
            {{128, 1, 2, 0, "", "Office"}, "Office has been disconnected."},
            {{128, 0, 2, 0, "", "Edit Bay", {133}}, "Edit Bay has been connected."},
            {{129, 0}, "Undefined event"},
            {{-1, 0}, "Undefined event"},
    };
    for (const Case &c : cases) {
        const auto event = makeEvent(c.event);
        EXPECT_EQ(event->description(), QString::fromUtf8(c.expected))
                << "class " << c.event.evtClass << " code " << c.event.code;
    }
}

// Being known and having a description are separate: class 1 code 8 is known although its
// description is empty. The source depends on the class, so the unknown code 300 still yields
// "Array 4", while an unknown class yields "---".
TEST_F(EventItemTest, KnownEventsAndSources)
{
    struct Case
    {
        EventInput event;
        bool known;
        const char *source;
    };
    const Case cases[] = {
            {{0, 2, 3, 0, "", "Office"}, true, "Office"},
            {{0, 2, 3, 0}, true, "Device 3"},
            {{1, 8, 0, 4, "Data"}, true, "\"Data\""},
            {{1, 300, 0, 4}, false, "Array 4"},
            {{2, 1, 0, 5}, true, "HDD 5"},
            {{10, 0, 0, 5}, true, "Flash"},
            {{12, 0, 6, 0}, true, "Device 6"},
            {{15, 3, 6, 0, "", "Office"}, true, "Office"},
            {{128, 1, 7, 0}, true, "Device 7"},
            {{129, 0, 7, 0}, false, "---"},
            {{-1, 0, 7, 0}, false, "---"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "class " << c.event.evtClass << " code " << c.event.code);
        const auto event = makeEvent(c.event);
        EXPECT_EQ(event->isKnownEvent(), c.known);
        EXPECT_EQ(event->source(), QString::fromUtf8(c.source));
    }
}

TEST_F(EventItemTest, ElapsedTimeAndDateTime)
{
    // It has to stay a constant expression: the table narrows it to an unsigned type inside
    // braces, and the lambda reads it without a capture.
    constexpr qint64 now = 2000000000;
    SystemClock::setSourceForTesting([] { return now; });
    struct Case
    {
        qulonglong timeStamp;
        const char *expected;
    };
    // Units are cut, not rounded: 3599 seconds are 59 minutes, 86399 are 23 hours, and 2000000000
    // / 86400 gives 23148 days. A stamp after the clock reads "just now". 4294967296 is 2^32,
    // which would turn into 0, and so into 23148 days, if it were cut to 32 bits.
    const Case cases[] = {
            {now, "0 seconds ago"},      {now - 59, "59 seconds ago"},
            {now - 61, "1 minutes ago"}, {now - 3599, "59 minutes ago"},
            {now - 3600, "1 hours ago"}, {now - 86399, "23 hours ago"},
            {now - 90000, "1 days ago"}, {now + 1, "just now"},
            {4294967296ULL, "just now"}, {0, "23148 days ago"},
    };
    // One row serves the whole table, so a text kept from the previous time stamp would show as a
    // mismatch.
    EventItem event;
    for (const Case &c : cases) {
        event.setTimeStamp(c.timeStamp);
        EXPECT_EQ(event.dateTimeElapsedString(), QString::fromLatin1(c.expected)) << c.timeStamp;
    }

    // 1970 has 365 days, so this is 1 January 1971 plus 3661 seconds, or 01:01:01. The same digits
    // are expected as local time, without a shift by the zone's offset.
    event.setTimeStamp(86400ULL * 365 + 3661);
    EXPECT_EQ(event.dateTime(), QDateTime(QDate(1971, 1, 1), QTime(1, 1, 1), Qt::LocalTime));
    // Dates compare by instant, so on a machine running in UTC the comparison above could not tell
    // a UTC date from a local one.
    EXPECT_EQ(event.dateTime().timeSpec(), Qt::LocalTime);
}

TEST_F(EventItemTest, PropertiesInRoleOrder)
{
    // The order is part of the contract, because the list model's roles follow it:
    // adapterDescription at index 14 has role 257 + 14 = 271.
    const QStringList expected{"adapterID",
                               "adapterSN",
                               "code",
                               "deviceID",
                               "evtClass",
                               "evtSeverity",
                               "id",
                               "packageVDName",
                               "params",
                               "raidAfterMigration",
                               "raidBeforeMigration",
                               "senseDataLength",
                               "senseDatas",
                               "timeStamp",
                               "adapterDescription",
                               "description",
                               "source",
                               "dateTime",
                               "dateTimeElapsedString"};
    QStringList names;
    const QMetaObject &meta = EventItem::staticMetaObject;
    // Starting after QObject's own properties leaves out objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    EXPECT_EQ(names, expected);
}

TEST_F(EventItemTest, DerivedTextsFollowTheirSources)
{
    EventItem event;
    SignalLog log(&event);
    // The repeated value must stay silent, which is why adapterDescriptionChanged is expected once
    // although the setter runs twice.
    event.setAdapterDescription(QStringLiteral("Office"));
    event.setAdapterDescription(QStringLiteral("Office"));
    event.setCode(3);
    event.setTimeStamp(5);
    QStringList emitted = log.emitted();
    // Sorting keeps the order of emission out of the comparison, so the expected list has to stay
    // alphabetical.
    emitted.sort();
    EXPECT_EQ(emitted,
              (QStringList{"adapterDescriptionChanged x1", "codeChanged x1", "dateTimeChanged x1",
                           "dateTimeElapsedStringChanged x1", "dateTimeStringChanged x1",
                           "descriptionChanged x2", "sourceChanged x1", "timeStampChanged x1"}));
}

TEST_F(EventItemTest, TextsAreTranslatedUnderTheirOwnKeys)
{
    int argc = 1;
    char name[] = "models_tests";
    char *argv[] = {name, nullptr};
    // The application keeps a reference to argc and the argv pointer, so both are declared before
    // it and outlive it.
    QCoreApplication app(argc, argv);
    // A read before the switch: the text tables are kept per language, not beyond it.
    EXPECT_EQ(makeEvent({1, 2, 0, 3})->description(), "Array 3 created.");
    // Installing does not pass ownership, so the translator must live for as long as it is
    // installed.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(NOLVA_TEST_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    constexpr qint64 now = 2000000000;
    SystemClock::setSourceForTesting([] { return now; });

    // "Array" as a placeholder key and as a source name are two entries.
    const auto array = makeEvent({1, 2, 0, 3});
    EXPECT_EQ(array->description(), "Verbund 3 erstellt.");
    EXPECT_EQ(array->source(), "Quellverbund 3");
    EXPECT_EQ(makeEvent({1, 300})->description(), "Unbekanntes Ereignis");
    array->setTimeStamp(now - 120);
    EXPECT_EQ(array->dateTimeElapsedString(), "2 Minuten her");
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
