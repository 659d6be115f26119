#include "EventDocuments.h"
#include "FakeSteadyClock.h"
#include "HIDLegendReportProtocol.h"
#include "HidLegendConstants.h"
#include "NamedLock.h"
#include "SimCompanion.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

// A family back end on the fake clock with one JBOD enclosure, the companion's stand-in on the
// pipe and the device's named lock in place.
class HIDLegendBackendEventsTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        ASSERT_EQ(0, companion.start());
        path = "/sim/hid/backend-" + std::to_string(getpid());
        int error = 0;
        ASSERT_TRUE(Platform::openOrCreateNamedLock("Global\\" + path.substr(8), error)) << error;
        settings.clock = &clock;
        settings.ipcClock = &ipcClock;
        settings.seed = 5;
    }
    void TearDown() override
    {
        if (backend)
            backend->release();
        backend.reset();
        companion.releaseLock();
        TransportTest::TearDown();
    }

    void plugJbod() { plug(3, 1000000000ull, 0); }

    // The enclosure of the default scenario's "Edit Bay" (RAID 1 over two 8 TB disks), with a
    // rebuild of six steps: each read of a disk's rebuilt count moves it on by one, so the
    // minutely refreshes, which read both disks, take it to its end in four minutes.
    void plugRaid1() { plug(1, 15628053168ull, 6); }

    void plug(uint8_t raidMode, uint64_t sectors, unsigned rebuildSteps)
    {
        Sim::SimHidLegendSetup setup;
        setup.raidMode = raidMode;
        setup.lastArrayMode = raidMode;
        if (rebuildSteps)
            setup.rebuildSteps = rebuildSteps;
        for (auto &bay : setup.bays) {
            bay.sectors = sectors;
            bay.serial = "E2E-disk";
            bay.model = "Model";
            bay.firmware = "FW";
        }
        enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &clock);
        addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                  [&](Sim::SimHidDeviceSetup &hid) {
                      hid.vendorId = HidLegend::kVendorId;
                      hid.productId = HidLegend::kProductIdZADUrivuzi2;
                      hid.serialNumber = "E2E";
                      hid.responder = enclosure;
                  });
    }

    // Sends the change to `raid` once the adapter takes it, confirms it at the enclosure and
    // polls until the enclosure shows the new mode.
    void modifyTo(int raid)
    {
        const std::string modify = "<ModifyPackageVD><ID>1</ID><RAID>" + std::to_string(raid) +
                                   "</RAID></ModifyPackageVD>";
        std::uint8_t status = 13;
        ASSERT_TRUE(eventually([&] {
            clock.sleepFor(2ms);
            status = backend->sendCommand(modify.c_str());
            return status != 13 && status != 6;
        })) << describe();
        ASSERT_EQ(0, status);
        ASSERT_TRUE(pollUntil([&] { return enclosure->awaitingButton(); })) << describe();
        ASSERT_TRUE(enclosure->pressButton());
        ASSERT_TRUE(pollUntil([&] {
            return enclosure->raidMode() == raid && enclosure->acknowledgeState() == 0 &&
                   seen("ACKNOWLEDGE_FINISHED 526");
        })) << describe();
    }

    // Polls the back end's events while the clock moves, until the condition holds. Each poll
    // takes at least a real millisecond, so the clock runs at most twice as fast as real time
    // and a transfer's time-out never passes while a loaded machine still serves it.
    bool pollUntil(const std::function<bool()> &condition)
    {
        return eventually([&] {
            clock.sleepFor(2ms);
            const auto more = eventNames(backend->getEvent().value_or(""));
            names.insert(names.end(), more.begin(), more.end());
            return condition();
        });
    }
    // Runs the clock for minutes: 10 ms of it per real millisecond or more, so that a transfer
    // (whose time-out, a second of the clock, is a hundred steps) is never cut short while the
    // machine still serves it. Polls the back end's events every five seconds of the clock until
    // the condition holds; false after three minutes of real time.
    bool runClockUntil(const std::function<bool()> &condition)
    {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        for (unsigned step = 1; std::chrono::steady_clock::now() < bound; ++step) {
            clock.sleepFor(10ms);
            std::this_thread::sleep_for(1ms);
            if (step % 500 != 0)
                continue;
            const auto more = eventNames(backend->getEvent().value_or(""));
            names.insert(names.end(), more.begin(), more.end());
            if (condition())
                return true;
        }
        return false;
    }
    std::string describe() const
    {
        return ::testing::PrintToString(names) + " ack " +
               std::to_string(enclosure->acknowledgeState()) + " mode " +
               std::to_string(enclosure->raidMode()) + " behaviour " +
               std::to_string(enclosure->eventBehaviour()) + " awaiting " +
               std::to_string(enclosure->awaitingButton()) + " pending " +
               std::to_string(enclosure->pendingEvents().size()) + " packets " +
               std::to_string(enclosure->packets().size());
    }
    bool seen(const std::string &name) const
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    Platform::FakeSteadyClock clock;
    // The identity read and the cross-process mutex run on real time: a test clock moved by
    // other threads would pass the identity read's deadline while a loaded machine still serves
    // it, and the start-up exchanges behind it would be refused.
    const Platform::SteadyClock &ipcClock = Platform::SteadyClock::system();
    Sim::SimCompanion companion;
    std::string path;
    HIDLegendAdapterSettings settings;
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
    std::unique_ptr<ZADUrivuzi2::BridgeWrapperPrivate> backend;
    std::vector<std::string> names;
};

} // namespace

TEST_F(HIDLegendBackendEventsTest, ModifyFromJbodToRaid1ReportsTheAcknowledgeCycleInOrder)
{
    plugJbod();
    backend = std::make_unique<ZADUrivuzi2::BridgeWrapperPrivate>(settings);
    ASSERT_TRUE(backend->init());
    ASSERT_TRUE(backend->selectAdapter("E2E"));
    ASSERT_TRUE(eventually([] { return HIDLegendReportProtocol::ipcMutexOpened(); }));

    const char *const modify = "<ModifyPackageVD><ID>1</ID><RAID>1</RAID></ModifyPackageVD>";
    std::uint8_t status = 13;
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(2ms);
        status = backend->sendCommand(modify);
        return status != 13 && status != 6;
    }));
    ASSERT_EQ(0, status);

    ASSERT_TRUE(pollUntil([&] { return enclosure->awaitingButton(); }));
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(pollUntil([&] { return seen("VD_MODIFY 256"); })) << describe();
    EXPECT_TRUE(inOrder(names, {"ACKNOWLEDGE_REQUEST 522", "ACKNOWLEDGE_ACKNOWLEDGED 523",
                                "INTERNAL_FORCE_UPDATE_VD 1", "ACKNOWLEDGE_FINISHED 526",
                                "VD_MODIFY 256"}))
            << ::testing::PrintToString(names);
    EXPECT_EQ(1, enclosure->raidMode());

    // The enclosure reports a pulled disk's bay as empty (state 2).
    ASSERT_TRUE(enclosure->pullDisk(1));
    EXPECT_TRUE(pollUntil([&] { return seen("HD_PLUG_OUT 8"); })) << describe();
}

// A disk pulled just before its enclosure goes: the change was taken while the enclosure was
// there, and the poll after it left still delivers it, under the serial the enclosure was
// selected by (its HID serial "E2E"; the unit serial it gives over the report protocol is the
// simulated enclosure's default, "SIMHIDLEGEND0001").
TEST_F(HIDLegendBackendEventsTest, DiskPulledJustBeforeTheEnclosureLeavesIsStillReported)
{
    plugJbod();
    backend = std::make_unique<ZADUrivuzi2::BridgeWrapperPrivate>(settings);
    ASSERT_TRUE(backend->init());
    ASSERT_TRUE(backend->selectAdapter("E2E"));
    const auto disksListed = [&] {
        const std::string pds = backend->getArrayInfo("PD").value_or("");
        std::size_t count = 0;
        for (std::size_t at = pds.find("<PD>"); at != std::string::npos;
             at = pds.find("<PD>", at + 1))
            ++count;
        return count;
    };
    // Both disks listed and the first snapshots taken.
    ASSERT_TRUE(pollUntil([&] { return disksListed() == 2; })) << describe();

    ASSERT_TRUE(enclosure->pullDisk(1));
    // The worker applies the change and takes its snapshot under one lock: once the disk is
    // gone from the list, a later poll finds the snapshot. No poll meanwhile.
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(2ms);
        return disksListed() == 1;
    }));
    ASSERT_TRUE(bus->unplug(path));
    ASSERT_TRUE(eventually([&] { return !backend->selectAdapter("E2E"); })) << "dropped";

    const std::string events = backend->getEvent().value_or("");
    const std::vector<std::string> found = eventNames(events);
    EXPECT_NE(std::find(found.begin(), found.end(), "HD_PLUG_OUT 8"), found.end()) << events;
    EXPECT_NE(std::string::npos, events.find("<Serial>E2E</Serial>")) << events;
}

// RAID 0, then RAID 1: the enclosure rebuilds the mirror and tells of nothing until the rebuild
// is over. The family reads the rebuild's progress once a minute while it runs, whether or not
// the enclosure has news, so the array shows a percentage, the rebuild's end is seen and the
// array is functional again. The rebuild stands half done until the test has read that half:
// how many of the family's reads fall between two of the test's depends on the machine.
TEST_F(HIDLegendBackendEventsTest, Raid0ThenRaid1RebuildsToItsEnd)
{
    plugRaid1();
    backend = std::make_unique<ZADUrivuzi2::BridgeWrapperPrivate>(settings);
    ASSERT_TRUE(backend->init());
    ASSERT_TRUE(backend->selectAdapter("E2E"));
    ASSERT_TRUE(eventually([] { return HIDLegendReportProtocol::ipcMutexOpened(); }));

    modifyTo(0);
    names.clear();
    enclosure->holdRebuildAt(3);
    modifyTo(1);
    ASSERT_TRUE(pollUntil([&] { return seen("VD_REBUILD_START 70"); })) << describe();

    // The array's percentage while it rebuilds; empty while the family shows none.
    std::string shown;
    const auto percentage = [&] {
        const SingleInfoAnswer vd = backend->getSingleInfo("PackageVD", "1");
        const std::string text = vd.answer.value_or("");
        shown.clear();
        if (text.find("<VDBGAType>1</VDBGAType>") != std::string::npos &&
            text.find("<SupportBGAPercentage>1</SupportBGAPercentage>") != std::string::npos) {
            const auto at = text.find("<BGAPercentage>");
            shown = text.substr(at + 15, text.find('<', at + 15) - at - 15);
        }
        return shown;
    };
    EXPECT_TRUE(runClockUntil([&] { return percentage() == "50"; }))
            << "a percentage while rebuilding: " << shown << " " << describe();
    enclosure->releaseRebuild();
    EXPECT_TRUE(runClockUntil([&] { return seen("VD_REBUILD_COMPLETE 75"); })) << describe();
    EXPECT_FALSE(seen("VD_REBUILD_ERROR 77")) << describe();
    const std::string vd = backend->getSingleInfo("PackageVD", "1").answer.value_or("");
    EXPECT_NE(std::string::npos, vd.find("<VDBGAType>0</VDBGAType>")) << vd;
    EXPECT_NE(std::string::npos, vd.find("<RAID>1</RAID>")) << vd;
}
