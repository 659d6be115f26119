/*
 * Runs the Bridge front end to end: settings go in through the environment and the library path,
 * commands and queries go out through Bridge, and the answers come back as XML text, return codes
 * and signals. Each test picks a simulator scenario and a library path before its first Bridge
 * call, then selects an enclosure, because the later array, disk, event and command calls carry no
 * serial and follow that selection. Events reach the test only when it asks for them, through
 * fetchAllEvents or getEvent, so state changes are followed by an explicit fetch. The simulator is
 * also reached directly to pull an enclosure out while the program is using it.
 */
#include "AddSchedule.h"
#include "Bridge.h"
#include "BridgeLibrary.h"
#include "CheckSchedule.h"
#include "CreatePackageVD.h"
#include "NotificationReceiver.h"
#include "OEMCommand.h"
#include "SimController.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The real road: the Bridge front and the hub over libzrbridge.so, loaded by path, over the
// simulated controller with one Thunderbolt enclosure of three free disks.
TEST(BridgeIntegration, ArrayCreationAndUnplugThroughTheBridgeLibrary)
{
    // The last argument, 1, replaces a value inherited from the shell. The assertion stops the
    // test at once, since everything after it depends on the scenario.
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_THUNDERBOLT_SCENARIO, 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    // QCoreApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    const QString serial = QStringLiteral("NVTB00000042");

    // The expected text includes the closing Adapter tag, so it also pins the serial as the last
    // child of its entry.
    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    EXPECT_TRUE(adapters.contains(QStringLiteral("<Serial>NVTB00000042</Serial></Adapter>")))
            << adapters.toStdString();
    const QString adapter = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial);
    // A single answer has the Adapter element as its root, with no list element around it and
    // nothing in front.
    EXPECT_TRUE(adapter.startsWith(QStringLiteral("<Adapter>"))) << adapter.toStdString();
    // Each child is looked for on its own, so their order and neighbours are left free.
    for (const char *child : {"<LowPowerMode>0</LowPowerMode>", "<SupportAlias>1</SupportAlias>",
                              "<SupportUSBConnectionType>1</SupportUSBConnectionType>",
                              "<SupportEncryption>0</SupportEncryption>"})
        EXPECT_TRUE(adapter.contains(QLatin1String(child)))
                << child << " in " << adapter.toStdString();

    ASSERT_TRUE(Bridge::selectAdapter(serial));
    NotificationReceiver receiver;
    // Takes away whatever is already pending while no slot is connected, so that the signals
    // recorded later belong to the steps under test.
    receiver.fetchAllEvents();

    Commands::CreatePackageVD create;
    create.setName(QStringLiteral("Mirror"));
    create.setRaid(EnumTypes::RAID_1);
    create.setDisks({1, 2});
    // All five signals write into one list, which makes their relative order testable and not just
    // their number.
    std::vector<std::string> seen;
    QObject::connect(&create, &Commands::AbstractCommand::started,
                     [&] { seen.push_back("started"); });
    QObject::connect(&create, &Commands::AbstractCommand::success,
                     [&] { seen.push_back("success"); });
    QObject::connect(&create, &Commands::AbstractCommand::error,
                     [&](int code) { seen.push_back("error " + std::to_string(code)); });
    QObject::connect(&create, &Commands::AbstractCommand::answerChanged,
                     [&](int code) { seen.push_back("answerChanged " + std::to_string(code)); });
    QObject::connect(&create, &Commands::AbstractCommand::finished,
                     [&] { seen.push_back("finished"); });
    // The signals are checked right after the call without the test running an event loop, so the
    // whole completion must be delivered before sendCommand returns.
    EXPECT_EQ(Bridge::sendCommand(&create), 0);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"started", "success", "answerChanged 0", "finished"}));

    // Shared by the two slots below to show that the array events are handed out before the raw
    // ones.
    std::vector<std::string> order;
    QStringList vdEvents;
    QObject::connect(&receiver, &NotificationReceiver::rawVDEventsReceived,
                     [&](const QStringList &events, bool) {
                         order.push_back("vd");
                         vdEvents = events;
                     });
    QObject::connect(&receiver, &NotificationReceiver::rawEventsReceived,
                     [&](const QStringList &, bool) { order.push_back("raw"); });
    // Each emission replaces the list, so it holds the latest batch and not a running total.
    QStringList bridgeEvents;
    QObject::connect(&receiver, &NotificationReceiver::rawInternalBridgeEventsReceived,
                     [&](const QStringList &events, bool) { bridgeEvents = events; });
    EXPECT_TRUE(receiver.fetchAllEvents());
    EXPECT_EQ(order, (std::vector<std::string>{"vd", "raw"}));
    // Class and code must match within one event. A search in the joined text could pair the class
    // of one event with the code of another.
    const auto created = std::find_if(vdEvents.begin(), vdEvents.end(), [](const QString &event) {
        return event.contains(QStringLiteral("<Class>1</Class>")) &&
               event.contains(QStringLiteral("<Code>2</Code>"));
    });
    EXPECT_NE(created, vdEvents.end()) << vdEvents.join(QString()).toStdString();

    const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    EXPECT_TRUE(arrays.startsWith(QStringLiteral("<PackageVDs><PackageVD>")))
            << arrays.toStdString();
    EXPECT_TRUE(arrays.contains(QStringLiteral("Mirror"))) << arrays.toStdString();

    // The unplug is only arranged here. The fetch that follows is what brings it to the program,
    // as a single internal bridge event.
    ASSERT_TRUE(Nolva::Sim::SimController::instance().unplugAtRescan(0));
    EXPECT_TRUE(receiver.fetchAllEvents());
    ASSERT_EQ(bridgeEvents.size(), 1);
    EXPECT_TRUE(bridgeEvents[0].contains(QStringLiteral("<Serial>NVTB00000042</Serial>")));
    EXPECT_TRUE(bridgeEvents[0].contains(QStringLiteral("<Code>1</Code>")));
    EXPECT_TRUE(bridgeEvents[0].contains(QStringLiteral("INTERNAL_BRIDGE_ADAPTER_PLUG_OUT")));
    // With no enclosure left the answer is still a document, an empty root element, and not an
    // empty string.
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), QStringLiteral("<Adapters/>"));
}

// A copy of libzrbridge.so in the test's own data folder, so db.xml (kept beside the library)
// is this test's alone. The controller library it needs is the one this program links.
QString privateLibraryCopy()
{
    // XDG_DATA_HOME has to name the test's own folder before the program starts.
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/lib";
    const QString copy = folder + "/libzrbridge.so";
    // QFile::copy does not overwrite, so a copy left from an earlier run also ends in the empty
    // result that the caller asserts on. The folder must be fresh for each run.
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(ZRBRIDGE_LIBRARY), copy))
        return {};
    return copy;
}

// Serials read from the enclosure with blanks around them: the list, the hub, the commands, the
// events and the schedules all know each enclosure by one serial, the trimmed one.
TEST(BridgeIntegration, AnEnclosureWithAPaddedSerialIsUsable)
{
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_PADDED_SERIAL_SCENARIO, 1), 0);
    const QString library = privateLibraryCopy();
    ASSERT_FALSE(library.isEmpty());
    Nolva::Quintor::BridgeLibrary::setPath(library.toStdString());
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);

    // One enclosure of the scenario: its trimmed serial, the adapter id its schedule uses, and a
    // name its array list must contain.
    struct Case
    {
        const char *serial;
        int id;
        const char *array;
    };
    const Case cases[] = {{"NV8T23A00117", 0, "Mirror"}, {"NV8T23A00118", 1, "Stripe"}};
    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial);
        const QString serial = QString::fromLatin1(c.serial);
        // The tags touch the serial on both sides, so a single blank left around it breaks the
        // match.
        const QString element = "<Serial>" + serial + "</Serial>";
        EXPECT_TRUE(adapters.contains(element)) << adapters.toStdString();
        EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial).contains(element));

        ASSERT_TRUE(Bridge::selectAdapter(serial));
        const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
        EXPECT_TRUE(arrays.contains(QLatin1String(c.array))) << arrays.toStdString();
        // The disk counts differ, 3 for id 0 and 2 for id 1, so an answer from the wrong enclosure
        // is noticed.
        EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).count(QStringLiteral("<PD>")),
                  c.id == 0 ? 3 : 2);
        const QString events = Bridge::getEvent();
        EXPECT_TRUE(events.contains(element)) << events.toStdString();

        Commands::OEMCommand identify;
        identify.setOemType(EnumTypes::OEM_UserRequest);
        identify.setOemID(1);
        identify.setOemValue(EnumTypes::OEMValue_UserReqIdentify);
        EXPECT_EQ(Bridge::sendCommand(&identify), 0);

        // A run-once check dated long ago is due at the next check and runs on this enclosure.
        Commands::AddSchedule schedule;
        // A schedule names its enclosure by id, unlike the identify command above, which goes to
        // the selected one.
        schedule.setAdapterID(c.id);
        schedule.setPackageVDID(0);
        schedule.setVDBGAType(EnumTypes::VDBGA_CheckAndFix);
        schedule.setScheduleType(EnumTypes::Schedule_RunOnce);
        schedule.setSettingDate(QStringLiteral("20200101"));
        schedule.setSettingTime(QStringLiteral("0200"));
        EXPECT_EQ(Bridge::sendCommand(&schedule), 0);
        Commands::CheckSchedule check;
        EXPECT_EQ(Bridge::sendCommand(&check), 0);
    }

    // Read after both passes, so the first enclosure's job must have survived the work on the
    // second.
    const QString schedules = Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule);
    for (const Case &c : cases) {
        const QString serial = QString::fromLatin1(c.serial);
        EXPECT_TRUE(schedules.contains("<AdapterSN>" + serial + "</AdapterSN>"))
                << schedules.toStdString();
    }
    // Exactly two, one for each enclosure's job.
    EXPECT_EQ(schedules.count(QStringLiteral("<Status>2</Status>")), 2) << schedules.toStdString();
}

// A serial whose first value is U+FEFF, which a UTF-8 reader may take for a byte-order mark and
// drop, beside an enclosure that reports the serial without it: every text that crosses between
// the library and the program keeps it, so each enclosure is listed, selected, read back as the
// selection and named by a refused command as itself, never as the other.
TEST(BridgeIntegration, ASerialThatBeginsWithAZeroWidthNoBreakSpaceKeepsIt)
{
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_FEFF_SERIAL_SCENARIO, 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    // The two serials differ only in this invisible character and look alike when printed.
    const QString marked = QChar(0xFEFF) + QStringLiteral("NV1000");
    const QString bare = QStringLiteral("NV1000");

    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    // The opening tag stands directly before the key, so the marked entry cannot satisfy the
    // search for the bare one.
    for (const QString &key : {marked, bare})
        EXPECT_TRUE(adapters.contains("<Serial>" + key + "</Serial>")) << adapters.toStdString();
    // The alias tells which enclosure answered, where the serials could not be told apart by eye.
    const std::pair<QString, QString> aliases[] = {{marked, "Marked"}, {bare, "Bare"}};
    for (const auto &[key, alias] : aliases) {
        SCOPED_TRACE(alias.toStdString());
        EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, key)
                            .contains("<Alias>" + alias + "</Alias>"));
        ASSERT_TRUE(Bridge::selectAdapter(key));
        EXPECT_EQ(Bridge::currentAdapterSerial(), key);
        // In UTF-8 the marked key takes 9 bytes, three for U+FEFF and six for NV1000, against 6
        // for the bare one.
        EXPECT_EQ(Bridge::currentAdapterSerial().toUtf8(), key.toUtf8());
        const QString events = Bridge::getEvent();
        EXPECT_TRUE(events.contains("<Serial>" + key + "</Serial>")) << events.toStdString();
    }

    // The selected enclosure leaves: the command meant for it is refused, and the refusal names
    // it.
    ASSERT_TRUE(Bridge::selectAdapter(marked));
    QStringList refused;
    QObject::connect(Bridge::refusals(), &Bridge::Refusals::invalidAdapterId,
                     [&refused](const QString &key) { refused.append(key); });
    ASSERT_TRUE(Nolva::Sim::SimController::instance().unplugAtRescan(0));
    Commands::OEMCommand identify;
    identify.setOemType(EnumTypes::OEM_UserRequest);
    identify.setOemID(1);
    identify.setOemValue(EnumTypes::OEMValue_UserReqIdentify);
    NotificationReceiver receiver;
    // The fetch must come before the command, so that the program has noticed the removal when it
    // decides on it.
    EXPECT_TRUE(receiver.fetchAllEvents());
    // The selection stays with the enclosure that left. The command gets 13 and does not fall
    // through to the bare one that remains.
    EXPECT_EQ(Bridge::sendCommand(&identify), 13);
    EXPECT_EQ(refused, QStringList{marked});
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).count(QStringLiteral("<Serial>")), 1);
}

} // namespace
