#include "Bridge.h"
#include "CancelRAIDRequest.h"
#include "HidLegendConstants.h"
#include "HubEventLog.h"
#include "LogCapture.h"
#include "ModifyPackageVD.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"
#include "TwoBayFamilies.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

struct HubCase
{
    const char *name;
    Sim::SimTwoBayFamily family;
    std::uint16_t productId;
    const char *serial;  // the HID serial as the device gives it (UTF-8)
    int acknowledgeBase; // code of ACKNOWLEDGE_REQUEST; ACKNOWLEDGED +1, CANCEL +2, FINISHED +4
    const char *listed;  // the serial as the adapter list shows it
};

void PrintTo(const HubCase &c, std::ostream *out)
{
    *out << c.name;
}

const HubCase kCases[] = {
        {"Wendrel", Sim::SimTwoBayFamily::Wendrel, TwoBay::kProductIdWendrel, "WD-HUB-1", 256,
         "WD-HUB-1"},
        {"Korvel", Sim::SimTwoBayFamily::Korvel, TwoBay::kProductIdKorvel, "KV-HUB-1", 512,
         "KV-HUB-1"},
        // A serial read from erased flash, with a control character: listed, selected and named
        // in events by its safe text.
        {"WendrelLyingSerial", Sim::SimTwoBayFamily::Wendrel, TwoBay::kProductIdWendrel,
         "WD\x01\xef\xbf\xbe\xef\xbf\xbf-1", 256,
         "WD\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd-1 (U+0001 U+FFFE U+FFFF)"},
};

// The back ends' clock: short polls take real time (SlicedClock), and every longer pause a
// hundredth of its length, so a preparation's 120 s bound still leaves a transfer that a loaded
// machine stalled over a real second to clear.
class BackendClock : public SlicedClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration > 1ms)
            std::this_thread::sleep_for(duration / 100);
        SlicedClock::sleepFor(duration);
    }
};

// The program's device road for one two-bay family: simulated buses installed as the platform
// back ends, one JBOD enclosure of the family, and the hub built by the Bridge front from the
// program's family list. The back ends run on backendClock, on which a transfer's time-out passes
// no faster than real time; the enclosure's timers run on enclosureClock, which only the test
// moves, so a move never cuts a transfer short.
class TwoBayHubTest
    : public TransportTest
    , public HubEventLog
    , public ::testing::WithParamInterface<HubCase>
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        const HubCase &c = GetParam();
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(c.family);
        setup.raidMode = 3;
        setup.lastArrayMode = 3;
        setup.bridgeSerial = c.serial;
        path = std::string("/sim/hid/hub-") + c.name;
        enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                setup,
                [this](const std::vector<uint8_t> &report) { return bus->pushInput(path, report); },
                disks, HidLegend::kVendorId, c.productId, &enclosureClock);
        addDevice(path, Sim::SimTwoBayEnclosure::reportDescriptor(true),
                  [&](Sim::SimHidDeviceSetup &device) {
                      device.vendorId = HidLegend::kVendorId;
                      device.productId = c.productId;
                      device.serialNumber = c.serial;
                      device.responder = enclosure;
                  });

        // The program's own family list on the test's clock; each back end is noted so that
        // the test can tell when the family's back end has dropped its enclosure.
        std::vector<UniversalAdapterWrapper::Factory> factories;
        for (auto &factory : Bridge::defaultBackendFactories(backendClock)) {
            factories.push_back([this, factory] {
                auto created = factory();
                std::lock_guard<std::mutex> hold(madeMutex);
                made.push_back(created.get());
                return created;
            });
        }
        Bridge::setBackendFactories(std::move(factories));
        Bridge::createAdapterWrapper();
        // On a loaded machine the minimal preparation may give up; the full one then fills
        // the cache in the background before the enclosure is listed.
        ASSERT_TRUE(eventually([&] {
            for (AbstractBridgeWrapper *candidate : made) {
                if (candidate->getArrayInfo("Adapter").value_or("").find(c.listed) !=
                    std::string::npos)
                    backend = candidate;
            }
            return backend != nullptr;
        })) << ::testing::PrintToString(log.texts(LogCapture::Error));
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(c.listed)));
        // The first read takes the snapshots that later changes are measured against.
        collectEvents();
    }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setBackendFactories(Bridge::defaultBackendFactories());
        enclosure.reset();
        TransportTest::TearDown();
        bus.reset();
        disks.reset();
    }

    int code(int offset) const { return GetParam().acknowledgeBase + offset; }
    std::string named(const char *name, int offset) const
    {
        return std::string(name) + " " + std::to_string(code(offset));
    }

    // Reads the hub's events while the enclosure's time moves, until condition holds or 2000
    // reads have passed (the enclosure's 200 s); every read is real work of the whole road,
    // so no real time is slept.
    bool pollUntil(const std::function<bool()> &condition)
    {
        for (int round = 0; round < 2000; ++round) {
            if (condition())
                return true;
            enclosureClock.advance(100ms);
            collectEvents();
        }
        return condition();
    }

    // A command whose device reads came too late on a loaded machine fails and is asked
    // again, as a user would; true once it answers 0.
    static bool sendUntilDone(Commands::AbstractCommand &command)
    {
        for (int tries = 0; tries < 20; ++tries) {
            if (Bridge::sendCommand(&command) == 0)
                return true;
        }
        return false;
    }

    bool requestRaid1()
    {
        Commands::ModifyPackageVD modify;
        modify.setPackageVDID(1);
        modify.setRaid(EnumTypes::RAID_1);
        return sendUntilDone(modify);
    }

    std::string describe() const
    {
        return ::testing::PrintToString(names) + " ack " +
               std::to_string(enclosure->acknowledgeMode()) + " mode " +
               std::to_string(enclosure->raidMode());
    }

    // Error lines of the preparations and the hot-plug handlers, shown when set-up fails.
    LogCapture log;
    int argc = 1;
    char programName[5] = "test";
    char *argv[1] = {programName};
    QCoreApplication application{argc, argv};
    BackendClock backendClock;
    Platform::FakeSteadyClock enclosureClock;
    std::string path;
    std::shared_ptr<Sim::SimTwoBayEnclosure> enclosure;
    // The back ends the hub made, and the family's among them; the hub owns them.
    std::mutex madeMutex;
    std::vector<AbstractBridgeWrapper *> made;
    AbstractBridgeWrapper *backend = nullptr;
};

} // namespace

TEST_P(TwoBayHubTest, RaidChangeAcknowledgedAtTheButtonReportsItsCycleInOrder)
{
    ASSERT_TRUE(requestRaid1());
    ASSERT_TRUE(pollUntil([&] {
        return enclosure->awaitingButton() && seen(named("ACKNOWLEDGE_REQUEST", 0));
    })) << describe();
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(pollUntil([&] { return seen("VD_MODIFY 256"); })) << describe();
    EXPECT_TRUE(inOrder(names, {named("ACKNOWLEDGE_REQUEST", 0),
                                named("ACKNOWLEDGE_ACKNOWLEDGED", 1), "INTERNAL_FORCE_UPDATE_VD 1",
                                named("ACKNOWLEDGE_FINISHED", 4), "VD_MODIFY 256"}))
            << describe();
    EXPECT_EQ(1, enclosure->raidMode());
}

TEST_P(TwoBayHubTest, CancelWhileTheButtonWaitsKeepsTheOldMode)
{
    ASSERT_TRUE(requestRaid1());
    ASSERT_TRUE(pollUntil([&] { return enclosure->awaitingButton(); })) << describe();
    Commands::CancelRAIDRequest cancel;
    ASSERT_TRUE(sendUntilDone(cancel));
    ASSERT_TRUE(pollUntil([&] { return seen(named("ACKNOWLEDGE_CANCEL", 2)); })) << describe();
    EXPECT_FALSE(enclosure->awaitingButton());
    EXPECT_EQ(3, enclosure->raidMode());
}

// The disk's report reaches the host, then the enclosure goes before any event read: the back
// end drops the adapter on its watcher thread, and the hub's next event read reports the
// plug-out together with what the back end still holds queued for that serial.
TEST_P(TwoBayHubTest, DiskPulledJustBeforeTheUnplugStillReportsItsPlugOut)
{
    const std::uint64_t readBefore = bus->inputReads(path);
    ASSERT_TRUE(enclosure->pullDisk(1));
    ASSERT_TRUE(eventually([&] { return bus->inputReads(path) > readBefore; }));
    ASSERT_TRUE(bus->unplug(path));
    const std::string serial = GetParam().listed;
    ASSERT_TRUE(eventually([&] {
        return backend->getArrayInfo("Adapter").value_or(serial).find(serial) == std::string::npos;
    }));
    collectEvents();
    EXPECT_TRUE(seen("HD_PLUG_OUT 8")) << describe();
    EXPECT_TRUE(seen("INTERNAL_BRIDGE_ADAPTER_PLUG_OUT 1")) << describe();
}

INSTANTIATE_TEST_SUITE_P(Families, TwoBayHubTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HubCase> &info) {
                             return std::string(info.param.name);
                         });
