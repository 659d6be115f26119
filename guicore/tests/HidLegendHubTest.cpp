#include "AdapterConfig.h"
#include "Bridge.h"
#include "HidLegendConstants.h"
#include "HubEventLog.h"
#include "ModifyPackageVD.h"
#include "SimHidLegendEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

struct SerialCase
{
    const char *name;
    const char *serial; // the HID serial as the device gives it (UTF-8)
    const char *listed; // the serial as the adapter list shows it
};

void PrintTo(const SerialCase &c, std::ostream *out)
{
    *out << c.name;
}

const SerialCase kCases[] = {
        {"CleanSerial", "HL-HUB-1", "HL-HUB-1"},
        // A serial read from erased flash, with a control character: listed, selected and named
        // in events by its safe text.
        {"LyingSerial", "HL\x01\xef\xbf\xbe\xef\xbf\xbf-1",
         "HL\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd-1 (U+0001 U+FFFE U+FFFF)"},
};

// The program's device road for a HID-legend enclosure: simulated buses installed as the
// platform back ends, one JBOD enclosure, and the hub built by the Bridge front from the
// program's family list on a test clock. A transfer's time-out on that clock passes no faster
// than real time; the test moves it on only to bring the one-second event tick round.
class HidLegendHubTest
    : public TransportTest
    , public HubEventLog
    , public ::testing::WithParamInterface<SerialCase>
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        Sim::SimHidLegendSetup setup;
        setup.raidMode = 3;
        setup.lastArrayMode = 3;
        setup.rebuildSteps = 0;
        for (Sim::SimHidLegendBay &bay : setup.bays) {
            bay.sectors = 1000000000ull;
            bay.serial = "HUB-disk";
            bay.model = "Model";
            bay.firmware = "FW";
        }
        enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &enclosureClock);
        addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                  [&](Sim::SimHidDeviceSetup &device) {
                      device.vendorId = HidLegend::kVendorId;
                      device.productId = HidLegend::kProductIdZADUrivuzi2;
                      device.serialNumber = GetParam().serial;
                      device.responder = enclosure;
                  });
        Bridge::setBackendFactories(Bridge::defaultBackendFactories(backendClock));
        Bridge::createAdapterWrapper();
        ASSERT_TRUE(pollUntil(
                [] { return Bridge::selectAdapter(QString::fromStdString(GetParam().listed)); }));
        // The first read takes the snapshots that later changes are measured against.
        collectEvents();
    }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setBackendFactories(Bridge::defaultBackendFactories());
        enclosure.reset();
        TransportTest::TearDown();
    }

    // Reads the hub's events until condition holds, at most 5000 rounds. Each round moves the
    // back ends' clock by 2 ms after a real millisecond, so it runs at most about three times
    // as fast as real time with the transfers' own real-time polls: a tick comes round every
    // few hundred real milliseconds, and no transfer is cut short.
    bool pollUntil(const std::function<bool()> &condition)
    {
        for (int round = 0; round < 5000; ++round) {
            if (condition())
                return true;
            std::this_thread::sleep_for(1ms);
            backendClock.advance(2ms);
            collectEvents();
        }
        return condition();
    }

    std::string describe() const
    {
        return ::testing::PrintToString(names) + " ack " +
               std::to_string(enclosure->acknowledgeState()) + " mode " +
               std::to_string(enclosure->raidMode()) + " awaiting " +
               std::to_string(enclosure->awaitingButton());
    }

    int argc = 1;
    char programName[5] = "test";
    char *argv[1] = {programName};
    QCoreApplication application{argc, argv};
    SlicedClock backendClock;
    // The enclosure's own timers (start-up, automatic press) stay still.
    Platform::FakeSteadyClock enclosureClock;
    const std::string path = "/sim/hid/hub-legend";
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
};

} // namespace

TEST_P(HidLegendHubTest, RaidChangeAtTheButtonReportsItsCycleThenAPulledDiskItsPlugOut)
{
    Commands::ModifyPackageVD modify;
    modify.setPackageVDID(1);
    modify.setRaid(EnumTypes::RAID_1);
    int status = -1;
    // 13 and 6 while the adapter's cache is still being prepared.
    ASSERT_TRUE(pollUntil([&] {
        status = Bridge::sendCommand(&modify);
        return status != 13 && status != 6;
    }));
    ASSERT_EQ(0, status);

    ASSERT_TRUE(pollUntil([&] { return enclosure->awaitingButton(); })) << describe();
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(pollUntil([&] { return seen("VD_MODIFY 256"); })) << describe();
    EXPECT_TRUE(inOrder(names, {"ACKNOWLEDGE_REQUEST 522", "ACKNOWLEDGE_ACKNOWLEDGED 523",
                                "INTERNAL_FORCE_UPDATE_VD 1", "ACKNOWLEDGE_FINISHED 526",
                                "VD_MODIFY 256"}))
            << describe();
    EXPECT_EQ(1, enclosure->raidMode());

    // An empty bay reports state 2: the disk was pulled, not failed.
    ASSERT_TRUE(enclosure->pullDisk(1));
    EXPECT_TRUE(pollUntil([&] { return seen("HD_PLUG_OUT 8"); })) << describe();
    EXPECT_FALSE(seen("HD_OFFLINE 0")) << describe();
}

// A Device settings save after one request of the enclosure gave up (busy beyond the protocol's
// rereads) is carried out and answered 0, save after save.
TEST_P(HidLegendHubTest, SettingsSavedAfterARequestThatGaveUpAreCarriedOut)
{
    const auto save = [](const std::string &alias) {
        Commands::AdapterConfig config;
        config.setSyncSpeed(1);
        config.setInitSpeed(1);
        config.setRebuildSpeed(1);
        config.setMigrateSpeed(1);
        config.setDiskCheckSpeed(1);
        config.setAlias(QString::fromStdString(alias));
        return Bridge::sendCommand(&config);
    };
    // 13 and 6 while the adapter's cache is still being prepared.
    ASSERT_TRUE(pollUntil([&] { return save("Studio") == 0; }));
    Sim::SimHidLegendFaults busy;
    busy.busy = 25;
    enclosure->setFaults(busy);
    EXPECT_NE(0, save("Lost")) << "its first read gives up";
    enclosure->setFaults({});
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::string alias = "NEW" + std::to_string(round);
        EXPECT_EQ(0, save(alias));
        EXPECT_EQ(alias, enclosure->alias());
    }
}

INSTANTIATE_TEST_SUITE_P(Serials, HidLegendHubTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SerialCase> &info) {
                             return std::string(info.param.name);
                         });
