/*
 * Exercises the adapter's public operations against a simulated device: capacities, rebuild
 * progress, RAID setup, commands, fresh reads and LED settings. A test typically fills the cache,
 * bends single values in it through withCache or on the device through setItem, and then compares
 * the adapter's answers or the reports the device got. Keeping cache and device apart is what lets
 * a test tell which of the two an answer came from. Tables of named cases share one fixture, so
 * each case has to set whatever it depends on.
 */
#include "OperationsFixture.h"

#include "AdapterConfigCommandParser.h"
#include "PoolHold.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Nolva;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The sets the device got, each cut to its first n bytes.
std::vector<Bytes> setsCut(const TwoBayTestDevice &device, std::size_t n)
{
    std::vector<Bytes> cut;
    // A set shorter than n is taken whole; without the minimum the end iterator would run past it.
    for (const Bytes &set : device.sets())
        cut.emplace_back(set.begin(), set.begin() + long(std::min(n, set.size())));
    return cut;
}

} // namespace

// Each case is asked for twice, with the mode as argument and through the cached mode, and both
// ways must agree.
TEST_F(OperationsTest, CapacitiesFollowTheArrayRules)
{
    // Taken from the disk record itself, so the cases test how disks combine and not how a single
    // one is measured.
    const std::uint64_t tb1 = diskOf(k1TB, "a").capacityKiB(true);
    const std::uint64_t tb2 = diskOf(k2TB, "b").capacityKiB(true);
    // 900000 KiB in sectors of 512 bytes: below the smallest usable disk.
    const std::uint64_t small = 900000 * 2;
    struct Case
    {
        const char *name;
        std::uint8_t mode;
        HDDInfoMap disks;
        std::uint64_t available;
        std::uint64_t backup;
    };
    // With 1 TB beside 2 TB the expected figures are 2 * tb1, tb1 and tb1 + tb2 for RAID 0, RAID 1
    // and JBOD. One unusable disk brings the whole result to 0, even in JBOD where the other disk
    // is good. In the overflow case ~0ull sectors of 512 bytes do not fit in 64 bits, and 0 is
    // expected instead of a wrapped figure.
    const std::vector<Case> cases = {
            {"RAID 0 doubles the smaller disk",
             0,
             {{0, diskOf(k1TB, "a")}, {1, diskOf(k2TB, "b")}},
             2 * tb1,
             0},
            {"RAID 1 mirrors the smaller disk",
             1,
             {{0, diskOf(k2TB, "a")}, {1, diskOf(k1TB, "b")}},
             tb1,
             tb1},
            {"JBOD sums", 3, {{0, diskOf(k1TB, "a")}, {1, diskOf(k2TB, "b")}}, tb1 + tb2, 0},
            {"JBOD of one disk", 3, {{1, diskOf(k2TB, "b")}}, tb2, 0},
            {"RAID 1 missing a disk", 1, {{0, diskOf(k1TB, "a")}}, 0, 0},
            {"a disk below 1000001 KiB",
             3,
             {{0, diskOf(k1TB, "a")}, {1, diskOf(small, "b")}},
             0,
             0},
            {"a default record", 1, {{0, diskOf(k1TB, "a")}, {1, HDDInfo()}}, 0, 0},
            {"a sector count past 64 bits of bytes", 3, {{0, diskOf(~0ull, "a")}}, 0, 0},
            {"no array mode", 15, {{0, diskOf(k1TB, "a")}, {1, diskOf(k2TB, "b")}}, 0, 0},
            {"no disks", 0, {}, 0, 0},
    };
    fillCache();
    for (const Case &c : cases) {
        // The cached mode has to match the argument, or the calls without a mode would answer for
        // the previous case.
        withCache([&c](Abstract2BayAdapterPrivate &d) {
            d.diskDetails = c.disks;
            d.raidMode = c.mode;
        });
        EXPECT_EQ(adapter->availableCapacityFor(c.mode, true), c.available) << c.name;
        EXPECT_EQ(adapter->availableCapacity(true), c.available) << c.name;
        EXPECT_EQ(adapter->backupCapacityFor(c.mode, true), c.backup) << c.name;
        EXPECT_EQ(adapter->backupCapacity(true), c.backup) << c.name;
        // Nothing counts as unused, not even the part of the larger disk that RAID 1 cannot
        // mirror.
        EXPECT_EQ(adapter->unusedCapacityFor(c.mode, true), 0u) << c.name;
    }
    // The rounded figure is the label size, the exact one the binary size.
    withCache([](Abstract2BayAdapterPrivate &d) { d.diskDetails = {{0, diskOf(k1TB, "a")}}; });
    // k1TB counts sectors of 512 bytes, so half of it is the size in KiB.
    EXPECT_EQ(adapter->diskCapacityKiB(0, false), k1TB / 2);
    EXPECT_EQ(adapter->diskCapacityKiB(0, true), tb1);
    // Bay 1 has no record since the cache was cut to one disk, and a missing bay answers 0.
    EXPECT_EQ(adapter->diskCapacityKiB(1, true), 0u);
}

// Progress is the mean of the two disks' percentages and comes with a flag that tells whether it
// is known. Outside a rebuild 0 is a known answer; during one, a missing or incomplete record
// makes it unknown.
TEST_F(OperationsTest, RebuildProgressIsKnownOnlyWithEveryDiskCounting)
{
    struct Case
    {
        const char *name;
        std::uint8_t state;
        std::uint8_t mode;
        HDDInfoMap disks;
        std::uint8_t progress;
        bool known;
    };
    const std::uint64_t half = k1TB / 2;
    // In the truncation case 3000 of 1000 is 300 percent, which a byte holds as 300 - 256 = 44;
    // the other disk has 50, and 94 / 2 gives 47. A rebuild count of 0 on one disk makes the whole
    // answer unknown, even with the other half way.
    const std::vector<Case> cases = {
            {"not rebuilding", 3, 1, {}, 0, true},
            {"a disk not started",
             1,
             1,
             {{0, diskOf(k1TB, "a", half)}, {1, diskOf(k1TB, "b", 0)}},
             0,
             false},
            {"half way on both",
             1,
             1,
             {{0, diskOf(k1TB, "a", half)}, {1, diskOf(k1TB, "b", half)}},
             50,
             true},
            {"percent truncated to a byte first",
             1,
             1,
             {{0, diskOf(1000, "a", 3000)}, {1, diskOf(1000, "b", 500)}},
             (44 + 50) / 2,
             true},
            {"no array mode",
             1,
             15,
             {{0, diskOf(k1TB, "a", half)}, {1, diskOf(k1TB, "b", half)}},
             0,
             false},
            {"one record of two bays", 1, 1, {{0, diskOf(k1TB, "a", half)}}, 0, false},
            {"a record without texts",
             1,
             1,
             {{0, diskOf(k1TB, "a", half)}, {1, HDDInfo(k1TB, "", "", "", half, 512)}},
             0,
             false},
    };
    fillCache();
    for (const Case &c : cases) {
        withCache([&c](Abstract2BayAdapterPrivate &d) {
            d.packageVDState = c.state;
            d.raidMode = c.mode;
            d.diskDetails = c.disks;
        });
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails.
        bool known = !c.known;
        EXPECT_EQ(adapter->rebuildProgress(&known), c.progress) << c.name;
        EXPECT_EQ(known, c.known) << c.name;
        EXPECT_EQ(adapter->rebuildProgress(nullptr), c.progress) << c.name;
    }
}

TEST_F(OperationsTest, RaidSetupBookkeeping)
{
    // RAID 0 and RAID 1 make one array even with an empty state table, while JBOD makes one for
    // each bay, here including the one in state 5. Neither 15 nor 229 makes an array.
    EXPECT_EQ(arrayCountForRaidMode(0, {}), 1);
    EXPECT_EQ(arrayCountForRaidMode(1, {}), 1);
    EXPECT_EQ(arrayCountForRaidMode(3, {{0, 0}, {1, 5}}), 2);
    EXPECT_EQ(arrayCountForRaidMode(15, {{0, 0}}), 0);
    EXPECT_EQ(arrayCountForRaidMode(229, {{0, 0}}), 0);

    fillCache();
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.hddStates = {{0, 0}, {1, 2}};
        d.raidSetupRequest = {1, 3};
    });
    // Bay 1 is in state 2 and drops out of this view; hddStatesFresh(true) below returns the
    // cached table whole.
    EXPECT_EQ(adapter->hddStates(), (ByteTable{{0, 0}}));
    EXPECT_EQ(adapter->hddStatesFresh(true), (ByteTable{{0, 0}, {1, 2}}));
    // RAID 1 gives one volume. JBOD would give two, but the bay in state 2 is not counted.
    EXPECT_EQ(adapter->raidSetupVolumeCounts(), (std::pair<std::int32_t, std::int32_t>(1, 1)));

    const auto request = clock.now();
    struct Case
    {
        const char *name;
        std::chrono::milliseconds acknowledgeAfterRequest;
        bool matches;
    };
    // The cases place the limit somewhere above 1500 and below 2500 ms. An acknowledge from before
    // the request matches as well.
    for (const Case &c : {Case{"before", std::chrono::milliseconds(-300), true},
                          Case{"same time", std::chrono::milliseconds(0), true},
                          Case{"1500 ms after", std::chrono::milliseconds(1500), true},
                          Case{"2500 ms after", std::chrono::milliseconds(2500), false}}) {
        withCache([&](Abstract2BayAdapterPrivate &d) {
            d.lastRaidSetupRequestTime = request;
            d.acknowledgeRequestTime = request + c.acknowledgeAfterRequest;
        });
        EXPECT_EQ(adapter->acknowledgeMatchesRequest(), c.matches) << c.name;
    }
}

TEST_F(OperationsTest, RaidRequestsAreGatedByTheMinimalConfiguration)
{
    // Opens the adapter without filling its cache, which is the state the refusals below need.
    open();
    // Fresh adapter: nothing read yet, so nothing is sent.
    EXPECT_FALSE(adapter->requestRaidModeByte(166));
    EXPECT_FALSE(adapter->requestRaidSetup(1));
    EXPECT_FALSE(adapter->applyAdapterConfig(AdapterConfigArgs{}));
    EXPECT_TRUE(device->sets().empty());

    fillCache();
    // The filled cache satisfies the minimal configuration, so the same kind of request is now
    // sent.
    EXPECT_TRUE(adapter->requestRaidSetup(3));
    // Any byte but an array mode goes out as 15; only array modes are recorded.
    EXPECT_TRUE(adapter->requestRaidSetup(7));
    // This call passes its byte on as it is: 176 arrives unchanged, where requestRaidSetup turned
    // 7 into 15.
    EXPECT_TRUE(adapter->requestRaidModeByte(176));
    EXPECT_EQ(setsCut(*device, 2), (std::vector<Bytes>{{0x01, 3}, {0x01, 15}, {0x01, 176}}));
    // The first half is still the mode from before the requests and the second the last array mode
    // asked for; neither 7 nor 176 replaced the 3.
    EXPECT_EQ(adapter->raidSetupRequest(), (std::pair<std::uint8_t, std::uint8_t>(1, 3)));
    // One volume for RAID 1 and one for each of the two bays in JBOD.
    EXPECT_EQ(adapter->raidSetupVolumeCounts(), (std::pair<std::int32_t, std::int32_t>(1, 2)));
}

TEST_F(OperationsTest, CommandsSendTheirReports)
{
    fillCache();
    AdapterConfigArgs config;
    // Longer than the 32 characters that go out, to show the cut.
    config.Alias = std::string(40, 'x');
    EXPECT_TRUE(adapter->applyAdapterConfig(config));
    EXPECT_TRUE(adapter->enterLowPowerMode());
    // The alias is read back get-only, the power mode through a set of its request.
    const std::vector<Bytes> sets = setsCut(*device, 34);
    ASSERT_EQ(sets.size(), 3u);
    // The report id, 32 characters and a closing zero make 34 bytes, which is why the sets are cut
    // to 34 above. The last 8 of the 40 characters are dropped.
    Bytes alias = {0x06};
    alias.resize(33, 'x');
    alias.push_back(0);
    EXPECT_EQ(sets[0], alias);
    EXPECT_EQ(Bytes(sets[1].begin(), sets[1].begin() + 4), (Bytes{0x07, 0x01, 0x01, 0x00}));
    EXPECT_EQ(Bytes(sets[2].begin(), sets[2].begin() + 4), (Bytes{0x02, 0x06, 0x00, 0x00}));
    // The write re-reads the alias into the cache.
    EXPECT_EQ(adapter->alias(true), std::string(32, 'x'));

    // Changes the device without the adapter's doing, so cache and device now hold different
    // names.
    device->setItem({0x06}, {'N', 'e', 'w'});
    EXPECT_EQ(adapter->alias(false), "New");
    EXPECT_EQ(adapter->alias(true), std::string(32, 'x')) << "a fresh read is not stored";
}

// A command whose write its caller gave up on before the write began answers not done, and
// the write never reaches the device, also once it could run: a command answered as not done
// never lands later, in the middle of a command for another enclosure.
TEST_F(OperationsTest, AWriteGivenUpBeforeItBeganNeverReachesTheDevice)
{
    fillCache();
    // Very short, so that the caller gives up while its write is still waiting behind the hold.
    p->send = std::chrono::milliseconds(5);
    const std::size_t setsBefore = device->sets().size();
    AdapterConfigArgs late;
    late.Alias = "Late";
    const std::vector<std::pair<const char *, std::function<bool()>>> commands = {
            {"alias", [&] { return adapter->applyAdapterConfig(late); }},
            {"RAID mode", [&] { return adapter->requestRaidModeByte(3); }}};
    for (const auto &[name, command] : commands) {
        // Each command gets a hold of its own, which keeps its write from starting until
        // release().
        PoolHold hold;
        EXPECT_FALSE(command()) << name;
        hold.release();
        // The sets are counted only once the lane is idle; counted earlier, a write still about to
        // run would go unnoticed.
        ASSERT_TRUE(eventually([this] { return !p->laneBusy(); })) << name;
        EXPECT_EQ(device->sets().size(), setsBefore) << name;
    }
    // The alias given up on did not reach the cache either.
    EXPECT_EQ(adapter->alias(true), "Bay");

    // The device is reached again at once.
    p->send = std::chrono::seconds(10);
    AdapterConfigArgs config;
    config.Alias = "Now";
    EXPECT_TRUE(adapter->applyAdapterConfig(config));
    // One set for the alias, as its read-back adds none.
    EXPECT_EQ(device->sets().size(), setsBefore + 1);
}

TEST_F(OperationsTest, FreshValuesAreReadAndNotStored)
{
    fillCache();
    // From here the device differs from the filled cache. Passing false asks the device, passing
    // true the cache.
    device->setItem({0x01}, {229});
    device->setItem({0x02, 0x01, 0x00}, {1});
    device->setItem({0x02, 0x02, 0x00}, {5});
    device->setItem({0x02, 0x02, 0x01}, {2});
    device->setItem({0x03, 0x01}, {0x0B, 1, 2, 0, 0x73});
    device->setItem({0x03, 0x02}, {2, 0, 0, 0, 0, 0, 4});
    EXPECT_EQ(adapter->raidMode(false), 15) << "229 is no array mode";
    EXPECT_EQ(adapter->packageVDState(false), 1);
    EXPECT_EQ(adapter->hddStatesFresh(false), (ByteTable{{0, 5}, {1, 2}}));
    EXPECT_EQ(adapter->nxpVersionText(false), "0B.01.02.00.73");
    EXPECT_EQ(adapter->nxpVersionFirstByte(false), 0x0B);
    EXPECT_FALSE(adapter->supportsIdentify(false));
    EXPECT_TRUE(adapter->supportsLedControl(false));

    // Second round, now from the cache: had the reads above stored what they got, this would be 15
    // and the values after it would differ too.
    EXPECT_EQ(adapter->raidMode(true), 1);
    EXPECT_EQ(adapter->packageVDState(true), 0);
    EXPECT_EQ(adapter->hddStatesFresh(true), (ByteTable{{0, 0}, {1, 0}}));
    EXPECT_EQ(adapter->nxpVersionText(true), "06.01.02.00.73");
    EXPECT_TRUE(adapter->supportsIdentify(true));
    EXPECT_EQ(adapter->nxpRevision(true), 0x73);
    EXPECT_FALSE(adapter->supportsEncryption());

    // A version of zeros is still written out in full and not as an empty text.
    withCache([](Abstract2BayAdapterPrivate &d) { d.nxpVersion = {}; });
    EXPECT_EQ(adapter->nxpVersionText(true), "00.00.00.00.00");
}

TEST_F(OperationsTest, AwaitingAcknowledgeReadsTheDeviceOnlyWhileAsked)
{
    fillCache();
    device->setItem({0x01}, {229});
    // Counting the reads is needed here, since the answer false alone would not show whether the
    // device was asked.
    const unsigned before = device->gets();
    EXPECT_FALSE(adapter->isRaidSetupAwaitingAcknowledge());
    EXPECT_EQ(device->gets(), before) << "acknowledge mode 0 needs no device read";

    withCache([](Abstract2BayAdapterPrivate &d) { d.acknowledgeMode = 1; });
    EXPECT_TRUE(adapter->isRaidSetupAwaitingAcknowledge());
    // The acknowledge mode is still 1, but the device has left 229, so nothing is awaited any
    // more.
    device->setItem({0x01}, {3});
    EXPECT_FALSE(adapter->isRaidSetupAwaitingAcknowledge());
}

TEST_F(OperationsTest, RaidModeChangeNeedsEveryDiskAndAnArrayModeOnTheDevice)
{
    fillCache();
    device->setItem({0x01}, {3});
    // Bay 1 has a state but no disk record, so one record stands against two bays. JBOD is allowed
    // like that, RAID 1 is not.
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.raidMode = 3;
        d.hddStates = {{0, 0}, {1, 1}};
        d.diskDetails = {{0, diskOf(k1TB, "a")}};
    });
    EXPECT_TRUE(adapter->isRaidModeChangeAllowed(3));
    EXPECT_FALSE(adapter->isRaidModeChangeAllowed(1)) << "one record, two bays";
    // Refused because 2 is not an array mode.
    EXPECT_FALSE(adapter->isRaidModeChangeAllowed(2));

    // With a record for each bay the same change to RAID 1 goes through.
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.hddStates = {{0, 0}, {1, 0}};
        d.diskDetails = {{0, diskOf(k1TB, "a")}, {1, diskOf(k1TB, "b")}};
    });
    EXPECT_TRUE(adapter->isRaidModeChangeAllowed(1));

    struct Case
    {
        const char *name;
        std::function<void(Abstract2BayAdapterPrivate &)> change;
        std::uint8_t deviceMode;
    };
    // The first two cases leave the cache alone and are refused through the device's mode, 229 or
    // 0x42. The others have mode 1 on the device and are refused for what they change in the
    // cache.
    const std::vector<Case> refusals = {
            {"initialising", [](Abstract2BayAdapterPrivate &) {}, 229},
            {"unknown mode", [](Abstract2BayAdapterPrivate &) {}, 0x42},
            {"low power", [](Abstract2BayAdapterPrivate &d) { d.powerMode = 1; }, 1},
            {"encrypted on an encrypting platform",
             [](Abstract2BayAdapterPrivate &d) {
                 // Version byte 0 at 11 stands for the encrypting platform here. It takes this
                 // together with the disk in state 5 to refuse; state 5 alone passes at the end of
                 // the test.
                 d.nxpVersion.bytes[0] = 11;
                 d.hddStates = {{0, 0}, {1, 5}};
             },
             1},
            {"no disk records", [](Abstract2BayAdapterPrivate &d) { d.diskDetails.clear(); }, 1},
    };
    for (const Case &c : refusals) {
        // Refilled for each case, so that the change made by the one before does not carry over.
        fillCache();
        withCache(c.change);
        device->setItem({0x01}, {c.deviceMode});
        EXPECT_FALSE(adapter->isRaidModeChangeAllowed(1)) << c.name;
    }
    // Foreign disks alone do not block a platform without encryption.
    fillCache();
    withCache([](Abstract2BayAdapterPrivate &d) { d.hddStates = {{0, 0}, {1, 5}}; });
    device->setItem({0x01}, {1});
    // The adapter counts as encrypted here and the change is allowed all the same.
    EXPECT_TRUE(adapter->isEncrypted());
    EXPECT_TRUE(adapter->isRaidModeChangeAllowed(1));
}

TEST_F(OperationsTest, LedConfigurationsAreCheckedAgainstTheLayout)
{
    fillCache();
    // Three groups: mono on/off, mono dimmable, RGB; a descriptor of colour type 7.
    device->setItem({0x03, 0x05}, {4, 0x11, 0x22, 0x33, 0x17, 0, 0});
    struct MonoCase
    {
        std::uint8_t id;
        std::uint8_t intensity;
        bool valid;
    };
    // Group 1 is on/off and takes 0 and 1 but not 2, while the dimmable group 2 takes 200. Group 3
    // is RGB, group 4 has the colour type 7, and 5, 6 and 0 name no group, so all of these are
    // refused.
    for (const MonoCase &c :
         {MonoCase{1, 0, true}, MonoCase{1, 1, true}, MonoCase{1, 2, false}, MonoCase{2, 200, true},
          MonoCase{3, 1, false}, MonoCase{4, 1, false}, MonoCase{5, 1, false},
          MonoCase{6, 1, false}, MonoCase{0, 1, false}}) {
        EXPECT_EQ(adapter->isLedGroupMonoValid({c.id, c.intensity}), c.valid)
                << int(c.id) << "/" << int(c.intensity);
    }

    auto rgb = [](std::uint8_t id, std::uint8_t sequence, std::uint8_t quantity) {
        LedGroupRgbConfiguration config;
        // Only the id, sequence and quantity bytes are set; byte 2 keeps its default.
        config.bytes[0] = id;
        config.bytes[1] = sequence;
        config.bytes[3] = quantity;
        return config;
    };
    EXPECT_TRUE(adapter->isLedGroupRgbValid(rgb(3, 1, 8)));
    EXPECT_TRUE(adapter->isLedGroupRgbValid(rgb(5, 1, 0))) << "group count + 1 still passes";
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(6, 1, 1)));
    // Sequence 0 is refused although id and quantity are fine, and the next line shows the
    // quantity limit: 8 passed above, 9 does not.
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(3, 0, 1)));
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(3, 1, 9)));

    p->ledIntegration = true;
    // An integration that is merely supported changes nothing; it blocks RGB settings once it is
    // also included, and mono settings not even then.
    EXPECT_TRUE(adapter->isLedGroupRgbValid(rgb(3, 1, 8)));
    p->ledIncluded = true;
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(3, 1, 8))) << "the integration drives the LEDs";
    EXPECT_TRUE(adapter->isLedGroupMonoValid({1, 1}));

    withCache([](Abstract2BayAdapterPrivate &d) { d.deviceInfo.bytes[6] = 0; });
    // Taken back so that the RGB refusal below comes from device information byte 6 alone.
    p->ledIncluded = false;
    EXPECT_FALSE(adapter->isLedGroupMonoValid({1, 1}));
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(3, 1, 8)));

    // Byte 6 is set again, so the refusals below come from the group count of 0, although the
    // descriptor 0x11 is still in place.
    withCache([](Abstract2BayAdapterPrivate &d) { d.deviceInfo.bytes[6] = 4; });
    device->setItem({0x03, 0x05}, {0, 0x11, 0, 0, 0, 0, 0});
    EXPECT_FALSE(adapter->isLedGroupMonoValid({1, 1})) << "no groups";
    EXPECT_FALSE(adapter->isLedGroupRgbValid(rgb(1, 1, 1))) << "no groups";
}

TEST_F(OperationsTest, LedRecordsAndWrites)
{
    fillCache();
    device->setItem({0x03, 0x04}, {1, 2, 3});
    // Filled with 1 to 39, so that a byte in the wrong place shows up.
    Bytes rgbPayload(39);
    for (std::size_t i = 0; i < rgbPayload.size(); ++i)
        rgbPayload[i] = std::uint8_t(i + 1);
    device->setItem({0x20, 0x03}, rgbPayload);
    device->setItem({0x20, 0x02}, {77});
    EXPECT_EQ(adapter->ledCommandVersion().bytes, (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(adapter->ledGroupMono(2), (LedGroupMonoConfiguration{2, 77}));
    const LedGroupRgbConfiguration rgb = adapter->ledGroupRgb(3);
    EXPECT_EQ(rgb.groupId(), 3);
    // The record has the group id at byte 0, ahead of the payload, so the payload's last byte,
    // index 38 with value 39, lands at byte 39.
    EXPECT_EQ(rgb.bytes[39], 39);

    // Drops what was recorded so far, so that exactly the two writes below are counted.
    device->clear();
    EXPECT_TRUE(adapter->setLedGroupMono({2, 9}, false));
    EXPECT_TRUE(adapter->setLedGroupRgb(rgb, true));
    const std::vector<Bytes> sets = setsCut(*device, 42);
    ASSERT_EQ(sets.size(), 2u);
    // After id, group and intensity the rest of the compared report must be zeros, up to the cut
    // at 42.
    Bytes mono = {0x21, 2, 9};
    mono.resize(42, 0);
    EXPECT_EQ(sets[0], mono);
    // Skips the report id; the 40 bytes of the record follow at positions 1 to 40, unchanged.
    EXPECT_EQ(Bytes(sets[1].begin() + 1, sets[1].begin() + 41),
              Bytes(rgb.bytes.begin(), rgb.bytes.end()));
    EXPECT_FALSE(adapter->setLedIntegration(1, 10)) << "the base has no integration";
}

TEST_F(OperationsTest, RefreshesForwardUnderTheLock)
{
    fillCache();
    // Rebuilding with feature 0: the rebuild counts come from the device.
    withCache([](Abstract2BayAdapterPrivate &d) { d.packageVDState = 1; });
    // The last byte of the key is the bay: bay 0 counts 100 and bay 1 counts 200.
    device->setItem({0x04, 0x05, 0x00}, le64(100));
    device->setItem({0x04, 0x05, 0x01}, le64(200));
    bool changed = false;
    EXPECT_TRUE(adapter->refreshRebuildProgress(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(adapter->diskDetails().at(1).rebuildLbaCount, 200u);
    // Lowered by hand, because the second refresh reads the same counts and must leave the flag
    // alone.
    changed = false;
    EXPECT_TRUE(adapter->refreshRebuildProgress(&changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(adapter->refreshRebuildProgress(nullptr));

    EXPECT_TRUE(adapter->isRebuilding());
    EXPECT_FALSE(adapter->isLowPower());
    EXPECT_TRUE(adapter->isMinConfigurationValid());
    EXPECT_TRUE(adapter->hasDeviceInfo());
    EXPECT_EQ(adapter->arrayDiskCount(), 2);
    // The two disks are still in the cache, but without an array mode there is no array to count
    // them for.
    withCache([](Abstract2BayAdapterPrivate &d) { d.raidMode = 15; });
    EXPECT_EQ(adapter->arrayDiskCount(), 0);
    EXPECT_FALSE(adapter->processPendingChanges()) << "no input reports queued";
}
