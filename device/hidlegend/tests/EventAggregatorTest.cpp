#include "AbstractHIDLegendEventAggregator.h"
#include "AdapterFixture.h"
#include "EventDocuments.h"
#include "HIDLegendReportProtocol.h"
#include "NamedLock.h"
#include "SimCompanion.h"
#include "StillClock.h"

#include <tinyxml2.h>

#include <algorithm>
#include <future>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

class HIDLegendEventAggregatorTest : public AdapterTest
{
protected:
    void ready(Sim::SimHidLegendSetup setup = defaultSetup())
    {
        plug(std::move(setup));
        make();
        ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    }
    // Applies one device event the way the adapter's reader hands it on, then scans.
    bool scanAfter(const Bytes &event)
    {
        priv->pushInputReport({event, clock.now()});
        return aggregator->scanAdapter(adapter);
    }
    void TearDown() override
    {
        aggregator.reset();
        AdapterTest::TearDown();
    }

    std::unique_ptr<AbstractHIDLegendEventAggregator> aggregator =
            std::make_unique<AbstractHIDLegendEventAggregator>(PackageVDIdentity{}, clock,
                                                               [] { return std::int64_t(1000); });
};

} // namespace

TEST_F(HIDLegendEventAggregatorTest, UnknownAdaptersAnswerAnEmptyEventsElement)
{
    ready();
    EXPECT_EQ("<Events/>", aggregator->getEvent(adapter, 0));
    EXPECT_EQ("<Events/>", aggregator->getEvent(std::shared_ptr<AbstractHIDLegendAdapter>(), 0));
    EXPECT_EQ("<Events/>", aggregator->getEvent(std::string(), 0));
    EXPECT_FALSE(aggregator->scanAdapter(nullptr));
}

TEST_F(HIDLegendEventAggregatorTest, FirstScanIsTheReferenceAndLaterChangesBecomeEvents)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.raidState = 2; // degraded from the start: no event for it
    ready(setup);
    EXPECT_FALSE(aggregator->scanAdapter(adapter));
    EXPECT_EQ("<Events/>", aggregator->getEvent(adapter, 0));

    EXPECT_TRUE(scanAfter({1, 2, 1})); // bay 1 pulled
    const std::string events = aggregator->getEvent(adapter, 4);
    EXPECT_TRUE(contains(eventNames(events), "HD_PLUG_OUT 8")) << events;
    EXPECT_NE(std::string::npos, events.find("<AdapterID>4</AdapterID>"));
    EXPECT_NE(std::string::npos, events.find("<TimeStamp>1000</TimeStamp>"));
    // The serial the adapter is listed and selected by (the HID serial), not the unit serial
    // read over the report protocol.
    EXPECT_EQ(L"SERIAL-1", adapter->serialNumber());
    EXPECT_EQ(L"SIMHIDLEGEND0001", adapter->serialText());
    EXPECT_NE(std::string::npos, events.find("<Serial>SERIAL-1</Serial>")) << events;
    EXPECT_EQ(std::string::npos, events.find("SIMHIDLEGEND0001")) << events;
    EXPECT_EQ("<Events/>", aggregator->getEvent(adapter, 4)) << "the history was consumed";

    // Once the adapter object is gone, the history is found by that serial alone.
    EXPECT_TRUE(scanAfter({1, 2, 0}));
    const std::string bySerial = aggregator->getEvent("SERIAL-1", 4);
    EXPECT_TRUE(contains(eventNames(bySerial), "HD_PLUG_OUT 8")) << bySerial;
    EXPECT_EQ("<Events/>", aggregator->getEvent("SIMHIDLEGEND0001", 4));
}

// The unit serial is a detail of the report protocol: an enclosure that does not give it still
// reports its events, under its own serial.
TEST_F(HIDLegendEventAggregatorTest, EnclosureWithoutAReadableUnitSerialStillReportsEvents)
{
    plug();
    overrides->answer({1, 7, 2}, {'S', 'H', 'O', 'R', 'T'});
    make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    ASSERT_EQ(L"", adapter->serialText());
    EXPECT_FALSE(aggregator->scanAdapter(adapter));

    EXPECT_TRUE(scanAfter({1, 2, 1}));
    const std::string events = aggregator->getEvent(adapter, 1);
    EXPECT_TRUE(contains(eventNames(events), "HD_PLUG_OUT 8")) << events;
    EXPECT_NE(std::string::npos, events.find("<Serial>SERIAL-1</Serial>")) << events;
    EXPECT_EQ("<Events/>", aggregator->getEvent(std::string(), 1));
}

TEST_F(HIDLegendEventAggregatorTest, ChangesBetweenPollsAreReportedInOrder)
{
    ready();
    aggregator->scanAdapter(adapter);
    EXPECT_TRUE(scanAfter({3, 1, 0}));
    EXPECT_TRUE(scanAfter({3, 0, 0}));
    EXPECT_EQ((std::vector<std::string>{"OEM_ADAPTER_FAN_FAILURE 4", "OEM_ADAPTER_FAN_OPTIMAL 3"}),
              eventNames(aggregator->getEvent(adapter, 0)));
}

TEST_F(HIDLegendEventAggregatorTest, ReturningEnclosureIsCapturedAgainUnderItsSerial)
{
    ready();
    aggregator->scanAdapter(adapter);
    ASSERT_TRUE(bus->unplug("/sim/hid/legend0"));
    EXPECT_TRUE(aggregator->scanAdapter(adapter)) << "found unavailable";
    EXPECT_EQ("<Events/>", aggregator->getEvent(adapter, 0));

    // Back without its second disk, as a new adapter with the same serial.
    ASSERT_TRUE(enclosure->pullDisk(1));
    ASSERT_TRUE(bus->plug("/sim/hid/legend0"));
    make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    EXPECT_TRUE(aggregator->scanAdapter(adapter));
    const auto names = eventNames(aggregator->getEvent(adapter, 0));
    EXPECT_TRUE(contains(names, "HD_PLUG_OUT 8")) << ::testing::PrintToString(names);
}

TEST_F(HIDLegendEventAggregatorTest, WorkerScansAdaptersThatSignalNews)
{
    ready();
    aggregator->onAdapterEvent(adapter);
    ASSERT_TRUE(eventually([&] { return aggregator->getEvent(adapter, 0) == "<Events/>"; }));
    // The history exists from now on; the next news is a pulled disk.
    ASSERT_TRUE(eventually([&] { return adapter->isMinConfigurationValid(); }));
    priv->pushInputReport({{1, 2, 0}, clock.now()});
    aggregator->onAdapterEvent(adapter);
    std::vector<std::string> names;
    ASSERT_TRUE(eventually([&] {
        const auto more = eventNames(aggregator->getEvent(adapter, 0));
        names.insert(names.end(), more.begin(), more.end());
        return contains(names, "HD_PLUG_OUT 8");
    }));
    clock.advance(5s);
    EXPECT_EQ(0, clock.timedWaits("hl-events"))
            << "the worker sleeps until news or a RAID-setup step is queued, without a deadline";
}

// While a scan waits for its enclosure's device (a disk read after a power event, held at the
// enclosure's gate on a clock that never moves, so that the scan waits as long as the read is
// held), the events of another enclosure are read.
TEST_F(HIDLegendEventAggregatorTest, AnotherEnclosuresEventsAreReadWhileAScanWaitsForItsDevice)
{
    plug(defaultSetup(), "/sim/hid/slow0");
    const std::shared_ptr<Sim::SimHidLegendEnclosure> slowEnclosure = enclosure;
    const Platform::StillClock still;
    HIDLegendAdapterSettings settings;
    settings.clock = &still;
    settings.seed = 7;
    auto slowPrivate = std::make_unique<TestAdapterPrivate>(devicePath, false, settings);
    TestAdapterPrivate &slowSide = *slowPrivate;
    auto slow = std::make_shared<AbstractHIDLegendAdapter>(std::move(slowPrivate));
    ASSERT_TRUE(slow->startMinimalCacheReset().get());
    EXPECT_FALSE(aggregator->scanAdapter(slow));

    ready();
    EXPECT_FALSE(aggregator->scanAdapter(adapter));
    EXPECT_TRUE(scanAfter({1, 2, 1})); // bay 1 pulled

    slowEnclosure->closeGate(4, 2);
    slowSide.pushInputReport({{5, 0}, still.now()});
    auto scanning = std::async(std::launch::async, [&] { return aggregator->scanAdapter(slow); });
    ASSERT_TRUE(eventually([&] { return slowEnclosure->heldAtGateSince().has_value(); }));
    auto read = std::async(std::launch::async, [&] { return aggregator->getEvent(adapter, 1); });
    // Bounds a failure only: the held scan never ends while its read is held.
    const bool ended = read.wait_for(10s) == std::future_status::ready;
    EXPECT_TRUE(ended) << "held up behind the other enclosure's scan";
    EXPECT_NE(std::future_status::ready, scanning.wait_for(0s)) << "the scan still waits";
    slowEnclosure->openGate(true);
    EXPECT_TRUE(scanning.get());
    EXPECT_TRUE(contains(eventNames(read.get()), "HD_PLUG_OUT 8"));
    slow->release();
}

TEST_F(HIDLegendEventAggregatorTest, AdapterWithoutMinimumConfigurationIsRefreshedNotCaptured)
{
    plug();
    make();
    ASSERT_FALSE(adapter->isMinConfigurationValid());
    EXPECT_FALSE(aggregator->scanAdapter(adapter));
    EXPECT_TRUE(adapter->isMinConfigurationValid()) << "the status refresh read it";
    EXPECT_EQ("<Events/>", aggregator->getEvent(adapter, 0));
}

namespace {

// The RAID setup needs the companion's stand-in on the pipe and the device's named lock.
class HIDLegendAggregatorRaidSetupTest : public HIDLegendEventAggregatorTest
{
protected:
    void SetUp() override
    {
        HIDLegendEventAggregatorTest::SetUp();
        ASSERT_EQ(0, companion.start());
        path = "/sim/hid/aggregator-" + std::to_string(getpid());
        int error = 0;
        ASSERT_TRUE(Platform::openOrCreateNamedLock("Global\\" + path.substr(8), error)) << error;
    }
    void TearDown() override
    {
        companion.releaseLock();
        HIDLegendEventAggregatorTest::TearDown();
    }

    // The identity read and the cross-process mutex run on real time: a test clock moved by
    // other threads would pass the identity read's deadline while a loaded machine still serves
    // it, and the start-up exchanges behind it would be refused.
    const Platform::SteadyClock &ipcClock = Platform::SteadyClock::system();
    Sim::SimCompanion companion;
    std::string path;
};

} // namespace

TEST_F(HIDLegendAggregatorRaidSetupTest, WorkerRunsTheSetupAndItsEventsFollowInOrder)
{
    plug(defaultSetup(), path);
    HIDLegendAdapterSettings settings;
    settings.clock = &clock;
    settings.ipcClock = &ipcClock;
    settings.seed = 7;
    auto d = std::make_unique<TestAdapterPrivate>(devicePath, false, settings);
    priv = d.get();
    adapter = std::make_shared<AbstractHIDLegendAdapter>(std::move(d));
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    ASSERT_TRUE(eventually([] { return HIDLegendReportProtocol::ipcMutexOpened(); }));
    const std::weak_ptr<AbstractHIDLegendAdapter> weak = adapter;
    AbstractHIDLegendEventAggregator *events = aggregator.get();
    adapter->setEventNotifier([weak, events] { events->onAdapterEvent(weak.lock()); });
    adapter->setRaidSetupNotifier([weak, events] { events->onRaidSetupChange(weak.lock()); });
    {
        // A family's first status refresh records the current mode as the last transition; the
        // acknowledge snapshot needs it to be valid.
        std::unique_lock<std::shared_mutex> lock(priv->m_stateLock);
        priv->m_previousRaidMode = priv->m_requestedRaidMode = 1;
    }
    aggregator->scanAdapter(adapter);

    ASSERT_TRUE(adapter->requestArrayRaidMode(3));
    ASSERT_TRUE(eventually([&] { return adapter->raidSetupState() == 3; }))
            << "the worker prepared and executed the setup";
    // The device's acknowledge request reaches the cache through the tick and a scan; the
    // clock moves in small steps so that no transfer times out.
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(2ms);
        return adapter->raidButtonAcknowledgeState() == 1;
    }));
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(2ms);
        return adapter->raidSetupState() == 5;
    })) << "the worker finished the setup";
    EXPECT_EQ(3, adapter->raidMode());

    const std::vector<std::string> names = eventNames(aggregator->getEvent(adapter, 0));
    EXPECT_TRUE(inOrder(names, {"ACKNOWLEDGE_REQUEST 522", "ACKNOWLEDGE_ACKNOWLEDGED 523",
                                "INTERNAL_FORCE_UPDATE_VD 1", "ACKNOWLEDGE_FINISHED 526",
                                "VD_MODIFY 256"}))
            << ::testing::PrintToString(names);
    EXPECT_TRUE(companion.holdLock("Global\\" + path.substr(8), 2000ms));
}
