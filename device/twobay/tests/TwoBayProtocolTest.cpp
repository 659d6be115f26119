/*
 * Checks how the adapter's private object talks to a two-bay enclosure: the requests it sends, how
 * it decodes answers, how long it waits and what it returns when an answer is late, short or
 * wrong. A test opens the object, loads items into the test device, then changes items or injects
 * faults through the device or the bus. It compares returned values, cached fields and the sets
 * and gets the device recorded, which is why clear() comes before a count. Waits are measured on
 * the fixture's clock. Unknown byte states read as 15, unknown texts as empty.
 */
#include "TwoBayFixture.h"

#include "NamedLock.h"
#include "WideText.h"

#include <functional>
#include <future>
#include <thread>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

class TwoBayProtocolTest : public TwoBayTest
{};

// Requests the adapter sent, each cut to its first `length` bytes.
std::vector<Bytes> heads(const std::vector<Bytes> &sets, size_t length)
{
    std::vector<Bytes> result;
    // std::min keeps a set shorter than length whole instead of running past its end.
    for (const Bytes &set : sets)
        result.emplace_back(set.begin(), set.begin() + std::min(length, set.size()));
    return result;
}

} // namespace

// Healthy payloads are decoded first; the second half feeds single bytes and checks which ones a
// read lets through and which become 15.
TEST_F(TwoBayProtocolTest, ReadsDecodeTheirPayloads)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    // These items come after fillHealthyEnclosure(), since setItem() replaces a payload already
    // stored for the same request.
    device->setItem({0x02, 0x02, 0x01}, {5});
    device->setItem({0x02, 0x01, 0x00}, {127});
    device->setItem({0x02, 0x07, 0x00}, {0xA3});
    device->setItem({0x20, 2}, {0x55});
    // Byte i holds i + 1, so a payload shifted by one place would show: the last of the 39 bytes
    // is 39 and, behind the group id in bytes[0], lands in bytes[39].
    Bytes rgb(39);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint8_t(i + 1);
    device->setItem({0x20, 3}, rgb);

    EXPECT_EQ(1, d->readRaidMode());
    EXPECT_EQ("Bay", d->readAlias());
    EXPECT_EQ(127, d->readPackageVDState());
    // The bay is the last request byte: {02, 02, 01} was set to 5, so bay 1 reads 5 while bay 0
    // stays 0.
    EXPECT_EQ((ByteTable{{0, 0}, {1, 5}}), d->readHddStates(d->readDeviceInfo()));
    EXPECT_EQ((ByteTable{{0, 0}}), d->readTemperatureStates(d->readDeviceInfo()));
    EXPECT_EQ((ByteTable{{0, 1}}), d->readFanStates(d->readDeviceInfo()));
    EXPECT_EQ((NxpVersionRecord{{6, 1, 2, 0, 0x73}}), d->readNxpVersion());
    EXPECT_EQ(1, d->readLinkType());
    EXPECT_EQ("ABCD1234", d->readUsbBridgeSerial());
    EXPECT_EQ(1953525169ull, d->readDiskSectorCount(1));
    EXPECT_EQ("FW01    ", d->readDiskFirmware(1));
    // The four letters are padded with 16 spaces to the 20 bytes of a serial, and the padding is
    // kept, not trimmed.
    EXPECT_EQ(std::string("SER0") + std::string(16, ' '), d->readDiskSerial(0));
    EXPECT_EQ(40u, d->readDiskModel(0).size());
    EXPECT_EQ(0u, d->readDiskRebuildLbaCount(0)) << "zeros are blank: no count";
    // The payload byte 0x55 and the requested group 2 are joined as 0x55 * 256 + 2 = 0x5502.
    EXPECT_EQ(0x5502, d->readLedGroupMono(2)) << "index low, intensity high";
    const LedGroupRgbConfiguration config = d->readLedGroupRgb(3);
    EXPECT_EQ(3, config.groupId());
    EXPECT_EQ(1, config.sequenceType());
    EXPECT_EQ(39, config.bytes[39]);
    EXPECT_EQ((std::array<uint8_t, 2>{3, 10}), d->readStatusItem7());

    // Device-side values outside each read's range become 15.
    struct Case
    {
        Bytes request;
        uint8_t value;
        std::function<uint8_t()> read;
    };
    // The accepted values have gaps, so a maximum alone would not do: RAID mode 2 lies between the
    // accepted 1 and 3, and package state 4 is refused although 127 passed above. The last entry
    // sends 15 itself, which reads back as 15.
    const std::vector<Case> outOfRange = {
            {{0x01}, 2, [&] { return d->readRaidMode(); }},
            {{0x02, 0x01, 0x00}, 4, [&] { return d->readPackageVDState(); }},
            {{0x02, 0x02, 0x00}, 3, [&] { return d->readHddStates(d->deviceInfo)[0]; }},
            {{0x02, 0x05, 0x00}, 5, [&] { return d->readAcknowledgeMode(); }},
            {{0x02, 0x06, 0x00}, 2, [&] { return d->readPowerMode(); }},
            {{0x03, 0x03}, 3, [&] { return d->readLinkType(); }},
            {{0x02, 0x05, 0x00}, 0x0F, [&] { return d->readAcknowledgeMode(); }},
    };
    // The disk state lambda looks at d->deviceInfo when it is called, not when the table is built,
    // so filling it here is in time. With a count of 0 it would read no bay at all.
    d->deviceInfo = d->readDeviceInfo();
    for (const Case &c : outOfRange) {
        device->setItem(c.request, {c.value});
        EXPECT_EQ(15, c.read()) << "request " << int(c.request[0]) << " value " << int(c.value);
    }
    // Large values such as 166 or 255 must come through unchanged rather than turn into 15.
    for (uint8_t mode : {0, 1, 3, 166, 176, 229, 255}) {
        device->setItem({0x01}, {mode});
        EXPECT_EQ(mode, d->readRaidMode());
    }
}

TEST_F(TwoBayProtocolTest, TextsKeepTheirLengthRules)
{
    auto d = openPrivate();
    // 32 bytes fill the alias field, so no NUL ends the text and the field length alone must bound
    // it.
    device->setItem({0x06}, Bytes(32, 'x'));
    EXPECT_EQ(std::string(32, 'x'), d->readAlias());
    // The alias ends at its first NUL: with one at the start, the a and b behind it are dropped.
    device->setItem({0x06}, Bytes{0, 'a', 'b'});
    EXPECT_EQ("", d->readAlias());
    device->setItem({0x08}, Bytes(16, 'S'));
    EXPECT_EQ(std::string(16, 'S'), d->readUsbBridgeSerial());
    // Disk texts keep every byte, NUL included.
    device->setItem({0x04, 0x02, 0}, {'W', 'F', 0, '1', ' ', ' ', ' ', ' '});
    // The bytes of each pair arrive swapped: W F becomes F W, and NUL 1 becomes 1 NUL. The
    // explicit length 8 keeps the literal from ending at its NUL.
    EXPECT_EQ(std::string("FW1\0    ", 8), d->readDiskFirmware(0));

    device->clear();
    ASSERT_TRUE(d->writeAlias(std::string(40, 'y')));
    ASSERT_TRUE(d->writeAlias("short"));
    const auto sets = device->sets();
    ASSERT_EQ(2u, sets.size());
    // The report id and 32 text bytes make 33, so bytes 0 to 32 are compared and byte 33 is the
    // first one past the text.
    Bytes longAlias(33, 'y');
    longAlias[0] = 0x06;
    EXPECT_EQ(longAlias, Bytes(sets[0].begin(), sets[0].begin() + 34 - 1));
    EXPECT_EQ(0, sets[0][33]) << "only 32 bytes of the text are sent";
    // A short text is padded with zeros up to 32 bytes, so nothing of a longer alias can remain
    // behind it.
    Bytes shortAlias(33, 0);
    shortAlias[0] = 0x06;
    std::copy_n("short", 5, shortAlias.begin() + 1);
    EXPECT_EQ(shortAlias, Bytes(sets[1].begin(), sets[1].begin() + 33));
    // The test device stores the text of an alias set as its item 06, so the re-read returns what
    // was just written.
    EXPECT_EQ("short", d->alias) << "the alias cache is re-read after the write";
}

// Runs the same reads under each fault and expects their defaults, then heals the device and
// checks that nothing sticks. The if blocks leave out reads that a given fault does not reach.
TEST_F(TwoBayProtocolTest, BadAnswersGiveTheDefaults)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    struct Case
    {
        const char *name;
        std::function<void()> fault;
    };
    const std::vector<Case> faults = {
            {"wrong echo", [&] { device->setWrongEcho(true); }},
            {"failed transfers", [&] { bus->failFeatureCalls(kPath, 1000, EIO); }},
            {"blank and busy payloads",
             [&] {
                 // Odd items are filled with 0xFF and even ones with 0x00, since both fills count
                 // as blank. 40 bytes are enough for a whole disk model.
                 for (uint8_t bay : {0, 1})
                     for (uint8_t item : {1, 2, 3, 4, 5})
                         device->setItem({0x04, item, bay}, Bytes(40, item % 2 ? 0xFF : 0x00));
                 device->setItem({0x08}, Bytes(16, 0xFF));
                 device->setItem({0x02, 0x01, 0x00}, {0x0F});
                 device->setItem({0x02, 0x02, 0x00}, {0x0F});
                 device->setItem({0x02, 0x02, 0x01}, {0x0F});
                 device->setItem({0x02, 0x03, 0x00}, {0x0F});
                 device->setItem({0x02, 0x04, 0x00}, {0x0F});
             }},
    };
    // Built by hand because readDeviceInfo() itself fails under two of the faults. The counts 2, 1
    // and 1 make the state reads return two disk entries and one each for temperature and fan.
    DeviceInfoRecord info;
    info.bytes = {2, 1, 1, 0, 0, 0, 0};
    for (const Case &c : faults) {
        SCOPED_TRACE(c.name);
        c.fault();
        EXPECT_EQ(15, d->readPackageVDState());
        EXPECT_EQ((ByteTable{{0, 15}, {1, 15}}), d->readHddStates(info));
        EXPECT_EQ((ByteTable{{0, 15}}), d->readTemperatureStates(info));
        EXPECT_EQ((ByteTable{{0, 15}}), d->readFanStates(info));
        EXPECT_EQ(0u, d->readDiskSectorCount(0));
        EXPECT_EQ("", d->readDiskModel(1));
        EXPECT_EQ(0u, d->readDiskRebuildLbaCount(0));
        const std::string name = c.name;
        if (name == "failed transfers") {
            // The get-only reads echo the report id alone, which the bus itself writes.
            EXPECT_EQ(15, d->readRaidMode());
            EXPECT_EQ("", d->readAlias());
        }
        // The serial's request is the id 08 alone, and the test device spoils only an echo longer
        // than one byte, so a wrong echo does not show here.
        if (name != "wrong echo") {
            EXPECT_EQ("", d->readUsbBridgeSerial());
        }
        // The blank payloads do not replace the items behind these reads, which would still return
        // healthy values.
        if (name != "blank and busy payloads") {
            EXPECT_EQ(DeviceInfoRecord{}, d->readDeviceInfo());
            EXPECT_EQ(NxpVersionRecord{}, d->readNxpVersion());
            EXPECT_EQ(15, d->readAcknowledgeMode());
            EXPECT_EQ(15, d->readPowerMode());
            EXPECT_EQ(15, d->readLinkType());
            EXPECT_EQ(0, d->readLedGroupMono(1));
            EXPECT_EQ(LedGroupRgbConfiguration{}, d->readLedGroupRgb(1));
            EXPECT_EQ(LedGroupLayout{}, d->readLedGroupLayout());
        }
        // Every knob is put back whichever fault was set, and the items are loaded again.
        // Otherwise the next fault would be tested on top of the last one.
        bus->answerFeatureGetsWith(kPath, std::nullopt);
        bus->failFeatureCalls(kPath, 0, 0);
        device->setWrongEcho(false);
        fillHealthyEnclosure();
        EXPECT_EQ(0, d->readPackageVDState()) << "healthy again";
    }
    // An answer must hold the echoed request and the whole payload, even bytes nobody uses.
    struct Short
    {
        // requestLength counts the echoed request bytes, the report id included, and n the payload
        // bytes behind them.
        size_t requestLength, n;
        std::function<bool()> readsDefault;
    };
    const std::vector<Short> shortAnswers = {
            {3, 1, [&] { return d->readPackageVDState() == 15; }},
            {2, 7, [&] { return d->readDeviceInfo() == DeviceInfoRecord{}; }},
            {1, 32, [&] { return d->readAlias().empty(); }},
            {3, 8, [&] { return d->readDiskSectorCount(1) == 0; }},
    };
    for (const Short &c : shortAnswers) {
        // The sector count needs 3 + 8 = 11 bytes: 10 must give 0 and 11 the real count. The
        // second check shows that the default came from the missing byte.
        bus->answerFeatureGetsWith(kPath, c.requestLength + c.n - 1);
        EXPECT_TRUE(c.readsDefault()) << c.requestLength << "+" << c.n << " one byte short";
        bus->answerFeatureGetsWith(kPath, c.requestLength + c.n);
        EXPECT_FALSE(c.readsDefault()) << c.requestLength << "+" << c.n << " complete";
    }
    bus->answerFeatureGetsWith(kPath, std::nullopt);

    // A count of 0 reads nothing.
    device->clear();
    EXPECT_TRUE(d->readHddStates(DeviceInfoRecord{}).empty());
    EXPECT_EQ(0u, device->gets());
}

// Covers what leaves the adapter: the pause after each kind of request, the bytes of each write
// and the cached fields a write updates.
TEST_F(TwoBayProtocolTest, RequestsSettleTimesAndWrites)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    // The report id chooses the pause. Ids 05 and 00 have none, and for 05 exchange() returns an
    // empty result below.
    const std::vector<std::pair<uint8_t, std::chrono::milliseconds>> settle = {
            {0x01, 1ms},  {0x02, 1ms},  {0x03, 1ms},  {0xFF, 1ms}, {0x04, 350ms}, {0x08, 350ms},
            {0x06, 15ms}, {0x20, 15ms}, {0x21, 15ms}, {0x07, 5ms}, {0x05, 0ms},   {0x00, 0ms}};
    for (const auto &[id, pause] : settle)
        EXPECT_EQ(pause, d->commandSettleTime({id})) << int(id);
    EXPECT_EQ(0ms, d->commandSettleTime({}));
    EXPECT_EQ(Bytes{}, d->exchange({}, 1, false, false));
    EXPECT_EQ(Bytes{}, d->exchange({0x05, 0x01}, 1, false, false)) << "no settle time, no get";

    // An exchange is one set and one get after the settle time; get-only reads send no set.
    device->clear();
    // Taking the pauses also empties their record, so the next take shows only those of the read
    // that follows.
    clock.takePauses();
    EXPECT_EQ(1953525168ull, d->readDiskSectorCount(0));
    EXPECT_EQ(std::vector<std::chrono::milliseconds>{350ms}, clock.takePauses());
    EXPECT_EQ((std::vector<Bytes>{{0x04, 0x01, 0x00}}), heads(device->sets(), 3));
    EXPECT_EQ(1u, device->gets());
    device->clear();
    d->readRaidMode();
    d->readAlias();
    EXPECT_TRUE(device->sets().empty());
    EXPECT_EQ(2u, device->gets());

    device->clear();
    EXPECT_TRUE(d->writeLedGroupMono({4, 1}, false));
    LedGroupRgbConfiguration rgb;
    rgb.bytes[0] = 2;
    rgb.bytes[39] = 9;
    EXPECT_TRUE(d->writeLedGroupRgb(rgb, true));
    // Two get-only reads and two writes ran since the last take, yet one pause is left: the reads
    // add none either.
    EXPECT_EQ(std::vector<std::chrono::milliseconds>{15ms}, clock.takePauses())
            << "the mono write settles, the RGB write skips it";
    // A set of id 07 does not change the test device's items, so the new mode has to be in place
    // before the write. The cached 0 makes the update visible.
    device->setItem({0x02, 0x06, 0x00}, {1});
    d->powerMode = 0;
    EXPECT_TRUE(d->writeLowPowerMode());
    EXPECT_EQ(1, d->powerMode) << "re-read after the write";
    const auto sets = device->sets();
    // The mono, RGB and power writes make three sets; the fourth is the request {02, 06, 00} that
    // re-reads the power mode.
    ASSERT_EQ(4u, sets.size());
    // Both LED writes use id 21. The mono one sends its two bytes 4 and 1, then zeros to the end
    // of the report.
    Bytes mono(41, 0);
    mono[0] = 0x21;
    mono[1] = 4;
    mono[2] = 1;
    EXPECT_EQ(mono, Bytes(sets[0].begin(), sets[0].begin() + 41));
    EXPECT_TRUE(std::all_of(sets[0].begin() + 41, sets[0].end(), [](uint8_t b) { return !b; }));
    Bytes rgbReport = {0x21};
    rgbReport.insert(rgbReport.end(), rgb.bytes.begin(), rgb.bytes.end());
    EXPECT_EQ(rgbReport, Bytes(sets[1].begin(), sets[1].begin() + 41));
    EXPECT_EQ((Bytes{0x07, 0x01, 0x01}), Bytes(sets[2].begin(), sets[2].begin() + 3));

    // The RAID write records an array-mode request only.
    d->raidMode = 3;
    const auto requestTime = d->lastRaidSetupRequestTime;
    EXPECT_TRUE(d->writeRaidMode(166));
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{15, 15}), d->raidSetupRequest);
    EXPECT_EQ(requestTime, d->lastRaidSetupRequestTime);
    // Moves the clock, so that the time recorded next differs from requestTime.
    clock.sleepFor(1s);
    EXPECT_TRUE(d->writeRaidMode(1));
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{3, 1}), d->raidSetupRequest);
    EXPECT_EQ(clock.now(), d->lastRaidSetupRequestTime);
    EXPECT_EQ((std::vector<Bytes>{{0x01, 0x01}}), heads({device->sets().back()}, 2));
}

// Another process of the maker holds the device's cross-process lock beyond 1000 ms.
TEST_F(TwoBayProtocolTest, ForeignHolderGivesDefaultsAndRefusesWritesButTheRaidWrite)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    // held tells the test that the lock is taken, release tells the holder to let go. The holder
    // has its own thread because the calls below block this one while they wait for the lock.
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        int error = 0;
        // The name comes from the adapter itself, so both sides meet on the same lock.
        auto lock = Platform::openOrCreateNamedLock(wideToUtf8(d->ipcMutexName()), error);
        ASSERT_TRUE(lock);
        held = lock->lock(1s) == Platform::NamedLock::LockResult::Acquired;
        while (!release)
            std::this_thread::sleep_for(1ms);
        lock->unlock();
    });
    // The reads may start only once the lock is held, or they would simply succeed.
    ASSERT_TRUE(eventually([&] { return held.load(); }));
    device->clear();
    const auto before = clock.now();
    EXPECT_EQ(15, d->readRaidMode());
    EXPECT_GE(clock.now() - before, 1000ms);
    EXPECT_EQ("", d->readAlias());
    EXPECT_EQ(15, d->readPackageVDState());
    EXPECT_EQ(DeviceInfoRecord{}, d->readDeviceInfo());
    EXPECT_FALSE(d->writeAlias("x"));
    EXPECT_FALSE(d->writeLowPowerMode());
    EXPECT_FALSE(d->writeLedGroupMono({1, 1}, true));
    EXPECT_FALSE(d->writeLedGroupRgb({}, true));
    // The refused calls give up before any transfer, so the device sees neither a set nor a get
    // from them.
    EXPECT_EQ(0u, device->gets());
    EXPECT_TRUE(device->sets().empty());
    EXPECT_TRUE(d->writeRaidMode(3)) << "the RAID write takes no cross-process lock";
    EXPECT_EQ(1u, device->sets().size());
    release = true;
    holder.join();
    // The test device does not apply a RAID set to its items, so the mode is still the healthy 1,
    // not the 3 just written. Getting 1 instead of 15 shows that the lock is free again.
    EXPECT_EQ(1, d->readRaidMode());
}

// A hung transfer stays stuck, so each call ends by its own time-out; lifting the hang lets the
// abandoned transfer finish.
TEST_F(TwoBayProtocolTest, HungDeviceBoundsEveryWaitAndNeverOverlaps)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    d->raidMode = 1;
    clock.sliceMs = 25;
    bus->hangFeatureCalls(kPath, true);
    // The RAID write waits 5000 ms for its set, a hundred times the 50 ms of other sets, and one
    // that timed out must not count as a request.
    auto before = clock.now();
    EXPECT_FALSE(d->writeRaidMode(0));
    EXPECT_GE(clock.now() - before, 5000ms);
    EXPECT_LT(clock.now() - before, 6000ms);
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{15, 15}), d->raidSetupRequest) << "nothing recorded";
    // While the abandoned transfer is stuck, the device's next ones wait for it within their
    // own time-outs (a set 50 ms, a get 200 ms), then fail without a transfer of their own.
    d->realTimeouts = true;
    before = clock.now();
    EXPECT_EQ(15, d->readPackageVDState());
    EXPECT_FALSE(d->writeAlias("x"));
    // Two sets of 50 ms and one get of 200 ms add up to the lower bound of 300 ms; the upper bound
    // shows that the waits do not pile up.
    EXPECT_GE(clock.now() - before, 300ms);
    EXPECT_LT(clock.now() - before, 500ms);
    d->realTimeouts = false;
    bus->hangFeatureCalls(kPath, false);
    // The abandoned transfer ends in its own time once the hang is lifted, so the read is repeated
    // until it gets through.
    EXPECT_TRUE(eventually([&] { return d->readPackageVDState() == 0; }));

    // A get-only read waits 200 ms for its answer, then abandons it.
    d->realTimeouts = true;
    bus->hangFeatureCalls(kPath, true);
    before = clock.now();
    EXPECT_EQ(15, d->readRaidMode());
    EXPECT_GE(clock.now() - before, 200ms);
    EXPECT_EQ(15, d->readAcknowledgeMode());
    bus->hangFeatureCalls(kPath, false);
    d->realTimeouts = false;
    EXPECT_TRUE(eventually([&] { return d->readAcknowledgeMode() == 0; }));
    // At most one transfer at a time over the whole test: none was started beside an abandoned
    // one.
    EXPECT_EQ(1u, bus->overlap(kPath).most);
}

// A transfer whose answer came after its caller stopped waiting still holds the device's lane.
// The next request waits for the lane within its own time-out rather than failing at once:
// after a late read, a RAID change is not refused while the device answers. The clock stands
// still while the request waits, so no bound passes however long the late transfer takes; the
// waiting request is woken by the lane's end, not by a clock that moves.
TEST_F(TwoBayProtocolTest, RequestAfterALateAnswerWaitsForTheLane)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    // The RAID change check is given device info, a power mode of 0 and two equal disks, so its
    // answer hangs on the RAID mode it has to read.
    d->deviceInfo = d->readDeviceInfo();
    d->powerMode = 0;
    for (uint8_t bay = 0; bay < 2; ++bay)
        d->diskDetails[bay] = HDDInfo(1953525169, "FW01", "SER", "MODEL", 0, 512);
    d->realTimeouts = true;
    bus->hangFeatureCalls(kPath, true);
    EXPECT_EQ(15, d->readAcknowledgeMode()) << "the answer comes too late";

    clock.frozen = true;
    // Taken before the task starts, or a wait begun early would already be counted and go
    // unnoticed.
    const int waits = clock.waits.load();
    // launch::async gives the request its own thread. A deferred call would run only inside get(),
    // after the hang is lifted, and would not meet the late transfer.
    auto allowed = std::async(std::launch::async, [&] {
        return d->isRaidModeChangeAllowed(0, d->deviceInfo, d->diskDetails);
    });
    // Goes on once the request waits on the clock or has already returned, so an early refusal
    // fails at allowed.get() without using up the polling time.
    EXPECT_TRUE(eventually([&] {
        return clock.waits.load() > waits || allowed.wait_for(0s) == std::future_status::ready;
    }));
    bus->hangFeatureCalls(kPath, false);
    EXPECT_TRUE(allowed.get()) << "the RAID mode read waits for the late transfer";
    clock.frozen = false;
    d->realTimeouts = false;
    EXPECT_EQ(0, d->readAcknowledgeMode());
}

// An alias whose answer came after its time-out is unknown, not empty: the alias last read
// stays (none where none was read yet) and the next cache completion reads it again.
TEST_F(TwoBayProtocolTest, ALateAliasIsReadAgainAndNeverEmptied)
{
    auto d = openPrivate();
    fillHealthyEnclosure();
    // The other cached values are filled by hand, which leaves the alias as the missing piece for
    // completeCache().
    d->deviceInfo = d->readDeviceInfo();
    d->nxpVersion = d->readNxpVersion();
    d->hddStates = {{0, 0}, {1, 0}};
    ASSERT_TRUE(d->hasDeviceInfo());
    // Lets one alias read run into its time-out, then lifts the hang so that the next read can get
    // an answer. Returns the result of refreshAlias(), false for a late answer.
    const auto readLate = [&] {
        d->realTimeouts = true;
        bus->hangFeatureCalls(kPath, true);
        const bool answered = d->refreshAlias(nullptr);
        bus->hangFeatureCalls(kPath, false);
        d->realTimeouts = false;
        return answered;
    };
    // completeCache() must succeed each time; the returned flag tells whether it changed the
    // cache.
    const auto complete = [&] {
        bool changed = false;
        EXPECT_TRUE(d->completeCache(&changed));
        return changed;
    };

    EXPECT_FALSE(readLate());
    EXPECT_EQ(std::nullopt, d->alias) << "unknown, not empty";
    EXPECT_TRUE(d->aliasReadAgain);
    EXPECT_TRUE(complete());
    EXPECT_EQ("Bay", d->alias);
    EXPECT_FALSE(d->aliasReadAgain);
    EXPECT_TRUE(d->isFullCacheReady());

    // A new text on the device tells a real re-read apart from the kept Bay.
    device->setItem({0x06}, {'N', 'e', 'w'});
    EXPECT_FALSE(readLate());
    EXPECT_EQ("Bay", d->alias) << "the alias last read, never emptied";
    EXPECT_TRUE(d->aliasReadAgain);
    EXPECT_FALSE(d->isFullCacheReady()) << "the alias waits to be read again";
    EXPECT_TRUE(complete());
    EXPECT_EQ("New", d->alias);
    EXPECT_TRUE(d->isFullCacheReady());
    EXPECT_FALSE(complete()) << "read once, not again";
}
