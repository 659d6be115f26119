/*
 * Checks how plug and unplug events of simulated HID devices and disks reach registered callbacks:
 * which are filtered, in what order they come, which thread serves them and what stopping
 * guarantees. Callbacks run away from the test thread, so they store what they saw in a locked
 * list that the test polls. To show that something did not happen, a test unplugs a marker device
 * last. Once its removal is seen, events posted earlier have been handled too.
 */
#include "DiskHotPlugWatcher.h"
#include "HIDHotPlugWatcher.h"
#include "LogCapture.h"
#include "ThreadNames.h"
#include "TransportFixture.h"
#include "WinHotPlugRemovalHandler.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>
#include <thread>

using namespace Nolva;
using Platform::DeviceClass;
using Platform::DeviceEventKind;

namespace {

// What callbacks saw, from the notifier threads.
class Seen
{
public:
    void add(std::wstring what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(what));
    }
    // Returns a copy, so the caller can compare it without the lock while callbacks go on adding.
    std::vector<std::wstring> items() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }
    // Waits until the last item is the marker (events arrive in order, so everything posted
    // before it has been handled), then returns the items before it.
    std::vector<std::wstring> until(const std::wstring &marker) const
    {
        // Declared outside the lambda so the last snapshot survives the polling. The result is
        // then the very list that was checked, with no second read that might include newer items.
        std::vector<std::wstring> now;
        eventually([&] {
            now = items();
            return !now.empty() && now.back() == marker;
        });
        // Waiting may have given up. The snapshot is then returned as it is, and the empty check
        // keeps back() from being called on an empty vector.
        if (!now.empty() && now.back() == marker)
            now.pop_back();
        return now;
    }

private:
    // Mutable because the const readers have to lock it.
    mutable std::mutex m_mutex;
    std::vector<std::wstring> m_items;
};

const std::wstring kMarker = L"/sim/hid/marker";

} // namespace

class HotPlugTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        // Devices start unplugged, so a test decides when they arrive relative to creating its
        // watcher.
        addDevice("/sim/hid/match", kUnnumbered, [](auto &setup) { setup.plugged = false; });
        addDevice("/sim/hid/other-ids", kUnnumbered, [](auto &setup) {
            setup.plugged = false;
            setup.vendorId = 0x4321;
        });
        addDevice("/sim/hid/no-serial", kUnnumbered, [](auto &setup) {
            setup.plugged = false;
            setup.serialNumber.reset();
        });
        addDevice("/sim/hid/marker", kUnnumbered, [](auto &setup) {
            setup.plugged = false;
            setup.serialNumber = "MARK";
        });
    }

    void plugAll()
    {
        for (const char *path : {"/sim/hid/match", "/sim/hid/other-ids", "/sim/hid/no-serial"})
            bus->plug(path);
        // Last on purpose: the marker's arrival must follow the others for it to close the
        // sequence.
        bus->plug("/sim/hid/marker");
    }
};

TEST_F(HotPlugTest, ArrivalFilterTable)
{
    // Arrivals are written as path, space, serial. A device without a serial number is still
    // reported, with an empty one, hence the trailing space after no-serial. Zero matches any id,
    // and the last row matches the vendor but no product.
    const struct
    {
        uint16_t vendorId;
        uint16_t productId;
        std::vector<std::wstring> arrivals;
    } table[] = {
            {0,
             0,
             {L"/sim/hid/match SERIAL-1", L"/sim/hid/other-ids SERIAL-1", L"/sim/hid/no-serial "}},
            {0x1234, 0, {L"/sim/hid/match SERIAL-1", L"/sim/hid/no-serial "}},
            {0x1234, 0x5678, {L"/sim/hid/match SERIAL-1", L"/sim/hid/no-serial "}},
            {0x4321, 0, {L"/sim/hid/other-ids SERIAL-1"}},
            {0x1234, 0x1111, {}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.vendorId);
        // Declared before the watcher and therefore destroyed after it. The callbacks hold a
        // reference to this list, so it has to outlive them.
        Seen seen;
        HIDHotPlugWatcher watcher;
        EXPECT_TRUE(watcher.setArrivalCallback(
                row.vendorId, row.productId,
                [&](const std::wstring &path, const std::wstring &serial) {
                    // The marker has the default ids, so its arrival passes some rows' filters and
                    // not the 0x4321 one. It cannot end every row and is dropped here; its removal
                    // does that job.
                    if (path != kMarker)
                        seen.add(path + L" " + serial);
                }));
        // Removals are unfiltered and come on the same thread in order: the marker's removal
        // comes after every arrival before it was handled.
        watcher.setRemovalCallback([&](const std::wstring &path) {
            if (path == kMarker)
                seen.add(path);
        });
        plugAll();
        bus->unplug("/sim/hid/marker");
        EXPECT_EQ(row.arrivals, seen.until(kMarker));
        // Back to the unplugged state, so plugAll produces arrivals again for the next row.
        for (const char *path : {"/sim/hid/match", "/sim/hid/other-ids", "/sim/hid/no-serial"})
            bus->unplug(path);
    }
}

TEST_F(HotPlugTest, RemovalsAreUnfilteredAndOtherClassesIgnored)
{
    plugAll();
    Seen seen;
    HIDHotPlugWatcher watcher;
    // The filter exists only to show that removals ignore it: other-ids has vendor 0x4321, yet its
    // removal is expected below.
    watcher.setArrivalCallback(0x1234, 0x5678, [](const std::wstring &, const std::wstring &) {});
    watcher.setRemovalCallback([&](const std::wstring &path) { seen.add(path); });
    Sim::SimDiskSetup disk;
    disk.path = "/sim/disks/q";
    // The disk comes and goes before the HID removals, so if the HID watcher heard it, an extra
    // item would stand ahead of the expected ones.
    disks->addDisk(disk);
    disks->removeDisk(disk.path);
    bus->unplug("/sim/hid/other-ids");
    bus->unplug("/sim/hid/no-serial");
    bus->unplug("/sim/hid/marker");
    EXPECT_EQ((std::vector<std::wstring>{L"/sim/hid/other-ids", L"/sim/hid/no-serial"}),
              seen.until(kMarker));
}

TEST_F(HotPlugTest, TwoWatchersBothHearEveryEvent)
{
    Seen first, second;
    HIDHotPlugWatcher a, b;
    a.setRemovalCallback([&](const std::wstring &path) { first.add(path); });
    b.setRemovalCallback([&](const std::wstring &path) { second.add(path); });
    plugAll();
    bus->unplug("/sim/hid/match");
    bus->unplug("/sim/hid/marker");
    EXPECT_EQ(std::vector<std::wstring>{L"/sim/hid/match"}, first.until(kMarker));
    EXPECT_EQ(std::vector<std::wstring>{L"/sim/hid/match"}, second.until(kMarker));
}

// Every running handler, of either class, is served by one notifier thread; each still hears
// its own class's events, and the thread ends with the last handler.
TEST_F(HotPlugTest, AllHandlersShareOneNotifierThread)
{
    using Nolva::Test::threadsNamed;
    constexpr int HidWatchers = 5;
    // Has to outlive the watchers, whose callbacks refer to its elements. The loop variable below
    // is a reference, so capturing it by reference binds to the array element and not to something
    // that ends with the iteration.
    Seen seen[HidWatchers];
    std::vector<std::unique_ptr<HIDHotPlugWatcher>> watchers;
    for (Seen &each : seen) {
        watchers.push_back(std::make_unique<HIDHotPlugWatcher>());
        watchers.back()->setRemovalCallback([&each](const std::wstring &path) { each.add(path); });
    }
    Seen diskSeen;
    auto disk = std::make_unique<DiskHotPlugWatcher>();
    disk->setRemovalCallback([&] { diskSeen.add(L"disk removal"); });
    EXPECT_EQ(1, threadsNamed("hotplug"));

    plugAll();
    bus->unplug("/sim/hid/match");
    bus->unplug("/sim/hid/marker");
    for (Seen &each : seen)
        EXPECT_EQ(std::vector<std::wstring>{L"/sim/hid/match"}, each.until(kMarker));
    Sim::SimDiskSetup setup;
    setup.path = "/sim/disks/y";
    disks->addDisk(setup);
    disks->removeDisk(setup.path);
    // Only a removal callback was set, so adding and removing the disk yields one item, not two.
    EXPECT_TRUE(eventually([&] { return diskSeen.items().size() == 1; }));

    // Handlers that go leave the others served by the same thread.
    watchers[0].reset();
    // Resetting instead of erasing keeps the indices of watchers and seen aligned. The kept ones
    // are 1, 2 and 4.
    watchers[3].reset();
    disk.reset();
    EXPECT_EQ(1, threadsNamed("hotplug"));
    // The marker was unplugged in the first round and needs plugging again before it can give a
    // second removal.
    bus->plug("/sim/hid/marker");
    bus->unplug("/sim/hid/other-ids");
    bus->unplug("/sim/hid/marker");
    const std::vector<std::wstring> both{L"/sim/hid/match", kMarker, L"/sim/hid/other-ids",
                                         kMarker};
    for (const int kept : {1, 2, 4}) {
        // The until() helper would not do here: the list already ends with the first round's
        // marker, so it could return before the second round arrived. Waiting for the full length
        // of four avoids that.
        EXPECT_TRUE(eventually([&] { return seen[kept].items().size() >= both.size(); }));
        EXPECT_EQ(both, seen[kept].items());
    }
    // The destroyed handlers keep only what they heard in the first round: match and the marker
    // for seen[0], one disk removal for diskSeen.
    EXPECT_EQ(2u, seen[0].items().size());
    EXPECT_EQ(1u, diskSeen.items().size());

    watchers.clear();
    EXPECT_EQ(0, threadsNamed("hotplug"));
}

// stop() returns only once a callback of its handler that is running has returned, also while
// other handlers share the notifier.
TEST_F(HotPlugTest, StopWaitsForTheRunningCallback)
{
    LogCapture log;
    // A second running handler keeps the notifier in use, so stop() has to wait for its own
    // handler's callback and not for the whole thread to end.
    HIDHotPlugWatcher other;
    other.setRemovalCallback([](const std::wstring &) {});
    WinHotPlugRemovalHandler handler(GUID_DEVINTERFACE_HID);
    std::promise<void> entered;
    std::promise<void> gate;
    std::atomic<bool> returned{false};
    // Made for one arrival only: a second call would throw, since a promise can be set, and its
    // future taken, just once.
    handler.setArrivalCallback(WinHotPlugRemovalHandler::PlainCallback([&] {
        entered.set_value();
        gate.get_future().wait();
        returned = true;
    }));
    bus->plug("/sim/hid/match");
    // Makes sure the callback is running before stop() is called; otherwise there might be nothing
    // to wait for.
    entered.get_future().wait();
    bool returnedBeforeStop = false;
    // On its own thread because stop() blocks until the gate opens, and the test thread is the one
    // that opens it. The plain bool is read only after join(), which orders the two accesses.
    std::thread stopper([&] {
        handler.stop();
        returnedBeforeStop = returned;
    });
    // The gate stays shut until stop() has logged that it is waiting. Opened earlier, the callback
    // could finish before stop() began, and the test would pass without proving anything.
    EXPECT_TRUE(eventually([&] {
        const auto texts = log.texts(LogCapture::Info);
        return std::find(texts.begin(), texts.end(),
                         "WinHotPlugRemovalHandler: Waiting for observer stopped!") != texts.end();
    }));
    gate.set_value();
    stopper.join();
    EXPECT_TRUE(returnedBeforeStop);
}

TEST_F(HotPlugTest, PlainCallbackRunsBeforeTheRecordOne)
{
    Seen seen;
    WinHotPlugRemovalHandler handler(GUID_DEVINTERFACE_HID);
    // The record callback is set first, so the expected order cannot come from the order of
    // registration. Setting the plain one afterwards does not replace it, as the two kinds are
    // kept side by side.
    handler.setArrivalCallback(
            WinHotPlugRemovalHandler::RecordCallback([&](const DeviceInterfaceRecord *record) {
                EXPECT_EQ(GUID_DEVINTERFACE_HID, record->classGuid);
                seen.add(L"record " + record->name);
            }));
    handler.setArrivalCallback(
            WinHotPlugRemovalHandler::PlainCallback([&] { seen.add(L"plain"); }));
    bus->plug("/sim/hid/match");
    EXPECT_TRUE(eventually([&] { return seen.items().size() == 2; }));
    EXPECT_EQ((std::vector<std::wstring>{L"plain", L"record /sim/hid/match"}), seen.items());
}

TEST_F(HotPlugTest, NothingRunsAfterDestruction)
{
    Seen seen;
    {
        HIDHotPlugWatcher watcher;
        watcher.setArrivalCallback(
                0, 0, [&](const std::wstring &path, const std::wstring &) { seen.add(path); });
        bus->plug("/sim/hid/match");
        EXPECT_TRUE(eventually([&] { return seen.items().size() == 1; }));
    }
    // Posted after the watcher is gone, though its list is still alive to catch a late call. The
    // marker's removal follows this arrival, so hearing it through the witness gives the arrival
    // time to have been handled.
    bus->plug("/sim/hid/marker");
    Seen later;
    HIDHotPlugWatcher witness;
    witness.setRemovalCallback([&](const std::wstring &path) { later.add(path); });
    bus->unplug("/sim/hid/marker");
    later.until(kMarker);
    EXPECT_EQ(1u, seen.items().size());
}

TEST_F(HotPlugTest, StopWithoutStartLogsNothing)
{
    LogCapture log;
    WinHotPlugRemovalHandler handler(GUID_DEVINTERFACE_DISK);
    EXPECT_TRUE(handler.stop());
    EXPECT_TRUE(log.records().empty());
    EXPECT_TRUE(handler.start());
    EXPECT_TRUE(handler.stop());
    // The list holds just the two lines of stop(), so start() adds no Info record of its own.
    EXPECT_EQ((std::vector<std::string>{"WinHotPlugRemovalHandler: Waiting for observer stopped!",
                                        "WinHotPlugRemovalHandler: observer stopped!"}),
              log.texts(LogCapture::Info));
    EXPECT_TRUE(handler.start()) << "a stopped handler starts again";
}

TEST_F(HotPlugTest, UnwatchableClassIsLoggedAndSettersStillSucceed)
{
    LogCapture log;
    monitor->refuseSubscriptions(EACCES);
    HIDHotPlugWatcher watcher;
    // The setter reports success even though the class cannot be watched, so the error record is
    // the only sign of it in this test.
    EXPECT_TRUE(watcher.setRemovalCallback([](const std::wstring &) {}));
    const auto errors = log.texts(LogCapture::Error);
    // Must be an ASSERT: it leaves the test before errors[0] is read from an empty list.
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("{4D1E55B2-F16F-11CF-88CB-001111000030}"));
    EXPECT_EQ(L"{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}", guidToString(GUID_DEVINTERFACE_DISK));
}

TEST_F(HotPlugTest, DiskWatcherHearsDiskEventsOnly)
{
    Seen seen;
    DiskHotPlugWatcher watcher;
    watcher.setArrivalCallback([&] { seen.add(L"arrival"); });
    watcher.setRemovalCallback([&] { seen.add(L"removal"); });
    // Goes first, so if the disk watcher wrongly heard it, the list would start with two arrivals
    // and differ from the expected one.
    bus->plug("/sim/hid/match");
    Sim::SimDiskSetup disk;
    disk.path = "/sim/disks/x";
    disks->addDisk(disk);
    disks->removeDisk(disk.path);
    EXPECT_TRUE(eventually([&] { return seen.items().size() == 2; }));
    EXPECT_EQ((std::vector<std::wstring>{L"arrival", L"removal"}), seen.items());
}

#ifndef NDEBUG
TEST_F(HotPlugTest, CallbackThatSetsACallbackOfItsHandlerIsCaught)
{
    // This style runs the death test in a freshly started copy of the program. A plain fork would
    // carry over only the calling thread, which is fragile where other threads are in use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The callback runs on another thread, so the statement sleeps to give the process time to die
    // there. The last argument must match the error output.
    EXPECT_DEATH(
            {
                WinHotPlugRemovalHandler handler(GUID_DEVINTERFACE_HID);
                handler.setArrivalCallback(WinHotPlugRemovalHandler::PlainCallback([&handler] {
                    handler.setRemovalCallback(WinHotPlugRemovalHandler::PlainCallback([] {}));
                }));
                bus->plug("/sim/hid/match");
                std::this_thread::sleep_for(std::chrono::seconds(10));
            },
            "notifier");
}
#endif
