#include "HIDLegendReportProtocol.h"

#include "FakeSteadyClock.h"
#include "HIDEntryPoint.h"
#include "LogCapture.h"
#include "NamedMutex.h"
#include "PoolHold.h"
#include "ScriptedEnclosure.h"
#include "StillClock.h"
#include "TransportFixture.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

struct Enclosure
{
    std::shared_ptr<ScriptedEnclosure> device = std::make_shared<ScriptedEnclosure>();
    std::unique_ptr<HIDEntryPoint> entry;
    std::unique_ptr<HIDLegendReportProtocol> protocol;
};

bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

class ReportProtocolTest : public TransportTest
{
protected:
    void TearDown() override
    {
        enclosures.clear();
        TransportTest::TearDown();
    }

    Enclosure &addEnclosure(const std::string &path,
                            const Platform::SteadyClock &ipcClock = Platform::SteadyClock::system())
    {
        return addEnclosure(path, clock, ipcClock);
    }
    Enclosure &addEnclosure(const std::string &path, const Platform::SteadyClock &protocolClock,
                            const Platform::SteadyClock &ipcClock)
    {
        enclosures.push_back(std::make_unique<Enclosure>());
        Enclosure &enclosure = *enclosures.back();
        const std::wstring wide = addDevice(path, kUnnumbered, [&](Sim::SimHidDeviceSetup &setup) {
            setup.responder = enclosure.device;
        });
        enclosure.entry = std::make_unique<HIDEntryPoint>(wide, 3, 1);
        EXPECT_TRUE(enclosure.entry->open(false));
        enclosure.protocol = std::make_unique<HIDLegendReportProtocol>(*enclosure.entry,
                                                                       protocolClock, ipcClock);
        return enclosure;
    }

    Platform::FakeSteadyClock clock;
    std::vector<std::unique_ptr<Enclosure>> enclosures;
};

Bytes range(size_t count, uint8_t first = 0)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

} // namespace

TEST_F(ReportProtocolTest, PacketsAreCutIntoChunks)
{
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    struct Case
    {
        size_t packetSize;
        std::vector<uint8_t> flags;
    };
    const std::vector<Case> cases = {{3, {0}},      {62, {0}},        {63, {1, 3}},
                                     {124, {1, 3}}, {125, {1, 2, 3}}, {200, {1, 2, 2, 3}}};
    size_t seen = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.packetSize);
        const Bytes payload = range(c.packetSize - 3, 10);
        ASSERT_TRUE(enclosure.protocol->setFeature(9, payload));
        const auto sets = enclosure.device->sets();
        ASSERT_EQ(seen + c.flags.size(), sets.size());
        Bytes packet;
        for (size_t i = 0; i < c.flags.size(); ++i) {
            const Bytes &report = sets[seen + i];
            ASSERT_EQ(65u, report.size());
            EXPECT_EQ(0, report[0]);
            EXPECT_EQ(c.flags[i], report[2]);
            const size_t length = report[1] - 2u;
            EXPECT_LE(length, 62u);
            EXPECT_EQ(i + 1 < c.flags.size() ? 62u : c.packetSize - 62 * i, length);
            packet.insert(packet.end(), report.begin() + 3, report.begin() + 3 + long(length));
            EXPECT_TRUE(std::all_of(report.begin() + 3 + long(length), report.end(),
                                    [](uint8_t b) { return b == 0; }));
        }
        Bytes expected = {1, 9, 1};
        expected.insert(expected.end(), payload.begin(), payload.end());
        EXPECT_EQ(expected, packet);
        seen = sets.size();
    }
    EXPECT_EQ(0u, enclosure.device->gets()) << "a plain SET reads no answer";
}

TEST_F(ReportProtocolTest, AnswersOfAGet)
{
    using Script = std::vector<Bytes>; // device reports, in order
    const Bytes long130 = [] {
        Bytes packet = {2, 0};
        const Bytes data = range(128, 1);
        packet.insert(packet.end(), data.begin(), data.end());
        return packet;
    }();
    struct Case
    {
        const char *name;
        Script script;
        Bytes answer;
        const char *errorText;   // part of an error line, or null for none
        const char *warningText; // part of a warning line, or null for none
    };
    const std::vector<Case> cases = {
            {"code 0", {ScriptedEnclosure::chunk(0, {2, 0, 7, 8})}, {7, 8}, nullptr, nullptr},
            {"code 16", {ScriptedEnclosure::chunk(0, {2, 16, 7})}, {7}, nullptr, nullptr},
            {"busy 23 then 0",
             {ScriptedEnclosure::chunk(0, {2, 23}), ScriptedEnclosure::chunk(0, {2, 0, 5})},
             {5},
             nullptr,
             "Response return code: 0x17, wait and request packet again"},
            {"stop 32",
             {ScriptedEnclosure::chunk(0, {2, 32, 9})},
             {},
             nullptr,
             "Response return code: 0x20, interrupt polling"},
            {"stop 24", {ScriptedEnclosure::chunk(0, {2, 24})}, {}, nullptr, "interrupt polling"},
            {"failure 17",
             {ScriptedEnclosure::chunk(0, {2, 17, 1})},
             {},
             "Error (0x11) received for command 4. Request: 01 04 02 00 01 . Response: 02 11 01 ",
             nullptr},
            {"failure 25", {ScriptedEnclosure::chunk(0, {2, 25})}, {}, "Error (0x19)", nullptr},
            {"unknown code",
             {ScriptedEnclosure::chunk(0, {2, 2})},
             {},
             "Unknown packet error code: 0x02",
             nullptr},
            {"unknown code 33",
             {ScriptedEnclosure::chunk(0, {2, 33})},
             {},
             "Unknown packet error code: 0x21",
             nullptr},
            {"not a response",
             {ScriptedEnclosure::chunk(0, {5, 0, 1})},
             {},
             "Error for command 4: packet is not of type RESPONSE. Request: 01 04 02 00 01 . "
             "Response: 05 00 01 ",
             nullptr},
            {"one byte",
             {ScriptedEnclosure::chunk(0, {2})},
             {},
             "Error for command 4: invalid length. Request: 01 04 02 00 01 ",
             nullptr},
            {"idle device", {}, {}, "invalid length", nullptr},
            {"multi-chunk answer",
             {ScriptedEnclosure::chunk(1, Bytes(long130.begin(), long130.begin() + 62)),
              ScriptedEnclosure::chunk(2, Bytes(long130.begin() + 62, long130.begin() + 124)),
              ScriptedEnclosure::chunk(3, Bytes(long130.begin() + 124, long130.end()))},
             Bytes(long130.begin() + 2, long130.end()),
             nullptr,
             nullptr},
            {"transport error after data",
             {ScriptedEnclosure::chunk(1, range(62, 2)), ScriptedEnclosure::chunk(4, {7})},
             {},
             "Error chunks processing. Transport error received, error code: 0x07",
             nullptr},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Enclosure &enclosure = addEnclosure("/sim/hid/legend-" + std::to_string(index++));
        for (const Bytes &report : c.script)
            enclosure.device->queueReport(report);
        EXPECT_EQ(c.answer, enclosure.protocol->getFeature(4, {0, 1}));
        const auto errors = log.texts(LogCapture::Error);
        if (c.errorText) {
            EXPECT_TRUE(containsText(errors, c.errorText)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        const auto warnings = log.texts(LogCapture::Warning);
        if (c.warningText) {
            EXPECT_TRUE(containsText(warnings, c.warningText))
                    << ::testing::PrintToString(warnings);
        }
        const auto sets = enclosure.device->sets();
        ASSERT_EQ(1u, sets.size());
        EXPECT_EQ((Bytes{0, 7, 0, 1, 4, 2, 0, 1}), Bytes(sets[0].begin(), sets[0].begin() + 8));
        // The enclosures' lock threads log: they end before the capture stops taking records.
        enclosures.clear();
    }
}

TEST_F(ReportProtocolTest, BadLengthBytesEndTheMessageEmptyWithoutTransportError)
{
    for (const uint8_t length : {0, 1, 65, 66, 255}) {
        SCOPED_TRACE(int(length));
        LogCapture log;
        Enclosure &enclosure = addEnclosure("/sim/hid/legend-" + std::to_string(length));
        // Gathered data are dropped too.
        enclosure.device->queueReport(ScriptedEnclosure::chunk(1, range(62, 2)));
        Bytes bad = {length, 3, 2, 0, 9};
        bad.resize(64, 0xEE);
        enclosure.device->queueReport(bad);
        enclosure.device->queueReport(ScriptedEnclosure::chunk(0, {2, 0, 1}));
        EXPECT_EQ(Bytes{}, enclosure.protocol->getFeature(2, {1, 0, 0}));
        EXPECT_FALSE(containsText(log.texts(LogCapture::Error), "Transport error"));
        EXPECT_EQ(2u, enclosure.device->gets()) << "the answer ends at the bad chunk";
        // The enclosures' lock threads log: they end before the capture stops taking records.
        enclosures.clear();
    }
}

TEST_F(ReportProtocolTest, EventPacketsMetWhileWaiting)
{
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    enclosure.device->queuePacket({3, 1, 2, 0});
    enclosure.device->queuePacket({3, 4, 1});
    enclosure.device->queuePacket({2, 0, 42});
    const auto before = clock.now();
    EXPECT_EQ(Bytes{42}, enclosure.protocol->getFeature(2, {1, 0, 0}));
    // 4 reports of 20 ms each and 2 event pauses of 10 ms.
    EXPECT_GE(clock.now() - before, 100ms);
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(enclosure.entry->popInputReport(report));
    EXPECT_EQ((Bytes{1, 2, 0}), report.first);
    ASSERT_TRUE(enclosure.entry->popInputReport(report));
    EXPECT_EQ((Bytes{4, 1}), report.first);
    EXPECT_FALSE(enclosure.entry->hasInputReports());

    // The event fetch takes a response packet whole, type byte included.
    enclosure.device->queuePacket({3, 5, 1});
    EXPECT_EQ((Bytes{3, 5, 1}), enclosure.protocol->getFeature(8, {3}, false));
    EXPECT_FALSE(enclosure.entry->hasInputReports());

    // So does a SET that waits for its answer.
    enclosure.device->queuePacket({3, 0, 15});
    enclosure.device->queuePacket({2, 0});
    EXPECT_EQ(Bytes{}, enclosure.protocol->setFeatureAndWait(3, {1}));
    const Bytes lastSet = enclosure.device->sets().back();
    EXPECT_EQ((Bytes{0, 6, 0, 1, 3, 3, 1}), Bytes(lastSet.begin(), lastSet.begin() + 7));
    ASSERT_TRUE(enclosure.entry->popInputReport(report));
    EXPECT_EQ((Bytes{0, 15}), report.first);
}

TEST_F(ReportProtocolTest, MisbehavingDeviceIsBoundedAndOthersProceed)
{
    struct Case
    {
        const char *name;
        std::function<Bytes()> endless;
        unsigned expectedGets;
        const char *errorText;
    };
    const std::vector<Case> cases = {
            {"busy",
             [] {
                 return ScriptedEnclosure::chunk(0, {2, 1});
             },
             21, "device still busy after 20 reads"},
            {"events",
             [] {
                 return ScriptedEnclosure::chunk(0, {3, 2, 1, 0});
             },
             64, "64 event packets without an answer"},
            {"chunks", [] { return ScriptedEnclosure::chunk(2, range(62)); }, 67,
             "Message longer than 4096 bytes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Enclosure &stuck = addEnclosure(std::string("/sim/hid/stuck-") + c.name);
        Enclosure &healthy = addEnclosure(std::string("/sim/hid/healthy-") + c.name);
        stuck.device->setFallback(c.endless);
        EXPECT_EQ(Bytes{}, stuck.protocol->getFeature(2, {1, 0, 0}));
        EXPECT_EQ(c.expectedGets, stuck.device->gets());
        EXPECT_TRUE(containsText(log.texts(LogCapture::Error), c.errorText));
        healthy.device->queuePacket({2, 0, 3});
        EXPECT_EQ(Bytes{3}, healthy.protocol->getFeature(3, {}));
        // The enclosures' lock threads log: they end before the capture stops taking records.
        enclosures.clear();
    }
}

TEST_F(ReportProtocolTest, HungTransferFailsInTimeAndBlocksNoOtherEnclosure)
{
    Enclosure &hung = addEnclosure("/sim/hid/hung0");
    Enclosure &healthy = addEnclosure("/sim/hid/healthy0");
    bus->hangFeatureCalls("/sim/hid/hung0", true);
    const auto before = clock.now();
    EXPECT_FALSE(hung.protocol->setFeature(10, {0}));
    EXPECT_GE(clock.now() - before, 1000ms);
    // The device's next transfer waits for the lane the hung one still holds, within its own
    // time-out on the clock, and then fails without a transfer of its own.
    auto next = std::async(std::launch::async, [&] { return hung.protocol->getFeature(3, {}); });
    for (int i = 0; i < 10000 && next.wait_for(1ms) != std::future_status::ready; ++i)
        clock.advance(100ms);
    EXPECT_EQ(Bytes{}, next.get());
    EXPECT_EQ(1u, bus->overlap("/sim/hid/hung0").most);
    healthy.device->queuePacket({2, 0, 1});
    EXPECT_EQ(Bytes{1}, healthy.protocol->getFeature(3, {}));
    bus->hangFeatureCalls("/sim/hid/hung0", false);
    EXPECT_TRUE(eventually([&] { return hung.protocol->setFeature(10, {0}); }));
}

// While an exchange of one enclosure waits for its transfer (held at the bus, on a clock that
// never moves, so that it waits for as long as the transfer is held), another enclosure's
// requests go through: nothing of the held device is held across the other's exchanges.
TEST_F(ReportProtocolTest, AnotherEnclosuresRequestsGoThroughWhileADevicesExchangeIsHeld)
{
    struct Case
    {
        const char *name;
        std::function<bool(Enclosure &)> held;
    };
    const std::vector<Case> cases = {
            {"get",
             [](Enclosure &e) {
                 e.device->queuePacket({2, 0, 5});
                 return e.protocol->getFeature(3, {}) == Bytes{5};
             }},
            {"set", [](Enclosure &e) { return e.protocol->setFeature(10, {0}); }},
            {"set and wait",
             [](Enclosure &e) {
                 e.device->queuePacket({2, 0, 6});
                 return e.protocol->setFeatureAndWait(3, {1}) == Bytes{6};
             }},
            {"reset", [](Enclosure &e) { return e.protocol->sendResetRequest(); }},
    };
    const Platform::StillClock still;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/sim/hid/slow-") + c.name;
        Enclosure &slow = addEnclosure(path, still, Platform::SteadyClock::system());
        Enclosure &other = addEnclosure(std::string("/sim/hid/other-") + c.name);
        bus->hangFeatureCalls(path, true);
        auto held = std::async(std::launch::async, [&] { return c.held(slow); });
        ASSERT_TRUE(eventually([&] { return bus->overlap(path).now == 1; }));

        other.device->queuePacket({2, 0, 1});
        auto through = std::async(std::launch::async, [&] {
            return other.protocol->getFeature(3, {}) == Bytes{1} &&
                   other.protocol->setFeature(10, {0}) && other.protocol->sendResetRequest();
        });
        // Bounds a failure only: the held exchange never ends while its transfer is held.
        const bool ended = through.wait_for(10s) == std::future_status::ready;
        EXPECT_TRUE(ended) << "held up behind the other enclosure's exchange";
        EXPECT_EQ(1u, bus->overlap(path).now) << "the held transfer is still held";
        EXPECT_NE(std::future_status::ready, held.wait_for(0s));
        bus->hangFeatureCalls(path, false);
        EXPECT_TRUE(held.get()) << "the slow exchange ends as its device answers";
        EXPECT_TRUE(through.get());
    }
}

// A SET tells what became of it: written; not written where its write failed; may have landed
// where its write began and the request gave up on it before it ended (the device may take it
// then or later). The held write lands once let go, and the device then holds what it carried.
TEST_F(ReportProtocolTest, ASetTellsWhetherItsWriteMayHaveLanded)
{
    using Outcome = HIDLegendReportProtocol::SetOutcome;
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    const std::string path = "/sim/hid/legend0";
    EXPECT_EQ(Outcome::Written, enclosure.protocol->setFeatureOutcome(10, {1}));

    bus->failFeatureCalls(path, 1, EIO);
    EXPECT_EQ(Outcome::NotWritten, enclosure.protocol->setFeatureOutcome(10, {2}));
    // The next request first reads up what the failed one may have left.
    EXPECT_EQ(Outcome::Written, enclosure.protocol->setFeatureOutcome(10, {3}));

    bus->hangFeatureCalls(path, true);
    EXPECT_EQ(Outcome::MayHaveLanded, enclosure.protocol->setFeatureOutcome(10, {4}));
    const size_t before = enclosure.device->sets().size();
    bus->hangFeatureCalls(path, false);
    ASSERT_TRUE(eventually([&] { return enclosure.device->sets().size() == before + 1; }));
    EXPECT_EQ(4, enclosure.device->sets().back()[6]) << "the write given up on landed";
    EXPECT_EQ(Outcome::Written, enclosure.protocol->setFeatureOutcome(10, {5}));
}

// A SET whose write the request gave up on before the write began fails, and the write never
// reaches the device, also once it could run: a request answered as failed never lands later,
// in the middle of a request to another enclosure.
TEST_F(ReportProtocolTest, AWriteGivenUpBeforeItBeganNeverReachesTheDevice)
{
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    {
        PoolHold hold;
        EXPECT_FALSE(enclosure.protocol->setFeature(10, {7}));
    }
    EXPECT_TRUE(eventually([&] { return enclosure.protocol->setFeature(11, {8}); }));
    const auto sets = enclosure.device->sets();
    ASSERT_FALSE(sets.empty());
    EXPECT_TRUE(std::none_of(sets.begin(), sets.end(), [](const Bytes &report) {
        return report.size() > 4 && report[4] == 10;
    })) << "the write given up on reached the device";
    EXPECT_EQ(11, sets.back()[4]);
}

// A request of an enclosure whose lane is still held by its own transfer that outlived its
// time-out (a write, or a read) fails at once, without waiting for the lane under the
// process-wide request mutex: another enclosure's request goes through while the clock stands
// still, which a wait for the hung lane (ended only by the clock) would not let it.
TEST_F(ReportProtocolTest, RequestBehindItsOwnHungTransferHoldsNoOtherEnclosure)
{
    struct Case
    {
        const char *name;
        bool hungRead;
    };
    for (const Case c : {Case{"write", false}, Case{"read", true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/sim/hid/hung-") + c.name;
        Enclosure &hung = addEnclosure(path);
        Enclosure &healthy = addEnclosure(std::string("/sim/hid/healthy-") + c.name);
        bus->hangFeatureCalls(path, true);
        if (c.hungRead)
            EXPECT_EQ(Bytes{}, hung.protocol->readEventPacket());
        else
            EXPECT_FALSE(hung.protocol->setFeature(10, {0}));

        // The gate: the hung enclosure's next request has slept its report pause (its only
        // sleep that long; it may first wait for the hung transfer in 1 ms steps), so it holds
        // the request mutex and is about to ask for its lane.
        std::promise<void> holding;
        std::atomic<bool> gated{false};
        std::atomic<std::thread::id> hungThread{};
        auto slept = clock.now();
        clock.onSleep = [&](int) {
            if (std::this_thread::get_id() != hungThread.load())
                return;
            const auto now = clock.now();
            if (now - std::exchange(slept, now) >= HIDLegendReportProtocol::kReportPause &&
                !gated.exchange(true))
                holding.set_value();
        };
        auto next = std::async(std::launch::async, [&] {
            hungThread = std::this_thread::get_id();
            return hung.protocol->getFeature(3, {});
        });
        holding.get_future().wait();

        healthy.device->queuePacket({2, 0, 1});
        auto other =
                std::async(std::launch::async, [&] { return healthy.protocol->getFeature(3, {}); });
        // Bounds a failure only: the clock stands still, so a wait for the hung lane never ends.
        const bool through = other.wait_for(10s) == std::future_status::ready;
        EXPECT_TRUE(through) << "held up behind the hung enclosure's lane";
        while (next.wait_for(1ms) != std::future_status::ready)
            clock.advance(100ms);
        EXPECT_EQ(Bytes{}, next.get());
        EXPECT_EQ(Bytes{1}, other.get());
        clock.onSleep = nullptr;
        EXPECT_EQ(1u, bus->overlap(path).most);
        bus->hangFeatureCalls(path, false);
        EXPECT_TRUE(eventually([&] { return hung.protocol->setFeature(10, {0}); }));
    }
}

// A read abandoned after its timeout may still take the device's next chunk: an event packet
// must reach the input queue through the next read, a stale answer must meet no later request.
TEST_F(ReportProtocolTest, LateReadKeepsItsEventPacketAndDropsAStaleAnswer)
{
    struct Case
    {
        const char *name;
        Bytes late;
        bool queued;
    };
    const std::vector<Case> cases = {{"event", {3, 4, 1}, true}, {"answer", {2, 0, 9}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/sim/hid/late-") + c.name;
        Enclosure &enclosure = addEnclosure(path);
        enclosure.device->queuePacket(c.late);
        bus->hangFeatureCalls(path, true);
        EXPECT_EQ(Bytes{}, enclosure.protocol->readEventPacket()) << "the read timed out";
        EXPECT_FALSE(enclosure.protocol->takeRecoveredEvents()) << "still running";
        bus->hangFeatureCalls(path, false);
        // The device takes a new transfer once the late one has ended.
        ASSERT_TRUE(eventually([&] { return enclosure.protocol->setFeature(10, {0}); }));
        EXPECT_EQ(c.queued, enclosure.protocol->takeRecoveredEvents());
        HIDEntryPoint::InputReport report;
        EXPECT_EQ(c.queued, enclosure.entry->popInputReport(report));
        if (c.queued) {
            EXPECT_EQ((Bytes{4, 1}), report.first);
        }
        enclosure.device->queuePacket({2, 0, 1});
        EXPECT_EQ(Bytes{1}, enclosure.protocol->getFeature(3, {})) << "its own answer";
    }
}

TEST_F(ReportProtocolTest, EventRoadOnPacketRequestsSuppressesGets)
{
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    enclosure.protocol->setEventRetrievalBehaviour(
            HIDLegendReportProtocol::EventRetrievedWithPacketRequest);
    bus->clearCalls();
    EXPECT_EQ(Bytes{}, enclosure.protocol->getFeature(3, {}));
    EXPECT_TRUE(bus->calls().empty());
    EXPECT_EQ(0u, enclosure.device->gets());
    EXPECT_TRUE(enclosure.protocol->setFeature(3, {1}));
    EXPECT_TRUE(enclosure.protocol->setFeatureUnlocked(8, {2, 0}));
    EXPECT_EQ(2u, enclosure.device->sets().size());
    enclosure.protocol->setEventRetrievalBehaviour(
            HIDLegendReportProtocol::NoEventPacketOnPacketRequest);
    enclosure.device->queuePacket({2, 0, 1});
    EXPECT_EQ(Bytes{1}, enclosure.protocol->getFeature(3, {}));
}

TEST_F(ReportProtocolTest, Resets)
{
    // Made before the mutex opener starts its thread, which logs.
    LogCapture log;
    Enclosure &enclosure = addEnclosure("/sim/hid/legend0");
    EXPECT_TRUE(enclosure.protocol->sendResetRequest());
    EXPECT_TRUE(enclosure.protocol->resetTransport());
    const auto sets = enclosure.device->sets();
    ASSERT_EQ(2u, sets.size());
    EXPECT_EQ((Bytes{0, 4, 0, 4, 0, 0}), Bytes(sets[0].begin(), sets[0].begin() + 6));
    Bytes transportReset(65, 0);
    transportReset[1] = 2;
    transportReset[2] = 5;
    EXPECT_EQ(transportReset, sets[1]);
    EXPECT_TRUE(containsText(log.texts(LogCapture::Info), "RESET request: 04 00 "));

    bus->unplug("/sim/hid/legend0");
    EXPECT_FALSE(enclosure.protocol->sendResetRequest());
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error), "Error for reset command"));
    EXPECT_FALSE(enclosure.protocol->setFeature(3, {1})) << "an unavailable device";
    EXPECT_EQ(2u, enclosure.device->sets().size());
    enclosures.clear(); // its mutex opener ends before the capture does
}

TEST_F(ReportProtocolTest, CompanionMutex)
{
    // Made before the mutex openers start their threads, which log.
    LogCapture log;
    // Without the companion every adapter works unlocked.
    Enclosure &first = addEnclosure("/sim/hid/legend0");
    EXPECT_FALSE(HIDLegendReportProtocol::ipcMutexOpened());
    EXPECT_TRUE(first.protocol->lockIPC());
    EXPECT_TRUE(first.protocol->unlockIPC());

    // The companion creates the second enclosure's mutex; that adapter's mutex opens.
    Platform::FakeSteadyClock companionClock;
    Platform::FakeSteadyClock ipcClock;
    Enclosure &second = addEnclosure("/sim/hid/legend1", ipcClock);
    IPC::NamedMutex companion(second.entry->ipcMutexName(), 2000, {}, 2, companionClock);
    ASSERT_TRUE(companion.isValid());
    ASSERT_TRUE(eventually([] { return HIDLegendReportProtocol::ipcMutexOpened(); }));

    second.device->queuePacket({2, 0, 6});
    EXPECT_EQ(Bytes{6}, second.protocol->getFeature(3, {}));
    // The first adapter, whose own mutex never opened, is refused now.
    EXPECT_EQ(Bytes{}, first.protocol->getFeature(3, {}));
    EXPECT_FALSE(first.protocol->setFeature(3, {1}));
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error), "lockIPC: mutex is invalid"));
    EXPECT_EQ(0u, first.device->sets().size());

    // While the companion holds the mutex, requests give up after the mutex's time-out.
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        held = companion.lock();
        while (!release)
            std::this_thread::sleep_for(1ms);
        companion.unlock();
    });
    ASSERT_TRUE(eventually([&] { return held.load(); }));
    const auto before = ipcClock.now();
    EXPECT_FALSE(second.protocol->setFeature(3, {1}));
    EXPECT_GE(ipcClock.now() - before, 2000ms);
    release = true;
    holder.join();
    const size_t written = second.device->sets().size();
    EXPECT_TRUE(second.protocol->setFeature(3, {1}));
    EXPECT_EQ(written + 1, second.device->sets().size());
    enclosures.clear(); // their mutex openers end before the capture does
}
