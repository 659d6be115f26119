#include "HIDLegendReportProtocol.h"

#include "FakeSteadyClock.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "LogCapture.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

using namespace Nolva;
using Bytes = std::vector<uint8_t>;

namespace {

// A responder in front of the enclosure that holds or fails one chosen transfer: after `skip`
// more gets (or sets) have passed, the next one waits until release() before it reaches the
// enclosure, or fails with an error without reaching it. Everything else passes through.
class HeldTransfers : public Sim::SimHidResponder
{
public:
    enum Kind { Get, Set };

    explicit HeldTransfers(std::shared_ptr<Sim::SimHidResponder> inner)
        : m_inner(std::move(inner))
    {}

    void hold(Kind kind, unsigned skip) { arm(kind, skip, 0); }
    void fail(Kind kind, unsigned skip, int error) { arm(kind, skip, error); }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        m_released.notify_all();
    }
    // Transfers that waited and have since reached the enclosure.
    unsigned passedAfterHold() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_passedAfterHold;
    }

    int getFeature(std::vector<uint8_t> &report) override
    {
        const int error = pass(Get);
        return error ? error : m_inner->getFeature(report);
    }
    int setFeature(const std::vector<uint8_t> &report) override
    {
        const int error = pass(Set);
        return error ? error : m_inner->setFeature(report);
    }

private:
    void arm(Kind kind, unsigned skip, int error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
        m_kind = kind;
        m_skip = skip;
        m_error = error;
    }
    int pass(Kind kind)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_armed || kind != m_kind)
            return 0;
        if (m_skip > 0) {
            --m_skip;
            return 0;
        }
        if (m_error) {
            m_armed = false;
            return m_error;
        }
        m_released.wait(lock, [this] { return !m_armed; });
        ++m_passedAfterHold;
        return 0;
    }

    std::shared_ptr<Sim::SimHidResponder> m_inner;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_armed = false;
    Kind m_kind = Get;
    unsigned m_skip = 0;
    int m_error = 0;
    unsigned m_passedAfterHold = 0;
};

// The protocol against the simulated enclosure, which has packet code of its own.
class SimEnclosureProtocolTest : public TransportTest
{
protected:
    struct Device
    {
        std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
        std::shared_ptr<HeldTransfers> held;
        std::unique_ptr<HIDEntryPoint> entry;
        std::unique_ptr<HIDLegendReportProtocol> protocol;
    };

    Device &add(const std::string &path, Sim::SimHidLegendSetup setup)
    {
        devices.push_back(std::make_unique<Device>());
        Device &device = *devices.back();
        device.enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(std::move(setup));
        device.held = std::make_shared<HeldTransfers>(device.enclosure);
        const std::wstring wide = addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                                            [&](Sim::SimHidDeviceSetup &hid) {
                                                hid.vendorId = HidLegend::kVendorId;
                                                hid.productId = HidLegend::kProductIdZADUrivuzi2;
                                                hid.responder = device.held;
                                            });
        device.entry = std::make_unique<HIDEntryPoint>(wide, 3, 1);
        EXPECT_TRUE(device.entry->open(false));
        device.protocol = std::make_unique<HIDLegendReportProtocol>(
                *device.entry, clock, Platform::SteadyClock::system());
        return device;
    }
    void start(Sim::SimHidLegendSetup setup)
    {
        Device &device = add("/sim/hid/legend0", std::move(setup));
        enclosure = device.enclosure;
        held = device.held;
        entry = device.entry.get();
        protocol = device.protocol.get();
    }
    void TearDown() override
    {
        for (const auto &device : devices)
            device->held->release();
        devices.clear();
        TransportTest::TearDown();
    }

    Platform::FakeSteadyClock clock;
    std::vector<std::unique_ptr<Device>> devices;
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
    std::shared_ptr<HeldTransfers> held;
    HIDEntryPoint *entry = nullptr;
    HIDLegendReportProtocol *protocol = nullptr;
};

Bytes textBytes(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

Bytes aliasPayload(const std::string &alias)
{
    Bytes payload(1 + alias.size(), 1);
    std::copy(alias.begin(), alias.end(), payload.begin() + 1);
    return payload;
}

bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

} // namespace

TEST_F(SimEnclosureProtocolTest, RequestsAndLongMessagesBothWays)
{
    Sim::SimHidLegendSetup setup;
    setup.maxAliasLength = 120;
    setup.unitSerial = "UNIT-SERIAL-0042";
    start(setup);

    EXPECT_EQ(Bytes(setup.unitSerial.begin(), setup.unitSerial.end()), protocol->getFeature(7, {}));
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
    EXPECT_EQ(Bytes{120}, protocol->getFeature(6, {0}));

    // 3 + 1 + 100 bytes go as two chunks; the 102-byte answer comes back as two.
    const std::string alias(100, 'x');
    Bytes payload(1 + alias.size(), 1);
    std::copy(alias.begin(), alias.end(), payload.begin() + 1);
    ASSERT_TRUE(protocol->setFeature(6, payload));
    EXPECT_EQ(alias, enclosure->alias());
    EXPECT_EQ(Bytes(alias.begin(), alias.end()), protocol->getFeature(6, {1}));

    // A refused request: an alias beyond the maximum.
    payload.resize(1 + 121, 'y');
    EXPECT_EQ(Bytes{}, protocol->setFeatureAndWait(6, payload));
    EXPECT_EQ(alias, enclosure->alias());
}

TEST_F(SimEnclosureProtocolTest, EventsOnBothRoads)
{
    start({});
    ASSERT_TRUE(protocol->setFeature(8, {1, 3, 1})); // fan state events
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    // The next event comes as the answer data of a return-code packet.
    EXPECT_EQ((Bytes{3, 2, 0}), protocol->getFeature(8, {3}, false));
    EXPECT_EQ(Bytes{}, protocol->getFeature(8, {3}, false)) << "no further event";

    // Events riding on packet requests: queued on the input reports before the answer.
    ASSERT_TRUE(protocol->setFeature(8, {2, 1}));
    protocol->setEventRetrievalBehaviour(HIDLegendReportProtocol::EventRetrievedWithPacketRequest);
    ASSERT_TRUE(enclosure->setFanState(0, 1));
    EXPECT_EQ(Bytes{}, protocol->getFeature(3, {})) << "GETs are not sent";
    protocol->setFeatureAndWait(6, {1, 'a'});
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(entry->popInputReport(report));
    EXPECT_EQ((Bytes{3, 1, 0}), report.first);
    EXPECT_EQ("a", enclosure->alias());
}

TEST_F(SimEnclosureProtocolTest, ApiVersionHandshake)
{
    Sim::SimHidLegendSetup setup;
    setup.apiMinor = 3;
    setup.apiPatch = 7;
    start(setup);
    EXPECT_EQ((std::array<uint8_t, 3>{2, 3, 7}), protocol->requestApiVersion());
    // The device still answers requests afterwards.
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
}

TEST_F(SimEnclosureProtocolTest, WrongSignatureLeavesVersionZero)
{
    Sim::SimHidLegendSetup setup;
    setup.apiMinor = 3;
    setup.wrongSignature = true;
    start(setup);
    EXPECT_EQ((std::array<uint8_t, 3>{0, 0, 0}), protocol->requestApiVersion());
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
}

TEST_F(SimEnclosureProtocolTest, EnclosureFaultsEndTheirOwnRequestOnly)
{
    struct Case
    {
        const char *name;
        Sim::SimHidLegendFaults faults;
        Bytes answer;
        const char *errorText; // part of an error line, or null for none
    };
    auto faults = [](auto adjust) {
        Sim::SimHidLegendFaults f;
        adjust(f);
        return f;
    };
    const std::vector<Case> cases = {
            {"busy 3 times", faults([](auto &f) { f.busy = 3; }), {1}, nullptr},
            {"busy 23 for ever",
             faults([](auto &f) {
                 f.busy = 1000;
                 f.busyCode = 23;
             }),
             {},
             "still busy after 20 reads"},
            {"length byte 0", faults([](auto &f) { f.lengthByte = 0; }), {}, "invalid length"},
            {"length byte 1", faults([](auto &f) { f.lengthByte = 1; }), {}, "invalid length"},
            {"length byte 65", faults([](auto &f) { f.lengthByte = 65; }), {}, "invalid length"},
            {"transport error",
             faults([](auto &f) { f.transportError = 9; }),
             {},
             "Transport error received, error code: 0x09"},
            {"failure code", faults([](auto &f) { f.answerCode = 18; }), {}, "Error (0x12)"},
            {"stop polling", faults([](auto &f) { f.answerCode = 24; }), {}, nullptr},
            {"unknown code",
             faults([](auto &f) { f.answerCode = 40; }),
             {},
             "Unknown packet error code: 0x28"},
            {"endless chunks",
             faults([](auto &f) { f.endlessChunks = true; }),
             {},
             "Message longer than 4096 bytes"},
            {"endless events",
             faults([](auto &f) { f.endlessEvents = true; }),
             {},
             "64 event packets without an answer"},
    };
    // One capture for the whole test, made before any thread starts: the devices' mutex
    // openers log from their own threads, also while a later case runs.
    LogCapture log;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        Device &faulty = add("/sim/hid/faulty" + std::to_string(n), {});
        Device &healthy = add("/sim/hid/healthy" + std::to_string(n), {});
        faulty.enclosure->setFaults(c.faults);
        log.clear();
        EXPECT_EQ(c.answer, faulty.protocol->getFeature(3, {}));
        std::vector<std::string> errors = log.texts(LogCapture::Error);
        // No enclosure here has a companion's mutex to open; the openers give up in their time.
        errors.erase(std::remove_if(errors.begin(), errors.end(),
                                    [](const std::string &text) {
                                        return text.find("IPC mutex") != std::string::npos;
                                    }),
                     errors.end());
        if (c.errorText) {
            EXPECT_TRUE(containsText(errors, c.errorText)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        EXPECT_FALSE(containsText(errors, "Transport error") && !c.faults.transportError);
        // Another enclosure's request finishes afterwards.
        EXPECT_EQ(Bytes{1}, healthy.protocol->getFeature(3, {}));
    }
    devices.clear(); // their threads end before the capture does
}

// Packets carry no request number. An alias read that meets more busy packets than the
// protocol rereads gives up and leaves the rest of them and its answer on the device: every
// later request still gets its own answer, a set alias reads back as the enclosure holds it,
// and an event fetch that gave up the same way has its event kept and told.
TEST_F(SimEnclosureProtocolTest, EveryRequestAfterOneThatGaveUpGetsItsOwnAnswer)
{
    Sim::SimHidLegendSetup setup;
    setup.unitSerial = "UNIT-SERIAL-0042";
    setup.alias = "Studio";
    start(setup);
    Sim::SimHidLegendFaults busy;
    busy.busy = 25;

    enclosure->setFaults(busy);
    EXPECT_EQ(Bytes{}, protocol->getFeature(6, {1})) << "the alias read gives up";
    enclosure->setFaults({});
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(textBytes(setup.unitSerial), protocol->getFeature(7, {}));
        EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
        EXPECT_EQ(textBytes(enclosure->alias()), protocol->getFeature(6, {1}));
        const std::string alias = round == 0 ? "NEW" : "NEW" + std::to_string(round);
        ASSERT_TRUE(protocol->setFeature(6, aliasPayload(alias)));
        EXPECT_EQ(alias, enclosure->alias());
        EXPECT_EQ(textBytes(alias), protocol->getFeature(6, {1}));
    }

    ASSERT_TRUE(protocol->setFeature(8, {1, 3, 1})); // fan state events
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    enclosure->setFaults(busy);
    EXPECT_EQ(Bytes{}, protocol->getFeature(8, {3}, false)) << "the event fetch gives up";
    enclosure->setFaults({});
    EXPECT_EQ(textBytes(setup.unitSerial), protocol->getFeature(7, {}));
    EXPECT_TRUE(protocol->takeRecoveredEvents()) << "the event is told";
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(entry->popInputReport(report));
    EXPECT_EQ((Bytes{3, 2, 0}), report.first);
    EXPECT_FALSE(entry->popInputReport(report)) << "once";
    EXPECT_EQ(Bytes{}, protocol->getFeature(8, {3}, false)) << "no further event";
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
}

// The rule over each way a request gives up (busy bound, time-outs, failed reads, messages cut
// short or garbled), for an alias read (two chunks) and for an event fetch with an event
// waiting: afterwards no request takes another's answer. Each gets its own, or nothing while
// what the device left cannot be read yet; soon each gets its own again; and the waiting event
// arrives once, as the fetch's answer, queued as a recovered event or by a later fetch (none
// where the device garbled the fetch's only answer).
TEST_F(SimEnclosureProtocolTest, NoRequestTakesTheAnswerOfOneThatGaveUp)
{
    Sim::SimHidLegendSetup setup;
    setup.unitSerial = "UNIT-SERIAL-0042";
    setup.maxAliasLength = 120;
    setup.alias = std::string(100, 'a');
    start(setup);
    ASSERT_TRUE(protocol->setFeature(8, {1, 3, 1})); // fan state events

    struct Cause
    {
        const char *name;
        std::function<void()> on;  // before the request
        std::function<void()> off; // once it gave up
        bool garblesAnswer;
    };
    const auto faults = [this](std::function<void(Sim::SimHidLegendFaults &)> adjust) {
        return [this, adjust] {
            Sim::SimHidLegendFaults f;
            adjust(f);
            enclosure->setFaults(f);
        };
    };
    const auto healthy = [this] { enclosure->setFaults({}); };
    const std::vector<Cause> causes = {
            {"busy bound", faults([](auto &f) { f.busy = 25; }), healthy, false},
            {"busy for ever", faults([](auto &f) {
                 f.busy = 1000;
                 f.busyCode = 23;
             }),
             healthy, false},
            {"message longer than allowed", faults([](auto &f) { f.endlessChunks = true; }),
             healthy, false},
            {"event packets without an answer", faults([](auto &f) { f.endlessEvents = true; }),
             healthy, false},
            {"garbled length", faults([](auto &f) { f.lengthByte = 65; }), healthy, true},
            {"first read failed", [this] { held->fail(HeldTransfers::Get, 0, EIO); }, [] {}, false},
            {"second read failed", [this] { held->fail(HeldTransfers::Get, 1, EIO); }, [] {},
             false},
            {"read outlived its time-out", [this] { held->hold(HeldTransfers::Get, 0); },
             [this] { held->release(); }, false},
            {"write outlived its time-out", [this] { held->hold(HeldTransfers::Set, 0); },
             [this] { held->release(); }, false},
    };

    std::mt19937 random(87);
    uint8_t fanState = 0;
    unsigned aliases = 0;
    // A request and the answer that is its own, as the enclosure stands.
    const auto request = [&](unsigned which) -> std::pair<Bytes, Bytes> {
        switch (which) {
        case 0:
            return {protocol->getFeature(7, {}), textBytes(setup.unitSerial)};
        case 1:
            return {protocol->getFeature(3, {}), Bytes{1}};
        case 2:
            return {protocol->getFeature(6, {1}), textBytes(enclosure->alias())};
        case 3:
            return {protocol->getFeature(6, {0}), Bytes{120}};
        case 4:
            return {protocol->getFeature(2, {1, 3, 0}), Bytes{fanState}};
        default: {
            const std::string alias = "NEW" + std::to_string(++aliases);
            if (!protocol->setFeature(6, aliasPayload(alias)))
                return {{}, textBytes(alias)};
            return {protocol->getFeature(6, {1}), textBytes(alias)};
        }
        }
    };
    for (const Cause &cause : causes) {
        for (const bool eventFetch : {false, true}) {
            SCOPED_TRACE(std::string(cause.name) + (eventFetch ? ", event fetch" : ", alias read"));
            fanState = fanState == 2 ? 1 : 2;
            ASSERT_TRUE(enclosure->setFanState(0, fanState));
            const Bytes fanEvent = {3, fanState, 0};
            unsigned events = 0;

            cause.on();
            const std::string alias = enclosure->alias();
            const Bytes first =
                    eventFetch ? protocol->getFeature(8, {3}, false) : protocol->getFeature(6, {1});
            cause.off();
            if (eventFetch)
                events += first == fanEvent;
            else
                EXPECT_TRUE(first.empty() || first == textBytes(alias)) << first.size();

            // Nothing, or its own answer; once one has its own, every later one does. Each
            // request starts once no transfer of the device runs, so one that fails has read
            // what it could of the device's output (at least a busy reread's bound of it, which
            // the device caps at 4096 packets): soon is a count of requests, not a time.
            const auto settled = [&] {
                return eventually([&] { return bus->overlap("/sim/hid/legend0").now == 0; });
            };
            const unsigned soon = 4096 / HIDLegendReportProtocol::kMaxBusyRereads + 16;
            bool caughtUp = false;
            for (unsigned n = 0; n < soon && !caughtUp; ++n) {
                ASSERT_TRUE(settled()) << "a transfer still runs";
                const auto [answer, own] = request(random() % 6);
                EXPECT_TRUE(answer.empty() || answer == own) << answer.size();
                caughtUp = answer == own;
            }
            ASSERT_TRUE(caughtUp);
            for (int n = 0; n < 12; ++n) {
                const unsigned which = random() % 6;
                const auto [answer, own] = request(which);
                EXPECT_EQ(own, answer) << "request " << which << ", " << n << " after";
            }

            if (protocol->takeRecoveredEvents()) {
                HIDInputReportProvider::InputReport report;
                while (entry->popInputReport(report))
                    events += report.first == fanEvent;
            }
            for (Bytes event; !(event = protocol->getFeature(8, {3}, false)).empty();)
                events += event == fanEvent;
            EXPECT_EQ(cause.garblesAnswer && eventFetch ? 0u : 1u, events);
            HIDInputReportProvider::InputReport report;
            while (entry->popInputReport(report)) {
            }
        }
    }
}
