/*
 * Drives HIDEntryPoint against a simulated HID bus and checks both what it returns and which calls
 * reached the device. A test adds a device, builds the entry point from the returned path, and has
 * the bus refuse, fail, hang or unplug. Requests come back as futures, and a device runs one
 * exchange at a time, so tests with a hung call wait until the bus shows it running before they go
 * on. Input reports go the other way: the bus pushes them, a reader thread queues them and
 * popInputReport takes them out. Deadlines run on a fake clock that the tests advance.
 */
#include "HIDEntryPoint.h"
#include "FakeSteadyClock.h"
#include "LogCapture.h"
#include "SimScriptedResponder.h"
#include "TransportFixture.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <dirent.h>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

using namespace Nolva;
using Kind = Sim::SimHidCall::Kind;
using namespace std::chrono_literals;

namespace {

const std::string kPath = "/sim/hid/enclosure0";

// Copies the recorded calls of one kind and keeps their order, so an index into the result follows
// the order on the bus.
std::vector<Sim::SimHidCall> callsOf(const Sim::SimHidBus &bus, Kind kind)
{
    std::vector<Sim::SimHidCall> found;
    for (const auto &call : bus.calls())
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

// Linux lists one directory per thread of the process under /proc/self/task. Names starting with a
// dot, "." and "..", are left out, and the result is 0 if the directory cannot be opened.
size_t threadCount()
{
    size_t count = 0;
    if (DIR *tasks = opendir("/proc/self/task")) {
        while (dirent *entry = readdir(tasks))
            count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// A wait of zero only polls, so the caller never blocks here. The result is not consumed, and
// get() can still follow.
template <typename T>
bool readyNow(std::future<T> &future)
{
    return future.wait_for(0s) == std::future_status::ready;
}

// A fake clock that counts the timed waits and the sleeps made on it: a wait for the lane
// that polls shows as sleeps, one woken by the lane's end as waits alone.
class CountingClock : public Platform::FakeSteadyClock
{
public:
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        // Counted before blocking: a test watches this number from another thread to learn that
        // the waiter has arrived, and a count made afterwards would show only once the wait was
        // over.
        ++waits;
        FakeSteadyClock::waitUntil(condition, lock, deadline);
    }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        ++sleeps;
        FakeSteadyClock::sleepFor(duration);
    }
    // Mutable because the overridden methods are const, atomic because the waiting thread writes
    // while the test thread reads.
    mutable std::atomic<int> waits{0};
    mutable std::atomic<int> sleeps{0};
};

} // namespace

TEST_F(TransportTest, IdentityIsReadAtConstruction)
{
    const std::wstring path = addDevice(kPath, kUnnumbered, [](Sim::SimHidDeviceSetup &setup) {
        // The bytes C3 A9 are UTF-8 for U+00E9, so the wide serial number expected below also
        // proves the conversion. The escape ends at the r, which is no hex digit.
        setup.serialNumber = "S\xc3\xa9rie-7";
        setup.indexedStrings[4] = "four";
    });
    HIDEntryPoint entry(path, 3, 1);
    EXPECT_TRUE(entry.isAvailable());
    EXPECT_EQ(L"S\u00e9rie-7", entry.serialNumber());
    EXPECT_EQ(L"Enclosure", entry.productString());
    EXPECT_EQ(L"Enclosure", static_cast<const HIDEntryPoint &>(entry).productString());
    EXPECT_EQ(L"Maker", entry.manufacturerString());
    EXPECT_EQ(0x1234, entry.vendorId());
    EXPECT_EQ(0x5678, entry.productId());
    EXPECT_EQ(L"four", entry.indexedString(4));
    EXPECT_EQ(L"", entry.indexedString(5));
    EXPECT_EQ(path, entry.devicePath());
    entry.close();
    EXPECT_FALSE(entry.isAvailable());
    // Index 4 gave "four" above, so after close the string is no longer available, although the
    // device is still on the bus.
    EXPECT_EQ(L"", entry.indexedString(4));
}

TEST_F(TransportTest, UnopenableDeviceGivesAnEmptyEntryPoint)
{
    const std::wstring path = addDevice(kPath, kUnnumbered);
    // Must come before the constructor, because the identity is read there. The refusal stays in
    // force, so the later open fails as well.
    bus->refuseOpen(kPath, EACCES);
    HIDEntryPoint entry(path, 3, 1);
    EXPECT_FALSE(entry.isAvailable());
    EXPECT_EQ(L"", entry.serialNumber());
    EXPECT_EQ(L"", entry.productString());
    EXPECT_EQ(0, entry.vendorId());
    EXPECT_FALSE(entry.open(true));
    HIDEntryPoint nowhere(L"/sim/hid/absent", 3, 1);
    EXPECT_FALSE(nowhere.isAvailable());
}

TEST_F(TransportTest, RefusalsNeverReachTheDevice)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    auto early = entry.getFeatureReport({0, 1});
    ASSERT_TRUE(readyNow(early)) << "nothing before open: the feature length is 0";
    EXPECT_EQ((std::pair<std::vector<uint8_t>, bool>{{}, false}), early.get());

    ASSERT_TRUE(entry.open(false));
    EXPECT_EQ(65u, entry.featureReportLength());
    // Drops the calls made so far, so that the empty list checked below speaks of the refused
    // requests alone.
    bus->clearCalls();

    // One byte over the length of 65, which includes the id byte. Get and set both refuse it at
    // once, and an empty request is refused too.
    auto tooLong = entry.getFeatureReport(std::vector<uint8_t>(66, 0));
    ASSERT_TRUE(readyNow(tooLong));
    EXPECT_FALSE(tooLong.get().second);
    auto tooLongSet = entry.setFeatureReport(std::vector<uint8_t>(66, 0));
    ASSERT_TRUE(readyNow(tooLongSet));
    EXPECT_EQ((std::pair<uint32_t, bool>{0, false}), tooLongSet.get());
    EXPECT_EQ((std::pair<std::vector<uint8_t>, bool>{{}, false}), entry.getFeatureReport({}).get());
    EXPECT_EQ((std::pair<uint32_t, bool>{0, false}), entry.setFeatureReport({}).get());
    EXPECT_TRUE(bus->calls().empty());

    EXPECT_TRUE(entry.getFeatureReport(std::vector<uint8_t>(65, 0)).get().second)
            << "exactly the feature length is sent";
    EXPECT_EQ(1u, callsOf(*bus, Kind::GetFeature).size());
}

TEST_F(TransportTest, SetSendsTheFeatureLengthZeroPadded)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(false));
    bus->clearCalls();
    // The count returned is the 65 bytes transferred, not the 2 bytes given.
    EXPECT_EQ((std::pair<uint32_t, bool>{65, true}), entry.setFeatureReport({0, 0xA5}).get());
    const auto sets = callsOf(*bus, Kind::SetFeature);
    ASSERT_EQ(1u, sets.size());
    std::vector<uint8_t> expected(65, 0);
    expected[1] = 0xA5;
    EXPECT_EQ(65u, sets[0].length);
    EXPECT_EQ(expected, sets[0].bytes);
    const auto debug = log.texts(LogCapture::Debug);
    ASSERT_FALSE(debug.empty());
    // The log line shows the request as the caller gave it, without the 63 bytes of padding.
    EXPECT_EQ(kPath + " set feature report OK: 00 A5 ", debug.back());
}

TEST_F(TransportTest, FeatureReportLongerThanTheMinimumTransferGoesWhole)
{
    // 299 data bytes in one feature report without id: 300 bytes with the id byte.
    const std::vector<uint8_t> descriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75,
                                             0x08, 0x96, 0x2B, 0x01, 0xB1, 0x02, 0xC0};
    // Byte 0 stays 0 as the id. The others count up and wrap at 256, so byte 299 holds 43; a
    // shifted or shortened answer would not compare equal.
    std::vector<uint8_t> answer(300);
    for (size_t i = 1; i < answer.size(); ++i)
        answer[i] = static_cast<uint8_t>(i);
    HIDEntryPoint entry(addDevice(kPath, descriptor,
                                  [&](Sim::SimHidDeviceSetup &setup) {
                                      setup.responder = std::make_shared<Sim::SimScriptedResponder>(
                                              std::deque<std::vector<uint8_t>>{answer});
                                  }),
                        3, 1);
    ASSERT_TRUE(entry.open(false));
    ASSERT_EQ(300u, entry.featureReportLength());
    bus->clearCalls();

    EXPECT_EQ((std::pair<uint32_t, bool>{300, true}), entry.setFeatureReport({0, 0xA5}).get());
    const auto sets = callsOf(*bus, Kind::SetFeature);
    ASSERT_EQ(1u, sets.size());
    EXPECT_EQ(300u, sets[0].length);

    const auto got = entry.getFeatureReport({0, 0x10}).get();
    ASSERT_TRUE(got.second);
    // The id byte is dropped from the answer, which leaves 299 of the 300 bytes.
    EXPECT_EQ(std::vector<uint8_t>(answer.begin() + 1, answer.end()), got.first);
}

TEST_F(TransportTest, FailedExchangesLogTheErrorCode)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(false));
    // Two failures cover the get and the set that follow; the third request, at the end, meets a
    // working device again.
    bus->failFeatureCalls(kPath, 2, EPIPE);
    EXPECT_FALSE(entry.getFeatureReport({0, 1}).get().second);
    EXPECT_FALSE(entry.setFeatureReport({0, 0xFE}).get().second);
    // The code is printed in hexadecimal: EPIPE is 32 on Linux, so the line ends in 20. The
    // system's message follows as a line of its own.
    EXPECT_EQ((std::vector<std::string>{kPath + " get feature report failed: 00 01 DeviceIoControl "
                                                "return error code: 20",
                                        "Error message: Broken pipe",
                                        kPath + " set feature report failed: 00 FE DeviceIoControl "
                                                "return error code: 20",
                                        "Error message: Broken pipe"}),
              log.texts(LogCapture::Error));
    EXPECT_TRUE(entry.getFeatureReport({0, 1}).get().second) << "the handle stays open";
}

TEST_F(TransportTest, CloseDuringAHungGet)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(false));
    bus->hangFeatureCalls(kPath, true);
    auto pending = entry.getFeatureReport({0, 1});
    // Without this wait the close could come before the transfer has started, and the test would
    // miss the case of a call already running.
    ASSERT_TRUE(eventually([&] { return bus->overlap(kPath).now == 1; }));
    entry.close();
    ASSERT_EQ(std::future_status::ready, pending.wait_for(10s));
    EXPECT_EQ((std::pair<std::vector<uint8_t>, bool>{{}, false}), pending.get());
    EXPECT_EQ(kPath + " get feature report failed: 00 01 GetOverlappedResult unavailable",
              log.texts(LogCapture::Error).at(0));

    // With the hang lifted, a request that still reached the device would succeed and be recorded,
    // so the two checks below can tell a refusal from a stuck call.
    bus->hangFeatureCalls(kPath, false);
    bus->clearCalls();
    EXPECT_FALSE(entry.getFeatureReport({0, 1}).get().second);
    EXPECT_TRUE(callsOf(*bus, Kind::GetFeature).empty()) << "no device call after close";

    EXPECT_TRUE(entry.open(false)) << "a reopen makes a new handle";
    EXPECT_TRUE(entry.getFeatureReport({0, 1}).get().second);
}

TEST_F(TransportTest, AbandonedFutureDoesNotBlockItsCaller)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(false));
    bus->hangFeatureCalls(kPath, true);
    const auto start = std::chrono::steady_clock::now();
    // The returned future is destroyed at the end of this statement. One made by std::async would
    // block there until the hung call ended, which the limit of 5 s would show.
    entry.getFeatureReport({0, 1});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_TRUE(eventually([&] { return bus->overlap(kPath).now == 1; }));
    // The hang is never lifted in this test, so it is the close that has to end the running call.
    entry.close();
    EXPECT_TRUE(eventually([&] { return bus->overlap(kPath).now == 0; }));
}

TEST_F(TransportTest, ReopenAfterACapsFailureReadsTheCaps)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    // Set after the constructor, so the identity is already read and only the caps fail. The
    // failed open must leave nothing behind that makes the next one skip them: both lengths are
    // checked after it.
    bus->refuseCaps(kPath, true);
    EXPECT_FALSE(entry.open(true));
    bus->refuseCaps(kPath, false);
    EXPECT_TRUE(entry.open(true));
    EXPECT_EQ(65u, entry.featureReportLength());
    EXPECT_EQ(17u, entry.inputReportLength());
    bus->pushInput(kPath, {9});
    EXPECT_TRUE(eventually([&] { return entry.hasInputReports(); })) << "the reader runs";
}

TEST_F(TransportTest, HungDeviceHoldsOnePoolThreadAndStarvesNoOne)
{
    LogCapture log;
    const std::wstring hung = addDevice(kPath, kUnnumbered);
    const std::wstring other = addDevice("/sim/hid/other", kUnnumbered);
    HIDEntryPoint entry(hung, 3, 1);
    ASSERT_TRUE(entry.open(false));
    bus->hangFeatureCalls(kPath, true);
    auto stuck = entry.getFeatureReport({0, 1});
    // The lane must be taken before the loop starts, or one of its requests could run instead of
    // failing.
    ASSERT_TRUE(eventually([&] { return bus->overlap(kPath).now == 1; }));

    // Callers that stopped waiting for the stuck get go on asking: each fails at once.
    for (int i = 0; i < 40; ++i) {
        auto get = entry.getFeatureReport({0, 2});
        ASSERT_TRUE(readyNow(get)) << i;
        EXPECT_EQ((std::pair<std::vector<uint8_t>, bool>{{}, false}), get.get());
    }
    auto set = entry.setFeatureReport({0, 3});
    ASSERT_TRUE(readyNow(set));
    EXPECT_EQ((std::pair<uint32_t, bool>{0, false}), set.get());
    const auto errors = log.texts(LogCapture::Error);
    // Each refused request logs one line: 40 gets and 1 set. The stuck get has not ended and adds
    // none.
    ASSERT_EQ(41u, errors.size());
    EXPECT_EQ(kPath + " get feature report failed: 00 02 an earlier exchange is still running",
              errors.front());
    EXPECT_EQ(kPath + " set feature report failed: 00 03 an earlier exchange is still running",
              errors.back());

    // Another device is found, opened and answered meanwhile.
    std::promise<bool> otherWorks;
    auto otherResult = otherWorks.get_future();
    // Runs on its own thread so that a blocked device call would stall only that thread, and the
    // bounded wait below can report it.
    std::thread elsewhere([&] {
        HIDEntryPoint device(other, 3, 1);
        otherWorks.set_value(device.serialNumber() == L"SERIAL-1" && device.open(false) &&
                             device.getFeatureReport({0, 4}).get().second);
    });
    // Kept in a variable and asserted only after the join: an ASSERT here would leave the test
    // with a joinable thread, whose destructor ends the program.
    const bool prompt = otherResult.wait_for(10s) == std::future_status::ready;
    // A second entry point on the hung device waits for its identity until its bound has
    // passed on the clock, which the test moves meanwhile.
    std::optional<std::wstring> serial;
    Platform::FakeSteadyClock clock;
    if (prompt) {
        std::atomic<bool> built{false};
        // The constructor blocks on the fake clock, so another thread has to move it. Steps of 10
        // ms reach the bound of 1000 ms after 100 rounds.
        std::thread mover([&] {
            while (!built) {
                clock.advance(10ms);
                std::this_thread::sleep_for(1ms);
            }
        });
        HIDEntryPoint again(hung, 3, 1, clock);
        built = true;
        mover.join();
        serial = again.serialNumber();
    }
    // Lifted before the join, so the other thread can finish even if it was held up by the hung
    // device.
    bus->hangFeatureCalls(kPath, false);
    elsewhere.join();
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(otherResult.get());
    // An optional without a value does not equal L"", so this also fails if the second entry point
    // was never built.
    EXPECT_EQ(L"", serial);
    // A fresh fake clock gives the starting time, so the difference is how far the mover has
    // advanced.
    EXPECT_GE(clock.now() - Platform::FakeSteadyClock().now(), HIDEntryPoint::kIdentityTimeout);
    EXPECT_EQ(std::vector<std::string>{kPath + ": device identity not read within 1000 ms"},
              log.texts(LogCapture::Warning));

    EXPECT_TRUE(stuck.get().second) << "the stuck get ends when the device answers";
    EXPECT_TRUE(entry.getFeatureReport({0, 5}).get().second) << "and the device is free again";
    EXPECT_EQ(1u, bus->overlap(kPath).most) << "never two calls of one device at once";
}

// A request given a deadline waits for the lane a running transfer holds: it runs as soon as
// that transfer ends, woken by its end (the clock stands still and nobody sleeps on it), and
// fails without a transfer of its own once its deadline has passed on the clock.
TEST_F(TransportTest, RequestWaitsForTheLaneUntilItsDeadline)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(false));
    CountingClock clock;
    // Starts a transfer that hangs and returns its future once the device is busy. It uses EXPECT
    // because ASSERT returns without a value, which a lambda with a result does not allow.
    const auto holdLane = [&](std::vector<uint8_t> request) {
        bus->hangFeatureCalls(kPath, true);
        auto stuck = entry.getFeatureReport(request);
        EXPECT_TRUE(eventually([&] { return bus->overlap(kPath).now == 1; }));
        return stuck;
    };

    auto stuck = holdLane({0, 1});
    // The policy is given explicitly because the default may defer the call until get(), and then
    // nobody would be waiting for the lane.
    auto waiting = std::async(std::launch::async, [&] {
        return entry.getFeatureReport({0, 2}, clock, clock.now() + 1s).get();
    });
    ASSERT_TRUE(eventually([&] { return clock.waits.load() > 0; }));
    EXPECT_FALSE(readyNow(waiting));
    bus->hangFeatureCalls(kPath, false);
    EXPECT_TRUE(stuck.get().second);
    ASSERT_EQ(std::future_status::ready, waiting.wait_for(10s));
    EXPECT_TRUE(waiting.get().second) << "the waiting get ran once the lane was free";
    EXPECT_EQ(0, clock.sleeps.load()) << "woken by the lane's end, never polled";

    stuck = holdLane({0, 3});
    bus->clearCalls();
    // The first half has already raised the counter, so the second waiter shows only as a count
    // above this one.
    const int waits = clock.waits.load();
    auto late = std::async(std::launch::async, [&] {
        return entry.setFeatureReport({0, 4}, clock, clock.now() + 50ms).get();
    });
    // The deadline is computed on the other thread from clock.now(). Advancing before that would
    // move the deadline along with the clock, and the request would never expire.
    ASSERT_TRUE(eventually([&] { return clock.waits.load() > waits; }));
    // Exactly the 50 ms allowed, so a deadline just reached counts as passed.
    clock.advance(50ms);
    ASSERT_EQ(std::future_status::ready, late.wait_for(10s));
    EXPECT_EQ((std::pair<uint32_t, bool>{0, false}), late.get());
    EXPECT_TRUE(callsOf(*bus, Kind::SetFeature).empty()) << "no transfer past the deadline";
    EXPECT_FALSE(readyNow(stuck)) << "the lane is still held";
    bus->hangFeatureCalls(kPath, false);
    EXPECT_TRUE(stuck.get().second);
    EXPECT_EQ(1u, bus->overlap(kPath).most) << "never two calls of one device at once";
}

TEST_F(TransportTest, ReportIdsAndAnswerLengthsShapeTheAnswer)
{
    std::vector<uint8_t> answer(65);
    for (size_t i = 1; i < answer.size(); ++i)
        answer[i] = static_cast<uint8_t>(i);
    auto numberedAnswer = answer;
    numberedAnswer[0] = 5;
    const auto scripted = [](const std::vector<uint8_t> &report) {
        return [report](Sim::SimHidDeviceSetup &setup) {
            // Sixteen copies of the report are enough for the table below, where the plain device
            // is asked 6 times and the numbered one 5 times.
            setup.responder = std::make_shared<Sim::SimScriptedResponder>(
                    std::deque<std::vector<uint8_t>>(16, report));
        };
    };
    const std::string numberedPath = "/sim/hid/numbered";
    HIDEntryPoint plain(addDevice(kPath, kUnnumbered, scripted(answer)), 3, 1);
    HIDEntryPoint numbered(addDevice(numberedPath, kNumbered, scripted(numberedAnswer)), 3, 1);
    ASSERT_TRUE(plain.open(false) && numbered.open(false));

    // The device answers bytes (its whole report when none); the entry point gives
    // answer[from, to): without ids the bytes after the id byte, with ids all, id first.
    const struct
    {
        bool numbered;
        std::optional<size_t> bytes;
        size_t from;
        size_t to;
    } table[] = {
            {false, std::nullopt, 1, 65},
            {false, 10, 1, 10},
            {false, 2, 1, 2},
            {false, 1, 1, 1},
            {false, 0, 1, 1},
            {false, 300, 1, 65},
            {true, std::nullopt, 0, 65},
            {true, 10, 0, 10},
            {true, 1, 0, 1},
            {true, 0, 0, 0},
            {true, 300, 0, 65},
    };
    // For example, 10 bytes from the plain device give answer[1, 10), 9 data bytes, and 300 bytes
    // are cut to the report's 65. An answer of 0 bytes, or of the id alone, gives an empty result
    // that still counts as success.
    for (const auto &row : table) {
        const std::string name = std::string(row.numbered ? "numbered " : "plain ") +
                                 (row.bytes ? std::to_string(*row.bytes) : "whole");
        bus->answerFeatureGetsWith(row.numbered ? numberedPath : kPath, row.bytes);
        const auto &expected = row.numbered ? numberedAnswer : answer;
        const auto got =
                (row.numbered ? numbered.getFeatureReport({5}) : plain.getFeatureReport({0, 0x10}))
                        .get();
        EXPECT_TRUE(got.second) << name;
        EXPECT_EQ(std::vector<uint8_t>(expected.begin() + row.from, expected.begin() + row.to),
                  got.first)
                << name;
    }
}

TEST_F(TransportTest, InputReportsArriveInOrderWithTimes)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kNumbered), 3, 1);
    // Read before the reader starts, as the lower bound for the first report's time; each later
    // report is compared with the one before it.
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(entry.open(true));
    // Counted after open(true), which already runs a reader, so a second one would raise the
    // number.
    const size_t threads = threadCount();
    EXPECT_TRUE(entry.startObserver());
    EXPECT_EQ(threads, threadCount()) << "a second start starts no second reader";

    for (uint8_t i = 1; i <= 5; ++i)
        bus->pushInput(kPath, {7, i, 0, 0, i});
    // Declared outside the lambda because the reports may arrive over several polls; each poll
    // adds what it finds until there are 5.
    std::vector<HIDInputReportProvider::InputReport> reports;
    ASSERT_TRUE(eventually([&] {
        HIDInputReportProvider::InputReport report;
        while (entry.popInputReport(report))
            reports.push_back(report);
        return reports.size() == 5;
    }));
    for (uint8_t i = 1; i <= 5; ++i) {
        EXPECT_EQ((std::vector<uint8_t>{7, i, 0, 0, i}), reports[i - 1].first);
        EXPECT_GE(reports[i - 1].second, i == 1 ? before : reports[i - 2].second);
    }
    EXPECT_FALSE(entry.hasInputReports());
    EXPECT_TRUE(entry.pushInputReport(reports[0]));
    EXPECT_TRUE(entry.hasInputReports());
    const auto debug = log.texts(LogCapture::Debug);
    EXPECT_NE(debug.end(), std::find(debug.begin(), debug.end(), "Start: 7 1 0 0 1 "));
}

TEST_F(TransportTest, UnnumberedInputDropsTheZeroId)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(true));
    bus->pushInput(kPath, {0xAB, 0xCD});
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(eventually([&] { return entry.popInputReport(report); }));
    // Exactly the bytes pushed come back: no id in front, and no padding up to the input report
    // length.
    EXPECT_EQ((std::vector<uint8_t>{0xAB, 0xCD}), report.first);
}

TEST_F(TransportTest, StoppingWithoutAReaderLogsNothing)
{
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    // Created after the entry point, so the empty log covers the stop alone and nothing the
    // constructor may write.
    LogCapture log;
    EXPECT_TRUE(entry.stopObserver());
    EXPECT_TRUE(log.records().empty());
    ASSERT_TRUE(entry.open(true));
    // Removes what open logged, since the list below is compared as a whole.
    log.clear();
    EXPECT_TRUE(entry.stopObserver());
    EXPECT_EQ((std::vector<std::string>{
                      "HIDInputReportProvider: Waiting for observer thread stopped!",
                      "HIDInputReportProvider: observer thread stopped!"}),
              log.texts(LogCapture::Debug));
}

TEST_F(TransportTest, UnplugEndsTheReaderWithOneLine)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    ASSERT_TRUE(entry.open(true));
    const size_t threads = threadCount();
    bus->unplug(kPath);
    EXPECT_FALSE(entry.isAvailable());
    ASSERT_TRUE(eventually([&] { return threadCount() < threads; })) << "the reader ends";
    // Here the code is decimal: ENODEV is 19 on Linux. Comparing the whole list proves that the
    // reader stops at the first failure and does not repeat it.
    EXPECT_EQ(std::vector<std::string>{"ReadFile error: 19, No such device"},
              log.texts(LogCapture::Error));
    // The reader has already ended by itself, and stopping it still reports success.
    EXPECT_TRUE(entry.stopObserver());

    bus->plug(kPath);
    entry.close();
    ASSERT_TRUE(entry.open(true)) << "a new handle gets a new reader";
    bus->pushInput(kPath, {0x42});
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(eventually([&] { return entry.popInputReport(report); }));
    EXPECT_EQ(std::vector<uint8_t>{0x42}, report.first);
}

TEST_F(TransportTest, OpenLogsItsFlag)
{
    LogCapture log;
    HIDEntryPoint entry(addDevice(kPath, kUnnumbered), 3, 1);
    // The second open follows without a close, and each call logs its own line. No other Info line
    // may appear, not even from the constructor.
    entry.open(false);
    entry.open(true);
    EXPECT_EQ((std::vector<std::string>{"HIDEntryPoint::open: enableInputReports: 0",
                                        "HIDEntryPoint::open: enableInputReports: 1"}),
              log.texts(LogCapture::Info));
}
