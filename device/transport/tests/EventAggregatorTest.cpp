/*
 * Drives the event aggregator with an adapter that lives in memory and a clock the test moves by
 * hand. A test changes the adapter's state, lets update or getEvent drain the pending reports into
 * snapshots, and compares the events rendered from consecutive snapshots. The first update only
 * supplies the reference snapshot, so a change has to come after it to show up as an event.
 * getEvent updates and renders, while getEventWithoutRefresh renders what is queued under a serial
 * number. The last test runs the same adapter from four threads, so the fake keeps its state
 * behind a mutex.
 */
#include "Abstract2BayEventAggregator.h"
#include "FakeSteadyClock.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

// Fixed identity values. The aggregator takes the object over through the unique_ptr given to its
// constructor, so a test keeps no handle to change them later.
class FakeConstants : public Abstract2BayConstants
{
public:
    std::int32_t subDevice() const override { return 130; }
    std::uint16_t vendorId() const override { return 0x1234; }
    std::uint16_t productId() const override { return 0x10CB; }
    std::uint8_t packageVDId() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
    std::uint8_t pdPackageVDId() const override { return 1; }
};

// The adapter's state as its caches hold it. Every field is read and written under the fake's
// lock, as the real adapter guards its cache.
struct AdapterState
{
    // While this is false the aggregator refuses the adapter before draining a single report.
    bool minConfiguration = true;
    bool available = true;
    // Queued device reports; each processPendingChanges takes one.
    int pendingReports = 0;
    // Makes processPendingChanges answer true without end and without using up pendingReports, so
    // just the aggregator's own limit can stop its loop.
    bool endlessReports = false;
    // The key is the fan's index and the value its state: in the tests a change to 0 reads as
    // optimal, to 1 as failure and to 2 as absent.
    EventStateMap fans{{0, 0}};
    // hddStates leaves out entries in state 1, 2 or 15, whereas hddStatesFresh returns the map as
    // it stands.
    EventStateMap hdd{{0, 0}, {1, 0}};
    EventStateMap temperatures{{0, 0}};
    std::uint8_t powerMode = 0;
    std::uint8_t acknowledgeMode = 0;
    // The value 1 makes isRebuilding true, which brings in the timed re-read of the progress.
    std::uint8_t packageVDState = 0;
    std::uint8_t raidMode = 1;
    std::uint8_t linkType = 2;
    std::uint8_t product = 9;
    // The RAID mode being left, then the mode asked for: {0, 3} goes from mode 0 to mode 3.
    std::pair<std::uint8_t, std::uint8_t> raidSetupRequest{1, 1};
    // Volume counts before and after the request. They come out as the second and third parameter
    // of the acknowledge events.
    std::pair<std::int32_t, std::int32_t> volumeCounts{1, 1};
    bool ownRequest = true;
    bool encrypted = false;
    std::uint8_t rebuildProgress = 0;
    // Percentages that successive rebuild re-reads find.
    std::deque<std::uint8_t> rebuildReads;
    // One disk to begin with. completeCache adds a second, and that difference is what produces
    // the refresh events.
    HDDInfoMap details{{0, HDDInfo(1000, "F", "A", "M", 0, 512)}};
    std::string alias = "Alias";
    bool fullCacheReady = true;
    bool cacheCompletionFails = false;
    // The aggregator's intervals run from this time and the next one. Both start at the clock's
    // current time, so neither interval has elapsed at the first update.
    std::chrono::steady_clock::time_point lastRebuildProgressUpdate;
    std::chrono::steady_clock::time_point lastFullCacheUpdate;
    // The counters from here on let a test prove that work was skipped, which the rendered events
    // alone cannot show.
    int refreshStatusCalls = 0;
    int rebuildReReads = 0;
    int cacheCompletions = 0;
    int reportDrains = 0;
};

class FakeAdapter : public Abstract2BayEventSource
{
public:
    // Keeps a reference to the clock, so the clock must outlive the adapter.
    FakeAdapter(const Platform::SteadyClock &clock, std::wstring serial)
        : m_clock(clock)
        , m_serial(std::move(serial))
    {
        m_state.lastRebuildProgressUpdate = clock.now();
        m_state.lastFullCacheUpdate = clock.now();
    }

    // A change that the device reports.
    void report(const std::function<void(AdapterState &)> &change)
    {
        // The change and its report are made under one lock, so a drain on another thread cannot
        // take a report whose change is not yet in the state.
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_state);
        ++m_state.pendingReports;
    }
    // A change the device does not report.
    void set(const std::function<void(AdapterState &)> &change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_state);
    }
    // Returns a copy, so the caller can look at several fields of one moment without holding the
    // lock.
    AdapterState state() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state;
    }

    bool isMinConfigurationValid() const override { return read().minConfiguration; }
    bool isAvailable() const override { return read().available; }
    bool processPendingChanges() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the early returns, so the final call that finds nothing counts too: two
        // pending reports give true, true, false and three drains.
        ++m_state.reportDrains;
        if (m_state.endlessReports)
            return true;
        if (m_state.pendingReports == 0)
            return false;
        --m_state.pendingReports;
        return true;
    }
    std::wstring serialNumber() const override { return m_serial; }
    // Leaves the caller's flag alone and merely counts the call. A change made through set
    // therefore has to be noticed from the state itself, not from this method's report.
    bool refreshStatus(bool *) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_state.refreshStatusCalls;
        return true;
    }
    bool isRebuilding() const override { return read().packageVDState == 1; }
    TimePoint lastRebuildProgressUpdate() const override
    {
        return read().lastRebuildProgressUpdate;
    }
    TimePoint lastFullCacheUpdate() const override { return read().lastFullCacheUpdate; }
    bool refreshRebuildProgress(bool *changed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_state.rebuildReReads;
        // The time moves on even when the value read is the same or no read is queued, so the next
        // re-read is a full interval away in either case.
        m_state.lastRebuildProgressUpdate = m_clock.now();
        if (!m_state.rebuildReads.empty()) {
            const std::uint8_t value = m_state.rebuildReads.front();
            m_state.rebuildReads.pop_front();
            // The flag is raised but never cleared. Starting at 0, the reads 10, 10, 20 raise it
            // on the first and third call.
            if (changed && value != m_state.rebuildProgress)
                *changed = true;
            m_state.rebuildProgress = value;
        }
        return true;
    }
    bool isFullCacheReady() const override { return read().fullCacheReady; }
    bool completeCache(bool *changed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_state.cacheCompletions;
        // Stamped before the failure check, so a failed attempt also restarts the interval and is
        // not repeated at the next update.
        m_state.lastFullCacheUpdate = m_clock.now();
        if (m_state.cacheCompletionFails)
            return false;
        m_state.fullCacheReady = true;
        // Disk 1 appears next to disk 0, so the details differ from the earlier snapshot and now
        // cover two disks.
        m_state.details[1] = HDDInfo(2000, "F", "B", "M", 0, 512);
        if (changed)
            *changed = true;
        return true;
    }
    EventStateMap fanStates(bool) const override { return read().fans; }
    EventStateMap hddStatesFresh(bool) const override { return read().hdd; }
    EventStateMap temperatureStates(bool) const override { return read().temperatures; }
    EventStateMap hddStates() const override
    {
        EventStateMap present;
        // The loop binds to a member of the copy that read returns, which keeps the whole copy
        // alive until the loop ends.
        for (const auto &entry : read().hdd) {
            if (entry.second != 1 && entry.second != 2 && entry.second != 15)
                present.insert(entry);
        }
        return present;
    }
    std::uint8_t powerMode(bool) const override { return read().powerMode; }
    std::uint8_t acknowledgeMode(bool) const override { return read().acknowledgeMode; }
    std::uint8_t packageVDState(bool) const override { return read().packageVDState; }
    std::uint8_t raidMode(bool) const override { return read().raidMode; }
    std::uint8_t linkType(bool) const override { return read().linkType; }
    std::uint8_t nxpVersionFirstByte(bool) const override { return read().product; }
    std::pair<std::uint8_t, std::uint8_t> raidSetupRequest() const override
    {
        return read().raidSetupRequest;
    }
    std::pair<std::int32_t, std::int32_t> raidSetupVolumeCounts() const override
    {
        return read().volumeCounts;
    }
    bool acknowledgeMatchesRequest() const override { return read().ownRequest; }
    bool isEncrypted() const override { return read().encrypted; }
    std::uint8_t rebuildProgress(bool *) const override { return read().rebuildProgress; }
    HDDInfoMap diskDetails() const override { return read().details; }
    std::string alias(bool) const override { return read().alias; }
    bool isFeatureSupported(std::uint8_t feature) const override { return feature == 3; }

private:
    AdapterState read() const { return state(); }

    const Platform::SteadyClock &m_clock;
    const std::wstring m_serial;
    // Mutable because the const getters lock it as well.
    mutable std::mutex m_mutex;
    AdapterState m_state;
};

// The CodeDescription of every event of a document, in order.
std::vector<std::string> eventNames(const std::string &document)
{
    tinyxml2::XMLDocument xml;
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A document that
    // fails to parse is printed with the failure.
    EXPECT_EQ(tinyxml2::XML_SUCCESS, xml.Parse(document.c_str())) << document;
    std::vector<std::string> names;
    // An empty "<Events/>" still has a root but no children, so it yields an empty list just as a
    // missing root does.
    const tinyxml2::XMLElement *root = xml.FirstChildElement("Events");
    if (!root)
        return names;
    for (auto *event = root->FirstChildElement("Event"); event;
         event = event->NextSiblingElement("Event"))
        names.push_back(event->FirstChildElement("CodeDescription")->GetText());
    return names;
}

using Names = std::vector<std::string>;

class EventAggregatorTest : public ::testing::Test
{
protected:
    // Declared first because the aggregator and the adapter are built with it. Members are
    // destroyed in reverse order, so it also outlives both.
    Platform::FakeSteadyClock clock;
    // The last argument supplies the event time, which is why the expected text holds a TimeStamp
    // of 1000 however far the steady clock has moved.
    Abstract2BayEventAggregator aggregator{std::make_unique<FakeConstants>(), clock,
                                           [] { return std::int64_t(1000); }};
    std::shared_ptr<FakeAdapter> adapter = std::make_shared<FakeAdapter>(clock, L"SER-1");

    void advance(std::chrono::seconds duration) { clock.sleepFor(duration); }
    // Updates and renders in one call, so an interval that has just elapsed is acted on within the
    // poll.
    Names poll() { return eventNames(aggregator.getEvent(adapter, 0).events); }
};

} // namespace

TEST_F(EventAggregatorTest, NoAdapterOrUnknownSerial)
{
    const EventAnswer none = aggregator.getEvent(nullptr, 0);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ("<Events/>", none.events);
    EXPECT_FALSE(aggregator.update(nullptr));
    // "SER-1" is as unknown as the empty serial here, because no update has yet introduced the
    // adapter.
    for (const std::string &serial : {std::string(), std::string("SER-1")}) {
        const EventAnswer answer = aggregator.getEventWithoutRefresh(serial, 0);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ("<Events/>", answer.events);
    }

    // Before its minimum configuration is known the adapter has no queues at all.
    adapter->set([](AdapterState &s) { s.minConfiguration = false; });
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_FALSE(aggregator.getEvent(adapter, 0).ok);
    EXPECT_EQ(0, adapter->state().reportDrains);
}

TEST_F(EventAggregatorTest, FirstPollOfANewAdapterIsEmpty)
{
    const EventAnswer first = aggregator.getEvent(adapter, 0);
    // The ok flag says that the adapter is known, not that there are events. After this call its
    // serial number is known too.
    EXPECT_TRUE(first.ok);
    EXPECT_EQ("<Events/>", first.events);
    EXPECT_TRUE(aggregator.getEventWithoutRefresh("SER-1", 0).ok);
}

TEST_F(EventAggregatorTest, OneChangeIsReportedOnce)
{
    aggregator.update(adapter);
    adapter->report([](AdapterState &s) { s.powerMode = 1; });
    // The id 5 appears both as AdapterID and as DeviceID, since a power event concerns the adapter
    // as a whole.
    const EventAnswer answer = aggregator.getEvent(adapter, 5);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ("<Events><Event><Index>0</Index><AdapterID>5</AdapterID><Class>15</Class>"
              "<ClassDescription>OEMEventType</ClassDescription><Severity>2</Severity>"
              "<DeviceID>5</DeviceID><Code>14</Code>"
              "<CodeDescription>OEM_ADAPTER_STATUS_LOW_POWER</CodeDescription><Params/>"
              "<TimeStamp>1000</TimeStamp><Serial>SER-1</Serial></Event></Events>",
              answer.events);
    EXPECT_EQ(Names{}, poll());
}

TEST_F(EventAggregatorTest, PassesBetweenPollsAreConvertedOldestFirst)
{
    aggregator.update(adapter);
    // From the reference state 0 the passes form the pairs 0 to 1, 1 to 0 and 0 to 2, giving
    // failure, optimal and absent in that order.
    for (std::uint8_t fan : {1, 0, 2}) {
        adapter->report([fan](AdapterState &s) { s.fans[0] = fan; });
        EXPECT_TRUE(aggregator.update(adapter));
    }
    EXPECT_EQ(
            (Names{"OEM_ADAPTER_FAN_FAILURE", "OEM_ADAPTER_FAN_OPTIMAL", "OEM_ADAPTER_FAN_ABSENT"}),
            eventNames(aggregator.getEventWithoutRefresh("SER-1", 0).events));
    EXPECT_EQ(Names{}, eventNames(aggregator.getEventWithoutRefresh("SER-1", 0).events));

    // Several reports drained by one update give one pass each.
    adapter->report([](AdapterState &s) { s.fans[0] = 1; });
    // Both changes are in the state before the first drain, so each of the two passes sees both,
    // and each change must still be reported just once.
    adapter->report([](AdapterState &s) { s.temperatures[0] = 2; });
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ((Names{"OEM_ADAPTER_FAN_FAILURE", "OEM_ADAPTER_TEMP_CRITICAL"}), poll());
}

TEST_F(EventAggregatorTest, RunningRebuildIsReReadOncePerMinute)
{
    // The array is already rebuilding in the reference snapshot, so no start event mixes with the
    // progress events.
    adapter->set([](AdapterState &s) {
        s.packageVDState = 1;
        s.rebuildReads = {10, 10, 20};
    });
    aggregator.update(adapter);

    advance(59s);
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_EQ(0, adapter->state().rebuildReReads);
    // At exactly 60 seconds the re-read takes place, so the limit is inclusive. It finds 10 in
    // place of 0.
    advance(1s);
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ(1, adapter->state().rebuildReReads);
    EXPECT_EQ(Names{"VD_REBUILD_PROGRESS"}, poll());

    // The same percentage again: re-read, but no pass.
    advance(60s);
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_EQ(2, adapter->state().rebuildReReads);
    // Only 30 seconds after the second re-read. The interval counts from the last re-read, not
    // from the last changed percentage.
    advance(30s);
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_EQ(2, adapter->state().rebuildReReads);
    advance(30s);
    // The poll does the third re-read itself, at 180 seconds, and finds 20.
    EXPECT_EQ(Names{"VD_REBUILD_PROGRESS"}, poll());
    EXPECT_EQ(3, adapter->state().rebuildReReads);
}

TEST_F(EventAggregatorTest, UnavailableAdapterIsRefreshedWhenItReturns)
{
    aggregator.update(adapter);
    adapter->set([](AdapterState &s) { s.available = false; });
    adapter->report([](AdapterState &s) { s.fans[0] = 1; });
    // Reports are still drained while the adapter is unavailable, but the status refresh waits for
    // its return.
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ(0, adapter->state().refreshStatusCalls);
    // While it is gone its queued pairs are still rendered by serial.
    EXPECT_EQ(Names{"OEM_ADAPTER_FAN_FAILURE"},
              eventNames(aggregator.getEventWithoutRefresh("SER-1", 0).events));

    // A change found by the status refresh, not reported.
    adapter->set([](AdapterState &s) {
        s.available = true;
        s.alias = "Renamed";
    });
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ(1, adapter->state().refreshStatusCalls);
    EXPECT_EQ(Names{"INTERNAL_FORCE_UPDATE_ADAPTER"}, poll());
    // The poll found the adapter available as it was at the update before, so it did not refresh
    // the status again.
    EXPECT_EQ(1, adapter->state().refreshStatusCalls);
}

TEST_F(EventAggregatorTest, FailedCacheCompletionIsRetriedAfterTheInterval)
{
    adapter->set([](AdapterState &s) {
        s.fullCacheReady = false;
        s.cacheCompletionFails = true;
    });
    aggregator.update(adapter);
    EXPECT_EQ(0, adapter->state().cacheCompletions);
    // The first attempt falls at 15 seconds and fails. At 29 seconds only 14 have passed since
    // then, and at 30 the second attempt succeeds.
    advance(15s);
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_EQ(1, adapter->state().cacheCompletions);
    advance(14s);
    EXPECT_FALSE(aggregator.update(adapter));
    EXPECT_EQ(1, adapter->state().cacheCompletions);

    adapter->set([](AdapterState &s) { s.cacheCompletionFails = false; });
    advance(1s);
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ(2, adapter->state().cacheCompletions);
    // One event for the array and one for each of the two disks now known.
    EXPECT_EQ((Names{"INTERNAL_FORCE_UPDATE_VD", "INTERNAL_FORCE_UPDATE_PD",
                     "INTERNAL_FORCE_UPDATE_PD"}),
              poll());
}

TEST_F(EventAggregatorTest, AcknowledgeCycleFromTheAdapterState)
{
    // Product 9 goes from mode 0 to mode 3. The acknowledge mode then runs 0, 1, 2, 0, with an
    // update after each step so that no step is overwritten unseen.
    adapter->set([](AdapterState &s) {
        s.raidMode = 0;
        s.raidSetupRequest = {0, 3};
        s.volumeCounts = {1, 2};
    });
    aggregator.update(adapter);
    adapter->report([](AdapterState &s) { s.acknowledgeMode = 1; });
    aggregator.update(adapter);
    adapter->report([](AdapterState &s) { s.acknowledgeMode = 2; });
    aggregator.update(adapter);
    adapter->report([](AdapterState &s) {
        s.acknowledgeMode = 0;
        s.raidMode = 3;
    });
    const std::string document = aggregator.getEvent(adapter, 0).events;
    EXPECT_EQ((Names{"ACKNOWLEDGE_REQUEST", "ACKNOWLEDGE_ACKNOWLEDGED", "INTERNAL_FORCE_UPDATE_VD",
                     "ACKNOWLEDGE_FINISHED", "VD_MODIFY"}),
              eventNames(document));
    // The requested mode 3 is shown as device 255. The parameters are the old mode 0, the volume
    // counts 1 and 2, the 1 for this program's own request, and 0 as the fifth.
    EXPECT_NE(std::string::npos,
              document.find("<DeviceID>255</DeviceID><Code>513</Code><CodeDescription>"
                            "ACKNOWLEDGE_ACKNOWLEDGED</CodeDescription><Params><Param>0</Param>"
                            "<Param>1</Param><Param>2</Param><Param>1</Param><Param>0</Param>"))
            << document;
    EXPECT_NE(std::string::npos, document.find("<Params><Param>255</Param></Params>")) << document;
}

TEST_F(EventAggregatorTest, EndlessReportsDoNotHoldTheAggregator)
{
    LogCapture log;
    aggregator.update(adapter);
    adapter->set([](AdapterState &s) { s.endlessReports = true; });
    // The first update drains too, so the count is taken after it and only the difference is
    // compared with the limit.
    const int drainsBefore = adapter->state().reportDrains;
    EXPECT_TRUE(aggregator.update(adapter));
    EXPECT_EQ(Abstract2BayEventAggregator::kMaxPendingChangePasses,
              adapter->state().reportDrains - drainsBefore);
    ASSERT_EQ(1u, log.texts(LogCapture::Warning).size());
    // Shows that the aggregator still answers after it has given up on the reports.
    EXPECT_TRUE(aggregator.getEventWithoutRefresh("SER-1", 0).ok);
}

// The back end's periodic job, a command's update and the GUI thread's polls overlap; every
// change is still reported exactly once.
TEST_F(EventAggregatorTest, OverlappingCallersLoseNoEvent)
{
    constexpr int kToggles = 200;
    std::atomic<bool> done{false};
    // Guards the event count, which the main thread and the serial poller both add to.
    std::mutex collected;
    int events = 0;
    const auto count = [&](const EventAnswer &answer) {
        std::lock_guard<std::mutex> lock(collected);
        events += int(eventNames(answer.events).size());
    };
    aggregator.update(adapter);

    std::thread reporter([&] {
        for (int i = 0; i < kToggles; ++i) {
            // Starting from 0 the mode alternates 1, 0, 1, and so on, so each of the 200 reports
            // is a real change worth one event.
            adapter->report([i](AdapterState &s) { s.powerMode = i % 2 == 0 ? 1 : 0; });
            // Updating before the next toggle gets each mode into a pass. Otherwise 0 to 1 to 0
            // could pass between two snapshots and leave no trace.
            aggregator.update(adapter);
        }
        done = true;
    });
    std::thread periodic([&] {
        while (!done)
            aggregator.update(adapter);
    });
    std::thread gone([&] {
        while (!done)
            count(aggregator.getEventWithoutRefresh("SER-1", 0));
    });
    while (!done)
        count(aggregator.getEvent(adapter, 0));
    reporter.join();
    periodic.join();
    gone.join();
    // Collects what was queued after the pollers' last round. The other threads have been joined,
    // so the total is final.
    count(aggregator.getEvent(adapter, 0));
    EXPECT_EQ(kToggles, events);
}
