/*
 * Checks the event log of the simulated controller: numbering, batches, delivery state and
 * scripted faults. Tests push events into the model and read them back with `Batch`, which makes
 * one ZR_EVT_GetEvent call when constructed. Each adapter has its own log with a delivery
 * position, so every successful read moves that position and the order of the statements in a test
 * matters. Sequence numbers identify the events, which lets a test say exactly which ones a call
 * handed out.
 */
#include "SimTestSupport.h"

#include <array>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

// One ZR_EVT_GetEvent call into a buffer one record larger than a full batch, so that a
// write past the batch shows.
struct Batch
{
    // Zeroed at the start, which `untouchedFrom` relies on to recognise bytes that the call left
    // alone.
    std::array<uint8_t, Event::BatchBytes + Event::Size> buffer{};
    // A value the call would not produce here, so a count that was never written can be told from
    // a count of 0.
    uint8_t count = 0xEE;
    uint8_t status = 0;

    // Construction performs the read and therefore uses up events: two temporaries `Batch(0)` in a
    // row see different parts of the log.
    explicit Batch(uint8_t adapterId, uint8_t maxCount = Event::MaxBatch)
    {
        status = ZR_EVT_GetEvent(adapterId, maxCount, &count, buffer.data());
    }
    const uint8_t *record(std::size_t i) const { return buffer.data() + i * Event::Size; }
    std::vector<uint32_t> sequences() const
    {
        std::vector<uint32_t> result;
        // The count may be misreported, for example as 45, while the buffer has room for 31
        // records, so it is capped at a full batch before it serves as an index.
        for (std::size_t i = 0; i < count && i < Event::MaxBatch; ++i)
            result.push_back(get32(record(i), Event::Sequence));
        return result;
    }
    // True if nothing but zeros follows the first `records` records. 0 checks the whole buffer, as
    // after a failed call.
    bool untouchedFrom(std::size_t records) const
    {
        for (std::size_t i = records * Event::Size; i < buffer.size(); ++i) {
            if (buffer[i] != 0)
                return false;
        }
        return true;
    }
};

// Both ends are included. `last` must be below 0xFFFFFFFF, because the counter would wrap to 0 and
// the loop would not end; the test that reaches the highest number lists its values instead.
std::vector<uint32_t> range(uint32_t first, uint32_t last)
{
    std::vector<uint32_t> result;
    for (uint32_t s = first; s <= last; ++s)
        result.push_back(s);
    return result;
}

class EventLogTest : public SimTest
{
protected:
    // The base set-up runs first and the load then replaces its scenario, so that both logs start
    // empty and the first event pushed gets number 1.
    void SetUp() override
    {
        SimTest::SetUp();
        load(R"({"controller": {"adapters": [{"serial": "E0"}, {"serial": "E1"}]}})");
    }

    void push(uint8_t adapterId, unsigned count, uint16_t eventClass = 2)
    {
        for (unsigned i = 0; i < count; ++i) {
            SimController::Event event;
            event.eventClass = eventClass;
            // Codes restart at 0 with each call of `push`, so they do not identify an event across
            // calls; the sequence number does.
            event.code = static_cast<uint16_t>(i);
            // `pushEvent` returns the number given to the event, and 0 when it is refused. The
            // ASSERT leaves only this helper, not the test that called it.
            ASSERT_NE(sim().pushEvent(adapterId, event), 0u);
        }
    }
};

// Each call hands out at most min(max, 30) events not handed out before, oldest first, and
// then a count of 0; the adapters' logs are apart.
TEST_F(EventLogTest, HandsOutNewEventsInBatchesOfAtMost30)
{
    // The calls below use up exactly these 75 events: 30 + 30 + 4 + 0 + 11 = 75, which leaves none
    // for the last one. A max of 0 hands out nothing and does not move the position, so the next
    // call goes on at 65.
    push(0, 75);
    push(1, 2);
    const struct
    {
        uint8_t max;
        std::vector<uint32_t> sequences;
    } calls[] = {
            {30, range(1, 30)},  {255, range(31, 60)},
            {4, range(61, 64)},  {0, {}},
            {30, range(65, 75)}, {30, {}},
    };
    for (const auto &call : calls) {
        const Batch batch(0, call.max);
        ASSERT_EQ(batch.status, Status::Ok);
        EXPECT_EQ(batch.count, call.sequences.size());
        EXPECT_EQ(batch.sequences(), call.sequences);
        EXPECT_TRUE(batch.untouchedFrom(batch.count)) << "max " << int(call.max);
    }
    EXPECT_EQ(Batch(1).sequences(), range(1, 2));
    EXPECT_EQ(Batch(1).count, 0);
}

TEST_F(EventLogTest, RecordsCarryEveryFieldLittleEndian)
{
    SimController::Event event;
    event.eventClass = 1;
    event.code = 3;
    // Four different bytes, so that a wrong byte order or a shifted offset changes the value read
    // back.
    event.timeStamp = 0x89ABCDEF;
    event.deviceId = 0x1234;
    event.severity = 4;
    event.params = SimController::paramsFromBytes({'O', 'l', 'd', 0, 0, 'X'});
    // `senseLength` is left unset here, and the record then reports the number of sense bytes, 3.
    event.sense = {112, 0, 3};
    ASSERT_EQ(sim().pushEvent(0, event), 1u);
    // The same object is reused, so all fields not set again keep their earlier values. Thirty
    // bytes is the most that is accepted, and the explicit length of 40 overrides the real one.
    event.sense.assign(30, 0xAB);
    event.senseLength = 40;
    event.params = {0, 5, 0, 0xFFFFFFFF};
    ASSERT_EQ(sim().pushEvent(0, event), 2u);
    event.sense.assign(31, 1);
    EXPECT_EQ(sim().pushEvent(0, event), 0u) << "more than 30 sense bytes";
    EXPECT_EQ(sim().pushEvent(2, SimController::Event()), 0u) << "no adapter 2";

    const Batch batch(0);
    ASSERT_EQ(batch.count, 2);
    const uint8_t *first = batch.record(0);
    EXPECT_EQ(get16(first, Event::Class), 1);
    EXPECT_EQ(get16(first, Event::Code), 3);
    EXPECT_EQ(get32(first, Event::TimeStamp), 0x89ABCDEFu);
    EXPECT_EQ(get16(first, Event::DeviceId), 0x1234);
    EXPECT_EQ(get8(first, Event::Severity), 4);
    // Both strings are built with a length of 6, since the zero bytes in the middle would
    // otherwise cut the comparison short.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(first + Event::Params), 6),
              std::string("Old\0\0X", 6));
    EXPECT_EQ(get8(first, Event::SenseLength), 3);
    EXPECT_EQ(get8(first, Event::Sense + 2), 3);
    EXPECT_EQ(get8(first, Event::Sense + 3), 0);

    const uint8_t *second = batch.record(1);
    // Parameters are 32 bits wide, so index 1 lies at +4 and index 3 at +12.
    EXPECT_EQ(get32(second, Event::Params + 4), 5u);
    EXPECT_EQ(get32(second, Event::Params + 12), 0xFFFFFFFFu);
    EXPECT_EQ(get8(second, Event::SenseLength), 40) << "the length as given";
    EXPECT_EQ(get8(second, Event::Size - 1), 0xAB) << "30 bytes fill the record";
    EXPECT_EQ(get8(batch.buffer.data(), 2 * Event::Size), 0);
}

TEST_F(EventLogTest, RestartAndRedelivery)
{
    push(0, 8);
    EXPECT_EQ(Batch(0).sequences(), range(1, 8));

    // Re-delivery hands out logged events again, from the first at or above the number.
    ASSERT_TRUE(sim().redeliverEventsFrom(0, 6));
    push(0, 1);
    EXPECT_EQ(Batch(0).sequences(), range(6, 9));
    // No event has a number that high, so nothing is pending. The opposite case, 0, goes back to
    // the oldest event.
    ASSERT_TRUE(sim().redeliverEventsFrom(0, 100));
    EXPECT_EQ(Batch(0).count, 0);
    ASSERT_TRUE(sim().redeliverEventsFrom(0, 0));
    // Leaves events from 4 on undelivered, so the restart below has pending events to drop.
    EXPECT_EQ(Batch(0, 3).sequences(), range(1, 3));

    // A restart drops the log, handed out or not, and numbers from 1 again.
    ASSERT_TRUE(sim().restartEventLog(0));
    push(0, 2);
    EXPECT_EQ(Batch(0).sequences(), range(1, 2));
    // The second argument is the number the next event gets, which lets the test reach the top of
    // the 32-bit range with two events.
    ASSERT_TRUE(sim().restartEventLog(0, 0xFFFFFFFE));
    push(0, 2);
    EXPECT_EQ(Batch(0).sequences(), (std::vector<uint32_t>{0xFFFFFFFE, 0xFFFFFFFF}));

    EXPECT_FALSE(sim().restartEventLog(2));
    EXPECT_FALSE(sim().redeliverEventsFrom(2, 1));
}

// A failing call writes neither records nor the count and hands nothing out; a misreported
// count comes once and places the records as usual.
TEST_F(EventLogTest, FaultsLeaveTheCountOrMisreportIt)
{
    push(0, 3);
    ASSERT_TRUE(sim().failNext("ZR_EVT_GetEvent", Status::Failed));
    const Batch failed(0);
    EXPECT_EQ(failed.status, Status::Failed);
    EXPECT_EQ(failed.count, 0xEE);
    EXPECT_TRUE(failed.untouchedFrom(0));

    // Only the reported count is false: with a max of 2, two records are placed, and the bytes
    // after them must stay untouched.
    sim().misreportNextEventCount(45);
    const Batch misreported(0, 2);
    EXPECT_EQ(misreported.status, Status::Ok);
    EXPECT_EQ(misreported.count, 45);
    EXPECT_TRUE(misreported.untouchedFrom(2));
    EXPECT_EQ(get32(misreported.record(1), Event::Sequence), 2u);
    // Event 3 is next, so the position moved by the two records placed and not by 45. The failed
    // call before that moved it by nothing, and the count is correct again.
    EXPECT_EQ(Batch(0).sequences(), (std::vector<uint32_t>{3}));

    // Clearing the faults also drops a misreport not yet used; without that, the next call on the
    // emptied log would report 31.
    sim().misreportNextEventCount(31);
    sim().clearFaults();
    EXPECT_EQ(Batch(0).count, 0);

    const Batch unknown(2);
    EXPECT_EQ(unknown.status, Status::InvalidAdapter);
    EXPECT_EQ(unknown.count, 0xEE);
    uint8_t count = 0;
    uint8_t buffer[Event::BatchBytes];
    EXPECT_EQ(ZR_EVT_GetEvent(0, 30, nullptr, buffer), Status::InvalidParameter);
    EXPECT_EQ(ZR_EVT_GetEvent(0, 30, &count, nullptr), Status::InvalidParameter);

    const std::vector<SimController::Call> log = sim().callLog();
    // The last call made was the one refused for its null buffer, so refused calls are logged too,
    // with adapter and max as arguments.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().function, "ZR_EVT_GetEvent");
    EXPECT_EQ(log.back().arguments, (std::vector<int64_t>{0, 30}));
}

TEST_F(EventLogTest, LogKeepsTheNewestEvents)
{
    push(0, 10);
    EXPECT_EQ(Batch(0, 4).sequences(), range(1, 4));
    // Makes 10 + maxEventLog - 6 events in all, 4 more than the log keeps, so exactly events 1 to
    // 4 fall out.
    push(0, unsigned(SimController::maxEventLog) - 6);
    // The 4 oldest events, handed out, dropped; the next undelivered one is still event 5.
    EXPECT_EQ(Batch(0, 2).sequences(), range(5, 6));
    // Asking for everything now starts at 5, the oldest event kept, which shows that the first
    // four are really gone and not merely delivered.
    ASSERT_TRUE(sim().redeliverEventsFrom(0, 0));
    EXPECT_EQ(Batch(0, 1).sequences(), range(5, 5));
}

TEST_F(EventLogTest, ScenarioEventsArePendingAtLoad)
{
    load(R"({"controller": {"adapters": [{"events": [
            {"class": 1, "code": 3, "paramBytes": [65, 66]},
            {"class": 2, "code": 4, "sense": [1, 2, 3], "senseLength": 33},
            {"class": 13, "code": 1, "params": [7]}]}]}})");
    const Batch batch(0);
    ASSERT_EQ(batch.sequences(), range(1, 3));
    // Bytes 65 and 66 are 0x41 and 0x42. The first is the low byte of the parameter, which gives
    // 0x4241.
    EXPECT_EQ(get32(batch.record(0), Event::Params), 0x4241u);
    // The scenario names no severity for this event, so 2 is the default.
    EXPECT_EQ(get8(batch.record(0), Event::Severity), 2);
    EXPECT_EQ(get8(batch.record(1), Event::SenseLength), 33);
    EXPECT_EQ(get8(batch.record(1), Event::Sense + 2), 3);
    EXPECT_EQ(get16(batch.record(2), Event::Class), 13);
    EXPECT_EQ(get32(batch.record(2), Event::Params), 7u);

    // The default scenario: Studio's events, the rate change with parameter 0 and the
    // class-13 event among them.
    sim().reset();
    const Batch studio(0);
    ASSERT_EQ(studio.count, 6);
    EXPECT_EQ(get16(studio.record(4), Event::Class), 12);
    EXPECT_EQ(get32(studio.record(4), Event::Params), 0u);
    EXPECT_EQ(get16(studio.record(5), Event::Class), 13);
}

} // namespace
