/*
 * Checks how an adapter private fills, updates and judges its cache of the enclosure's state. The
 * tests script the answers of a device, open a TestPrivate on it and compare cache fields after
 * direct reads, queued input reports or a whole preparation on its own thread. Where a test calls
 * the reading methods itself it holds the private's lock exclusively; around a preparation it
 * leaves the lock free, because the preparation thread needs it for its transfers. Time is the
 * fixture's fake clock, which waits and pauses move, so limits of two minutes pass quickly; the
 * last test works without it.
 */
#include "TwoBayFixture.h"

#include "LogCapture.h"
#include "SimDiskBus.h"
#include "WinDriveEntryPoint.h"

#include <algorithm>
#include <thread>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

class TwoBayCacheTest : public TwoBayTest
{
protected:
    // A cache as after a complete status read of the healthy enclosure.
    void fillCache(TestPrivate &d)
    {
        // The lock is not recursive, so a test that already holds it has to release it before
        // calling this helper.
        std::unique_lock<std::shared_mutex> hold(d.lock);
        d.nxpVersion = d.readNxpVersion();
        d.deviceInfo = d.readDeviceInfo();
        // The disk states are read for the bays in deviceInfo, so the status refresh has to follow
        // that read. Null means that nobody asks whether anything changed.
        d.refreshStatus(nullptr);
    }

    // Puts a report straight into the private's queue, past the bus, so it waits there until
    // processInputReports or a preparation takes it. The bytes are 0x02, the item, the index and
    // the new value; without a time the report carries the clock's zero point.
    void push(TestPrivate &d, Bytes report,
              Platform::SteadyClock::time_point at = Platform::SteadyClock::time_point())
    {
        d.pushInputReport({std::move(report), at});
    }

    // Adds a USB disk below the parent with ids 0x1A2B and 0x3C4D. The product and revision derive
    // from the name, so a record shows which disk it came from. A failing ASSERT leaves only this
    // helper; the calling test goes on.
    void addDisk(const std::string &name, const std::string &serial, uint64_t size)
    {
        Sim::SimDiskSetup setup;
        setup.path = "/sim/disks/" + name;
        setup.parentInstanceId = Sim::SimDiskBus::usbInstanceId(0x1A2B, 0x3C4D, "E1");
        setup.number = -1;
        setup.size = size;
        setup.busType = Platform::BusType::Usb;
        setup.strings.serial = serial;
        setup.strings.product = "Disk " + name;
        setup.strings.revision = "R" + name;
        ASSERT_TRUE(disks->addDisk(setup));
    }

    static bool contains(const std::vector<std::string> &texts, const std::string &part)
    {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
            return text.find(part) != std::string::npos;
        });
    }
};

} // namespace

// Sets cache fields by hand and asks the validity and completeness questions about them. The value
// 15 marks a state as unknown, and a newly opened private starts with both bays at 15.
TEST_F(TwoBayCacheTest, ValidityAndCompleteness)
{
    auto d = openPrivate();
    EXPECT_EQ((ByteTable{{0, 15}, {1, 15}}), d->hddStates);
    EXPECT_FALSE(d->hasDeviceInfo());
    EXPECT_FALSE(d->isMinConfigurationValid());
    EXPECT_FALSE(d->isEncrypted());
    EXPECT_EQ(clock.now(), d->lastFullCacheUpdate);

    // Without bays only the five single states count.
    d->packageVDState = d->acknowledgeMode = d->powerMode = d->raidMode = d->linkType = 0;
    EXPECT_TRUE(d->isMinConfigurationValid());
    d->linkType = 15;
    EXPECT_FALSE(d->isMinConfigurationValid());
    d->linkType = 0;
    // These bytes describe two bays, one temperature sensor and one fan. The bay states are still
    // {0, 15} and {1, 15}, so the configuration stops being valid although the five single states
    // are known.
    d->deviceInfo.bytes = {2, 1, 1, 0, 0, 0, 0};
    EXPECT_FALSE(d->isMinConfigurationValid()) << "bay states still unknown";
    d->hddStates = {{0, 0}, {1, 2}};
    EXPECT_TRUE(d->isMinConfigurationValid());
    d->hddStates = {{0, 0}};
    EXPECT_FALSE(d->isMinConfigurationValid()) << "one entry per bay";

    // State 5 counts as present and encrypted at once, while states 1 and 15 below count as no
    // present disk.
    d->hddStates = {{0, 0}, {1, 5}};
    EXPECT_EQ((ByteTable{{0, 0}, {1, 5}}), d->presentHddStates());
    EXPECT_EQ((ByteTable{{1, 5}}), d->encryptedHddStates());
    EXPECT_TRUE(d->isEncrypted());
    d->hddStates = {{0, 15}, {1, 1}};
    EXPECT_TRUE(d->presentHddStates().empty());

    // Completeness: disk details, sensor tables, bridge serial.
    d->temperatureStates = {{0, 0}};
    d->fanStates = {{0, 1}};
    d->usbBridgeSerial = "S";
    EXPECT_TRUE(d->diskDetailsMissing()) << "no record at all";
    d->diskDetails = {{0, HDDInfo(100, "f", "s", "m", 0, 512)}};
    EXPECT_FALSE(d->diskDetailsMissing()) << "bays without a disk have no entry";
    EXPECT_TRUE(d->isFullCacheReady());
    // Bay 1 is in state 1 and so not present, but once it has a record, that record is examined
    // too.
    d->diskDetails[1] = HDDInfo(100, "f", "", "m", 0, 512);
    EXPECT_TRUE(d->diskDetailsMissing());
    d->diskDetails.erase(1);
    d->fanStates = {{0, 15}};
    EXPECT_TRUE(d->fansMissing());
    // An empty table is as incomplete as a 15, because the device information still announces a
    // fan.
    d->fanStates = {};
    EXPECT_TRUE(d->fansMissing());
    d->fanStates = {{0, 2}};
    d->usbBridgeSerial.clear();
    EXPECT_FALSE(d->isFullCacheReady());
    // The bridge serial is required only with feature 2, so the same cache becomes complete when
    // the feature goes away.
    d->feature2 = false;
    EXPECT_TRUE(d->isFullCacheReady());
    d->deviceInfo.bytes = {0, 0, 0, 0, 0, 0, 0};
    d->diskDetails.clear();
    EXPECT_FALSE(d->diskDetailsMissing()) << "no bays";
}

// Follows single reports into the cache, first without and then with permission to read from the
// device. The fields carry over from step to step, so the order of the blocks matters.
TEST_F(TwoBayCacheTest, InputReportsChangeTheCache)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    fillCache(*d);
    ASSERT_TRUE(d->isMinConfigurationValid());
    std::unique_lock<std::shared_mutex> hold(d->lock);
    // Sector counts 5 and 6 differ from the device's 1953525168 and 1953525169, so a record that
    // was read again can be told from one that was kept.
    d->diskDetails = {{0, HDDInfo(5, "f", "s", "m", 0, 512)},
                      {1, HDDInfo(6, "f", "s", "m", 0, 512)}};

    EXPECT_FALSE(d->processInputReports(true)) << "empty queue";

    // Without apply nothing is read from the device.
    device->clear();
    const auto at = clock.now() + 5s;
    push(*d, {0x02, 0x05, 0x00, 0x01}, at);
    // A value outside the known ones is stored as 15: the package state 9 here and the fan state 7
    // below both end up unknown.
    push(*d, {0x02, 0x01, 0x00, 0x09});
    push(*d, {0x02, 0x03, 0x00, 0x02});
    push(*d, {0x02, 0x03, 0x01, 0x02});
    push(*d, {0x02, 0x04, 0x00, 0x07});
    push(*d, {0x02, 0x02, 0x00, 0x01});
    // This report names bay 5 and ends before the state byte. It is taken from the queue, but the
    // disk states gain no entry.
    push(*d, {0x02, 0x02, 0x05});
    // The result says whether a report was taken, so the loop ends once the queue is empty.
    while (d->processInputReports(false)) {
    }
    EXPECT_EQ(0u, device->gets());
    EXPECT_EQ(1, d->acknowledgeMode);
    EXPECT_EQ(at, d->acknowledgeRequestTime) << "the arrival time, not the processing time";
    EXPECT_EQ(15, d->packageVDState);
    EXPECT_EQ((ByteTable{{0, 2}}), d->temperatureStates) << "sensor 1 is beyond the count";
    EXPECT_EQ((ByteTable{{0, 15}}), d->fanStates);
    EXPECT_EQ((ByteTable{{0, 1}, {1, 0}}), d->hddStates);
    EXPECT_EQ(1u, d->diskDetails.count(1));
    EXPECT_EQ(0u, d->diskDetails.count(0)) << "a disk in state 1 has no details";

    // With apply: a change into or out of state 5 checks the RAID mode; a disk back to state 0
    // re-reads the details.
    device->setItem({0x01}, {0});
    // Bay 1 goes from 0 to 5, which makes the adapter read the RAID mode again: the cached 1
    // becomes the 0 set above.
    push(*d, {0x02, 0x02, 0x01, 0x05});
    ASSERT_TRUE(d->processInputReports(true));
    EXPECT_EQ(0, d->raidMode);
    EXPECT_EQ(1u, d->diskDetails.count(1)) << "state 5 keeps the record";

    device->setItem({0x01}, {229});
    // The device answers 0 for bay 0 while the cache holds 1. A report about bay 1 must not read
    // the other bay's state again, so the cached 1 is expected to stay.
    device->setItem({0x02, 0x02, 0x00}, {0});
    d->packageVDState = 0;
    push(*d, {0x02, 0x02, 0x01, 0x00});
    ASSERT_TRUE(d->processInputReports(true));
    EXPECT_EQ(0, d->raidMode) << "229 is no array mode and leaves the mode";
    EXPECT_EQ((ByteTable{{0, 1}, {1, 0}}), d->hddStates);
    ASSERT_EQ(1u, d->diskDetails.size());
    EXPECT_EQ(1953525169ull, d->diskDetails[1].sectorCount) << "details re-read";

    // Power back to normal re-reads the details of every present disk.
    d->hddStates = {{0, 0}, {1, 0}};
    d->diskDetails.clear();
    push(*d, {0x02, 0x06, 0x00, 0x00});
    ASSERT_TRUE(d->processInputReports(true));
    EXPECT_EQ(0, d->powerMode);
    EXPECT_EQ(2u, d->diskDetails.size());
    // The model arrives padded with blanks to 40 characters, so only its first seven are compared.
    EXPECT_EQ("Model 0", d->diskDetails[0].model.substr(0, 7));

    // While rebuilding, any report refreshes the rebuild counts.
    d->packageVDState = 1;
    device->setItem({0x04, 0x05, 0}, le64(1000));
    push(*d, {0x02, 0x09});
    ASSERT_TRUE(d->processInputReports(true)) << "a short report is taken and ignored";
    EXPECT_EQ(1000u, d->diskDetails[0].rebuildLbaCount);
}

// Reads the disk records item by item from the device and checks their content, the order of
// requests and the reported changes.
TEST_F(TwoBayCacheTest, DiskDetailsOverHid)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    fillCache(*d);
    std::unique_lock<std::shared_mutex> hold(d->lock);
    d->packageVDState = 1;
    device->setItem({0x04, 0x05, 0}, le64(977));
    // Drops the recorded transfers but keeps the scripted items, so the order checked below holds
    // only the requests of the next read.
    device->clear();
    const auto before = clock.now();
    EXPECT_TRUE(d->readDiskDetails());
    // Waiting for transfers moves the clock, so a stamp equal to the present time must have been
    // taken after the last one.
    EXPECT_EQ(d->lastRebuildProgressUpdate, clock.now());
    EXPECT_GT(clock.now(), before);
    // The device sends the texts with swapped byte pairs; the record holds them in reading order
    // with their padding: 8 characters of firmware, 20 of serial and 40 of model.
    const HDDInfo expected(1953525168ull, "FW00    ", "SER0" + std::string(16, ' '),
                           "Model 0" + std::string(33, ' '), 977, 512);
    EXPECT_EQ(expected, d->diskDetails[0]);
    // The first three bytes of a request are 4, the field and the bay. Expected are sectors,
    // rebuild count, model, serial and firmware, with bay 0 finished before bay 1 begins.
    std::vector<Bytes> order;
    for (const Bytes &set : device->sets())
        order.push_back(Bytes(set.begin(), set.begin() + 3));
    EXPECT_EQ((std::vector<Bytes>{{4, 1, 0},
                                  {4, 5, 0},
                                  {4, 4, 0},
                                  {4, 3, 0},
                                  {4, 2, 0},
                                  {4, 1, 1},
                                  {4, 5, 1},
                                  {4, 4, 1},
                                  {4, 3, 1},
                                  {4, 2, 1}}),
              order);
    EXPECT_FALSE(d->readDiskDetails()) << "nothing changed";

    // A present bay answering no sectors keeps a default record and stays missing.
    device->setItem({0x04, 0x01, 1}, le64(0));
    EXPECT_TRUE(d->readDiskDetails());
    // Serial, firmware and model still answer for this bay, yet a sector count of 0 makes the
    // whole record the default one.
    EXPECT_EQ(HDDInfo(), d->diskDetails[1]);
    EXPECT_TRUE(d->diskDetailsMissing());

    // Rebuild progress: only while rebuilding with feature 0; true when a count changed.
    device->setItem({0x04, 0x01, 1}, le64(1953525169ull));
    // Restores the record of bay 1 first, so that the refresh below finds just the count going
    // from 0 to 5000.
    d->readDiskDetails();
    device->setItem({0x04, 0x05, 1}, le64(5000));
    EXPECT_TRUE(d->refreshRebuildProgress());
    EXPECT_EQ(5000u, d->diskDetails[1].rebuildLbaCount);
    EXPECT_FALSE(d->refreshRebuildProgress());
    d->packageVDState = 0;
    const auto stamp = d->lastRebuildProgressUpdate;
    // Moves the clock on, since otherwise a new time stamp could equal the old one and go
    // unnoticed.
    clock.sleepFor(1s);
    EXPECT_FALSE(d->refreshRebuildProgress());
    EXPECT_EQ(stamp, d->lastRebuildProgressUpdate) << "no time stamp when not rebuilding";
}

// With feature 0 off and feature 1 on, the records come from disks on the disk bus whose serials
// fit that of the bridge.
TEST_F(TwoBayCacheTest, JbodDisksMatchTheBridgeSerial)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    fillCache(*d);
    d->feature0 = false;
    d->feature1 = true;
    addDisk("sdb", "4321DCBA", 1ull << 40);
    addDisk("sdc", "ZZZZ", 1ull << 40);
    addDisk("sdd", "", 1ull << 40);
    std::unique_lock<std::shared_mutex> hold(d->lock);
    EXPECT_TRUE(d->findJbodDrives().empty()) << "no bridge serial yet";
    // The blanks around the serial do not hinder the match, and 4321DCBA fits because it is
    // ABCD1234 read backwards.
    d->usbBridgeSerial = " ABCD1234 ";

    // Two present bays, one matching disk: both bays get default records.
    LogCapture log;
    EXPECT_EQ(1u, d->findJbodDrives().size());
    d->readDiskDetails();
    EXPECT_EQ((HDDInfoMap{{0, HDDInfo()}, {1, HDDInfo()}}), d->diskDetails);
    EXPECT_TRUE(d->diskDetailsMissing());
    EXPECT_TRUE(contains(log.texts(LogCapture::Debug), "Found next JBOD HDDs: 1"));

    // A serial shorter than the bridge's matches on its length.
    addDisk("sde", "ABCD", 1ull << 41);
    const DriveList drives = d->findJbodDrives();
    ASSERT_EQ(2u, drives.size());
    EXPECT_TRUE(d->readDiskDetails());
    ASSERT_EQ(2u, d->diskDetails.size());
    // The expected size is taken from the drive itself: 1 << 40 bytes are 2147483648 sectors of
    // 512 bytes, which whole cylinders of 255 x 63 sectors do not divide evenly but leave a rest
    // of 10838.
    const auto &first = dynamic_cast<const WinDriveEntryPoint &>(*drives[0]);
    const HDDInfo expected(first.sectorCount(), "Rsdb", "4321DCBA", "Disk sdb", 0,
                           first.sectorSize());
    EXPECT_EQ(expected, d->diskDetails[0]);
    EXPECT_EQ("ABCD", d->diskDetails[1].serial);
    EXPECT_FALSE(d->diskDetailsMissing());

    // Neither way available: present bays get default records.
    d->feature1 = false;
    // Bay 1 in state 2 is not present, so its earlier record has to disappear while bay 0 falls
    // back to the default.
    d->hddStates = {{0, 0}, {1, 2}};
    EXPECT_TRUE(d->readDiskDetails());
    EXPECT_EQ((HDDInfoMap{{0, HDDInfo()}}), d->diskDetails);
}

TEST_F(TwoBayCacheTest, CompleteCacheFillsWhatIsMissing)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    std::unique_lock<std::shared_mutex> hold(d->lock);
    bool changed = false;
    EXPECT_FALSE(d->completeCache(&changed)) << "no device information";
    // Both times still have their value from the opening, so equality shows that the failed call
    // left the stamp alone.
    EXPECT_EQ(d->lastFullCacheUpdate, d->lastRaidSetupRequestTime) << "no time stamp";
    // fillCache takes the same lock, and locking it twice on one thread is undefined.
    hold.unlock();
    fillCache(*d);
    hold.lock();
    clock.sleepFor(1s);
    EXPECT_TRUE(d->completeCache(&changed));
    EXPECT_TRUE(changed);
    // The transfers of the completion move the clock as well, so the stamp is taken at their end.
    EXPECT_EQ(clock.now(), d->lastFullCacheUpdate);
    EXPECT_EQ("ABCD1234", d->usbBridgeSerial);
    EXPECT_EQ(2u, d->diskDetails.size());
    EXPECT_EQ((ByteTable{{0, 0}}), d->temperatureStates);
    EXPECT_EQ((ByteTable{{0, 1}}), d->fanStates);
    EXPECT_TRUE(d->isFullCacheReady());
    device->clear();
    changed = false;
    EXPECT_TRUE(d->completeCache(nullptr));
    EXPECT_TRUE(d->completeCache(&changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(0u, device->gets()) << "a complete cache reads nothing";
}

// Runs the short preparation once for each condition that lets it succeed or fail, and finds the
// reason in the error log.
TEST_F(TwoBayCacheTest, MinimalPreparation)
{
    struct Case
    {
        const char *name;
        std::function<void(TestPrivate &)> arrange;
        bool result;
        const char *logText;
    };
    const std::vector<Case> cases = {
            {"healthy", [](TestPrivate &) {}, true, ""},
            {"initialising", [this](TestPrivate &) { device->setItem({0x01}, {229}); }, false,
             "minimal  cache not reset because device is still in init state TB-1"},
            {"no device information",
             [this](TestPrivate &) {
                 // Seven zero bytes describe no bays, which counts as having no device
                 // information.
                 device->setItem({0x03, 0x02}, Bytes(7, 0));
             },
             false, "MCU cache not available"},
            {"input queued",
             [this](TestPrivate &d) {
                 // The short preparation does not work off waiting input; it gives up, unlike the
                 // full one tested below.
                 push(d, {0x02, 0x06, 0x00, 0x01});
             },
             false, "still not ready for request  /sim/hid/twobay0 TB-1"},
            {"status never complete",
             [this](TestPrivate &) {
                 device->setItem({0x03, 0x03}, {9});
             },
             false, "can't be cleared  /sim/hid/twobay0 TB-1"},
            {"closed", [](TestPrivate &d) { d.close(); }, false, "device not found, or not opened"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the items the previous case changed; it has to come before arrange, or it would
        // undo this case's change.
        fillHealthyEnclosure();
        auto d = openPrivate();
        c.arrange(*d);
        LogCapture log;
        EXPECT_EQ(c.result, d->startMinimalCacheReset().get());
        // Joined before the log is read, so that no message of the thread is still to come.
        d->joinPreparationThreads();
        if (c.result)
            EXPECT_TRUE(log.texts(LogCapture::Error).empty());
        else
            EXPECT_TRUE(contains(log.texts(LogCapture::Error), c.logText));
        if (c.result) {
            // No status was read beforehand here, so these values come from the preparation alone.
            EXPECT_TRUE(d->hasDeviceInfo());
            EXPECT_TRUE(d->isMinConfigurationValid());
        }
    }
}

TEST_F(TwoBayCacheTest, FullPreparationWaitsOutInitialisationAndInput)
{
    fillHealthyEnclosure();
    device->setItem({0x01}, {229});
    auto d = openPrivate();
    d->setPreparationSeed(7);
    const auto start = clock.now();
    // The enclosure initialises for 30 s, and reports a change meanwhile.
    std::atomic<bool> switched{false};
    push(*d, {0x02, 0x06, 0x00, 0x01});
    LogCapture log;
    auto future = d->startFullCacheReset();
    // The preparation thread moves the fake clock by its pauses. This loop has to watch it and
    // change the mode in between; a blocking get would leave the answer at 229 until the
    // preparation gave up.
    while (future.wait_for(0ms) != std::future_status::ready) {
        if (!switched && clock.now() - start > 30s) {
            device->setItem({0x01}, {1});
            switched = true;
        }
        std::this_thread::yield();
    }
    EXPECT_TRUE(future.get());
    d->joinPreparationThreads();
    EXPECT_TRUE(switched);
    // The message of success is logged at error level too.
    EXPECT_TRUE(contains(log.texts(LogCapture::Error),
                         "Adapter' cache successfully reset! /sim/hid/twobay0 TB-1"));
    EXPECT_FALSE(d->hasInputReports());
    EXPECT_TRUE(d->isMinConfigurationValid());
    EXPECT_EQ(0, d->powerMode) << "the status read follows the drained report";
}

TEST_F(TwoBayCacheTest, FullPreparationGivesUpAfter120Seconds)
{
    struct Case
    {
        const char *name;
        Bytes request, payload;
        const char *logText;
    };
    const std::vector<Case> cases = {
            {"initialising",
             {0x01},
             {229},
             "device is still in init state after 120000ms! /sim/hid/twobay0 TB-1"},
            {"status never complete",
             {0x03, 0x03},
             {9},
             "device data is still not fully fetched after 120000ms! /sim/hid/twobay0 TB-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fillHealthyEnclosure();
        // Set after the healthy items, which would otherwise overwrite the bad answer.
        device->setItem(c.request, c.payload);
        auto d = openPrivate();
        LogCapture log;
        const auto start = clock.now();
        EXPECT_FALSE(d->startFullCacheReset().get());
        d->joinPreparationThreads();
        EXPECT_GE(clock.now() - start, 120s);
        // Pauses and transfer waits move the clock in steps, so the end may lie a little past the
        // limit.
        EXPECT_LT(clock.now() - start, 125s);
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), c.logText));
    }
}

TEST_F(TwoBayCacheTest, OnePreparationOfEachKindAtATimeAndCloseEndsIt)
{
    // Preparation threads block in their pauses (never inside a transfer wait, which holds the
    // adapter lock) until the gate opens.
    std::atomic<bool> gate{false};
    std::atomic<bool> paused{false};
    const auto testThread = std::this_thread::get_id();
    clock.onPause = [&] {
        // The test thread is the one that opens the gate, so it must not wait for it.
        if (std::this_thread::get_id() == testThread)
            return;
        paused = true;
        while (!gate)
            std::this_thread::sleep_for(1ms);
    };
    LogCapture log;
    fillHealthyEnclosure();
    device->setItem({0x01}, {229});
    auto d = openPrivate();
    auto first = d->startFullCacheReset();
    auto second = d->startFullCacheReset();
    // Once the thread is in a pause it holds no adapter lock, so the test can take the lock and
    // close the adapter while the preparation is still unfinished.
    ASSERT_TRUE(eventually([&] { return paused.load(); }));
    EXPECT_EQ(first.wait_for(0ms), std::future_status::timeout);
    {
        std::unique_lock<std::shared_mutex> hold(d->lock);
        d->close();
    }
    gate = true;
    EXPECT_FALSE(first.get());
    // Shared futures return a reference to the stored result, so equal addresses prove that both
    // belong to one preparation.
    EXPECT_EQ(&first.get(), &second.get()) << "the running preparation's future";
    d->joinPreparationThreads();
    EXPECT_TRUE(contains(log.texts(LogCapture::Error),
                         "Adapter' cache not reset because device not found, or not opened!"));

    // A finished preparation runs again on the next start.
    auto third = d->startFullCacheReset();
    // The adapter is still closed, so this run fails as well, but with a result of its own.
    EXPECT_FALSE(third.get());
    EXPECT_NE(&first.get(), &third.get());
    d->joinPreparationThreads();
}

TEST_F(TwoBayCacheTest, DestroyingTheAdapterStopsARunningPreparation)
{
    fillHealthyEnclosure();
    device->setItem({0x01}, {229});
    addDevice(kPath, TwoBayTestDevice::kDescriptor,
              [this](Sim::SimHidDeviceSetup &setup) { setup.responder = device; });
    // Built without the test clock, unlike in openPrivate: the point is that closing cuts short a
    // wait in real time, which the device's steady 229 would otherwise prolong.
    auto d = std::make_unique<TestPrivate>(L"/sim/hid/twobay0", false);
    auto future = d->startFullCacheReset();
    std::this_thread::sleep_for(20ms);
    const auto before = std::chrono::steady_clock::now();
    d->closeAndJoin();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "no sleep runs to its end";
    EXPECT_FALSE(future.get());
    EXPECT_FALSE(d->startMinimalCacheReset().get()) << "a closed adapter starts nothing";
    d.reset();
}
