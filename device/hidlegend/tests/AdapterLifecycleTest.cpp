#include "AdapterFixture.h"

#include "LogCapture.h"
#include "SimCompanion.h"
#include "WideText.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>

using namespace Nolva;
using Bytes = std::vector<uint8_t>;

namespace {

bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

bool containsPacket(const std::vector<Bytes> &packets, const Bytes &packet)
{
    return std::find(packets.begin(), packets.end(), packet) != packets.end();
}

std::string describe(const std::vector<Bytes> &packets)
{
    std::string text;
    for (const Bytes &packet : packets) {
        for (const uint8_t byte : packet)
            text += std::to_string(byte) + ",";
        text += " ";
    }
    return text;
}

class AdapterLifecycleTest : public AdapterTest
{};

} // namespace

TEST_F(AdapterLifecycleTest, ConstructionSubscribesReadsIdentityAndApiVersion)
{
    struct Case
    {
        bool wrongSignature;
        AbstractHIDLegendAdapterPrivate::ApiVersion expected;
    };
    const Case cases[] = {{false, {2, 3, 7}}, {true, {0, 0, 0}}};
    int index = 0;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.wrongSignature);
        Sim::SimHidLegendSetup setup = defaultSetup();
        setup.apiMinor = 3;
        setup.apiPatch = 7;
        setup.wrongSignature = row.wrongSignature;
        setup.portStates = {2};
        plug(setup, "/sim/hid/legend" + std::to_string(index++));
        TestAdapterPrivate &d = make();

        EXPECT_EQ(row.expected, adapter->apiVersion());
        const std::vector<Bytes> packets = enclosure->packets();
        for (uint8_t event = 0; event <= 8; ++event)
            EXPECT_TRUE(containsPacket(packets, {1, 8, 1, 1, event, 1}))
                    << int(event) << ": " << describe(packets);
        // Served either way: identity, capabilities and ports are read.
        EXPECT_EQ("1.0.0", adapter->firmwareVersion());
        EXPECT_EQ(2, adapter->hddCount());
        EXPECT_EQ(22, adapter->deviceKind());
        EXPECT_EQ("SIMHIDLEGEND0001", wideToUtf8(adapter->serialText()));
        EXPECT_EQ(0x04, d.m_functionCapability[7]);
        EXPECT_EQ((AbstractHIDLegendAdapterPrivate::PortConnections{{0, {false, true}}}),
                  d.m_portConnections);
        EXPECT_TRUE(adapter->startMinimalCacheReset().get());
        EXPECT_TRUE(adapter->isMinConfigurationValid());
        EXPECT_EQ(1, adapter->raidMode());
    }
}

// A device still busy at start-up refuses the first subscriptions; an event kind left
// unsubscribed would never be reported (a RAID setup would wait for its button for ever).
TEST_F(AdapterLifecycleTest, RefusedSubscriptionsAreSentAgainByTheTick)
{
    plug();
    // The transport reset, the behaviour and the subscriptions of kinds 0 to 4 fail.
    ASSERT_TRUE(bus->failFeatureCalls("/sim/hid/legend0", 7, EPIPE));
    make();
    const Bytes acknowledge = {1, 8, 1, 1, 4, 1};
    ASSERT_FALSE(containsPacket(enclosure->packets(), acknowledge));
    ASSERT_TRUE(containsPacket(enclosure->packets(), {1, 8, 1, 1, 5, 1}));
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());

    clock.sleepFor(std::chrono::seconds(1));
    ASSERT_TRUE(eventually([&] { return containsPacket(enclosure->packets(), acknowledge); }));
    for (uint8_t event = 0; event < 4; ++event)
        EXPECT_TRUE(containsPacket(enclosure->packets(), {1, 8, 1, 1, event, 1})) << int(event);
}

TEST_F(AdapterLifecycleTest, DeviceThatCannotBeOpenedKeepsStartValuesAndFailsPreparation)
{
    plug();
    bus->refuseOpen("/sim/hid/legend0", EACCES);
    LogCapture log;
    make();
    EXPECT_EQ((AbstractHIDLegendAdapterPrivate::ApiVersion{0, 0, 0}), adapter->apiVersion());
    EXPECT_EQ(0, adapter->hddCount());
    EXPECT_EQ(127, adapter->raidState());
    EXPECT_EQ(15, adapter->raidMode());
    EXPECT_TRUE(enclosure->packets().empty());
    EXPECT_FALSE(adapter->startMinimalCacheReset().get());
    EXPECT_FALSE(adapter->startFullCacheReset().get());
    adapter.reset();
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error), "Failed to initialize HID interface!"));
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error),
                             "Adapter' minimal cache not reset because device not found"));
}

TEST_F(AdapterLifecycleTest, EventPacketsChangeTheCache)
{
    plug();
    TestAdapterPrivate &d = make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    ASSERT_EQ(2u, adapter->hddInfos().size());
    int raidSetupCalls = 0;
    adapter->setRaidSetupNotifier([&] { ++raidSetupCalls; });
    const auto apply = [&](const Bytes &packet, AbstractHIDLegendAdapter::TimePoint time = {}) {
        d.pushInputReport({packet, time});
        return adapter->processPendingChanges();
    };

    EXPECT_FALSE(adapter->processPendingChanges()) << "nothing queued";
    // A failed bay loses its record; back to ready, its details are read again.
    ASSERT_TRUE(apply({1, 2, 1}));
    EXPECT_EQ(2, adapter->allHddStates().at(1));
    EXPECT_EQ(0u, adapter->hddInfos().count(1));
    ASSERT_TRUE(apply({1, 0, 1}));
    EXPECT_EQ("SER-B", adapter->hddSerial(1));
    ASSERT_TRUE(apply({1, 1, 1}));
    EXPECT_EQ(0u, adapter->hddInfos().count(1));
    EXPECT_EQ(0u, adapter->hddStates().count(1)) << "state 1 is not a present disk";
    // Out-of-range values become 127; indices at or past the counts change nothing.
    const ByteTable fansBefore = adapter->fanStates();
    EXPECT_TRUE(apply({3, 0, 5}));
    EXPECT_EQ(fansBefore, adapter->fanStates());
    EXPECT_TRUE(apply({3, 7, 0}));
    EXPECT_EQ(127, adapter->fanStates().at(0));
    EXPECT_TRUE(apply({2, 9, 0}));
    EXPECT_EQ(127, adapter->temperatureStates().at(0));
    EXPECT_TRUE(apply({1, 0, 2}));
    EXPECT_EQ(2u, adapter->allHddStates().size());
    EXPECT_TRUE(apply({0, 9}));
    EXPECT_EQ(127, adapter->raidState());
    EXPECT_TRUE(apply({5, 2}));
    EXPECT_EQ(127, adapter->powerMode());
    EXPECT_TRUE(apply({5}));

    // Acknowledge: 1 stamps the time; 0 after 2 ends the setup with the requested mode.
    {
        std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
        d.m_requestedRaidMode = 3;
    }
    const AbstractHIDLegendAdapter::TimePoint stamp(std::chrono::seconds(42));
    EXPECT_TRUE(apply({4, 1}, stamp));
    EXPECT_EQ(stamp, d.m_acknowledgeRequestTime);
    EXPECT_TRUE(apply({4, 2}));
    EXPECT_EQ(0, raidSetupCalls);
    EXPECT_TRUE(apply({4, 0}));
    EXPECT_EQ(4, adapter->raidSetupState());
    EXPECT_EQ(1, raidSetupCalls);
    EXPECT_EQ(3, adapter->raidMode());
    EXPECT_TRUE(apply({4, 9}));
    EXPECT_EQ(127, adapter->raidButtonAcknowledgeState());
}

TEST_F(AdapterLifecycleTest, TickFetchesDeviceEventsAndForwardsThemToTheCompanion)
{
    Sim::SimCompanion companion;
    ASSERT_EQ(0, companion.start());
    plug();
    make();
    std::atomic<int> notified{0};
    adapter->setEventNotifier([&] { ++notified; });
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());

    enclosure->emitEvent({1, 2, 1});
    // The clock moves in small steps: a jump past a transfer's time-out would fail it, and the
    // fetch after it would find the device's lane still held.
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(std::chrono::milliseconds(2));
        return notified > 0;
    }));
    ASSERT_TRUE(adapter->processPendingChanges());
    EXPECT_EQ(2, adapter->allHddStates().at(1));
    EXPECT_TRUE(eventually([&] {
        const auto requests = companion.requests();
        return std::find(requests.begin(), requests.end(), Sim::SimCompanion::Message{1, 2, 1}) !=
               requests.end();
    }));
}

TEST_F(AdapterLifecycleTest, TickReadsPushedPacketsInTheSetupBehaviour)
{
    plug();
    TestAdapterPrivate &d = make();
    // The tick may still notify while the fixture releases the adapter.
    const auto notified = std::make_shared<std::atomic<int>>(0);
    adapter->setEventNotifier([notified] { ++*notified; });
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    // The device pushes event packets to bare reads; the adapter sends no GET meanwhile.
    ASSERT_TRUE(d.m_protocol->setFeature(8, {2, 1}));
    d.m_protocol->setEventRetrievalBehaviour(
            HIDLegendReportProtocol::EventRetrievedWithPacketRequest);
    EXPECT_TRUE(adapter->isMinConfigurationValid());
    EXPECT_TRUE(adapter->isFullCacheReady());
    EXPECT_TRUE(adapter->completeCache(nullptr));

    enclosure->emitEvent({1, 2, 1});
    enclosure->emitEvent({3, 2, 0});
    // A tick already running may take the first packet alone and the next one the second:
    // move the clock in small steps (a jump past a transfer's time-out would fail it).
    EXPECT_TRUE(eventually([&] {
        while (adapter->processPendingChanges()) {
        }
        if (adapter->allHddStates().at(1) == 2 && adapter->fanStates().at(0) == 2 && *notified > 0)
            return true;
        clock.sleepFor(std::chrono::milliseconds(2));
        return false;
    }));
}

TEST_F(AdapterLifecycleTest, TickStopsAfterABoundOfEvents)
{
    plug();
    TestAdapterPrivate &d = make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    std::mutex mutex;
    std::vector<unsigned> perTick;
    // Runs on the tick's thread right after its fetch: the queue holds that tick's events.
    adapter->setEventNotifier([&] {
        unsigned count = 0;
        AbstractHIDLegendAdapterPrivate::InputReport report;
        while (d.popInputReport(report))
            ++count;
        std::lock_guard<std::mutex> lock(mutex);
        perTick.push_back(count);
    });
    Sim::SimHidLegendFaults faults;
    faults.endlessEvents = true;
    enclosure->setFaults(faults);
    // The clock moves in small steps: a jump past a transfer's time-out would fail it.
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(std::chrono::milliseconds(2));
        std::lock_guard<std::mutex> lock(mutex);
        return perTick.size() >= 2;
    }));
    enclosure->setFaults({});
    adapter->release();
    std::lock_guard<std::mutex> lock(mutex);
    // A fetch answered by an event packet may still have its answer on the device, so the next
    // fetch first reads up what the device holds; against an endless stream that ends at the
    // protocol's own bound on event packets met while waiting (as a request's own reading
    // ends), and the fetch is not sent. So each tick takes the stream up to that bound, and
    // the one that meets the stream first (unless an earlier fetch met it) one event more:
    // its fetch's answer.
    const unsigned setAside = HIDLegendReportProtocol::kMaxEventPackets;
    EXPECT_TRUE(perTick[0] == setAside || perTick[0] == setAside + 1) << perTick[0];
    EXPECT_EQ(setAside, perTick[1]);
}

// A tick's event fetch that gives up (busy beyond the protocol's rereads) leaves its answer,
// and the event in it, on the device: the next request sets the event aside, the tick tells of
// it, once, and the companion has it as a fetched event.
TEST_F(AdapterLifecycleTest, EventOfAFetchThatGaveUpIsStillTold)
{
    Sim::SimCompanion companion;
    ASSERT_EQ(0, companion.start());
    plug();
    TestAdapterPrivate &d = make();
    std::mutex mutex;
    std::vector<Bytes> told;
    adapter->setEventNotifier([&] {
        AbstractHIDLegendAdapterPrivate::InputReport report;
        std::lock_guard<std::mutex> lock(mutex);
        while (d.popInputReport(report))
            told.push_back(report.first);
    });
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    const auto fanEvents = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return std::count(told.begin(), told.end(), Bytes{3, 2, 0});
    };
    Sim::SimHidLegendFaults busy;
    busy.busy = 25;
    enclosure->setFaults(busy);
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    // The clock moves in small steps: a jump past a transfer's time-out would fail it.
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(std::chrono::milliseconds(2));
        return enclosure->pendingEvents().empty();
    })) << "a fetch took the event";
    enclosure->setFaults({});
    EXPECT_TRUE(eventually([&] {
        clock.sleepFor(std::chrono::milliseconds(2));
        return fanEvents() > 0;
    }));
    // Three more ticks fetch events.
    const auto fetches = [&] {
        const auto packets = enclosure->packets();
        return std::count(packets.begin(), packets.end(), Bytes{1, 8, 2, 3});
    };
    const auto before = fetches();
    EXPECT_TRUE(eventually([&] {
        clock.sleepFor(std::chrono::milliseconds(2));
        return fetches() >= before + 3;
    }));
    EXPECT_EQ(1, fanEvents());
    EXPECT_EQ(Bytes{enclosure->raidMode()}, d.m_protocol->getFeature(3, {}));
    EXPECT_TRUE(eventually([&] {
        const auto requests = companion.requests();
        return std::count(requests.begin(), requests.end(),
                          Sim::SimCompanion::Message{3, 2, 0}) == 1;
    }));
}

TEST_F(AdapterLifecycleTest, PipeMessagesFromTheCompanion)
{
    Sim::SimCompanion companion;
    ASSERT_EQ(0, companion.start());
    LogCapture log;
    plug();
    TestAdapterPrivate &d = make();
    std::atomic<int> notified{0};
    adapter->setEventNotifier([&] { ++notified; });
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());

    companion.queueReply({0xEE, 3, 2});
    companion.queueRaidMode(3);
    ASSERT_TRUE(eventually([&] { return adapter->raidSetupInitiator() == 1; }));
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{1, 3}), adapter->raidModeTransition());
    EXPECT_EQ(5, adapter->raidSetupState()) << "the companion's setup is only recorded";
    EXPECT_EQ(0, notified);

    companion.queueReply({1, 2, 0});
    ASSERT_TRUE(eventually([&] { return notified > 0; }));
    AbstractHIDLegendAdapterPrivate::InputReport report;
    ASSERT_TRUE(d.popInputReport(report));
    EXPECT_EQ((Bytes{1, 2, 0}), report.first);
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(0, clock.timedWaits("hl-pipe-reader"))
            << "the reader is woken by each message the pipe queues, never by a deadline";
    adapter.reset();
    EXPECT_TRUE(containsText(log.texts(LogCapture::Warning),
                             "readIPCEvent: Base RAID Mode message is invalid"));
}

TEST_F(AdapterLifecycleTest, ReleaseStopsTheTickAndMayRunTwice)
{
    LogCapture log;
    plug();
    make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    adapter->release();
    EXPECT_FALSE(adapter->isAvailable());
    const std::size_t packets = enclosure->packets().size();
    clock.sleepFor(std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(packets, enclosure->packets().size());
    adapter->release();
    adapter.reset();
    const auto info = log.texts(LogCapture::Info);
    EXPECT_EQ(1, std::count(info.begin(), info.end(), "AbstractHIDLegendAdapter: release"));
    EXPECT_TRUE(containsText(info, "released IPC thread"));
    EXPECT_TRUE(containsText(info, "released first cache preparation thread"));
}

TEST_F(AdapterLifecycleTest, ReleaseReturnsWhilePreparationsRun)
{
    // A device that stays in its start-up state keeps the full preparation polling.
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.startingSeconds = 1000000;
    LogCapture log;
    plug(setup);
    make();
    const std::shared_future<bool> full = adapter->startFullCacheReset();
    adapter->release();
    EXPECT_FALSE(full.get());
    EXPECT_FALSE(adapter->startFullCacheReset().get()) << "each preparation runs once";
    EXPECT_FALSE(adapter->startMinimalCacheReset().get()) << "none starts after release";
    adapter.reset();
    EXPECT_FALSE(containsText(log.texts(LogCapture::Error), "120000 ms"))
            << "release ended the preparation, not its time-out";
}

TEST_F(AdapterLifecycleTest, ReleaseReturnsWhileAPreparationWaitsForTheStateLock)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.startingSeconds = 1000000;
    plug(setup);
    TestAdapterPrivate &d = make();
    std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
    const std::shared_future<bool> full = adapter->startFullCacheReset();
    std::thread releaser([&] { adapter->release(); });
    // Whichever of release and the preparation takes the lock first, both finish.
    lock.unlock();
    releaser.join();
    EXPECT_FALSE(full.get());
    EXPECT_FALSE(adapter->isAvailable());
}

TEST_F(AdapterLifecycleTest, PreparationsOfAStartingDeviceFail)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.startingSeconds = 1000000;
    LogCapture log;
    plug(setup);
    make();
    EXPECT_FALSE(adapter->startMinimalCacheReset().get());
    EXPECT_FALSE(adapter->startFullCacheReset().get());
    EXPECT_TRUE(adapter->isFullCacheReady() == false);
    adapter.reset();
    const auto errors = log.texts(LogCapture::Error);
    EXPECT_TRUE(containsText(errors, "Adapter' minimal  cache not reset because device is still "
                                     "in init state SERIAL-1"));
    EXPECT_TRUE(containsText(errors, "Adapter' cache not reset because device is still in init "
                                     "state after 120000 ms! "));
}
