/*
 * Checks how an adapter decodes a device's answers and what it derives from the values it has
 * cached. The claim tests script raw answer bytes in front of a simulated enclosure and compare
 * the decoded result, including the substitute for an answer of the wrong length or range. The
 * cache tests mostly write the adapter's private fields and then ask its public side. In both,
 * plug() comes before make(), because the adapter is built on the path that plug() stores.
 * Captured log lines serve as a second result where a refusal has to be reported.
 */
#include "AdapterFixture.h"

#include "LogCapture.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <algorithm>

using namespace Nolva;
using Bytes = std::vector<uint8_t>;

namespace {

// Counts the texts that contain part, wherever it stands in them. A count, unlike a yes or no,
// lets a test tell a new log line from those of earlier rows.
std::size_t countText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::count_if(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

// The two arguments have different units: bytes is a capacity and is divided into 512-byte
// sectors, while rebuilt goes in as a block count. Half of a disk is therefore bytes / 512 / 2.
HDDInfo record(uint64_t bytes, uint64_t rebuilt = 0)
{
    return HDDInfo(bytes / 512, "FW", "SN", "Model", rebuilt, 512);
}

class AdapterClaimsTest : public AdapterTest
{};

class AdapterCacheTest : public AdapterTest
{};

} // namespace

TEST_F(AdapterClaimsTest, DeviceInformationFirmwareAndSerialLengths)
{
    plug();
    TestAdapterPrivate &d = make();
    LogCapture log;

    struct InfoCase
    {
        Bytes answer;
        AbstractHIDLegendAdapterPrivate::DeviceInfo expected;
        std::size_t errors;
    };
    // The eighth byte loses its top bit: 0xFF becomes 0x7F and 0x85 becomes 0x05. Nine bytes are
    // one short, which costs an error line but keeps the values read so far. In the twelve-byte
    // answer the ninth value stays 0, the tenth is taken and the rest is ignored. An empty answer
    // gives the default value without this error.
    const InfoCase infoCases[] = {
            {{1, 2, 3, 4, 5, 6, 7, 0xFF, 9}, {1, 2, 3, 4, 5, 6, 7, 0x7F, 0, 0}, 1},
            {{1, 2, 3, 4, 5, 6, 7, 0x85, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 0x05, 0, 10}, 0},
            {{}, {}, 0},
    };
    for (const InfoCase &row : infoCases) {
        SCOPED_TRACE(row.answer.size());
        // The log grows over the rows, so each row is measured against the count before its own
        // claim.
        const std::size_t before = countText(log.texts(LogCapture::Error), "claimDeviceInfo");
        overrides->answer({1, 1, 2, 1}, row.answer);
        EXPECT_EQ(row.expected, d.claimDeviceInfo());
        EXPECT_EQ(before + row.errors,
                  countText(log.texts(LogCapture::Error),
                            "claimDeviceInfo: invalid size of byte array, required: 10, "
                            "response size: 9"));
    }

    struct TextCase
    {
        Bytes request;
        std::string answer;
        std::string expected;
    };
    // The firmware version drops the product prefix wherever it occurs, also twice within one
    // text. A serial number counts only with exactly 16 characters: 15 and 17 both give an empty
    // text. A disk model arrives with the bytes of each pair swapped, so "BCDA" reads "CBAD", and
    // an odd last byte stays in its place.
    const TextCase textCases[] = {
            {{1, 1, 2, 2}, "dunmarrow-DC2-1.2.3", "1.2.3"},
            {{1, 1, 2, 2}, "1.2.3", "1.2.3"},
            {{1, 1, 2, 2}, "xdunmarrow-DC2-dunmarrow-DC2-y", "xy"},
            {{1, 7, 2}, "ABCDEFGHIJKLMNO", ""},
            {{1, 7, 2}, "ABCDEFGHIJKLMNOPQ", ""},
            {{1, 7, 2}, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
            {{1, 4, 2, 3, 0}, "BCDA", "CBAD"},
            {{1, 4, 2, 3, 0}, "BCD", "CBD"},
    };
    for (const TextCase &row : textCases) {
        SCOPED_TRACE(row.answer);
        // Without this the answers scripted for earlier rows would still be in force.
        overrides->clear();
        overrides->answer(row.request, Bytes(row.answer.begin(), row.answer.end()));
        std::string text;
        // The second request byte tells which claim sends it: 1 firmware version, 7 serial number,
        // otherwise the model of bay 0.
        if (row.request[1] == 1)
            text = d.claimFWVersion();
        else if (row.request[1] == 7)
            text = d.claimSerialNumber();
        else
            text = d.claimHDDModel(0);
        EXPECT_EQ(row.expected, text);
    }
}

TEST_F(AdapterClaimsTest, StateTablesCountsAndRanges)
{
    plug();
    TestAdapterPrivate &d = make();
    LogCapture log;

    overrides->answer({1, 2, 2, 1, 1, 0}, {4});
    overrides->answer({1, 2, 2, 1, 5}, {2});
    overrides->answer({1, 3, 2}, {2});
    overrides->answer({1, 2, 2, 1, 4, 0}, {5});
    overrides->answer({1, 2, 2, 1, 0, 0}, {15});
    // Bay 0 answered 4, just above the highest disk state 3, and becomes 127. Bay 1 is not
    // scripted, so its 0 comes from the simulated enclosure. The other claims have substitutes of
    // their own: 127 for power mode and button acknowledge, 15 for the RAID mode.
    EXPECT_EQ((ByteTable{{0, 127}, {1, 0}}), d.claimHDDStates());
    EXPECT_EQ(127, d.claimPowerModeState());
    EXPECT_EQ(15, d.claimRAIDMode());
    EXPECT_EQ(127, d.claimRAIDBtnAck());
    EXPECT_EQ(15, d.claimRAIDState()) << "15 is a known array state";

    // Three bays against a table of two: no request, an empty table and the error line.
    d.m_deviceInfo[2] = 3;
    const unsigned overridden = overrides->overridden();
    EXPECT_TRUE(d.claimHDDStates().empty());
    EXPECT_EQ(overridden, overrides->overridden());
    EXPECT_EQ(1u,
              countText(log.texts(LogCapture::Error),
                        "claimHDDStates: number of HDD states is invalid, DEV INFO HDD count: 3"));
    // No bays at all also gives an empty table.
    d.m_deviceInfo[2] = 0;
    EXPECT_TRUE(d.claimHDDStates().empty());

    struct CountCase
    {
        Bytes answer;
        uint64_t expected;
    };
    // A count is eight bytes, highest first: a 2 in the seventh byte is 2 * 256 = 512, and a 1 in
    // the first is 2^56. Seven or nine bytes are not a count and give 0, even if some of them are
    // set.
    const CountCase counts[] = {
            {{0, 0, 0, 0, 0, 0, 2}, 0},       {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
            {{0, 0, 0, 0, 0, 0, 2, 0}, 512},  {{1, 0, 0, 0, 0, 0, 0, 0}, 1ull << 56},
            {{0, 0, 0, 0, 0, 0, 2, 0, 0}, 0},
    };
    for (const CountCase &row : counts) {
        // The two requests differ only in their fourth byte, 0 for the sector count and 4 for the
        // rebuilt blocks. Both follow the same length rule, so one table serves for both.
        overrides->answer({1, 4, 2, 0, 1}, row.answer);
        EXPECT_EQ(row.expected, d.claimHDDSectorCount(1)) << row.answer.size();
        overrides->answer({1, 4, 2, 4, 1}, row.answer);
        EXPECT_EQ(row.expected, d.claimHDDRebuildLBACount(1)) << row.answer.size();
    }
}

TEST_F(AdapterClaimsTest, AliasLengthLimits)
{
    plug();
    make();
    // Waits for the minimal cache, so that the refusals below come from the length of the name and
    // not from an adapter that is still preparing.
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    const std::size_t before = enclosure->packets().size();
    EXPECT_FALSE(adapter->setAlias(std::string(201, 'a')));
    // The adapter's own polling may send packets meanwhile: none of them carries the name.
    const std::vector<std::vector<uint8_t>> sent = enclosure->packets();
    // Eight letters in a row are enough to recognise the name, even if a packet carried only a
    // piece of it.
    const std::vector<uint8_t> name(8, uint8_t('a'));
    // The smaller of the two sizes keeps the start iterator inside the list, should it be shorter
    // than before.
    EXPECT_TRUE(std::none_of(sent.begin() + std::ptrdiff_t(std::min(before, sent.size())),
                             sent.end(),
                             [&name](const std::vector<uint8_t> &packet) {
                                 return std::search(packet.begin(), packet.end(), name.begin(),
                                                    name.end()) != packet.end();
                             }))
            << "refused before any request";
    EXPECT_FALSE(adapter->setAlias(std::string(33, 'b'))) << "device maximum is 32";
    // The limit itself is allowed, and the name has to reach the adapter's cache as well as the
    // device.
    EXPECT_TRUE(adapter->setAlias(std::string(32, 'c')));
    EXPECT_EQ(std::string(32, 'c'), adapter->alias());
    EXPECT_EQ(std::string(32, 'c'), enclosure->alias());
}

TEST_F(AdapterCacheTest, AnEnclosureInLowPowerModeIsNamedByItsAlias)
{
    // Its configuration counts as known at once, so the status refresh that reads the alias in
    // other states does not run before the caches are ready.
    Nolva::Sim::SimHidLegendSetup setup = defaultSetup();
    setup.powerMode = 1;
    setup.alias = "Night Shelf";
    plug(setup);
    make();
    // The future is waited for, so the reads below see the finished cache and not one that is
    // still being filled.
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    EXPECT_EQ(1, adapter->powerMode());
    EXPECT_EQ("Night Shelf", adapter->alias());
}

TEST_F(AdapterCacheTest, CapacitiesRebuildProgressAndTransitions)
{
    plug();
    TestAdapterPrivate &d = make();
    const uint64_t tb2 = 2000000000000ull;
    const uint64_t tb1 = 1000000000000ull;
    const uint64_t mb500 = 500000000ull;
    // Expected values go through the same rounding to KiB as the adapter's, so the table can state
    // them as sums and multiples of disks.
    const auto kib = [](uint64_t bytes) { return record(bytes).capacityKiB(false); };
    const HDDInfo lying(~0ull, "FW", "SN", "Model", 0, 512);

    struct Case
    {
        const char *name;
        HDDInfoMap disks;
        uint8_t mode;
        uint64_t available;
        uint64_t backup;
    };
    // RAID 0 and RAID 1 need a record for both bays, while JBOD adds up what is there. One
    // unusable disk makes the whole result 0, also for JBOD. In the last row 2^55 + 2^21 sectors
    // of 512 bytes are 2^64 + 2^30 bytes, which 64-bit arithmetic would cut to a plausible 2^30,
    // so the size has to be judged before it is multiplied.
    const Case cases[] = {
            {"RAID 0 uses the smaller disk twice",
             {{0, record(tb2)}, {1, record(tb1)}},
             0,
             2 * kib(tb1),
             0},
            {"RAID 1 is the smaller disk",
             {{0, record(tb2)}, {1, record(tb1)}},
             1,
             kib(tb1),
             kib(tb1)},
            {"JBOD sums", {{0, record(tb2)}, {1, record(tb1)}}, 3, kib(tb2) + kib(tb1), 0},
            {"a 500 MB disk makes every capacity 0",
             {{0, record(tb2)}, {1, record(mb500)}},
             3,
             0,
             0},
            {"a 500 MB disk in RAID 1", {{0, record(tb2)}, {1, record(mb500)}}, 1, 0, 0},
            {"fewer records than bays", {{0, record(tb2)}}, 1, 0, 0},
            {"JBOD with one record", {{0, record(tb2)}}, 3, kib(tb2), 0},
            {"no records", {}, 0, 0, 0},
            {"a special mode", {{0, record(tb2)}, {1, record(tb1)}}, 176, 0, 0},
            {"disks of 2^64 - 1 sectors are unusable", {{0, lying}, {1, lying}}, 3, 0, 0},
            {"a disk that would wrap to 1 GiB is unusable",
             {{0, record(tb1)}, {1, HDDInfo((1ull << 55) + (1ull << 21), "FW", "SN", "M", 0, 512)}},
             1,
             0,
             0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        d.m_hddInfos = row.disks;
        EXPECT_EQ(row.available, adapter->availableCapacity(row.mode, false));
        EXPECT_EQ(row.backup, adapter->backupCapacity(row.mode, false));
    }

    // Rebuild progress: every record must be complete and have rebuilt blocks.
    d.m_raidState = 1;
    d.m_raidMode = 1;
    bool valid = false;
    // The second disk has no rebuilt blocks yet, so no average is given although the first stands
    // at half.
    d.m_hddInfos = {{0, record(tb1, tb1 / 512 / 2)}, {1, record(tb1, 0)}};
    EXPECT_EQ(0, adapter->rebuildProgress(&valid));
    EXPECT_FALSE(valid);
    d.m_hddInfos = {{0, record(tb1, tb1 / 512 / 2)}, {1, record(tb1, tb1 / 512 / 4)}};
    // The disks stand at 50 and 25 percent; the integer mean of 75 / 2 is 37.
    EXPECT_EQ((50 + 25) / 2, adapter->rebuildProgress(&valid));
    EXPECT_TRUE(valid);
    d.m_raidState = 0;
    // Array state 0 has no rebuild running: 0 is then a valid answer, unlike the 0 above.
    EXPECT_EQ(0, adapter->rebuildProgress(&valid));
    EXPECT_TRUE(valid);

    // Transition counts: JBOD counts the present disks.
    d.m_previousRaidMode = 1;
    d.m_requestedRaidMode = 3;
    d.m_hddStates = {{0, 0}, {1, 3}};
    // RAID 1 makes one array. JBOD makes one for each present disk, and the disk in state 3 counts
    // as present, hence 2.
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{1, 2}), adapter->raidModeTransitionVDCounts());
    d.m_previousRaidMode = 255;
    d.m_requestedRaidMode = 15;
    // Neither 255 nor 15 is an array mode, so both sides count 0.
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{0, 0}), adapter->raidModeTransitionVDCounts());
    EXPECT_TRUE(adapter->isEncrypted());
    EXPECT_EQ((ByteTable{{0, 0}, {1, 3}}), adapter->hddStates());

    // The acknowledge is current below 60 s after the request, and when it came before it.
    const AbstractHIDLegendAdapter::TimePoint request(std::chrono::seconds(100));
    d.m_raidModeRequestTime = request;
    const struct
    {
        int offsetSeconds;
        bool current;
    } acknowledges[] = {{59, true}, {60, false}, {-5, true}};
    // With the request at 100 s the acknowledge falls at 159 s, 160 s and 95 s; the limit of 60 s
    // is itself too late.
    for (const auto &row : acknowledges) {
        d.m_acknowledgeRequestTime = request + std::chrono::seconds(row.offsetSeconds);
        EXPECT_EQ(row.current, adapter->isAcknowledgeRequestCurrent()) << row.offsetSeconds;
    }
}

TEST_F(AdapterCacheTest, CompletenessAndMinimumConfiguration)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.bays.clear();
    setup.fanStates.clear();
    setup.sensorStates.clear();
    plug(setup);
    TestAdapterPrivate &d = make();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get()) << "no bays: the disk tests are skipped";
    // With no disks, fans or sensors there are no details left to fetch, so the minimal reset
    // already completes the full cache.
    EXPECT_TRUE(adapter->isFullCacheReady());
    EXPECT_TRUE(adapter->startFullCacheReset().get());

    LogCapture log;
    // From here on the fields are set by hand to describe two bays that the enclosure does not
    // have.
    d.m_deviceInfo[2] = 2;
    d.m_hddStates = {{0, 0}, {1, 127}};
    EXPECT_FALSE(adapter->isMinConfigurationValid());
    // One state for two bays fails on the count, although the state itself is good.
    d.m_hddStates = {{0, 0}};
    EXPECT_FALSE(adapter->isMinConfigurationValid());
    d.m_hddStates = {{0, 0}, {1, 2}};
    EXPECT_TRUE(adapter->isMinConfigurationValid());
    d.m_raidButtonAcknowledgeState = 127;
    EXPECT_FALSE(adapter->isMinConfigurationValid());
    // The acknowledge is still 127, so the success comes from the power mode alone.
    d.m_powerMode = 1;
    EXPECT_TRUE(adapter->isMinConfigurationValid()) << "low power skips every test";
    std::vector<std::string> errors = log.texts(LogCapture::Error);
    // Keeps only lines that begin with the tested method's name; other parts of the adapter may
    // log errors too. The list is then compared in full, which also shows that the two valid calls
    // added nothing.
    errors.erase(std::remove_if(errors.begin(), errors.end(),
                                [](const std::string &text) {
                                    return text.rfind("isMinConfigurationValid", 0) != 0;
                                }),
                 errors.end());
    EXPECT_EQ((std::vector<std::string>{
                      "isMinConfigurationValid: one of HDD states is undefined, HDD idx: 1",
                      "isMinConfigurationValid: HDD count is invalid: 1",
                      "isMinConfigurationValid: RAID Button Acknowledge State is undefined"}),
              errors);

    // Incomplete tables: a record without a serial, a fan answer out of range.
    d.m_deviceInfo[3] = 1;
    d.m_fanStates = {{0, 127}};
    d.m_hddInfos = {{0, HDDInfo(100, "FW", "", "Model", 0, 512)}};
    EXPECT_FALSE(adapter->isFullCacheReady());
}

TEST_F(AdapterCacheTest, DrivesExposedOneByOneMatchTheUnitSerial)
{
    plug();
    TestAdapterPrivate &d = make();
    // The disks added below share this parent, so only their serials decide which of them match.
    const std::string parent = Sim::SimDiskBus::usbInstanceId(0x1234, 0x5678, "E1");
    int number = 0;
    const auto addDisk = [&](const std::string &serial) {
        Sim::SimDiskSetup setup;
        setup.path = "/sim/disk/" + std::to_string(number);
        setup.parentInstanceId = parent;
        // Numbers run from 0 in the order of the calls, and the path uses the same number:
        // "/sim/disk/4", removed later, is the disk whose serial ends in "-EXTRA".
        setup.number = number++;
        setup.size = 1ull << 40;
        setup.strings.serial = serial;
        setup.strings.product = "Disk " + serial;
        setup.strings.revision = "R1";
        ASSERT_TRUE(disks->addDisk(setup));
    };
    // The serial " 321CBA " is trimmed to "321CBA" and reversed to "ABC123", which begins this
    // unit serial. "ABC1" matches against the first four characters.
    d.m_unitSerialNumber = "ABC123DEF4567890";
    addDisk("098765");   // no match: neither it nor its reverse starts the unit serial
    addDisk(" 321CBA "); // reversed, trimmed
    addDisk("ABC1");     // shorter: compared with the unit serial cut to its length
    addDisk("XABC123");  // no match
    addDisk("ABC123DEF4567890-EXTRA"); // longer: begins with the unit serial
    addDisk("");                       // no serial: skipped

    std::vector<std::string> serials;
    for (const auto &drive : adapter->matchingDrives())
        serials.push_back(
                wideToUtf8(dynamic_cast<const WinDriveEntryPoint &>(*drive).serialNumber()));
    // Sorted, so the test does not depend on the order in which the drives are found.
    std::sort(serials.begin(), serials.end());
    EXPECT_EQ((std::vector<std::string>{" 321CBA ", "ABC1", "ABC123DEF4567890-EXTRA"}), serials);

    // Feature 0 with a bay that reports no sectors, feature 1: the disks come from the system.
    // Three matches for two present bays: every bay gets an empty record.
    overrides->answer({1, 4, 2, 0, 1}, Bytes(8, 0));
    d.features[1] = true;
    {
        // readDiskDetails() runs with the state lock held. The block gives it back before the
        // public getter is asked, since one thread must not lock a shared_mutex twice.
        std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
        d.m_hddStates = {{0, 0}, {1, 0}};
        EXPECT_TRUE(d.readDiskDetails());
    }
    EXPECT_EQ((HDDInfoMap{{0, HDDInfo()}, {1, HDDInfo()}}), adapter->hddInfos());
    // Two matches: paired with the present bays in order.
    disks->removeDisk("/sim/disk/4");
    {
        std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
        EXPECT_TRUE(d.readDiskDetails());
    }
    const HDDInfoMap records = adapter->hddInfos();
    // Asserted, because at() below would throw for a missing bay. Bay 0 has the drive " 321CBA "
    // and bay 1 has "ABC1", with firmware from the revision and model from the product text.
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("R1", records.at(0).firmware);
    EXPECT_EQ("Disk ABC1", records.at(1).model);
    EXPECT_NE(0u, records.at(0).sectorCount);
    // Without feature 1 the enclosure's records stay, the silent bay's empty.
    d.features[1] = false;
    {
        std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
        EXPECT_TRUE(d.readDiskDetails());
    }
    EXPECT_EQ("SER-A", adapter->hddSerial(0));
    EXPECT_EQ(HDDInfo(), adapter->hddInfos().at(1));
}
