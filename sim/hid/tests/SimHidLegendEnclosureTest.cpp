/*
 * Talks to the simulated enclosure over a feature report, as a host would: packets are cut into
 * chunks, sent as sets, and the answers gathered from gets. The fixture builds a bus, an enclosure
 * and an open handle, and a test plugs in again with its own set-up to start from a fresh state.
 * Function requests, queued answers, events, the RAID button, rebuilds and wire faults are checked
 * as bytes, often against the enclosure's own observers. A clock moved by hand decides when timed
 * behaviour is due. The later tests add a disk bus or load devices from scenario text.
 */
#include "SimHidLegendEnclosure.h"

#include "Backends.h"
#include "DiskDevice.h"
#include "HidDevice.h"
#include "HidLegendConstants.h"
#include "NamedLock.h"
#include "PrivateFolder.h"
#include "SimCompanion.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimHidScenario.h"
#include "SteadyClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <unistd.h>

using namespace Nolva;
using namespace Nolva::Sim;
using Bytes = std::vector<uint8_t>;

namespace {

const std::string kPath = "/sim/hid/legend0";

// Read by the disks' timer thread too.
class ManualClock : public Platform::SteadyClock
{
public:
    time_point now() const override { return time_point(time_point::duration(m_now.load())); }
    // Moves the time on instead of waiting, so code that sleeps on this clock returns at once and
    // everyone reading the clock sees the later time.
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        m_now += std::chrono::duration_cast<time_point::duration>(duration).count();
    }
    void advance(std::chrono::milliseconds by)
    {
        m_now += std::chrono::duration_cast<time_point::duration>(by).count();
    }

private:
    // Mutable because sleepFor is const in the interface and still has to move the time.
    mutable std::atomic<time_point::rep> m_now{0};
};

// The host's side of the wire, kept to the bare chunk and packet rules.
class SimHidLegendEnclosureTest : public ::testing::Test
{
protected:
    void SetUp() override { plug({}); }

    // Makes a new bus each time, so the same path can be used again in one test. The set-up is
    // taken by value, and the disk bus is passed on as it stands now: a test that wants disks has
    // to set it before calling this.
    void plug(SimHidLegendSetup setup)
    {
        bus = std::make_unique<SimHidBus>();
        enclosure = std::make_shared<SimHidLegendEnclosure>(std::move(setup), &clock, disks,
                                                            HidLegend::kVendorId,
                                                            HidLegend::kProductIdZADUrivuzi2);
        SimHidDeviceSetup device;
        device.path = kPath;
        device.vendorId = HidLegend::kVendorId;
        device.productId = HidLegend::kProductIdZADUrivuzi2;
        device.serialNumber = "HIDSERIAL1";
        device.descriptor = SimHidLegendEnclosure::reportDescriptor();
        device.responder = enclosure;
        ASSERT_TRUE(bus->addDevice(std::move(device)));
        Platform::OpenRequest request;
        request.read = request.write = true;
        handle = std::dynamic_pointer_cast<Platform::HidDevice>(bus->open(kPath, request).handle);
        ASSERT_TRUE(handle);
    }

    // Takes the report with its id byte first and fills it with zeros to the full length. Nothing
    // else is checked or corrected, so tests can send malformed chunks through it.
    void setRaw(const Bytes &report)
    {
        Bytes padded = report;
        padded.resize(HidLegend::kFeatureReportLength, 0);
        ASSERT_EQ(0, handle->setFeature(padded.data(), padded.size()).error);
    }

    // The length byte counts itself and the flag: 62 data bytes give 64, the most a report holds.
    // Flag 0 is a whole packet, 1 the first chunk, 2 a middle one and 3 the last.
    void chunk(uint8_t flag, const Bytes &data)
    {
        Bytes report = {0, static_cast<uint8_t>(data.size() + 2), flag};
        report.insert(report.end(), data.begin(), data.end());
        setRaw(report);
    }

    void send(const Bytes &packet)
    {
        if (packet.size() < 63)
            return chunk(0, packet);
        // Steps of 62 data bytes. A packet of 125 goes out with flag 1 at 0, flag 2 at 62, where
        // 63 bytes remain, and flag 3 at 124 with one byte. With 124 bytes, 62 remain at the
        // second step, so that chunk is already the last.
        for (size_t at = 0; at < packet.size(); at += 62) {
            const size_t remaining = packet.size() - at;
            const uint8_t flag = at == 0 ? 1 : remaining < 63 ? 3 : 2;
            chunk(flag, Bytes(packet.begin() + long(at),
                              packet.begin() + long(at + std::min<size_t>(62, remaining))));
        }
    }

    // One report as read: 64 bytes, the report id dropped.
    Bytes get()
    {
        Bytes buffer(HidLegend::kFeatureReportLength, 0);
        const auto result = handle->getFeature(buffer.data(), buffer.size());
        EXPECT_EQ(0, result.error);
        EXPECT_EQ(HidLegend::kFeatureReportLength, result.count);
        return Bytes(buffer.begin() + 1, buffer.end());
    }

    // A whole message with the flags of its chunks; empty on an idle or bad chunk.
    Bytes message(std::vector<uint8_t> *flags = nullptr)
    {
        Bytes gathered;
        // The limit turns a message that never ends into a test failure instead of a hang.
        for (int i = 0; i < 100; ++i) {
            const Bytes report = get();
            // An idle report has length 0 and ends up here, and so does a length that cannot be
            // right. What was gathered so far is dropped.
            if (report[0] < 2 || report[0] > 64)
                return {};
            if (flags)
                flags->push_back(report[1]);
            // The data starts after the length and the flag and ends at the length itself, since
            // that counts both. Length 4 therefore means two data bytes, at 2 and 3.
            gathered.insert(gathered.end(), report.begin() + 2, report.begin() + report[0]);
            if (report[1] != 1 && report[1] != 2)
                return gathered;
        }
        ADD_FAILURE() << "endless message";
        return {};
    }

    Bytes request(uint8_t function, uint8_t op, const Bytes &payload)
    {
        Bytes packet = {1, function, op};
        packet.insert(packet.end(), payload.begin(), payload.end());
        send(packet);
        // Op 1 is a set without an answer, so nothing is read after it. A get here could take an
        // event that the test wants to read itself.
        return op == 1 ? Bytes{} : message();
    }

    void subscribeAll()
    {
        for (uint8_t event = 0; event <= 8; ++event)
            request(8, 1, {1, event, 1});
    }

    // The enclosure keeps a pointer to this clock. Members are destroyed in reverse order, so
    // standing first keeps the clock alive until the enclosure is gone.
    ManualClock clock;
    // Empty unless a test sets it; the enclosure then shows no disks.
    std::shared_ptr<SimDiskBus> disks;
    std::unique_ptr<SimHidBus> bus;
    std::shared_ptr<SimHidLegendEnclosure> enclosure;
    std::shared_ptr<Platform::HidDevice> handle;
};

Bytes text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

} // namespace

TEST_F(SimHidLegendEnclosureTest, DescribesOneUnnumberedFeatureReport)
{
    Platform::HidCaps caps;
    ASSERT_EQ(0, handle->caps(caps));
    EXPECT_EQ(HidLegend::kFeatureReportLength, caps.featureReportLength);
    EXPECT_EQ(Bytes(64, 0), get()) << "an idle get is all zeros";
}

TEST_F(SimHidLegendEnclosureTest, PacketsOfEveryLengthTravelBothWays)
{
    // The alias comes back in [2, 0, alias...]: lengths cross the one-chunk limit both ways.
    struct Case
    {
        size_t aliasLength;
        std::vector<uint8_t> answerFlags;
    };
    const Case cases[] = {
            {56, {0}},       // 59-byte request, 58-byte answer
            {59, {0}},       // 62-byte request in one chunk; 61-byte answer
            {60, {0}},       // 63-byte request: chunks 1 and 3; 62-byte answer in one chunk
            {61, {1, 3}},    // 63-byte answer: 62 and 1
            {122, {1, 3}},   // 125-byte request: 1, 2, 3; 124-byte answer
            {123, {1, 2, 3}} // 125-byte answer
    };
    for (const Case &c : cases) {
        SimHidLegendSetup setup;
        // The longest alias below has 123 characters, far above the 32 that the function table
        // test reads as the default limit.
        setup.maxAliasLength = 200;
        plug(setup);
        std::string alias;
        for (size_t i = 0; i < c.aliasLength; ++i)
            alias.push_back(static_cast<char>('a' + i % 26));
        // The packet is {1, 6, 1, 1} and then the alias, four bytes more than the alias alone; the
        // answer is two bytes more. That is why the two directions cross the 62-byte limit at
        // different alias lengths.
        Bytes payload = {1};
        payload.insert(payload.end(), alias.begin(), alias.end());
        request(6, 1, payload);
        // Looking at the enclosure itself first separates a fault on the way in from one on the
        // way back.
        EXPECT_EQ(alias, enclosure->alias()) << c.aliasLength;
        send({1, 6, 2, 1});
        std::vector<uint8_t> flags;
        Bytes expected = {2, 0};
        expected.insert(expected.end(), alias.begin(), alias.end());
        EXPECT_EQ(expected, message(&flags)) << c.aliasLength;
        EXPECT_EQ(c.answerFlags, flags) << c.aliasLength;
        EXPECT_EQ(Bytes(64, 0), get()) << "nothing left after the answer";
    }
}

TEST_F(SimHidLegendEnclosureTest, ResetsAndBadChunksDropWhatWasGathered)
{
    const Bytes alias = {1, 6, 1, 1, 'x', 'y'};
    // A transport reset drops a half-sent packet and the queued answers.
    send({1, 7, 2});
    chunk(1, Bytes(62, 'a'));
    chunk(5, {});
    EXPECT_EQ(Bytes(64, 0), get());
    // Middle and last chunks without a first one, and chunks whose length byte is 0, 1 or
    // beyond the report, are dropped and end any gathering.
    for (const uint8_t length : {0, 1, 65, 255}) {
        // The bad chunk stands between a first chunk and a last one that together would make a
        // complete 63-byte packet. If the bad chunk did not end the gathering, the last one would
        // finish that packet.
        chunk(1, Bytes(62, 'a'));
        setRaw({0, length, 3, 'b'});
        chunk(3, {'c'});
        EXPECT_EQ(Bytes(64, 0), get()) << int(length);
    }
    EXPECT_TRUE(enclosure->alias().empty());
    chunk(0, alias);
    EXPECT_EQ("xy", enclosure->alias()) << "a good packet after them still works";
}

TEST_F(SimHidLegendEnclosureTest, OnlyGetsAndWaitingSetsQueueAnAnswer)
{
    request(6, 1, {1, 'a'});
    EXPECT_EQ(Bytes(64, 0), get()) << "op 1 queues nothing";
    // Op 3 is a set that waits: it is answered with the code alone, here 0 for success.
    EXPECT_EQ((Bytes{2, 0}), request(6, 3, {1, 'b'}));
    EXPECT_EQ((Bytes{2, 17}), request(6, 2, {9})) << "an unknown sub-command fails";
    EXPECT_EQ((Bytes{2, 17}), request(99, 2, {})) << "an unknown function fails";
    // Two answers queue in order; the reset packet drops them.
    send({1, 3, 2});
    send({1, 7, 2});
    // A packet beginning with 4 is the reset at packet level, sent in an ordinary chunk. The
    // transport reset in the test above is a chunk flag instead.
    send({4, 0});
    EXPECT_EQ(Bytes(64, 0), get());
    send({1, 3, 2});
    send({1, 6, 2, 1});
    // The answers come in the order of the requests: first the RAID mode, then the alias, which
    // the waiting set had made "b".
    EXPECT_EQ((Bytes{2, 0, 1}), message());
    EXPECT_EQ((Bytes{2, 0, 'b'}), message());
}

// An enclosure on a bus whose call log is off keeps no packets either: in a program run the
// host's polls would fill it for nothing. Turned on again, it logs from then on.
TEST_F(SimHidLegendEnclosureTest, KeepsNoPacketsWhileItsBusLogsNoCalls)
{
    request(6, 1, {1, 'a'});
    ASSERT_EQ(1u, enclosure->packets().size());
    bus->setCallLogEnabled(false);
    // Turning the log off also drops what was kept before. The requests are still answered, as the
    // next line shows.
    EXPECT_TRUE(enclosure->packets().empty());
    EXPECT_EQ((Bytes{2, 0}), request(6, 3, {1, 'b'}));
    EXPECT_TRUE(enclosure->packets().empty());
    bus->setCallLogEnabled(true);
    request(6, 1, {1, 'c'});
    EXPECT_EQ((std::vector<Bytes>{{1, 6, 1, 1, 'c'}}), enclosure->packets());
}

TEST_F(SimHidLegendEnclosureTest, AnswersTheVersionRequestWithItsSignature)
{
    for (const bool wrong : {false, true}) {
        SimHidLegendSetup setup;
        setup.apiMinor = 3;
        setup.apiPatch = 7;
        setup.wrongSignature = wrong;
        plug(setup);
        // Sent as a raw report, without the length and flag of a chunk; the request's bytes
        // already begin at the report id.
        setRaw(Bytes(HidLegend::kApiVersionRequest.begin(), HidLegend::kApiVersionRequest.end()));
        const Bytes answer = get();
        Bytes expected(HidLegend::kApiVersionSignature.begin(),
                       HidLegend::kApiVersionSignature.end());
        // With the wrong signature the comparison has to fail, while the two version bytes after
        // it stay where they are.
        EXPECT_EQ(!wrong, std::equal(expected.begin(), expected.end(), answer.begin()));
        EXPECT_EQ(3, answer[8]);
        EXPECT_EQ(7, answer[9]);
        EXPECT_EQ(Bytes(64, 0), get()) << "answered once";
    }
}

TEST_F(SimHidLegendEnclosureTest, AnswersTheFunctionTable)
{
    SimHidLegendSetup setup;
    setup.deviceKind = 11;
    setup.fanStates = {0, 2};
    setup.sensorStates = {1};
    setup.interfaceType = 2;
    setup.infoFlags = 0x08;
    setup.ports = 2;
    setup.portStates = {1, 2};
    setup.raidMode = 3;
    setup.unitSerial = "ABCDEFGHIJKLMNOP";
    setup.alias = "box";
    // Sector counts travel as eight bytes, highest first: 512 is 0x0200 and ends in 2, 0, and the
    // rebuilt count 0x0102 ends in 1, 2.
    setup.bays[0].sectors = 512;
    setup.bays[0].rebuilt = 0x0102;
    // Kept here as given and sent with the characters of each pair exchanged, so "BADC1" is read
    // as "ABCD1" and "F1" as "1F". A single character such as "M" has no partner and stays.
    setup.bays[0].serial = "BADC1";
    setup.bays[0].model = "M";
    setup.bays[0].firmware = "F1";
    // An absent bay still answers: its state reads 2 and its disk data is empty with code 0. Index
    // 2 lies beyond the two bays and fails with 17.
    setup.bays[1].present = false;
    plug(setup);

    struct Case
    {
        uint8_t function;
        uint8_t op;
        Bytes payload;
        Bytes answer; // after [2, code]
        uint8_t code;
    };
    const Case cases[] = {
            {1, 2, {1}, {11, 0, 2, 2, 1, 0, 2, 0x08, 0, 2}, 0},
            {1, 2, {2}, text("dunmarrow-DC2-1.0.0"), 0},
            {1,
             2,
             {3},
             {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0xFF, 0xFF, 0, 0, 0, 0, 0},
             0},
            {1, 2, {5}, {2, 0, 0}, 0},
            {2, 2, {1, 0, 0}, {0}, 0},
            {2, 2, {1, 1, 0}, {0}, 0},
            {2, 2, {1, 1, 1}, {2}, 0}, // absent bay
            {2, 2, {1, 1, 2}, {}, 17},
            {2, 2, {1, 2, 0}, {1}, 0},
            {2, 2, {1, 3, 1}, {2}, 0},
            {2, 2, {1, 4, 0}, {0}, 0},
            {2, 2, {1, 5}, {0}, 0},
            {2, 2, {1, 6, 1}, {2}, 0},
            {3, 2, {}, {3}, 0},
            {4, 2, {0, 0}, {0, 0, 0, 0, 0, 0, 2, 0}, 0},
            {4, 2, {1, 0}, text("1F"), 0},
            {4, 2, {2, 0}, text("ABCD1"), 0}, // pairs swapped, the odd byte stays
            {4, 2, {3, 0}, text("M"), 0},
            {4, 2, {4, 0}, {0, 0, 0, 0, 0, 0, 1, 2}, 0},
            {4, 2, {0, 1}, {}, 0}, // absent bay: empty answer
            {6, 2, {0}, {32}, 0},
            {6, 2, {1}, text("box"), 0},
            {7, 2, {}, text("ABCDEFGHIJKLMNOP"), 0},
            {8, 2, {3}, {}, 0}, // no event
            {9, 2, {0}, {1, 0x10, 0}, 0},
            {9, 2, {4}, {1, 1, 1, 0}, 0},
            {9, 2, {7, 1}, {0, 0}, 0},
    };
    for (const Case &c : cases) {
        // On the wire the code comes before the data, although the table lists it last.
        Bytes expected = {2, c.code};
        expected.insert(expected.end(), c.answer.begin(), c.answer.end());
        Bytes payload = c.payload;
        EXPECT_EQ(expected, request(c.function, c.op, payload))
                << int(c.function) << " [" << (payload.empty() ? -1 : int(payload[0])) << "]";
    }
}

TEST_F(SimHidLegendEnclosureTest, ServesBothLedApis)
{
    SimHidLegendSetup setup;
    setup.ledApi = 1;
    plug(setup);
    EXPECT_EQ((Bytes{2, 0, 1, 0, 5, 2, 0x15, 0x35}), request(1, 2, {5}));
    // The write has no answer, so the read after it is what shows that the two values were taken.
    request(9, 1, {1, 40, 3});
    EXPECT_EQ((Bytes{2, 0, 40, 3, 0}), request(9, 2, {1}));
    EXPECT_EQ(42u, request(9, 2, {2}).size()) << "an RGB group reads 40 bytes";
    // This sub-command fails under the first LED interface.
    EXPECT_EQ((Bytes{2, 17}), request(9, 2, {3}));

    plug({});
    // The default set-up has the second interface and one group with id 1, so the new group gets
    // id 2. The request names two members, 7 and 8.
    EXPECT_EQ((Bytes{2, 0, 2}), request(9, 3, {2, 2, 7, 8})) << "the new group's id";
    // The list is a count of groups and then, for each, its id, its number of members and the
    // members: group 1 holds 0, group 2 holds 7 and 8.
    EXPECT_EQ((Bytes{2, 0, 2, 1, 1, 0, 2, 2, 7, 8}), request(9, 2, {4}));
    // These writes carry the sub-command, an index and the values. The read names the same index
    // and gets back the values alone.
    request(9, 1, {5, 0, 9, 1});
    EXPECT_EQ((Bytes{2, 0, 9, 1}), request(9, 2, {5, 0}));
    request(9, 1, {6, 1, 5, 0, 44});
    EXPECT_EQ((Bytes{2, 0, 5, 0, 44}), request(9, 2, {6, 1}));
    request(9, 1, {7, 1, 1, 200});
    EXPECT_EQ((Bytes{2, 0, 1, 200}), request(9, 2, {7, 1}));
}

TEST_F(SimHidLegendEnclosureTest, EventsFollowSubscriptionAndBehaviour)
{
    // The change happens before any subscription and is not kept for later: the events read
    // further down begin with the second fan change.
    enclosure->setFanState(0, 1);
    EXPECT_EQ((Bytes{2, 0}), request(8, 2, {3})) << "nothing without a subscription";
    request(8, 1, {1, 3, 1});
    request(8, 1, {1, 8, 1});
    // The subscriptions are a bit mask with the low byte first: event 3 is 0x08 in the first byte
    // and event 8 is 0x01 in the second. Sector counts go the other way round.
    EXPECT_EQ((Bytes{2, 0, 0x08, 0x01}), request(8, 2, {1}));
    subscribeAll();

    // Behaviour 0: only the next-event request serves them, bare gets stay idle.
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    ASSERT_TRUE(enclosure->setSensorState(0, 1));
    EXPECT_EQ(Bytes(64, 0), get());
    // An event is its number, the new state and then the index: event 3, state 2, fan 0.
    EXPECT_EQ((Bytes{2, 0, 3, 2, 0}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 2, 1, 0}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0}), request(8, 2, {3}));

    // Behaviour 1: bare gets carry them as response packets, and they come before the answer
    // of a waiting set; switching back keeps the rest for the next-event request.
    request(8, 1, {2, 1});
    EXPECT_EQ(1, enclosure->eventBehaviour());
    ASSERT_TRUE(enclosure->pullDisk(1));
    enclosure->setPowerMode(1);
    EXPECT_EQ((Bytes{3, 1, 2, 1}), message()) << "an empty bay reports state 2";
    ASSERT_TRUE(enclosure->setFanState(0, 0));
    // The set is sent while two events are still unread. They come out first, as packets beginning
    // with 3, and the answer beginning with 2 follows.
    send({1, 6, 3, 1, 'z'});
    EXPECT_EQ((Bytes{3, 5, 1}), message());
    EXPECT_EQ((Bytes{3, 3, 0, 0}), message());
    EXPECT_EQ((Bytes{2, 0}), message());
    EXPECT_EQ(Bytes(64, 0), get());
    // Raised while bare gets still carried events, but not read before the switch. It must stay
    // queued and not get lost.
    ASSERT_TRUE(enclosure->setSensorState(0, 0));
    request(8, 1, {2, 0});
    EXPECT_EQ(Bytes(64, 0), get());
    EXPECT_EQ((Bytes{2, 0, 2, 0, 0}), request(8, 2, {3}));

    // The user request toggles the power mode.
    request(10, 1, {0});
    EXPECT_EQ((Bytes{2, 0, 5, 0}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 0}), request(2, 2, {1, 5}));
}

TEST_F(SimHidLegendEnclosureTest, RaidButtonConfirmsAModeChange)
{
    SimHidLegendSetup setup;
    setup.raidMode = 3;
    setup.bays[0].sectors = setup.bays[1].sectors = 1000;
    // Two steps over 1000 sectors make 500 sectors each.
    setup.rebuildSteps = 2;
    plug(setup);
    subscribeAll();
    EXPECT_FALSE(enclosure->pressButton()) << "nothing waits";

    request(3, 1, {1});
    EXPECT_TRUE(enclosure->awaitingButton());
    // Event 4 carries the acknowledge state, here 1 for a change that waits for the button. The
    // same value can be read with {1, 4, 0} below.
    EXPECT_EQ((Bytes{2, 0, 4, 1}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 15}), request(2, 2, {1, 0, 0})) << "RAID state while waiting";
    EXPECT_EQ((Bytes{2, 0, 1}), request(2, 2, {1, 4, 0}));
    EXPECT_EQ((Bytes{2, 0, 3}), request(3, 2, {})) << "the mode changes only when pressed";

    ASSERT_TRUE(enclosure->pressButton());
    // The press queues three events at once, and their order is part of the check: acknowledge 2,
    // RAID state 1 for the rebuild, then acknowledge 0.
    EXPECT_EQ((Bytes{2, 0, 4, 2}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 0, 1}), request(8, 2, {3})) << "RAID 1 rebuilds";
    EXPECT_EQ((Bytes{2, 0, 4, 0}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 1}), request(3, 2, {}));
    // Reading the rebuilt count is what moves the rebuild on. A read gives the present value and
    // then takes a step: 0 first, then 500, which is 0x01F4.
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}), request(4, 2, {4, 0}));
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF4}), request(4, 2, {4, 0}));
    EXPECT_EQ((Bytes{2, 0, 1}), request(2, 2, {1, 0, 0}));
    // The third read shows the full 1000 sectors and ends the rebuild, so the event for state 0
    // can follow without any time passing.
    request(4, 2, {4, 0});
    EXPECT_EQ((Bytes{2, 0, 0, 0}), request(8, 2, {3})) << "rebuild finished";
    EXPECT_EQ((Bytes{2, 0, 0}), request(2, 2, {1, 0, 0}));

    // A reset while waiting gives acknowledge 3, a time-out 4; each is kept until the next
    // request, and the mode stays.
    request(3, 1, {0});
    // The reset packet drops queued answers but not events: the wait's acknowledge 1 is still read
    // after it, followed by the 3 that the reset caused.
    send({4, 0});
    EXPECT_EQ((Bytes{2, 0, 4, 1}), request(8, 2, {3}));
    EXPECT_EQ((Bytes{2, 0, 4, 3}), request(8, 2, {3}));
    request(3, 1, {3});
    EXPECT_TRUE(enclosure->expireButtonWait());
    EXPECT_EQ(4, enclosure->acknowledgeState());
    // Neither the reset nor the time-out applied its mode; 1 is the mode the button confirmed
    // earlier.
    EXPECT_EQ((Bytes{2, 0, 1}), request(3, 2, {}));
    EXPECT_EQ((Bytes{2, 0, 0}), request(2, 2, {1, 0, 0}));
    EXPECT_EQ((Bytes{2, 17}), request(3, 3, {15})) << "no array mode";
}

TEST_F(SimHidLegendEnclosureTest, HeldRebuildStandsAtItsStepUntilReleased)
{
    SimHidLegendSetup setup;
    setup.raidMode = 3;
    setup.bays[0].sectors = setup.bays[1].sectors = 1000;
    setup.rebuildSteps = 4;
    plug(setup);
    subscribeAll();
    // Set before the change is even requested, so the rebuild cannot run past the step. Step 2 of
    // 4 is 500 of 1000 sectors.
    enclosure->holdRebuildAt(2);
    request(3, 1, {1});
    ASSERT_TRUE(enclosure->pressButton());
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}), request(4, 2, {4, 0}));
    // Both bays read the same rebuild, so a read of either one moves it on. Bay 0 gave 0, and bay
    // 1 now gives 250.
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 250}), request(4, 2, {4, 1}));
    for (const uint8_t bay : {0, 1, 0})
        EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF4}), request(4, 2, {4, bay}))
                << "held at half, bay " << int(bay);
    EXPECT_EQ(1, enclosure->raidState());

    enclosure->releaseRebuild();
    // The first read after the release gives 500 once more, because the value is taken before the
    // step. Then come 750, which is 0x02EE, and 1000, which is 0x03E8.
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF4}), request(4, 2, {4, 0}));
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0x02, 0xEE}), request(4, 2, {4, 0}));
    EXPECT_EQ((Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0x03, 0xE8}), request(4, 2, {4, 1}));
    EXPECT_EQ(0, enclosure->raidState()) << "the read that shows it complete ends it";
}

TEST_F(SimHidLegendEnclosureTest, TimedBehaviourFollowsTheClock)
{
    SimHidLegendSetup setup;
    setup.raidMode = 1;
    setup.startingSeconds = 2;
    setup.autoPressMs = 3000;
    plug(setup);
    EXPECT_EQ((Bytes{2, 0, 15}), request(2, 2, {1, 0, 0})) << "starting";
    // The starting time ends exactly at its last moment: at 2 s the state is already 0.
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ((Bytes{2, 0, 0}), request(2, 2, {1, 0, 0}));

    request(3, 1, {0});
    // One millisecond short of the automatic press, so the change must still wait and the old mode
    // still be read. The next millisecond brings the press.
    clock.advance(std::chrono::milliseconds(2999));
    EXPECT_TRUE(enclosure->awaitingButton());
    EXPECT_EQ((Bytes{2, 0, 1}), request(3, 2, {}));
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ((Bytes{2, 0, 0}), request(3, 2, {})) << "pressed by itself";
    // 176 goes back to the last array mode; the enclosure is in it already.
    request(3, 1, {176});
    EXPECT_EQ((Bytes{2, 0, 0}), request(3, 2, {}));
}

TEST(SimHidLegendScenario, FamilyDevicesGetAnEnclosureFromTheirEntry)
{
    // Has to come before the device is used, since both its responder and, with none in the entry,
    // its descriptor come from this registration.
    registerHidLegendEnclosures();
    SimHidBus bus;
    std::string error;
    const std::string scenario = R"({"hid": [
        {"path": "/sim/hid/zadu0", "vendorId": )" +
                                 std::to_string(HidLegend::kVendorId) + R"(, "productId": )" +
                                 std::to_string(HidLegend::kProductIdDunmarrowDCv2PID0x1101) +
                                 R"(,
         "enclosure": {"unitSerial": "0123456789ABCDEF", "raidMode": 3,
                       "bays": [{"sectors": 8}, {"present": false}, {}],
                       "faults": {"busy": 1}}}]})";
    ASSERT_TRUE(SimHidScenario::loadText(scenario, bus, error)) << error;
    Platform::OpenRequest request;
    request.read = request.write = true;
    auto handle = std::dynamic_pointer_cast<Platform::HidDevice>(
            bus.open("/sim/hid/zadu0", request).handle);
    ASSERT_TRUE(handle);
    Platform::HidCaps caps;
    ASSERT_EQ(0, handle->caps(caps));
    EXPECT_EQ(65u, caps.featureReportLength) << "the family's descriptor without one in the entry";
    // One chunk out and one report back, which is enough for short packets. In the answer, index 0
    // is the report id and index 1 the length, so the packet runs from 3 up to 1 + length; length
    // 4 gives the two bytes at 3 and 4.
    auto exchange = [&](const Bytes &packet) {
        Bytes report = {0, static_cast<uint8_t>(packet.size() + 2), 0};
        report.insert(report.end(), packet.begin(), packet.end());
        report.resize(65, 0);
        handle->setFeature(report.data(), report.size());
        Bytes answer(65, 0);
        handle->getFeature(answer.data(), answer.size());
        return Bytes(answer.begin() + 3, answer.begin() + 1 + answer[1]);
    };
    EXPECT_EQ((Bytes{2, 1}), exchange({1, 7, 2})) << "busy first";
    Bytes answer(65, 0);
    // A second get without a new request brings the real answer, because the busy reply did not
    // use it up.
    handle->getFeature(answer.data(), answer.size());
    const Bytes serial(answer.begin() + 3, answer.begin() + 1 + answer[1]);
    EXPECT_EQ("0123456789ABCDEF", std::string(serial.begin() + 2, serial.end()));
    // The busy count starts again with a new request, so this one is also answered busy once.
    EXPECT_EQ((Bytes{2, 1}), exchange({1, 1, 2, 1}));
    handle->getFeature(answer.data(), answer.size());
    // The packet starts at 3, and its fifth byte is the number of bays. The absent bay counts too.
    EXPECT_EQ(3, answer[3 + 4]) << "three bays";

    EXPECT_FALSE(SimHidScenario::loadText(
            R"({"hid": [{"path": "/sim/hid/bad00", "enclosure": {"raidMode": "x"}}]})", bus,
            error));
    // The wrong field makes the load itself fail, with its name in the error, and the device is
    // not left on the bus.
    EXPECT_NE(std::string::npos, error.find("raidMode")) << error;
    EXPECT_FALSE(bus.owns("/sim/hid/bad00"));
    SimHidLegendSetup setup;
    // A number outside the field's range makes the read fail; it is not cut to fit.
    EXPECT_FALSE(readHidLegendSetup(R"({"enclosure": {"fans": 300}})", setup, error));
    EXPECT_FALSE(
            readHidLegendSetup(R"({"enclosure": {"reattachDelayMs": 86400001}})", setup, error));
    ASSERT_TRUE(readHidLegendSetup(R"({"enclosure": {"reattachDelayMs": 250}})", setup, error));
    EXPECT_EQ(250u, setup.reattachDelayMs);
    EXPECT_FALSE(readHidLegendSetup(R"({"enclosure": {"bays": [1]}})", setup, error));
    EXPECT_FALSE(readHidLegendSetup(R"({"enclosure": []})", setup, error));
    EXPECT_FALSE(
            readHidLegendSetup(R"({"enclosure": {"faults": {"lengthByte": -1}}})", setup, error));
    EXPECT_TRUE(readHidLegendSetup(R"({"path": "x"})", setup, error)) << "no enclosure: defaults";
}

TEST_F(SimHidLegendEnclosureTest, FaultsShowOnTheWire)
{
    SimHidLegendFaults faults;
    // Counted in reads of one request: three busy replies with code 23, then the answer.
    faults.busy = 3;
    faults.busyCode = 23;
    enclosure->setFaults(faults);
    send({1, 3, 2});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((Bytes{2, 23}), message()) << "busy, read again without a new request";
    EXPECT_EQ((Bytes{2, 0, 1}), message());

    faults = {};
    faults.answerCode = 99;
    enclosure->setFaults(faults);
    // The forced code comes alone, without the serial number that function 7 otherwise returns.
    EXPECT_EQ((Bytes{2, 99}), request(7, 2, {}));

    // A transport error ends an answer that already sent data.
    SimHidLegendSetup setup;
    // With 100 characters the answer has 102 bytes and needs two chunks. The first arrives full,
    // with flag 1, and the error then takes the place of the second.
    setup.alias = std::string(100, 'q');
    setup.faults.transportError = 9;
    plug(setup);
    send({1, 6, 2, 1});
    Bytes report = get();
    EXPECT_EQ(64, report[0]);
    EXPECT_EQ(1, report[1]);
    report = get();
    // An error report has length 3, flag 4 and the error code as its one data byte.
    EXPECT_EQ((Bytes{3, 4, 9}), Bytes(report.begin(), report.begin() + 3));

    for (const uint8_t length : {0, 1, 65}) {
        faults = {};
        faults.lengthByte = length;
        enclosure->setFaults(faults);
        send({1, 3, 2});
        // Read as a bare report, because message() returns nothing for these lengths. Only the
        // length byte is wrong; the flag and the packet behind it are intact.
        report = get();
        EXPECT_EQ(length, report[0]);
        EXPECT_EQ((Bytes{0, 2, 0, 1}), Bytes(report.begin() + 1, report.begin() + 5));
    }

    faults = {};
    faults.endlessChunks = true;
    enclosure->setFaults(faults);
    for (int i = 0; i < 3; ++i) {
        // No request is needed: a get returns a full report marked as a middle chunk, so a reader
        // without a limit of its own would never stop.
        report = get();
        EXPECT_EQ((Bytes{64, 2}), Bytes(report.begin(), report.begin() + 2));
    }
    faults = {};
    faults.endlessEvents = true;
    enclosure->setFaults(faults);
    send({1, 3, 2});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((Bytes{3, 0, 0}), message()) << "the answer never comes";
    enclosure->setFaults({});
    // The answer stayed queued behind the events and comes without a second request.
    EXPECT_EQ((Bytes{2, 0, 1}), message()) << "until the fault is cleared";
}

namespace {

// Serial and product of every disk on the bus, in its order.
std::vector<std::pair<std::string, std::string>> diskIdentities(SimDiskBus &bus)
{
    std::vector<std::pair<std::string, std::string>> found;
    Platform::OpenRequest request;
    for (const Platform::DiskRecord &record : bus.enumerate()) {
        auto disk = std::dynamic_pointer_cast<Platform::DiskDevice>(
                bus.open(record.path, request).handle);
        Platform::DiskStrings strings;
        // A disk that cannot be opened or read is left out, so a count of the result covers the
        // readable disks, not every record on the bus.
        if (disk && disk->strings(strings) == 0)
            found.emplace_back(strings.serial, strings.product);
    }
    return found;
}

} // namespace

TEST_F(SimHidLegendEnclosureTest, DisksFollowTheModeAndTheBays)
{
    // Set before plug(), which hands it to the enclosure. The enclosure from SetUp was made
    // without a disk bus and is replaced.
    disks = std::make_shared<SimDiskBus>();
    SimHidLegendSetup setup;
    setup.raidMode = setup.lastArrayMode = 3;
    setup.unitSerial = "UNIT0001";
    const auto bay = [](uint64_t sectors, const std::string &model) {
        SimHidLegendBay made;
        made.sectors = sectors;
        made.firmware = "FW";
        made.serial = "S" + model;
        made.model = model;
        return made;
    };
    // Placed between two present bays, so the serials show that the suffix is the bay's own index:
    // the second disk ends in -2, not -1.
    SimHidLegendBay absent;
    absent.present = false;
    setup.bays = {bay(2000, "MODEL1"), absent, bay(1000, "MODEL2")};
    plug(setup);
    using Identities = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ((Identities{{"UNIT0001-0", "MODEL1"}, {"UNIT0001-2", "MODEL2"}}),
              diskIdentities(*disks))
            << "JBOD: one per present bay, serials beginning with the unit serial";

    subscribeAll();
    request(3, 1, {1});
    EXPECT_EQ(2u, diskIdentities(*disks).size()) << "nothing changes before the button";
    ASSERT_TRUE(enclosure->pressButton());
    // The bridge starts again: the JBOD disks leave at once, the array arrives after the
    // delay (3 s unless the entry says), whose timer runs without calls from the host.
    EXPECT_TRUE(diskIdentities(*disks).empty());
    EXPECT_TRUE(enclosure->reattaching());
    clock.advance(std::chrono::milliseconds(2999));
    // A call on the enclosure, which would bring the disks if the delay were already over. At 2999
    // ms it is not.
    EXPECT_TRUE(enclosure->diskPaths().empty());
    clock.advance(std::chrono::milliseconds(1));
    // Watched on the disk bus alone: the enclosure's own thread brings them.
    for (int i = 0; i < 2000 && disks->enumerate().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(enclosure->reattaching());
    // An array mode shows a single disk, whose serial is the unit serial without a bay number.
    EXPECT_EQ((Identities{{"UNIT0001", "HID-legend RAID 1"}}), diskIdentities(*disks));

    // Back to JBOD; a disk pulled while the bridge starts is missing from what arrives.
    request(3, 1, {3});
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(enclosure->pullDisk(0));
    EXPECT_TRUE(diskIdentities(*disks).empty());
    ASSERT_TRUE(enclosure->attachDisksNow());
    // The first call ended the wait, so none is left for the second.
    EXPECT_FALSE(enclosure->attachDisksNow());
    EXPECT_EQ((Identities{{"UNIT0001-2", "MODEL2"}}), diskIdentities(*disks));
    // No wait is running now, so the new disk shows up at once, beside the one in bay 2.
    ASSERT_TRUE(enclosure->insertDisk(1, bay(500, "MODEL3")));
    EXPECT_EQ(2u, diskIdentities(*disks).size());

    // The bus shares ownership of the enclosure through its device, so the enclosure is destroyed
    // when the bus has gone too, not at its own reset.
    handle.reset();
    enclosure.reset();
    bus.reset();
    EXPECT_TRUE(disks->enumerate().empty()) << "an enclosure that goes takes its disks";

    // A second change while the bridge starts begins the wait again; an enclosure that goes
    // meanwhile returns at once and nothing arrives after it.
    plug(setup);
    ASSERT_EQ(2u, diskIdentities(*disks).size());
    request(3, 1, {1});
    ASSERT_TRUE(enclosure->pressButton());
    clock.advance(std::chrono::milliseconds(2000));
    request(3, 1, {0});
    ASSERT_TRUE(enclosure->pressButton());
    // Now 4 s after the first press and 2 s after the second. A wait still counted from the first
    // would have ended at 3 s.
    clock.advance(std::chrono::milliseconds(2000));
    EXPECT_TRUE(enclosure->reattaching()) << "3 s from the second change, not the first";
    EXPECT_TRUE(disks->enumerate().empty());
    handle.reset();
    enclosure.reset();
    bus.reset();
    // Reaches the 5 s at which the second wait would have ended; with the enclosure gone, nothing
    // may appear.
    clock.advance(std::chrono::milliseconds(1000));
    EXPECT_TRUE(disks->enumerate().empty());
}

TEST(SimHidLegendScenario, CompanionIsOffUnlessTheEntryAsksForIt)
{
    const std::string locks = Platform::privateFolder() + "locks";
    const std::string sockets = Platform::privateFolder() + "companion-sockets";
    ASSERT_TRUE(Platform::preparePrivateFolder(locks));
    ASSERT_TRUE(Platform::preparePrivateFolder(sockets));
    Platform::Backends backends;
    // The companion's lock and socket go to private folders, which have to exist before the
    // backends name them.
    backends.lockFolder = locks + "/";
    backends.socketFolder = sockets + "/";
    Platform::installBackends(backends);
    registerHidLegendEnclosures();

    // The bus makes a device's responder at its first feature call.
    const auto touch = [](SimHidBus &bus, const std::string &path) {
        Platform::OpenRequest request;
        request.read = request.write = true;
        auto handle =
                std::dynamic_pointer_cast<Platform::HidDevice>(bus.open(path, request).handle);
        ASSERT_TRUE(handle);
        Bytes report(HidLegend::kFeatureReportLength, 0);
        handle->getFeature(report.data(), report.size());
    };
    // The extra text goes in front of the entry's closing brace, so it has to begin with a comma
    // or be empty.
    const auto add = [](SimHidBus &bus, const std::string &path, const std::string &extra) {
        std::string error;
        const std::string scenario =
                R"({"hid": [{"path": ")" + path + R"(", "vendorId": )" +
                std::to_string(HidLegend::kVendorId) + R"(, "productId": )" +
                std::to_string(HidLegend::kProductIdZADUrivuzi2) +
                R"(, "descriptor": "06 00 FF 09 01 A1 01 75 08 95 40 B1 02 C0")" + extra + "}]}";
        EXPECT_TRUE(SimHidScenario::loadText(scenario, bus, error)) << error;
    };
    // Lock files outlive the run: names of this run only.
    const std::string run = std::to_string(getpid());
    int error = 0;
    {
        SimHidBus bus;
        add(bus, "/sim/hid/plain-" + run, "");
        touch(bus, "/sim/hid/plain-" + run);
        // The lock's name is made from the last part of the device path with its slash, so the
        // process id in the path makes the lock name differ between runs too.
        EXPECT_FALSE(Platform::openExistingNamedLock("Global\\/plain-" + run, error));
    }
    {
        SimHidBus bus;
        add(bus, "/sim/hid/companion-" + run, R"(, "companion": true)");
        touch(bus, "/sim/hid/companion-" + run);
        EXPECT_TRUE(Platform::openExistingNamedLock("Global\\/companion-" + run, error))
                << "the stand-in made the device's lock";
    }
    std::string parseError;
    SimHidLegendSetup setup;
    // The field must be true or false; the number 1 is refused, not taken as true.
    EXPECT_FALSE(readHidLegendSetup(R"({"companion": 1})", setup, parseError));
    // This test has no fixture to restore the backends for it.
    Platform::installBackends({});
}
