/*
 * Exercises the simulated disk bus through its public calls: plugging and share rules, scenario
 * loading with faults, the shared state file and the call log. The tests open disks with handles
 * from the bus and compare the errno values and data that come back. Each test builds its own bus,
 * and the steps inside a test depend on one another, since later checks rely on disks, handles and
 * files left by earlier ones.
 */
#include "SimDiskBus.h"
#include "DiskDevice.h"
#include "SimDiskScenario.h"
#include "SimDiskStateFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

using namespace Nolva;
using Nolva::Sim::SimDiskBus;

namespace {

// Gives null both for a failed open without a handle and for a handle that is not a disk, so one
// ASSERT_TRUE covers both. The result keeps ownership, so the pointer is valid only as long as its
// handle.
Platform::DiskDevice *disk(const Platform::OpenResult &result)
{
    return dynamic_cast<Platform::DiskDevice *>(result.handle.get());
}

// Asks for read access and by default shares the disk with other readers.
Platform::OpenRequest readRequest(bool exclusive = false)
{
    Platform::OpenRequest request;
    request.read = true;
    request.exclusive = exclusive;
    return request;
}

} // namespace

TEST(SimDiskBus, PlugUnplugShareRulesAndEvents)
{
    auto monitor = std::make_shared<Sim::SimDeviceMonitor>();
    int error = 0;
    // Subscribed before the first disk is added, so that both initial arrivals are seen at the
    // end.
    auto events = monitor->subscribe(Platform::DeviceClass::Disk, error);
    ASSERT_TRUE(events);
    SimDiskBus bus(monitor);
    Sim::SimDiskSetup setup;
    setup.path = "/sim/disks/0";
    // A negative number lets the bus choose, and the first disk is expected to get 0.
    setup.number = -1;
    ASSERT_TRUE(bus.addDisk(setup));
    // The same path again is refused. The event list below has no second arrival for it, so a
    // refused disk must not be announced either.
    EXPECT_FALSE(bus.addDisk(setup));
    setup.path = "/sim/disks/1";
    ASSERT_TRUE(bus.addDisk(setup));

    auto first = bus.open("/sim/disks/0", readRequest());
    ASSERT_TRUE(disk(first));
    int32_t number = -1;
    EXPECT_EQ(0, disk(first)->number(number));
    EXPECT_EQ(0, number);
    // An exclusive open fails while a shared handle exists, and the other way round further down.
    EXPECT_EQ(EBUSY, bus.open("/sim/disks/0", readRequest(true)).error);
    // Closes the shared handle. Without this the exclusive open on the next line would get EBUSY
    // too.
    first.handle.reset();
    auto exclusive = bus.open("/sim/disks/0", readRequest(true));
    ASSERT_TRUE(disk(exclusive));
    EXPECT_EQ(EBUSY, bus.open("/sim/disks/0", readRequest()).error);

    ASSERT_TRUE(bus.unplug("/sim/disks/0"));
    // The handle outlives the disk, but its queries now fail with ENODEV, while a new open finds
    // no such path and gives ENOENT.
    EXPECT_EQ(ENODEV, disk(exclusive)->number(number));
    EXPECT_EQ(ENOENT, bus.open("/sim/disks/0", readRequest()).error);
    EXPECT_EQ(1u, bus.enumerate().size());
    ASSERT_TRUE(bus.plug("/sim/disks/0"));
    // Plugging the disk in again does not revive a handle from before. A new open is needed, and
    // it finds the disk under its old number 0.
    EXPECT_EQ(ENODEV, disk(exclusive)->number(number));
    auto again = bus.open("/sim/disks/0", readRequest());
    ASSERT_TRUE(disk(again));
    EXPECT_EQ(0, disk(again)->number(number));
    EXPECT_EQ(2u, bus.enumerate().size());
    // Cancelling works on the handle, and later queries through it end with ECANCELED.
    again.handle->cancel();
    EXPECT_EQ(ECANCELED, disk(again)->number(number));

    // The events in the order they were caused. Unplugging gives one removal, and the replug
    // counts as a new arrival.
    const std::pair<Platform::DeviceEventKind, std::string> expected[] = {
            {Platform::DeviceEventKind::Arrival, "/sim/disks/0"},
            {Platform::DeviceEventKind::Arrival, "/sim/disks/1"},
            {Platform::DeviceEventKind::RemovalComplete, "/sim/disks/0"},
            {Platform::DeviceEventKind::Arrival, "/sim/disks/0"},
    };
    for (const auto &[kind, path] : expected) {
        Platform::DeviceEvent event;
        ASSERT_EQ(0, events->next(event));
        EXPECT_EQ(kind, event.kind);
        EXPECT_EQ(Platform::DeviceClass::Disk, event.deviceClass);
        EXPECT_EQ(path, event.path);
    }
}

TEST(SimDiskBus, ScenarioSectionLoadsWithFaults)
{
    SimDiskBus bus;
    std::string error;
    ASSERT_TRUE(Sim::SimDiskScenario::loadText(R"({"controller": {}, "disks": [
        {"path": "\\\\?\\usbstor#disk&ven_acme", "parent": "USB\\VID_1A2B&PID_3C4D\\S1",
         "number": 4, "vendor": "ACME ", "product": "Array", "revision": "0001",
         "serial": "S1", "busType": 7, "removable": true, "size": "0x300000000000",
         "sectorSize": 4096, "layout": {"style": "gpt", "partitions": [
             {"start": 1048576, "length": 4096, "gptType": "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"}]},
         "volumes": ["/media/acme"],
         "faults": {"geometry": 5, "readCapacity16": {"error": 5}, "serialPerQuery": true,
                    "dismount": {"/media/acme": 16}}},
        {"path": "/sim/disks/auto", "plugged": false, "faults": {"open": 13}}]})",
                                               bus, error))
            << error;
    // Two disks were loaded, but the second says "plugged": false and is therefore not listed.
    const auto records = bus.enumerate();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("\\\\?\\usbstor#disk&ven_acme", records[0].path);
    EXPECT_EQ("USB\\VID_1A2B&PID_3C4D\\S1", records[0].parentInstanceId);

    auto opened = bus.open(records[0].path, readRequest());
    auto *device = disk(opened);
    ASSERT_TRUE(device);
    Platform::DiskGeometry geometry;
    // The scenario's 5 is EIO as a plain errno number. Below, 16 is EBUSY and 13 is EACCES.
    EXPECT_EQ(EIO, device->geometry(geometry));
    Platform::DiskCapacity capacity;
    EXPECT_EQ(0, device->readCapacity10(capacity));
    // The size 0x300000000000 is 3 * 2^44 bytes, which at 4096 bytes per block makes 3 * 2^32
    // blocks. The last block number, 12884901887, does not fit in the 32 bits of READ
    // CAPACITY(10), so the answer is 0xFFFFFFFF, which tells the caller to use the 16-byte
    // command.
    EXPECT_EQ(0xFFFFFFFFu, capacity.lastLba);
    EXPECT_EQ(4096u, capacity.blockLength);
    // Just the 16-byte command was scripted to fail, so the 10-byte one above still answers from
    // the size.
    EXPECT_EQ(EIO, device->readCapacity16(capacity));
    Platform::DiskStrings strings;
    EXPECT_EQ(0, device->strings(strings));
    // The trailing space has to survive, as padding is part of what a disk reports.
    EXPECT_EQ("ACME ", strings.vendor);
    // With "serialPerQuery" the serial carries a running count, here 1 for the first query.
    EXPECT_EQ("S1#1", strings.serial);
    Platform::DiskLayout layout;
    ASSERT_EQ(0, device->layout(layout));
    ASSERT_EQ(1u, layout.entries.size());
    // The partition gave no number, so it gets its position, 1.
    EXPECT_EQ(1u, layout.entries[0].number);
    EXPECT_EQ(EBUSY, device->dismount("/media/acme"));
    // A root that is not a volume of this disk is a different error from a scripted refusal.
    EXPECT_EQ(EINVAL, device->dismount("/media/other"));

    // The fault was stored while the disk was unplugged and still applies once it is plugged in.
    ASSERT_TRUE(bus.plug("/sim/disks/auto"));
    EXPECT_EQ(EACCES, bus.open("/sim/disks/auto", readRequest()).error);
    // An error of 0 lifts the refusal.
    bus.refuseOpen("/sim/disks/auto", 0);
    auto autoDisk = bus.open("/sim/disks/auto", readRequest());
    int32_t number = -1;
    ASSERT_TRUE(disk(autoDisk));
    EXPECT_EQ(0, disk(autoDisk)->number(number));
    // The only explicit number in the scenario is 4, so the search for a free one stops at 0.
    EXPECT_EQ(0, number);
}

TEST(SimDiskBus, BadSectionsAddNothing)
{
    // Each text breaks one rule, among them a repeated path or number, a negative size, a
    // misspelled key and an mbrType one above 255. In the entry that ends with a bare 1, the first
    // disk is fine, which shows that a good disk is not added ahead of a bad one.
    const char *table[] = {
            R"({"disks": {}})",
            R"({"disks": [{"number": 1}]})",
            R"({"disks": [{"path": "/a"}, {"path": "/a"}]})",
            R"({"disks": [{"path": "/a", "number": 1}, {"path": "/b", "number": 1}]})",
            R"({"disks": [{"path": "/a", "size": -1}]})",
            R"({"disks": [{"path": "/a", "sizes": 1}]})",
            R"({"disks": [{"path": "/a", "layout": {"style": "apm"}}]})",
            R"({"disks": [{"path": "/a", "layout": {"partitions": [{"mbrType": 256}]}}]})",
            R"({"disks": [{"path": "/a", "faults": {"open": "x"}}]})",
            R"({"disks": [{"path": "/a", "volumes": [1]}]})",
            R"({"disks": [{"path": "/a"}, 1]})",
            R"([1, 2])",
            R"({"disks": [)",
    };
    for (const char *text : table) {
        // A new bus for each text, so a disk left by one cannot hide or cause a failure in the
        // next.
        SimDiskBus bus;
        std::string error;
        EXPECT_FALSE(Sim::SimDiskScenario::loadText(text, bus, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(bus.enumerate().empty()) << text;
    }
    SimDiskBus bus;
    std::string error;
    // A document without a "disks" section is valid, unlike one whose section is malformed.
    EXPECT_TRUE(Sim::SimDiskScenario::loadText(R"({"hid": []})", bus, error)) << error;
    EXPECT_FALSE(Sim::SimDiskScenario::loadFile("/nonexistent/scenario.json", bus, error));
}

TEST(SimDiskBus, StateFileGovernsLayoutAndVolumes)
{
    const std::string file = ::testing::TempDir() + "/sim-disk-state.json";
    // Removes what an earlier run may have left, because the first check needs the file to be
    // missing.
    std::remove(file.c_str());
    SimDiskBus bus;
    Sim::SimDiskSetup setup;
    setup.path = "/sim/disks/3";
    // The state file finds disks by number, so it is fixed here and used again as the key 3 below.
    setup.number = 3;
    setup.volumes = {"/media/old"};
    ASSERT_TRUE(bus.addDisk(setup));
    bus.setStateFile(file);
    // One handle serves the whole test, which shows that the file is read again for each query and
    // not just at open.
    auto handle = bus.open(setup.path, readRequest());
    ASSERT_TRUE(disk(handle));

    // No file yet: the disk keeps its own state.
    std::vector<std::string> volumes;
    EXPECT_EQ(0, disk(handle)->volumes(volumes));
    EXPECT_EQ(std::vector<std::string>{"/media/old"}, volumes);

    // Another process's edit shows at the next query; other numbers change nothing here.
    std::string error;
    ASSERT_TRUE(Sim::editSimDiskStates(
            file,
            [](Sim::SimDiskStates &states) {
                // The file does not exist yet, so the map starts empty and this creates the entry.
                auto &state = states[3];
                state.layout.style = Platform::PartitionStyle::Gpt;
                state.layout.entries.push_back(
                        {1, 1 << 20, 0, 0, "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"});
                state.volumes = {"/media/new"};
                // No disk on the bus has number 9. Its volumes must not turn up on disk 3.
                states[9].volumes = {"/media/other"};
            },
            error))
            << error;
    Platform::DiskLayout layout;
    EXPECT_EQ(0, disk(handle)->layout(layout));
    EXPECT_EQ(Platform::PartitionStyle::Gpt, layout.style);
    ASSERT_EQ(1u, layout.entries.size());
    EXPECT_EQ("ebd0a0a2-b9e5-4433-87c0-68b6b72699c7", layout.entries[0].gptType);
    EXPECT_EQ(0, disk(handle)->volumes(volumes));
    EXPECT_EQ(std::vector<std::string>{"/media/new"}, volumes);

    // A damaged file is an error, never an empty disk, and an edit does not overwrite it.
    for (const char *text : {"{\"disks\": [{\"number\": 3", "{\"disks\": [{\"style\": \"gpt\"}]}",
                             "{\"disks\": [{\"number\": 3, \"style\": \"apm\"}]}"}) {
        // Names the text in a failure message, since the checks below are the same for all three.
        // They are cut-off JSON, a disk without a number and an unknown style.
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of the statement, so the text is on file
        // before the next query.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_EQ(EIO, disk(handle)->layout(layout));
        EXPECT_EQ(EIO, disk(handle)->volumes(volumes));
        EXPECT_FALSE(Sim::editSimDiskStates(
                file, [](Sim::SimDiskStates &) {}, error));
        std::ifstream kept(file);
        // The edit has to fail before it writes, leaving the text exactly as it was.
        EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(kept), {}));
    }
    std::remove(file.c_str());
    // The lock file is not removed by the code that creates it.
    std::remove((file + ".lock").c_str());
}

// The call log keeps only the newest calls, and keeps none while it is off: a bus that answers
// for days must not grow with every call.
TEST(SimDiskBus, CallLogIsBoundedAndCanBeOff)
{
    SimDiskBus bus;
    Sim::SimDiskSetup setup;
    setup.path = "/sim/disks/0";
    ASSERT_TRUE(bus.addDisk(setup));
    const std::size_t calls = SimDiskBus::maxLoggedCalls + 100;
    // Each round logs two calls, an open and a number query, and uses a new handle, counted from
    // 1.
    for (std::size_t i = 0; i < calls; ++i) {
        auto opened = bus.open("/sim/disks/0", readRequest());
        ASSERT_TRUE(disk(opened));
        int32_t number = -1;
        disk(opened)->number(number);
    }
    auto log = bus.calls();
    ASSERT_EQ(SimDiskBus::maxLoggedCalls, log.size());
    // Oldest first, ending with the last call: the number query of the last handle.
    EXPECT_EQ(Sim::SimDiskCall::Kind::Number, log.back().kind);
    EXPECT_EQ(calls, log.back().handle);
    EXPECT_EQ(Sim::SimDiskCall::Kind::Open, log.front().kind);
    // The log holds the last maxLoggedCalls / 2 rounds. If the limit were 1000, there would be
    // 1100 rounds and 500 of them kept, so the oldest handle would be 1100 - 500 + 1 = 601.
    EXPECT_EQ(calls - SimDiskBus::maxLoggedCalls / 2 + 1, log.front().handle);

    bus.setCallLogEnabled(false);
    // Empties the log after switching it off, so anything found below must have been logged while
    // off.
    bus.clearCalls();
    bus.enumerate();
    EXPECT_TRUE(bus.open("/sim/disks/0", readRequest()).handle);
    EXPECT_TRUE(bus.calls().empty());
    bus.setCallLogEnabled(true);
    bus.enumerate();
    // Only the call made after switching on is there; those made while off are not added later.
    EXPECT_EQ(1u, bus.calls().size());
}
