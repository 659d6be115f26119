/*
 * Checks how telemetry records become JSON messages, and how records compare with each other. The
 * tests build records by hand and pass them with a MessageContext to the functions of Messages,
 * first for single payloads, then for whole messages in stream and standard form. Expected values
 * rest on the fixed host facts and on explicit or pinned times, while the operating system's name
 * and version are read from the machine running the tests. Records that take no time argument are
 * stamped by the record clock, so a test that expects a particular time from them must create its
 * RecordClock first.
 */
#include "ApplicationUpdateData.h"
#include "BaseRAIDVolumeData.h"
#include "DeviceConnectedData.h"
#include "ExtendedRAIDVolumeData.h"
#include "FirmwareUpdateData.h"
#include "ManagerTestSupport.h"
#include "TelemetryMessages.h"
#include "TelemetryStatusData.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Telemetry;
using namespace ManagerTest;

namespace {

// Lies 100,000 ms before RequestTime, so a message that mixed up the record's time and the
// request's time would show it.
constexpr qint64 Now = 1'700'000'000'000;

// Takes milliseconds since the epoch, the same unit as "activity_ts": at(5) is expected back as 5.
QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The default adapter is one for which array and firmware records give a payload: the table below
// expects 130 to be sent as "2tarn RAID" and link 0 as "Thunderbolt". Pass a default
// AdapterContext to get the case with no current adapter.
MessageContext context(AdapterContext adapter = {QStringLiteral("SN-42"), 130, 0})
{
    MessageContext c;
    // The same digits as Recorder::guid but in upper case, which is how the golden message expects
    // them in "client_id", "host_id" and "host_uuid".
    c.hostUuid = QStringLiteral("3F2A6C1E-0000-4000-8000-00000000ABCD");
    c.currentAdapter = adapter;
    c.appVersion = QStringLiteral("2.9.0.0");
    // Taken from the running system, so no test may compare the two OS members with a literal.
    c.hostOs = Messages::hostOsName();
    c.hostOsVersion = QSysInfo::productVersion();
    c.hostFacts = &fixedHostFacts;
    return c;
}

// QJsonObject returns its keys in sorted order, so an expected list has to be sorted before it is
// compared with this one.
QStringList keys(const QJsonObject &object)
{
    return object.keys();
}

// Members that every non-empty payload carries, whatever the record's class. A member added to all
// payloads belongs here, or each row that expects a payload fails.
const QStringList CommonKeys = {"action",          "activity_ts", "host_id", "host_os",
                                "host_os_version", "host_uuid",   "status",  "wqt_current_version"};
// Members that come from the host facts. The table expects them for application and device
// records, and not for array, firmware or status records.
const QStringList HostKeys = {"cpu", "host_model_name", "memory", "os_storage_name",
                              "os_storage_size"};

// Works on its own copy, so the shared constant lists keep their order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// One row per edge of the payload rules: the record, the adapter that is current, and the
// members beyond the common ones (empty list: no payload at all).
TEST(TelemetryPayloads, PayloadForTable)
{
    // Must stand before the rows are run: the firmware row expects "activity_ts" to be Now, though
    // its record is given no time.
    const RecordClock clock(Now);
    const AdapterContext korvelTb{QStringLiteral("SN-42"), 130, 0};
    const AdapterContext none;
    const AdapterContext eskvin{QStringLiteral("SN-E"), 257, 1};
    // Differs from korvelTb only in the link, 7, so the empty payload of its row can come from
    // nothing but the link.
    const AdapterContext unknownLink{QStringLiteral("SN-42"), 130, 7};
    // Members that describe the adapter. Array and firmware records fill them from the current
    // adapter, device records from the serial number, kind and link they were built with.
    const QStringList device = {"connection", "product_sn", "product_type"};

    struct Case
    {
        const char *name;
        // A factory and not a finished record, so each record is built inside the loop and the
        // rows share none.
        std::function<ActionData::Ptr()> make;
        AdapterContext current;
        QStringList extra;    // beyond the common members; empty means no payload
        QJsonObject expected; // members checked by value
    };
    // The array rows vary one input at a time. Codes 0, 1, 2 and 3 stand for create, delete, alert
    // and modify. An unlisted mode such as 2 loses only "raid_mode" and keeps "drive_quantity",
    // while -1 for both drops both. "raid_status" appears only for an alert whose status is known:
    // status 1 gives "Degraded", -1 leaves the member out, and a create with status 15 has none.
    // An alert in a base record, which holds no status, gives no payload at all.
    const std::vector<Case> cases = {
            {"create RAID 5 on four disks",
             [] { return std::make_shared<BaseRAIDVolumeData>(0, at(5), 5, 4); },
             korvelTb,
             device + QStringList{"drive_quantity", "raid_mode"},
             {{"action", "raid_volume_create"},
              {"raid_mode", "Raid5"},
              {"drive_quantity", 4},
              {"product_type", "2tarn RAID"},
              {"connection", "Thunderbolt"},
              {"product_sn", "SN-42"},
              {"activity_ts", 5}}},
            {"no current adapter",
             [] { return std::make_shared<BaseRAIDVolumeData>(0, at(5), 5, 4); },
             none,
             {},
             {}},
            {"current adapter with an unlisted link",
             [] { return std::make_shared<BaseRAIDVolumeData>(0, at(5), 5, 4); },
             unknownLink,
             {},
             {}},
            {"an array that is gone",
             [] { return std::make_shared<BaseRAIDVolumeData>(1, at(5), -1, -1); },
             korvelTb,
             device,
             {{"action", "raid_volume_delete"}}},
            {"RAID 10",
             [] { return std::make_shared<BaseRAIDVolumeData>(3, at(5), 16, 2); },
             korvelTb,
             device + QStringList{"drive_quantity", "raid_mode"},
             {{"action", "raid_volume_modify"}, {"raid_mode", "Raid10"}}},
            {"unlisted RAID mode",
             [] { return std::make_shared<BaseRAIDVolumeData>(0, at(5), 2, 2); },
             korvelTb,
             device + QStringList{"drive_quantity"},
             {}},
            {"alert on an extended record",
             [] { return std::make_shared<ExtendedRAIDVolumeData>(2, at(5), 1, 2, 1); },
             korvelTb,
             device + QStringList{"drive_quantity", "raid_mode", "raid_status"},
             {{"action", "raid_alert"}, {"raid_status", "Degraded"}, {"raid_mode", "Raid1"}}},
            {"alert with unknown status",
             [] { return std::make_shared<ExtendedRAIDVolumeData>(2, at(5), 1, 2, -1); },
             korvelTb,
             device + QStringList{"drive_quantity", "raid_mode"},
             {}},
            {"alert carried by a base record",
             [] { return std::make_shared<BaseRAIDVolumeData>(2, at(5), 1, 2); },
             korvelTb,
             {},
             {}},
            {"extended record as a create",
             [] { return std::make_shared<ExtendedRAIDVolumeData>(0, at(5), 1, 2, 15); },
             korvelTb,
             device + QStringList{"drive_quantity", "raid_mode"},
             {}},
            {"system firmware",
             [] {
                 // Code 4 is expected as chipset "System" and code 5 as "Tesk". Null version
                 // strings leave their members out, and the payload is still sent.
                 return std::make_shared<FirmwareUpdateData>(QStringLiteral("1.0"),
                                                             QStringLiteral("1.1"), 4);
             },
             korvelTb,
             device + QStringList{"chipset", "final_version", "initial_version"},
             {{"action", "firmware_update"},
              {"chipset", "System"},
              {"initial_version", "1.0"},
              {"final_version", "1.1"},
              {"activity_ts", Now}}},
            {"RAID firmware without versions",
             [] { return std::make_shared<FirmwareUpdateData>(QString(), QString(), 5); },
             korvelTb,
             device + QStringList{"chipset"},
             {{"chipset", "Tesk"}}},
            {"firmware without a current adapter",
             [] { return std::make_shared<FirmwareUpdateData>(QString(), QString(), 5); },
             none,
             {},
             {}},
            {"application installed",
             [] { return std::make_shared<ApplicationUpdateData>(QStringLiteral("3.0"), 6); },
             none,
             HostKeys + QStringList{"wqt_new_version"},
             {{"action", "wqt_install"},
              {"wqt_new_version", "3.0"},
              {"os_storage_size", 1'000'204'886'016LL}}},
            {"application updated without a version",
             [] { return std::make_shared<ApplicationUpdateData>(QString(), 7); },
             none,
             HostKeys,
             {{"action", "wqt_install"}}},
            {"status switched off",
             [] { return std::make_shared<TelemetryStatusData>(false); },
             none,
             {"telemetry_enabled"},
             {{"action", "telemetry_enabled"}, {"telemetry_enabled", false}}},
            {"device connected uses its own adapter",
             [] { return std::make_shared<DeviceConnectedData>(QStringLiteral("SN-7"), 133, 1); },
             none,
             device + HostKeys,
             {{"action", "device_connected"},
              {"product_type", "2tarn Dock v2"},
              {"product_sn", "SN-7"},
              {"connection", "USB"},
              {"cpu", "Test CPU @ 3.00GHz"}}},
            {"device of an unlisted kind",
             [] { return std::make_shared<DeviceConnectedData>(QStringLiteral("SN-8"), 256, 0); },
             korvelTb,
             QStringList{"connection", "product_sn"} + HostKeys,
             {}},
            // No product name is sent for the Eskvin family: its arrays and firmware give
            // nothing, its device records go without "product_type".
            {"Eskvin device connected",
             [] { return std::make_shared<DeviceConnectedData>(QStringLiteral("SN-E"), 257, 1); },
             none,
             QStringList{"connection", "product_sn"} + HostKeys,
             {}},
            {"Eskvin array",
             [] { return std::make_shared<BaseRAIDVolumeData>(0, at(5), 1, 2); },
             eskvin,
             {},
             {}},
            {"Eskvin firmware",
             [] { return std::make_shared<FirmwareUpdateData>(QString(), QString(), 5); },
             eskvin,
             {},
             {}},
            {"code of another record kind",
             [] { return std::make_shared<BaseRAIDVolumeData>(9, at(5), 1, 2); },
             korvelTb,
             {},
             {}},
            {"unlisted code",
             [] { return std::make_shared<BaseRAIDVolumeData>(-1, at(5), 1, 2); },
             korvelTb,
             {},
             {}},
    };

    for (const Case &c : cases) {
        // The temporary pointer from make() lives until the end of this statement, which keeps the
        // record alive during the call.
        const QJsonObject payload = Messages::payloadFor(context(c.current), *c.make());
        // An empty list can mark "no payload" because each row that expects a payload names at
        // least one member beyond the common ones.
        if (c.extra.isEmpty()) {
            EXPECT_TRUE(payload.isEmpty()) << c.name << ": " << jsonText(payload);
            continue;
        }
        // Compares the whole set of names, so a surplus member fails as well as a missing one. The
        // RAID 5 row expects 13: eight common, three for the device, and two for the array.
        EXPECT_EQ(sorted(CommonKeys + c.extra), keys(payload))
                << c.name << ": " << jsonText(payload);
        // The default of -1 makes a missing or non-numeric status fail; plain toInt() would turn
        // it into the expected 0.
        EXPECT_EQ(0, payload.value("status").toInt(-1)) << c.name;
        EXPECT_EQ(payload.value("host_id"), payload.value("host_uuid")) << c.name;
        // Looks only at the members the row lists. A row with an empty object checks names alone.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(it.value(), payload.value(it.key()))
                    << c.name << ": " << it.key().toStdString();
    }
}

// One whole message, byte for byte: the stream-mode report of a RAID 5 array of four disks
// created on a Thunderbolt enclosure, on pinned clocks.
TEST(TelemetryPayloads, GoldenRaid5StreamMessage)
{
    // No RecordClock is needed here, since the record is given its time and the header takes
    // RequestTime.
    const MessageContext c = context({QStringLiteral("SN-42"), 130, 0});
    const auto record = std::make_shared<BaseRAIDVolumeData>(0, at(Now), 5, 4);
    // Runs the full path from the inside out: records become payloads, payloads and header become
    // one message, and finalMessage gives it the stream form, which puts "app_version" into the
    // element.
    const QJsonObject message = Messages::finalMessage(
            Messages::payloadMessage(Messages::messageHeader(RequestTime, c.hostUuid),
                                     Messages::payloadsFor(c, {record}, true)),
            true, c.appVersion);

    // These two values differ between machines, so they are spliced into the expected text.
    const std::string os = Messages::hostOsName().toStdString();
    const std::string osVersion = QSysInfo::productVersion().toStdString();
    // Members stand in alphabetical order because QJsonObject keeps its keys sorted. The version
    // appears twice, as "app_version" from the stream form and as "wqt_current_version" from the
    // payload itself.
    const std::string expected =
            "{\"header\":{\"client_id\":\"3F2A6C1E-0000-4000-8000-00000000ABCD\","
            "\"request_ts\":1700000100000,\"request_type\":\"NolvaRAIDManager\"},"
            "\"payload\":[{\"action\":\"raid_volume_create\",\"activity_ts\":1700000000000,"
            "\"app_version\":\"2.9.0.0\",\"connection\":\"Thunderbolt\",\"drive_quantity\":4,"
            "\"host_id\":\"3F2A6C1E-0000-4000-8000-00000000ABCD\",\"host_os\":\"" +
            os + "\",\"host_os_version\":\"" + osVersion +
            "\",\"host_uuid\":\"3F2A6C1E-0000-4000-8000-00000000ABCD\","
            "\"product_sn\":\"SN-42\",\"product_type\":\"2tarn RAID\",\"raid_mode\":\"Raid5\","
            "\"status\":0,\"wqt_current_version\":\"2.9.0.0\"}]}";
    EXPECT_EQ(expected, Messages::toCompactJson(message).toStdString());
}

// Brings one message into both final forms. Stream form writes the application version into each
// payload element; standard form leaves the elements alone and puts the version into
// "optional_headers".
TEST(TelemetryPayloads, StreamAgainstStandard)
{
    const RecordClock clock(Now);
    const MessageContext c = context();
    const std::vector<ActionData::Ptr> records = {
            std::make_shared<BaseRAIDVolumeData>(0, at(1), 1, 2),
            std::make_shared<TelemetryStatusData>(true),
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN-9"), 1, 1),
    };
    const QJsonArray payloads = Messages::payloadsFor(c, records, true);
    // Each of the three records must give one element, or the comparison by index below would pair
    // the wrong ones.
    ASSERT_EQ(3, payloads.size());
    const QJsonObject message =
            Messages::payloadMessage(Messages::messageHeader(RequestTime, c.hostUuid), payloads);

    const QJsonObject stream = Messages::finalMessage(message, true, QStringLiteral("2.9.0.0"));
    EXPECT_EQ((QStringList{"header", "payload"}), stream.keys());
    const QJsonArray streamed = stream.value("payload").toArray();
    ASSERT_EQ(3, streamed.size());
    for (int i = 0; i < 3; ++i) {
        // Works on a copy of the element. take() removes the version while checking it, and what
        // remains must equal the original payload, which shows that stream form changes nothing
        // else. A missing version reads as an empty string and fails.
        QJsonObject element = streamed.at(i).toObject();
        EXPECT_EQ("2.9.0.0", element.take("app_version").toString()) << i;
        EXPECT_EQ(payloads.at(i).toObject(), element) << i;
    }

    const QJsonObject standard = Messages::finalMessage(message, false, QStringLiteral("2.9.0.0"));
    EXPECT_EQ((QStringList{"header", "optional_headers", "payload"}), standard.keys());
    EXPECT_EQ(payloads, standard.value("payload").toArray());
    EXPECT_EQ((QJsonObject{{"app_version", "2.9.0.0"}}),
              standard.value("optional_headers").toObject());
    // The header is kept in both.
    EXPECT_EQ(message.value("header"), stream.value("header"));
    // Together with the key lists above, this pins the choice of form to the version's place
    // alone.
    EXPECT_EQ(message.value("header"), standard.value("header"));
}

// Times and sizes stay integers in the text, whatever their size.
TEST(TelemetryPayloads, NumbersAreWrittenAsIntegers)
{
    MessageContext c = context();
    // A round power of ten is the kind of value that a shortest-form floating-point writer would
    // print as 1e+12, so it shows whether the size is really written as an integer.
    c.hostFacts = [] {
        HostFacts facts;
        facts.storageSize = 1'000'000'000'000ull;
        return facts;
    };
    // The record clock is not pinned in this test, so the expected time is read back from the
    // record.
    const auto record = std::make_shared<ApplicationUpdateData>(QStringLiteral("3.0"), 6);
    const std::string text =
            Messages::toCompactJson(Messages::payloadFor(c, *record)).toStdString();
    // The comma in the search text marks the end of the number, so extra digits or a fraction
    // would not match. It relies on another member following in sorted order, here "status".
    EXPECT_NE(std::string::npos, text.find("\"os_storage_size\":1000000000000,")) << text;
    EXPECT_NE(std::string::npos,
              text.find("\"activity_ts\":" + std::to_string(record->time()) + ","))
            << text;
}

// Runs past both ends of the valid codes, 0 to 9. With false only 8 passes, the code of
// TelemetryStatusData, so a status record still gets through when the others are held back. With
// true all ten pass, while -2, -1, 10 and 11 are refused either way.
TEST(TelemetryPayloads, AllowingRule)
{
    for (qint32 code = -2; code <= 11; ++code) {
        EXPECT_EQ(code == 8, Messages::isAllowed(code, false)) << code;
        EXPECT_EQ(code >= 0 && code <= 9, Messages::isAllowed(code, true)) << code;
    }
}

TEST(TelemetryRecords, EqualsAcrossClasses)
{
    const RecordClock clock(Now);
    // One record of each class. The first two agree in code, time, mode and drive count, so only
    // the class and the extra status can tell them apart, and the pinned clock keeps time from
    // separating the others.
    const std::vector<ActionData::Ptr> records = {
            std::make_shared<BaseRAIDVolumeData>(0, at(Now), 1, 2),
            std::make_shared<ExtendedRAIDVolumeData>(0, at(Now), 1, 2, 15),
            std::make_shared<FirmwareUpdateData>(QString(), QString(), 4),
            std::make_shared<ApplicationUpdateData>(QString(), 6),
            std::make_shared<TelemetryStatusData>(true),
            std::make_shared<DeviceConnectedData>(QString(), 1, 1),
    };
    // Compares all 36 ordered pairs, so equals() must give the same answer from both sides and
    // must hold for a record compared with itself.
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = 0; j < records.size(); ++j)
            EXPECT_EQ(i == j, records[i]->equals(*records[j])) << i << " " << j;
    }

    // Own fields; the action code is not compared.
    EXPECT_TRUE(FirmwareUpdateData("1", "2", 4).equals(FirmwareUpdateData("1", "2", 5)));
    // Each unequal pair differs in a single field, so leaving that field out of equals() makes
    // exactly its line fail.
    EXPECT_FALSE(FirmwareUpdateData("1", "2", 4).equals(FirmwareUpdateData("1", "3", 4)));
    EXPECT_FALSE(FirmwareUpdateData("1", "2", 4).equals(FirmwareUpdateData("0", "2", 4)));
    EXPECT_TRUE(ApplicationUpdateData("3", 6).equals(ApplicationUpdateData("3", 7)));
    EXPECT_FALSE(ApplicationUpdateData("3", 6).equals(ApplicationUpdateData("4", 6)));
    EXPECT_FALSE(TelemetryStatusData(true).equals(TelemetryStatusData(false)));
    // The status record takes only the flag: its code comes from the class and its time from the
    // record clock.
    EXPECT_EQ(8, TelemetryStatusData(true).code());
    EXPECT_EQ(Now, TelemetryStatusData(true).time());
}
