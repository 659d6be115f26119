#include "TwoBayFixture.h"

#include "SimTwoBayEnclosure.h"

#include <thread>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// The adapter against the simulated two-bay enclosure, input reports through the bus.
class TwoBayEnclosureTest : public TwoBayTest
{
protected:
    std::unique_ptr<TestPrivate> openEnclosure(Sim::SimTwoBaySetup setup)
    {
        // The base fixture's bus keeps the enclosure past enclosureClock: with the disks
        // back at once after the button, nothing is left timing on that clock.
        setup.reattachDelayMs = 0;
        enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                std::move(setup),
                [this](const Bytes &report) { return bus->pushInput(kPath, report); }, disks,
                0x1A2B, 0x3C4D, &enclosureClock);
        addDevice(kPath, Sim::SimTwoBayEnclosure::reportDescriptor(true),
                  [this](Sim::SimHidDeviceSetup &device) {
                      device.responder = enclosure;
                      device.serialNumber = "TB-1";
                  });
        added = true;
        return openPrivate(true);
    }

    // Applies every report the enclosure sent: once the host has read as many as it sent, until
    // the queue has been quiet for a while.
    void drain(TestPrivate &d)
    {
        const std::size_t sent = enclosure->inputs().size();
        EXPECT_TRUE(eventually([&] { return bus->inputReads(kPath) >= sent; }));
        std::unique_lock<std::shared_mutex> hold(d.lock);
        for (int quiet = 0; quiet < 50; ++quiet) {
            if (d.processInputReports(true))
                quiet = 0;
            else
                std::this_thread::sleep_for(1ms);
        }
    }

    Platform::FakeSteadyClock enclosureClock;
    std::shared_ptr<Sim::SimTwoBayEnclosure> enclosure;
};

} // namespace

TEST_F(TwoBayEnclosureTest, PreparedCacheFollowsTheEnclosure)
{
    auto d = openEnclosure(Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel));
    ASSERT_TRUE(d->startMinimalCacheReset().get());
    d->joinPreparationThreads();
    std::unique_lock<std::shared_mutex> hold(d->lock);
    EXPECT_EQ(6, d->nxpVersion.platformCode());
    EXPECT_EQ(1, d->raidMode);
    EXPECT_EQ((ByteTable{{0, 0}, {1, 0}}), d->hddStates);
    ASSERT_TRUE(d->completeCache(nullptr));
    EXPECT_TRUE(d->isFullCacheReady());
    EXPECT_EQ("SIMWENDREL000001", d->usbBridgeSerial);
    const auto bays = enclosure->bays();
    ASSERT_EQ(2u, d->diskDetails.size());
    EXPECT_EQ(bays[1].sectors, d->diskDetails[1].sectorCount);
    EXPECT_EQ(bays[1].serial, d->diskDetails[1].serial.substr(0, bays[1].serial.size()));
    EXPECT_EQ(20u, d->diskDetails[1].serial.size());

    // A pulled disk and its return reach the cache through input reports.
    hold.unlock();
    const Sim::SimTwoBayBay disk = enclosure->bays()[1];
    ASSERT_TRUE(enclosure->pullDisk(1));
    drain(*d);
    hold.lock();
    EXPECT_EQ(2, d->hddStates[1]);
    EXPECT_EQ(0u, d->diskDetails.count(1));
    hold.unlock();
    ASSERT_TRUE(enclosure->insertDisk(1, disk));
    drain(*d);
    hold.lock();
    EXPECT_EQ(0, d->hddStates[1]);
    EXPECT_EQ(disk.sectors, d->diskDetails[1].sectorCount) << "details re-read";

    // A RAID change: the write, the enclosure's acknowledge request, the button, the new mode.
    const auto written = clock.now();
    ASSERT_TRUE(d->writeRaidMode(0));
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{1, 0}), d->raidSetupRequest);
    EXPECT_GE(d->lastRaidSetupRequestTime, written);
    EXPECT_LE(d->lastRaidSetupRequestTime, clock.now());
    hold.unlock();
    ASSERT_TRUE(eventually([&] { return enclosure->awaitingButton(); }));
    drain(*d);
    hold.lock();
    EXPECT_EQ(1, d->acknowledgeMode);
    EXPECT_EQ(229, d->readRaidMode());
    hold.unlock();
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(eventually([&] { return enclosure->acknowledgeMode() == 0; }));
    drain(*d);
    hold.lock();
    EXPECT_EQ(0, enclosure->raidMode());
    EXPECT_EQ(0, d->raidMode);
    EXPECT_EQ(0, d->acknowledgeMode);
    EXPECT_EQ(1u, bus->overlap(kPath).most);
}

TEST_F(TwoBayEnclosureTest, JbodDisksAreFoundOnTheDiskBus)
{
    auto d = openEnclosure(Sim::twoBayPreset(Sim::SimTwoBayFamily::Korvel));
    d->feature0 = false;
    d->feature1 = true;
    ASSERT_TRUE(d->startMinimalCacheReset().get());
    d->joinPreparationThreads();
    std::unique_lock<std::shared_mutex> hold(d->lock);
    EXPECT_EQ(3, d->raidMode);
    ASSERT_TRUE(d->completeCache(nullptr));
    ASSERT_EQ(2u, d->diskDetails.size());
    EXPECT_EQ("SIMKORVEL0000001-0", d->diskDetails[0].serial);
    EXPECT_EQ("SIMKORVEL0000001-1", d->diskDetails[1].serial);
    // The size the geometry gives: whole cylinders of 255 x 63 sectors.
    const uint64_t sectors = enclosure->bays()[0].sectors;
    EXPECT_LE(d->diskDetails[0].sectorCount, sectors);
    EXPECT_GT(d->diskDetails[0].sectorCount, sectors - 255 * 63);
    EXPECT_TRUE(d->isFullCacheReady());
}
