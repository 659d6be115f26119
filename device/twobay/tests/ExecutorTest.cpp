/*
 * Feeds XML documents to the two executors and checks the status or answer they return, together
 * with the write requests that reach the simulated device. The fixture supplies one adapter with a
 * filled cache and a device that records what it is sent. The table tests put both into a known
 * state, apply the case's change, clear the record, run the executor and compare. A change touches
 * either the adapter's cache or the device's own answers, and the two are not interchangeable.
 */
#include "Abstract2BayCommandExecutor.h"
#include "Abstract2BayConditionExecutor.h"
#include "OperationsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Nolva;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Carries the full set of fields that the command wants: the same root with Alias alone is
// answered with 7 and writes nothing. Of these values just the alias shows up in the expected
// write, as 06, the three letters and a zero byte.
const char *const kAdapterConfig =
        "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>Nas</Alias><AutoRebuild>0</AutoRebuild>"
        "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed>"
        "<RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed>"
        "</AdapterConfig>";

// The table holds one colour, with ID 2, whatever quantity is passed. Sequence 0 is answered with
// 5 when checked, while sequence 0 with quantity 12 goes out as it is when checking is off.
std::string rgbDocument(int sequence, int quantity)
{
    return "<LEDGroupRGBConfiguration><ID>3</ID><SequenceType>" + std::to_string(sequence) +
           "</SequenceType><GlobalBrightness>9</GlobalBrightness><ColorQuantity>" +
           std::to_string(quantity) +
           "</ColorQuantity><HighDelayValue>1</HighDelayValue><LowDelayValue>2</LowDelayValue>"
           "<RampUpValue>3</RampUpValue><RampDownValue>4</RampDownValue><ColorTable>"
           "<RGBI><ID>2</ID><R>10</R><G>20</G><B>30</B><Intensity>40</Intensity>"
           "<White>99</White></RGBI></ColorTable></LEDGroupRGBConfiguration>";
}

} // namespace

class ExecutorTest : public OperationsTest
{
protected:
    void SetUp() override
    {
        OperationsTest::SetUp();
        fillCache();
        // LED layout: mono on/off, mono dimmable, RGB.
        device->setItem({0x03, 0x05}, {3, 0x11, 0x22, 0x33, 0, 0, 0});
        // The mode that the device itself reports, set to agree with the raidMode of 1 that
        // fillCache puts in the cache.
        device->setItem({0x01}, {1});
        // Comes last because opening the adapter in fillCache sends requests, and those would
        // count in the tests that look at the raw list of sets.
        device->clear();
    }

    // The writes the enclosure got, cut after their meaningful bytes; reads (sets of 02, 03, 04,
    // 08 and 20 requests) left out.
    std::vector<Bytes> writes() const
    {
        std::vector<Bytes> found;
        for (const Bytes &set : device->sets()) {
            // Five bytes of a 21 request show the group and the first values but not the colour
            // table, which has a test of its own below. A new kind of write needs a case here
            // before the tests can see it, and each set must be at least as long as its cut.
            switch (set[0]) {
            case 0x01:
                found.emplace_back(set.begin(), set.begin() + 2);
                break;
            case 0x06:
            case 0x21:
                found.emplace_back(set.begin(), set.begin() + 5);
                break;
            case 0x07:
                found.emplace_back(set.begin(), set.begin() + 3);
                break;
            default:
                break;
            }
        }
        return found;
    }

    // The adapter is passed with each call and not at construction, so a case can run the same
    // executor without one.
    Abstract2BayCommandExecutor commands{std::make_unique<TestConstants>()};
    Abstract2BayConditionExecutor conditions{std::make_unique<TestConstants>()};
};

TEST_F(ExecutorTest, CommandStatusesAndWhatTheyRequest)
{
    using Change = std::function<void()>;
    const Change none = [] {};
    const Change noAdapter = [this] { adapter.reset(); };
    // Here 15 stands for a status that has not been read. It stops the alias command, answered
    // with 13, but not the mono LED command, which depends on the device records instead.
    const Change noStatus = [this] {
        withCache([](Abstract2BayAdapterPrivate &d) { d.acknowledgeMode = 15; });
    };
    const Change noDeviceInfo = [this] {
        withCache([](Abstract2BayAdapterPrivate &d) { d.deviceInfo = {}; });
    };
    // Changes what the device answers while the cached acknowledgeMode stays 0. The cancel cases
    // react all the same, so the command reads the mode afresh: 1 leads to the write 01 166, 15 to
    // status 1 without a write, and 0 to success with nothing to do.
    const Change awaiting = [this] { device->setItem({0x02, 0x05, 0x00}, {1}); };
    const Change acknowledgeUnknown = [this] { device->setItem({0x02, 0x05, 0x00}, {15}); };
    // The device reports 229 while the cached mode stays 1; a modify request is then refused with
    // 6 and nothing is written.
    const Change initialising = [this] { device->setItem({0x01}, {229}); };
    const Change lowPowerSupported = [this] { p->feature3 = true; };
    struct Case
    {
        const char *name;
        Change change;
        // nullopt is handed on as a null pointer, which keeps null and empty text apart as cases;
        // both end in 6.
        std::optional<std::string> document;
        // Lifts the limits for the RGB group but not those of a mono group: intensity 2 on the
        // on/off group 1 is still answered with 5.
        bool noCheck;
        std::uint8_t status;
        std::vector<Bytes> writes;
    };
    // The cases also fix the order of the checks. VD 2 is answered with 7 although there is no
    // adapter, so the ID is judged before the adapter, while a valid request without one gives 13.
    // JBOD is 255 in the XML and 3 on the device, so RAID 255 becomes the write 01 03. Integration
    // at 65 is stopped with 7, whereas 64 passes that limit and fails at the enclosure with 6.
    const std::vector<Case> cases = {
            {"null text", none, std::nullopt, false, 6, {}},
            {"empty text", none, "", false, 6, {}},
            {"unreadable", none, "<Rescan>", false, 6, {}},
            {"unknown root", none, "<rescan/>", false, 6, {}},
            {"alias", none, kAdapterConfig, false, 0, {{0x06, 'N', 'a', 's', 0}}},
            {"alias, a field missing",
             none,
             "<AdapterConfig><Alias>Nas</Alias></AdapterConfig>",
             false,
             7,
             {}},
            {"alias without adapter", noAdapter, kAdapterConfig, false, 13, {}},
            {"alias before the status is read", noStatus, kAdapterConfig, false, 13, {}},
            {"cancel, nothing pending", none, "<CancelRAIDRequest/>", false, 0, {}},
            {"cancel when the acknowledge mode cannot be read",
             acknowledgeUnknown,
             "<CancelRAIDRequest/>",
             false,
             1,
             {}},
            {"cancel while waiting at the button",
             awaiting,
             "<CancelRAIDRequest/>",
             false,
             0,
             {{0x01, 166}}},
            {"modify to RAID 0",
             none,
             "<ModifyPackageVD><ID>1</ID><RAID>0</RAID></ModifyPackageVD>",
             false,
             0,
             {{0x01, 0}}},
            {"modify to JBOD",
             none,
             "<ModifyPackageVD><ID>1</ID><RAID>255</RAID></ModifyPackageVD>",
             false,
             0,
             {{0x01, 3}}},
            {"modify a VD that is not there",
             noAdapter,
             "<ModifyPackageVD><ID>2</ID><RAID>0</RAID></ModifyPackageVD>",
             false,
             7,
             {}},
            {"modify without RAID",
             none,
             "<ModifyPackageVD><ID>1</ID></ModifyPackageVD>",
             false,
             7,
             {}},
            {"modify to RAID 5",
             none,
             "<ModifyPackageVD><ID>1</ID><RAID>5</RAID></ModifyPackageVD>",
             false,
             6,
             {}},
            {"modify while initialising",
             initialising,
             "<ModifyPackageVD><ID>1</ID><RAID>0</RAID></ModifyPackageVD>",
             false,
             6,
             {}},
            {"modify without adapter",
             noAdapter,
             "<ModifyPackageVD><ID>1</ID><RAID>0</RAID></ModifyPackageVD>",
             false,
             13,
             {}},
            {"low power",
             lowPowerSupported,
             "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>",
             false,
             0,
             {{0x07, 0x01, 0x01}}},
            {"low power not supported",
             none,
             "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>",
             false,
             19,
             {}},
            {"another OEM value",
             lowPowerSupported,
             "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>",
             false,
             7,
             {}},
            {"another OEM id",
             lowPowerSupported,
             "<OEMCommand><OEMID>1</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>",
             false,
             7,
             {}},
            {"rescan", none, "<Rescan/>", false, 0, {}},
            {"restore", none, "<RestoreRAID/>", false, 0, {{0x01, 176}}},
            {"restore without adapter", noAdapter, "<RestoreRAID/>", false, 13, {}},
            {"mono",
             none,
             "<LEDGroupMonoConfiguration><ID>2</ID><Intensity>80</Intensity><Blink>1</Blink>"
             "</LEDGroupMonoConfiguration>",
             false,
             0,
             {{0x21, 2, 80, 0, 0}}},
            {"mono out of range, checked also unchecked",
             none,
             "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>2</Intensity><Blink>0</Blink>"
             "</LEDGroupMonoConfiguration>",
             true,
             5,
             {}},
            {"mono without Blink",
             none,
             "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>1</Intensity>"
             "</LEDGroupMonoConfiguration>",
             false,
             7,
             {}},
            {"mono before the device records",
             noDeviceInfo,
             "<LEDGroupMonoConfiguration><ID>2</ID><Intensity>1</Intensity><Blink>0</Blink>"
             "</LEDGroupMonoConfiguration>",
             false,
             13,
             {}},
            {"mono with the status unknown",
             noStatus,
             "<LEDGroupMonoConfiguration><ID>2</ID><Intensity>1</Intensity><Blink>0</Blink>"
             "</LEDGroupMonoConfiguration>",
             false,
             0,
             {{0x21, 2, 1, 0, 0}}},
            {"RGB", none, rgbDocument(1, 1), false, 0, {{0x21, 3, 1, 9, 1}}},
            {"RGB without sequence", none, rgbDocument(0, 1), false, 5, {}},
            {"RGB unchecked", none, rgbDocument(0, 12), true, 0, {{0x21, 3, 0, 9, 12}}},
            {"integration at 65",
             none,
             "<LEDIntegration><Included>1</Included><Intensity>65</Intensity></LEDIntegration>",
             false,
             7,
             {}},
            {"integration at 64, refused by the enclosure",
             none,
             "<LEDIntegration><Included>1</Included><Intensity>64</Intensity></LEDIntegration>",
             false,
             6,
             {}},
    };
    for (const Case &c : cases) {
        // Rewrites the cached values of the adapter that is already open, but not the device's
        // answers or feature3. Those are put back by hand below, and a change that alters another
        // item needs its own reset there.
        fillCache();
        device->setItem({0x01}, {1});
        device->setItem({0x02, 0x05, 0x00}, {0});
        p->feature3 = false;
        // A second reference, so that a case that resets adapter does not destroy the object p
        // points into. Giving it back at the end of the round also keeps fillCache from opening a
        // new adapter.
        const auto keep = adapter;
        c.change();
        device->clear();
        const std::uint8_t status =
                commands.execute(adapter, c.document ? c.document->c_str() : nullptr, c.noCheck);
        EXPECT_EQ(int(status), int(c.status)) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
        adapter = keep;
    }
}

TEST_F(ExecutorTest, RgbRecordCarriesTheColourTableWithoutWhite)
{
    ASSERT_EQ(commands.execute(adapter, rgbDocument(2, 2).c_str(), true), 0);
    const Bytes set = device->sets().back();
    // The head takes nine bytes: kind, group 3, sequence 2, brightness 9, quantity 2 and the four
    // delay and ramp values. Colours follow at four bytes each, so ID 2 starts at 9 + 4 * (2 - 1)
    // = 13, and the absent colour 1 stays zero in bytes 9 to 12. The zero fill up to byte 40 also
    // shows that the White value 99 is not sent.
    Bytes expected = {0x21, 3, 2, 9, 2, 1, 2, 3, 4, 0, 0, 0, 0, 10, 20, 30, 40};
    expected.resize(41, 0);
    EXPECT_EQ(Bytes(set.begin(), set.begin() + 41), expected);
}

TEST_F(ExecutorTest, ModifyTargetListsTheCapacitiesOfTheMode)
{
    const std::string tb1 = std::to_string(diskOf(k1TB, "").capacityKiB(true));
    const std::string tb2 = std::to_string(diskOf(k2TB, "").capacityKiB(true));
    struct Case
    {
        const char *name;
        std::function<void()> change;
        std::optional<std::string> request;
        std::optional<std::string> answer;
    };
    const auto none = [] {};
    // The answer to a well-formed request that cannot be met, such as VD 2. A missing field or
    // adapter gives the bare root element instead.
    const std::string empty = "<GetModifyTarget><Acceptable>0</Acceptable><Available>0</Available>"
                              "<Backup>0</Backup><Unused>0</Unused><Disks/><Capacity/>"
                              "</GetModifyTarget>";
    // RAID 1 offers the smaller disk, tb1, as both Available and Backup; JBOD offers tb1 + tb2
    // without a backup. Disk IDs are the cached bay numbers plus one. Null text, unreadable text
    // and an unknown root give no answer at all.
    const std::vector<Case> cases = {
            {"RAID 1", none, "<GetModifyTarget><ID>1</ID><RAID>1</RAID></GetModifyTarget>",
             "<GetModifyTarget><Acceptable>1</Acceptable><Available>" + tb1 +
                     "</Available><Backup>" + tb1 +
                     "</Backup><Unused>0</Unused><Disks><ID>1</ID><ID>2</ID></Disks><Capacity>"
                     "<ID>" +
                     tb1 + "</ID><ID>" + tb2 + "</ID></Capacity></GetModifyTarget>"},
            {"JBOD with a foreign disk",
             [this] {
                 // State 5 turns the second disk's entry under Capacity into 0, yet Available
                 // still counts its full size.
                 withCache([](Abstract2BayAdapterPrivate &d) { d.hddStates = {{0, 0}, {1, 5}}; });
             },
             "<GetModifyTarget><ID>1</ID><RAID>255</RAID></GetModifyTarget>",
             "<GetModifyTarget><Acceptable>1</Acceptable><Available>" +
                     std::to_string(std::stoull(tb1) + std::stoull(tb2)) +
                     "</Available><Backup>0</Backup><Unused>0</Unused><Disks><ID>1</ID><ID>2</ID>"
                     "</Disks><Capacity><ID>" +
                     tb1 + "</ID><ID>0</ID></Capacity></GetModifyTarget>"},
            {"another VD", none, "<GetModifyTarget><ID>2</ID><RAID>1</RAID></GetModifyTarget>",
             empty},
            {"a change the enclosure refuses", [this] { device->setItem({0x01}, {229}); },
             "<GetModifyTarget><ID>1</ID><RAID>1</RAID></GetModifyTarget>", empty},
            {"no RAID field", none, "<GetModifyTarget><ID>1</ID></GetModifyTarget>",
             "<GetModifyTarget/>"},
            {"no adapter", [this] { adapter.reset(); },
             "<GetModifyTarget><ID>1</ID><RAID>1</RAID></GetModifyTarget>", "<GetModifyTarget/>"},
            {"low power asked in low power",
             [this] { withCache([](Abstract2BayAdapterPrivate &d) { d.powerMode = 1; }); },
             "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus><OEMType>8</OEMType><OEMID>1</OEMID><OEMValue>0</OEMValue>"
             "</GetOEMStatus>"},
            {"low power asked at normal power", none,
             "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus><OEMType>8</OEMType><OEMID>0</OEMID><OEMValue>0</OEMValue>"
             "</GetOEMStatus>"},
            {"another OEM type",
             [this] { withCache([](Abstract2BayAdapterPrivate &d) { d.powerMode = 1; }); },
             "<GetOEMStatus><OEMType>9</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus><OEMType>9</OEMType><OEMID>0</OEMID><OEMValue>0</OEMValue>"
             "</GetOEMStatus>"},
            {"OEM status without adapter", [this] { adapter.reset(); },
             "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus/>"},
            {"null", none, std::nullopt, std::nullopt},
            {"unreadable", none, "<GetOEMStatus>", std::nullopt},
            {"unknown root", none, "<GetEvents/>", std::nullopt},
    };
    for (const Case &c : cases) {
        fillCache();
        device->setItem({0x01}, {1});
        const auto keep = adapter;
        c.change();
        device->clear();
        EXPECT_EQ(conditions.execute(adapter, c.request ? c.request->c_str() : nullptr), c.answer)
                << c.name;
        EXPECT_EQ(writes(), std::vector<Bytes>{}) << c.name;
        adapter = keep;
    }
}

TEST_F(ExecutorTest, UnpluggedEnclosureIsNoUsableAdapter)
{
    ASSERT_TRUE(bus->unplug(kPath));
    EXPECT_EQ(commands.execute(adapter, kAdapterConfig, false), 13);
    // Turning the checks off does not skip the test for a usable adapter. The pointer is still set
    // here, so a non-null adapter alone is not enough.
    EXPECT_EQ(commands.execute(adapter, rgbDocument(1, 1).c_str(), true), 13);
    EXPECT_EQ(conditions.execute(adapter, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue>"
                                          "</GetOEMStatus>"),
              "<GetOEMStatus/>");
    // Stricter than writes(): not even a read request may have been recorded.
    EXPECT_TRUE(device->sets().empty());
}
