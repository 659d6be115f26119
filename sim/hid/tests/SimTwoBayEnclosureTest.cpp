/*
 * Tests a simulated two-bay disk enclosure from the host's side. A feature-report SET names an
 * item, the next GET of the same report id returns its payload, and state changes arrive as
 * four-byte input reports of id 02. The fixture attaches the enclosure to a simulated HID bus as a
 * device's responder, with a sink that pushes its reports into that bus and a disk bus where it
 * shows its disks. Waits are stepped by hand on a fake clock, while eventually covers work done on
 * other threads. The last tests build enclosures from JSON instead of presets.
 */
#include "SimTwoBayEnclosure.h"

#include "DiskDevice.h"
#include "FakeSteadyClock.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimHidScenario.h"
#include "TransportFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Nolva;
using namespace Nolva::Sim;
using Bytes = std::vector<uint8_t>;

namespace {

// The added device and the enclosure's input sink must use the same path, or pushed reports would
// not reach the device the entry point has open.
const std::string kPath = "/sim/hid/twobay0";

uint16_t productOf(SimTwoBayFamily family)
{
    switch (family) {
    case SimTwoBayFamily::Wendrel:
        return TwoBay::kProductIdWendrel;
    case SimTwoBayFamily::TundroRaidPro:
        return TwoBay::kProductIdTundroRaidPro;
    case SimTwoBayFamily::Korvel:
        return TwoBay::kProductIdKorvel;
    case SimTwoBayFamily::TundroRaidShuttle:
        return TwoBay::kProductIdTundroRaidShuttle;
    case SimTwoBayFamily::Eskvin:
        return TwoBay::kProductIdEskvin;
    }
    return 0;
}

// Eskvin alone takes the parent vendor id here. The same vendor and product pair goes to the
// enclosure and to its HID device, so the two agree.
uint16_t vendorOf(SimTwoBayFamily family)
{
    return family == SimTwoBayFamily::Eskvin ? TwoBay::kParentVendorId : HidLegend::kVendorId;
}

// An enclosure lives as long as its bus's state, which a transport task may hold a moment
// past the test: its clock lives as long as the process.
Platform::FakeSteadyClock &processClock()
{
    // Deliberately not deleted, so no destruction at exit can take it from a late task. Time
    // advanced in one test carries into the next, so a test may count only from its own start.
    static auto *const clock = new Platform::FakeSteadyClock;
    return *clock;
}

Bytes text(const std::string &value)
{
    return Bytes(value.begin(), value.end());
}

// The host's side: the two halves of an exchange through the landed entry point, and the
// input reports it collects.
class SimTwoBayEnclosureTest : public TransportTest
{
protected:
    void start(SimTwoBaySetup setup)
    {
        // Copied out first, because the setup is moved into the enclosure below and both values
        // are still needed for the ids, the descriptor and the open call.
        const SimTwoBayFamily family = setup.family;
        const bool input = setup.inputReports;
        // The bus holds the enclosure as a responder, so a strong pointer in the sink would close
        // an ownership cycle and keep both alive. Once the bus is gone the sink just returns
        // false.
        std::weak_ptr<SimHidBus> weakBus = bus;
        enclosure = std::make_shared<SimTwoBayEnclosure>(
                std::move(setup),
                [weakBus](const Bytes &report) {
                    const auto owner = weakBus.lock();
                    return owner && owner->pushInput(kPath, report);
                },
                disks, vendorOf(family), productOf(family), &clock);
        const std::wstring wide = addDevice(kPath, SimTwoBayEnclosure::reportDescriptor(input),
                                            [&](SimHidDeviceSetup &hid) {
                                                hid.vendorId = vendorOf(family);
                                                hid.productId = productOf(family);
                                                hid.responder = enclosure;
                                            });
        entry = std::make_unique<HIDEntryPoint>(wide, 3, 1);
        // A failed assertion here leaves only start(); the calling test goes on.
        ASSERT_TRUE(entry->open(input));
    }
    void TearDown() override
    {
        // Tests that loop over cases also call this by hand, followed by SetUp, so each case
        // starts with its own device only. Resetting a pointer that is already empty does nothing.
        entry.reset();
        enclosure.reset();
        TransportTest::TearDown();
    }

    // The future's pair holds the report bytes and a success flag. Waiting for it here ends each
    // exchange before the next one starts, which matters because the last SET decides what a GET
    // returns.
    bool set(const Bytes &request) { return entry->setFeatureReport(request).get().second; }
    // A GET of the report id alone: the answer from the id on, as the host receives it.
    Bytes get(uint8_t id)
    {
        const auto answer = entry->getFeatureReport({id}).get();
        // EXPECT is needed because a fatal assertion cannot be used in a function that returns a
        // value. After a failure the caller still gets whatever bytes came.
        EXPECT_TRUE(answer.second);
        return answer.first;
    }
    // Set, then get: the payload of n bytes after the echoed request, or the whole answer
    // when it does not echo the request.
    Bytes read(const Bytes &request, size_t n)
    {
        EXPECT_TRUE(set(request));
        const Bytes answer = get(request[0]);
        // The size is tested first so that std::equal cannot read past a short answer. For 02 02
        // 07 with n = 1, a 64-byte answer without the echo comes back whole, so it cannot pass for
        // a one-byte payload.
        if (answer.size() < request.size() + n ||
            !std::equal(request.begin(), request.end(), answer.begin()))
            return answer;
        return Bytes(answer.begin() + long(request.size()),
                     answer.begin() + long(request.size() + n));
    }
    std::vector<Bytes> inputs(size_t count)
    {
        std::vector<Bytes> taken;
        // Drains the queue on each try until count reports have come. The result of eventually is
        // dropped because callers compare the list itself. Reports are consumed, so a later call
        // returns only newer ones, and extra reports already queued are returned too.
        eventually([&] {
            HIDInputReportProvider::InputReport report;
            while (entry->popInputReport(report))
                taken.push_back(report.first);
            return taken.size() >= count;
        });
        return taken;
    }
    // Opens each disk as a host would and reads its identity strings. A disk that cannot be opened
    // or gives no strings is left out, so here it looks the same as a missing one.
    std::vector<std::string> diskSerials()
    {
        std::vector<std::string> serials;
        for (const auto &record : disks->enumerate()) {
            Platform::OpenRequest request;
            const auto opened = disks->open(record.path, request);
            auto disk = std::dynamic_pointer_cast<Platform::DiskDevice>(opened.handle);
            Platform::DiskStrings strings;
            if (disk && disk->strings(strings) == 0)
                serials.push_back(strings.serial);
        }
        return serials;
    }

    Platform::FakeSteadyClock &clock = processClock();
    std::shared_ptr<SimTwoBayEnclosure> enclosure;
    std::unique_ptr<HIDEntryPoint> entry;
};

} // namespace

TEST_F(SimTwoBayEnclosureTest, GetAnswersTheLastSetOfItsIdWithItsPayload)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Wendrel);
    setup.alias = "Studio";
    setup.arrayState = 3;
    start(setup);

    // Before any SET of id 03 the answer echoes nothing.
    EXPECT_EQ(Bytes(64, 0), [&] {
        // Byte 0 is cleared to keep it out of the comparison; the other 63 bytes must be zero.
        Bytes answer = get(0x03);
        answer[0] = 0;
        return answer;
    }());
    // The bytes after the id in a GET are not sent: the last SET decides.
    ASSERT_TRUE(set({0x02, 0x01, 0x00}));
    const Bytes answer = entry->getFeatureReport({0x02, 0x05, 0x00}).get().first;
    ASSERT_EQ(64u, answer.size());
    // 02 01 00 is the echo of the SET, not the 02 05 00 named in the GET, and 3 is the arrayState
    // from the setup. These five bytes and the 59 zeros below make up the 64.
    EXPECT_EQ((Bytes{0x02, 0x01, 0x00, 3, 0}), Bytes(answer.begin(), answer.begin() + 5));
    EXPECT_EQ(Bytes(59, 0), Bytes(answer.begin() + 5, answer.end()));

    // Get-only items echo the id alone.
    const Bytes mode = get(0x01);
    EXPECT_EQ((Bytes{0x01, 1}), Bytes(mode.begin(), mode.begin() + 2));
    Bytes alias = text("Studio");
    // The alias field is 32 bytes wide: "Studio" and 26 zeros. With id 06 in front, 33 bytes are
    // compared.
    alias.resize(32, 0);
    alias.insert(alias.begin(), 0x06);
    const Bytes aliasAnswer = get(0x06);
    EXPECT_EQ(alias, Bytes(aliasAnswer.begin(), aliasAnswer.begin() + 33));

    // The call log: what the enclosure took, a SET with its whole report, a GET as its id.
    const auto requests = enclosure->requests();
    // Entry 0 is the GET of 03 at the top of the test and entry 1 the first SET. That SET was
    // passed as three bytes but reaches the enclosure as a full 64-byte report.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_TRUE(requests[1].set);
    EXPECT_EQ(64u, requests[1].bytes.size());
    EXPECT_EQ((Bytes{0x06}), requests.back().bytes);
}

TEST_F(SimTwoBayEnclosureTest, PresetsAnswerTheirFamilysItems)
{
    struct Case
    {
        // The expected values per preset; leds also picks the family whose LED items are read and
        // which has no input report.
        SimTwoBayFamily family;
        uint8_t productCode;
        uint8_t linkType;
        uint8_t raidMode;
        bool leds;
    };
    const Case cases[] = {
            {SimTwoBayFamily::Wendrel, 6, 1, 1, false},
            {SimTwoBayFamily::TundroRaidPro, 7, 2, 0, false},
            {SimTwoBayFamily::Korvel, 9, 2, 3, false},
            {SimTwoBayFamily::TundroRaidShuttle, 11, 2, 1, false},
            {SimTwoBayFamily::Eskvin, 13, 2, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.productCode));
        start(twoBayPreset(c.family));
        // Byte 0 is the product code. Bytes 1 and 4 are checked only against limits that differ by
        // family, not for exact values.
        const Bytes nxp = read({0x03, 0x01}, 5);
        ASSERT_EQ(5u, nxp.size());
        EXPECT_EQ(c.productCode, nxp[0]);
        if (c.family == SimTwoBayFamily::TundroRaidPro) {
            EXPECT_TRUE(nxp[1] >= 2 && nxp[4] >= 4);
        } else if (c.family == SimTwoBayFamily::Korvel) {
            EXPECT_LT(nxp[4], 10);
        } else if (c.family == SimTwoBayFamily::Eskvin) {
            EXPECT_GE(nxp[4], 115);
        }
        const Bytes info = read({0x03, 0x02}, 7);
        EXPECT_EQ(2, info[0]);
        // Mask 4 picks bit 2 of byte 6, which must be set just for the preset with LED groups.
        EXPECT_EQ(c.leds, (info[6] & 4) != 0);
        EXPECT_EQ(Bytes{c.linkType}, read({0x03, 0x03}, 1));
        EXPECT_EQ(Bytes{c.raidMode}, Bytes{get(0x01)[1]});
        for (uint8_t bay = 0; bay < 2; ++bay)
            EXPECT_EQ(Bytes{0}, read({0x02, 0x02, bay}, 1));
        EXPECT_EQ(Bytes{0}, read({0x02, 0x05, 0x00}, 1));
        EXPECT_EQ(Bytes{0}, read({0x02, 0x06, 0x00}, 1));
        const Bytes serial = read({0x08}, 16);
        // Counting the non-zero bytes shows that the serial fills its whole field, with no zero
        // padding.
        EXPECT_EQ(16u, std::count_if(serial.begin(), serial.end(), [](uint8_t b) { return b; }));
        // Input report 02 of 3 data bytes, except on Eskvin.
        const auto records = bus->enumerate();
        ASSERT_EQ(1u, records.size());
        ASSERT_TRUE(records[0].caps);
        EXPECT_TRUE(records[0].caps->numbered);
        // The length counts the report id: 1 + 3 data bytes = 4. A length of 0 means the
        // descriptor declares no input report.
        EXPECT_EQ(c.leds ? 0 : 4, records[0].caps->inputReportLength);
        EXPECT_EQ(64, records[0].caps->featureReportLength);
        if (c.leds) {
            EXPECT_EQ((Bytes{1, 0, 2}), read({0x03, 0x04}, 3));
            // The first byte is the number of LED groups, three for this preset.
            EXPECT_EQ((Bytes{3, 0x11, 0x23, 0x34, 0, 0, 0}), read({0x03, 0x05}, 7));
            EXPECT_EQ(80, read({0x20, 0x01}, 39)[0]);
            const Bytes rgb = read({0x20, 0x02}, 39);
            EXPECT_EQ((Bytes{1, 100, 2}), Bytes(rgb.begin(), rgb.begin() + 3));
        }
        // Clears the bus for the next case. start() adds the same path again, and the check for
        // exactly one record would fail with the old device still there.
        TearDown();
        SetUp();
    }
}

TEST_F(SimTwoBayEnclosureTest, DiskItemsSwapTextPairsAndEmptyBaysAnswerZeros)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Korvel);
    // Eight different bytes make the order visible: the answer starts with the lowest one, 08. The
    // rebuilt count of 258, which is 0x0102, likewise reads back as 2, 1 and six zeros.
    setup.bays[0].sectors = 0x0102030405060708ULL;
    setup.bays[0].firmware = "AB12";
    setup.bays[0].serial = "WD-123";
    setup.bays[0].model = "Disk X";
    setup.bays[0].rebuilt = 258;
    setup.bays[1].present = false;
    start(setup);

    EXPECT_EQ((Bytes{8, 7, 6, 5, 4, 3, 2, 1}), read({0x04, 0x01, 0x00}, 8));
    // Each pair of characters is swapped, so "AB12" becomes "BA21", and spaces fill the field to
    // its fixed width. In "Disk X" the last pair is a space and X, hence "iDksX " and 34 more
    // spaces for 40.
    EXPECT_EQ(text("BA21    "), read({0x04, 0x02, 0x00}, 8));
    EXPECT_EQ(text("DW1-32              "), read({0x04, 0x03, 0x00}, 20));
    EXPECT_EQ(text("iDksX " + std::string(34, ' ')), read({0x04, 0x04, 0x00}, 40));
    EXPECT_EQ((Bytes{2, 1, 0, 0, 0, 0, 0, 0}), read({0x04, 0x05, 0x00}, 8));
    // An empty bay answers zero bytes, not the spaces that pad the text of a present disk.
    EXPECT_EQ(Bytes(8, 0), read({0x04, 0x01, 0x01}, 8));
    EXPECT_EQ(Bytes(40, 0), read({0x04, 0x04, 0x01}, 40));
    EXPECT_EQ(Bytes{2}, read({0x02, 0x02, 0x01}, 1)) << "an empty bay reads removed";
    // An index past the tables echoes nothing.
    const Bytes unknown = read({0x02, 0x02, 0x07}, 1);
    EXPECT_EQ(Bytes(63, 0), Bytes(unknown.begin() + 1, unknown.end()));
}

// An enclosure on a bus whose call log is off keeps no requests or inputs either: in a program
// run the host's polls would fill them for nothing. Turned on again, it logs from then on.
TEST_F(SimTwoBayEnclosureTest, KeepsNoLogsWhileItsBusLogsNoCalls)
{
    start(twoBayPreset(SimTwoBayFamily::Wendrel));
    // This one SET fills both logs: the request itself and the input report for the changed item.
    // Without that, the empty logs checked below would prove nothing.
    ASSERT_TRUE(set({0x07, 0x01, 0x01}));
    ASSERT_FALSE(enclosure->requests().empty());
    ASSERT_FALSE(enclosure->inputs().empty());
    bus->setCallLogEnabled(false);
    // Both logs read empty at once, and the single request found after logging is turned on again
    // shows that the older entries do not come back.
    EXPECT_TRUE(enclosure->requests().empty());
    EXPECT_TRUE(enclosure->inputs().empty());
    ASSERT_TRUE(set({0x07, 0x01, 0x00}));
    get(0x07);
    // The fan goes to 1 here and to 2 below, so both calls are real changes. Only the second, made
    // with the log on, leaves an input behind.
    ASSERT_TRUE(enclosure->setFanState(0, 1));
    EXPECT_TRUE(enclosure->requests().empty());
    EXPECT_TRUE(enclosure->inputs().empty());
    bus->setCallLogEnabled(true);
    get(0x07);
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    // The one request is the GET of 07 just above. A fan change is made on the enclosure itself
    // and so counts as an input, not as a request.
    ASSERT_EQ(1u, enclosure->requests().size());
    EXPECT_FALSE(enclosure->requests()[0].set);
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x04, 0x00, 0x02}}), enclosure->inputs());
}

TEST_F(SimTwoBayEnclosureTest, WritesChangeItemsAndReportChangesAsInput)
{
    start(twoBayPreset(SimTwoBayFamily::Wendrel));

    Bytes alias = {0x06};
    const std::string longAlias(40, 'a');
    // Only 32 of the 40 letters are sent. They fill the field to its last byte, so the alias must
    // be read back without relying on a closing zero.
    alias.insert(alias.end(), longAlias.begin(), longAlias.begin() + 32);
    ASSERT_TRUE(set(alias));
    EXPECT_EQ(std::string(32, 'a'), enclosure->alias());
    const Bytes aliasAnswer = get(0x06);
    EXPECT_EQ(Bytes(alias.begin(), alias.end()),
              Bytes(aliasAnswer.begin(), aliasAnswer.begin() + 33));

    ASSERT_TRUE(set({0x07, 0x01, 0x01}));
    EXPECT_EQ(Bytes{1}, read({0x02, 0x06, 0x00}, 1));
    ASSERT_TRUE(set({0x07, 0x01, 0x01})) << "no change, no input";
    // Puts item 02 06 back to 0, which gives the second report in the list below.
    enclosure->wake();

    Bytes group = {0x21, 0x02, 7, 50, 1, 0, 0, 0, 0, 10, 20, 30, 40};
    // The group is written under 21 02 and read back under 20 02. Its 41 bytes are the two-byte
    // header and 39 bytes of payload, so the comparison starts at offset 2.
    group.resize(41, 0);
    ASSERT_TRUE(set(group));
    EXPECT_EQ(Bytes(group.begin() + 2, group.end()), read({0x20, 0x02}, 39));

    ASSERT_TRUE(enclosure->setFanState(0, 2));
    ASSERT_TRUE(enclosure->setSensorState(0, 1));
    ASSERT_TRUE(enclosure->pullDisk(1));
    // There is no fan 3: the call is refused and adds no report to the list below.
    EXPECT_FALSE(enclosure->setFanState(3, 1));
    // Each report is 02, the item, its index and the new value, in the order of the calls above.
    // 02 02 01 02, for example, says that bay 1 now reads 2, removed.
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x06, 0x00, 0x01},
                                  {0x02, 0x06, 0x00, 0x00},
                                  {0x02, 0x04, 0x00, 0x02},
                                  {0x02, 0x03, 0x00, 0x01},
                                  {0x02, 0x02, 0x01, 0x02}}),
              inputs(5));
}

TEST_F(SimTwoBayEnclosureTest, ButtonAppliesTheModeRebuildsAndReattachesDisks)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Korvel);
    setup.rebuildSteps = 2;
    setup.reattachDelayMs = 2000;
    start(setup);
    // JBOD: one disk per bay, each serial matching the bridge serial.
    const std::vector<std::string> jbod = enclosure->diskPaths();
    ASSERT_EQ(2u, jbod.size());
    EXPECT_EQ((std::vector<std::string>{"SIMKORVEL0000001-0", "SIMKORVEL0000001-1"}),
              diskSerials());

    // Asks for mode 1 without applying it. Until the button is pressed the mode item answers 229
    // in place of a mode, and item 02 05 reads 1.
    ASSERT_TRUE(set({0x01, 0x01}));
    EXPECT_EQ(229, get(0x01)[1]) << "awaiting the button";
    EXPECT_EQ(Bytes{1}, read({0x02, 0x05, 0x00}, 1));
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x05, 0x00, 0x01}}), inputs(1));

    ASSERT_TRUE(enclosure->pressButton());
    EXPECT_FALSE(enclosure->pressButton()) << "nothing waits any more";
    EXPECT_EQ(1, get(0x01)[1]);
    // One press gives three reports in a fixed order: item 02 05 goes to 2, the array state goes
    // to 1 for the rebuild, and item 02 05 returns to 0.
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x05, 0x00, 0x02},
                                  {0x02, 0x01, 0x00, 0x01},
                                  {0x02, 0x05, 0x00, 0x00}}),
              inputs(3));
    // The bridge starts again: the old disks are gone at once, the array's disk comes with
    // the end of the delay, on the enclosure's own clock.
    EXPECT_TRUE(diskSerials().empty());
    EXPECT_TRUE(enclosure->reattaching());
    // 1999 ms is the last moment of the 2000 ms delay at which no disk may show; the next
    // millisecond ends it.
    clock.advance(std::chrono::milliseconds(1999));
    EXPECT_TRUE(enclosure->diskPaths().empty());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(eventually([&] { return !enclosure->diskPaths().empty(); }));
    EXPECT_FALSE(enclosure->reattaching());
    EXPECT_FALSE(enclosure->attachDisksNow()) << "nothing waits any more";
    EXPECT_EQ((std::vector<std::string>{"SIMKORVEL0000001"}), diskSerials());
    // The array's single disk carries the bridge serial without a bay suffix, and its path differs
    // from those of the two JBOD disks.
    EXPECT_NE(jbod, enclosure->diskPaths());

    // Each read of a rebuilt count moves the rebuild on; the read finding it done ends it.
    const uint64_t half = setup.bays[0].sectors / 2;
    Bytes expected(8, 0);
    for (const uint64_t count : {uint64_t(0), half, setup.bays[0].sectors}) {
        // Lays the count out as eight bytes, lowest first, the order in which the item answers.
        for (int i = 0; i < 8; ++i)
            expected[size_t(i)] = uint8_t(count >> (8 * i));
        EXPECT_EQ(expected, read({0x04, 0x05, 0x00}, 8));
    }
    EXPECT_EQ(0, enclosure->arrayState());
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x01, 0x00, 0x00}}), inputs(1));
}

// After a confirmed change the bridge starts again: the disks leave at once and the new
// layout's arrive when the delay ends (or at once without one), when attachDisksNow ends it
// early, or a full delay after a second change that came meanwhile; an enclosure that goes
// meanwhile takes them all and leaves nothing waiting.
TEST_F(SimTwoBayEnclosureTest, ConfirmedChangeBringsTheNewDisksAfterTheBridgeRestart)
{
    enum class Then { Wait, AttachNow, ChangeAgain, Go };
    struct Case
    {
        const char *name;
        unsigned delayMs;
        Then then;
        std::vector<std::string> arrived; // the disks' last path parts
    };
    const Case cases[] = {
            {"no delay", 0, Then::Wait, {"raid1"}},
            {"delay ends", 500, Then::Wait, {"raid1"}},
            {"ended early", 500, Then::AttachNow, {"raid1"}},
            {"second change restarts the wait", 500, Then::ChangeAgain, {"bay0", "bay1"}},
            {"enclosure goes", 500, Then::Go, {}},
    };
    const auto names = [](const std::vector<std::string> &paths) {
        std::vector<std::string> last;
        for (const std::string &path : paths)
            last.push_back(path.substr(path.rfind('/') + 1));
        return last;
    };
    // Talks to the enclosure directly, without the HID bus, and returns whether a request was
    // waiting for the button.
    const auto confirm = [](SimTwoBayEnclosure &device, uint8_t mode) {
        device.setFeature({0x01, mode});
        return device.pressButton();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This local disk bus hides the fixture's HID bus of the same name. The enclosure below
        // gets no input sink, as only its disks are watched.
        auto bus = std::make_shared<SimDiskBus>();
        SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Korvel);
        setup.reattachDelayMs = c.delayMs;
        auto device = std::make_shared<SimTwoBayEnclosure>(
                setup, nullptr, bus, HidLegend::kVendorId, TwoBay::kProductIdKorvel, &clock);
        ASSERT_EQ((std::vector<std::string>{"bay0", "bay1"}), names(device->diskPaths()));
        EXPECT_FALSE(device->attachDisksNow()) << "nothing waits before a change";

        ASSERT_TRUE(confirm(*device, 1));
        // Without a delay the new disks must be there when pressButton returns. The checks after
        // this block are about waiting and do not apply.
        if (c.delayMs == 0) {
            EXPECT_FALSE(device->reattaching());
            EXPECT_EQ(c.arrived, names(device->diskPaths()));
            continue;
        }
        EXPECT_TRUE(device->reattaching());
        EXPECT_TRUE(bus->enumerate().empty()) << "the old disks leave at once";
        switch (c.then) {
        case Then::Wait:
            clock.advance(std::chrono::milliseconds(c.delayMs - 1));
            EXPECT_TRUE(device->reattaching());
            clock.advance(std::chrono::milliseconds(1));
            // Watched on the disk bus alone: the enclosure's own thread brings them.
            EXPECT_TRUE(eventually([&] { return !bus->enumerate().empty(); }));
            EXPECT_FALSE(device->reattaching());
            break;
        case Then::AttachNow:
            EXPECT_TRUE(device->attachDisksNow());
            EXPECT_FALSE(device->reattaching());
            EXPECT_FALSE(device->attachDisksNow());
            break;
        case Then::ChangeAgain:
            // The second change comes 400 ms into the first wait. Another 499 ms makes 899 since
            // the first change, well past its 500, so disks still missing then prove that the wait
            // began again. Mode 3 brings back one disk per bay.
            clock.advance(std::chrono::milliseconds(c.delayMs - 100));
            ASSERT_TRUE(confirm(*device, 3));
            clock.advance(std::chrono::milliseconds(c.delayMs - 1));
            EXPECT_TRUE(device->reattaching()) << "the wait began again";
            EXPECT_TRUE(bus->enumerate().empty());
            clock.advance(std::chrono::milliseconds(1));
            EXPECT_TRUE(eventually([&] { return !device->reattaching(); }));
            break;
        case Then::Go:
            // Drops the test's pointer before the wait ends, then lets the full delay pass to show
            // that nothing arrives later. The continue is needed because the checks after the
            // switch use the device.
            device.reset();
            clock.advance(std::chrono::milliseconds(c.delayMs));
            EXPECT_TRUE(bus->enumerate().empty());
            continue;
        }
        EXPECT_EQ(c.arrived, names(device->diskPaths()));
        std::vector<std::string> onBus;
        for (const auto &record : bus->enumerate())
            onBus.push_back(record.path);
        // The enclosure and the bus must agree on the paths and on their order, so no old disk may
        // remain.
        EXPECT_EQ(device->diskPaths(), onBus);
    }
}

TEST_F(SimTwoBayEnclosureTest, DisksFollowTheBaysAndGoWithTheEnclosure)
{
    start(twoBayPreset(SimTwoBayFamily::Korvel));
    ASSERT_TRUE(enclosure->pullDisk(0));
    EXPECT_EQ((std::vector<std::string>{"SIMKORVEL0000001-1"}), diskSerials());
    SimTwoBayBay disk;
    disk.sectors = 1000;
    // State 5 stands for an encrypted disk, which still shows on the bus. State 1, offline, set on
    // bay 1 below, hides its disk.
    disk.state = 5;
    ASSERT_TRUE(enclosure->insertDisk(0, disk));
    EXPECT_EQ(2u, diskSerials().size()) << "an encrypted disk is present too";
    ASSERT_TRUE(enclosure->setDiskState(1, 1));
    EXPECT_EQ((std::vector<std::string>{"SIMKORVEL0000001-0"}), diskSerials())
            << "an offline disk is not shown";

    // Changes the mode without a button press. Bay 1 is still offline, so the array has no disk to
    // show until that bay goes back to state 0.
    enclosure->setRaidMode(0);
    EXPECT_TRUE(diskSerials().empty()) << "RAID 0 needs both disks";
    ASSERT_TRUE(enclosure->setDiskState(1, 0));
    EXPECT_EQ((std::vector<std::string>{"SIMKORVEL0000001"}), diskSerials());

    // The enclosure's pointer is not its only owner, since the bus holds it as a responder. The
    // entry point, the backends and the bus are all let go before the disks are expected to leave,
    // and a transport task may delay that a little.
    entry.reset();
    enclosure.reset();
    Platform::installBackends({});
    bus.reset();
    EXPECT_TRUE(eventually([&] { return disks->enumerate().empty(); }))
            << "an enclosure that goes takes its disks";
}

TEST_F(SimTwoBayEnclosureTest, CancelTimeoutAndRestoreKeepTheOldMode)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Wendrel);
    setup.buttonTimeoutMs = 5000;
    start(setup);

    ASSERT_TRUE(set({0x01, 0x00}));
    ASSERT_TRUE(set({0x01, 0xA6})); // 166 cancels
    // 3 records a cancelled request. The mode stays 1 and no request is left for the button to
    // confirm.
    EXPECT_EQ(3, enclosure->acknowledgeMode());
    EXPECT_EQ(1, get(0x01)[1]);
    EXPECT_FALSE(enclosure->pressButton());

    ASSERT_TRUE(set({0x01, 0x03}));
    // Of the 5000 ms allowed for the button, 4999 must still be waiting, and one more ends the
    // request with 4 instead of 3.
    clock.advance(std::chrono::milliseconds(4999));
    EXPECT_TRUE(enclosure->awaitingButton());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(enclosure->awaitingButton());
    EXPECT_EQ(4, enclosure->acknowledgeMode());
    EXPECT_EQ(1, get(0x01)[1]);

    // Leaves the array mode so that there is something to restore. The restore brings back mode 1
    // with no button press and returns item 02 05 from 4 to 0, the last report below.
    enclosure->setRaidMode(255);
    EXPECT_EQ(255, get(0x01)[1]);
    ASSERT_TRUE(set({0x01, 0xB0})); // 176 restores the last array mode
    EXPECT_EQ(1, get(0x01)[1]);
    EXPECT_EQ(0, enclosure->acknowledgeMode());
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x05, 0x00, 0x01},
                                  {0x02, 0x05, 0x00, 0x03},
                                  {0x02, 0x05, 0x00, 0x01},
                                  {0x02, 0x05, 0x00, 0x04},
                                  {0x02, 0x05, 0x00, 0x00}}),
              inputs(5));
}

TEST_F(SimTwoBayEnclosureTest, TimersRunOnTheInjectedClock)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::TundroRaidPro);
    setup.startingSeconds = 10;
    setup.autoPressMs = 3000;
    setup.acknowledgeDelayMs = 1500;
    start(setup);

    EXPECT_EQ(229, get(0x01)[1]) << "initialising after plug";
    // The SET succeeds as a transfer although the enclosure ignores it, so only awaitingButton and
    // the mode read later show that nothing changed.
    ASSERT_TRUE(set({0x01, 0x01}));
    EXPECT_FALSE(enclosure->awaitingButton()) << "no RAID change while initialising";
    clock.advance(std::chrono::seconds(10));
    EXPECT_EQ(0, get(0x01)[1]);

    ASSERT_TRUE(set({0x01, 0x01}));
    EXPECT_EQ(229, get(0x01)[1]);
    // The mode item answers 229 at once, but item 02 05 is raised only after the acknowledge
    // delay. Counted from the SET, that is at 1500 ms, and the automatic press follows at 3000.
    EXPECT_EQ(0, enclosure->acknowledgeMode());
    clock.advance(std::chrono::milliseconds(1500));
    // The enclosure's own timer raises the request and later presses, without a request.
    EXPECT_TRUE(eventually([&] { return enclosure->inputs().size() == 1; }));
    clock.advance(std::chrono::milliseconds(1500));
    EXPECT_TRUE(eventually([&] { return !enclosure->awaitingButton(); }));
    EXPECT_EQ(1, get(0x01)[1]);

    enclosure->restart();
    EXPECT_EQ(229, get(0x01)[1]) << "a power cycle starts the initialisation again";
}

TEST_F(SimTwoBayEnclosureTest, FaultsSpoilAnswersByCountdown)
{
    struct Case
    {
        const char *name;
        // A countdown of {1, 1} spares one answer and spoils the next one, so each case reads a
        // clean answer, a spoiled one and a clean one again.
        SimTwoBayFaults faults;
        Bytes request;
        size_t n;
        Bytes first; // the first answer's bytes from the id on, up to request + n
        size_t firstLength;
    };
    // Builds a fault set in which only the named fields differ from the defaults, so each case can
    // be written as one expression.
    const auto faults = [](auto field) {
        SimTwoBayFaults f;
        field(f);
        return f;
    };
    const Case cases[] = {
            {"echo mismatch",
             faults([](auto &f) {
                 // The third echoed byte turns from 00 to 01, so the host can tell that the answer
                 // is not for its request.
                 f.echoMismatch = {1, 1};
             }),
             {0x02, 0x01, 0x00},
             1,
             {0x02, 0x01, 0x01, 0x00},
             64},
            {"one byte short",
             faults([](auto &f) {
                 // Two request bytes and seven of payload make 9; the answer stops at 8.
                 f.shortAnswers = {1, 1};
             }),
             {0x03, 0x02},
             7,
             {0x03, 0x02, 2, 1, 1, 0, 0, 1},
             8},
            {"busy",
             faults([](auto &f) {
                 f.busy = {1, 1};
             }),
             {0x02, 0x04, 0x00},
             1,
             {0x02, 0x04, 0x00, 0x0F},
             64},
            {"blank",
             faults([](auto &f) {
                 f.blank = {1, 1};
                 f.blankByte = 0xFF;
             }),
             {0x08},
             16,
             Bytes(17, 0xFF),
             64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start(twoBayPreset(SimTwoBayFamily::Wendrel));
        enclosure->setFaults(c.faults);
        const Bytes clean = read(c.request, c.n);
        ASSERT_EQ(c.n, clean.size()) << "the first answer is spared";
        // SET and GET are made separately because read() would strip the echo where it survives,
        // and the bytes are compared here from the report id on.
        ASSERT_TRUE(set(c.request));
        const Bytes spoiled = get(c.request[0]);
        ASSERT_EQ(c.firstLength, spoiled.size());
        Bytes expected = c.first;
        // Blanking leaves the report id alone: the answer is 08 followed by sixteen FF bytes,
        // while the table lists seventeen FF.
        if (c.request[0] == 0x08)
            expected[0] = 0x08;
        EXPECT_EQ(expected, Bytes(spoiled.begin(), spoiled.begin() + long(expected.size())));
        EXPECT_EQ(clean, read(c.request, c.n)) << "only once";
        TearDown();
        SetUp();
    }
}

TEST_F(SimTwoBayEnclosureTest, InputQueuedAtOpenArrivesBeforeTheFirstAnswer)
{
    SimTwoBaySetup setup = twoBayPreset(SimTwoBayFamily::Korvel);
    // Both reports are queued by the setup, not caused by a state change, and must be collected in
    // the order listed.
    setup.faults.inputAtOpen = {{0x02, 0x02, 0x01, 0x05}, {0x02, 0x05, 0x00, 0x01}};
    start(setup);
    get(0x01);
    EXPECT_EQ((std::vector<Bytes>{{0x02, 0x02, 0x01, 0x05}, {0x02, 0x05, 0x00, 0x01}}), inputs(2));
}

TEST_F(SimTwoBayEnclosureTest, ScenarioFixtureGivesEveryFamilyItsEnclosure)
{
    registerTwoBayEnclosures();
    std::string error;
    ASSERT_TRUE(SimHidScenario::loadFile(std::string(FIXTURES) + "/two-bay.json", *bus, error))
            << error;

    struct Case
    {
        const char *path;
        uint8_t productCode;
        uint16_t inputLength;
    };
    const Case cases[] = {{"/sim/hid/twobay-wendrel", 6, 4},
                          {"/sim/hid/twobay-tundroraidpro", 7, 4},
                          {"/sim/hid/twobay-korvel", 9, 4},
                          {"/sim/hid/twobay-tundroraidshuttle", 11, 4},
                          {"/sim/hid/twobay-eskvin", 13, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // The paths are plain ASCII, so widening them one character at a time is enough. The
        // scenario builds the enclosures here, and the fixture's own enclosure pointer stays
        // empty.
        entry = std::make_unique<HIDEntryPoint>(std::wstring(c.path, c.path + strlen(c.path)), 3,
                                                1);
        ASSERT_TRUE(entry->open(c.inputLength != 0));
        EXPECT_EQ(64u, entry->featureReportLength()) << "the family's descriptor";
        if (c.inputLength) {
            EXPECT_EQ(c.inputLength, entry->inputReportLength());
            ASSERT_TRUE(set({0x07, 0x01, 0x01}));
            EXPECT_EQ((std::vector<Bytes>{{0x02, 0x06, 0x00, 0x01}}), inputs(1))
                    << "input through the device's sink";
        }
        EXPECT_EQ(c.productCode, read({0x03, 0x01}, 5)[0]);
        EXPECT_FALSE(entry->serialNumber().empty());
    }
    // The Korvel shows its two JBOD disks, matching its bridge serial.
    const std::vector<std::string> serials = diskSerials();
    // The disk bus may also hold other families' disks, so each serial is counted instead of
    // comparing the whole list.
    EXPECT_EQ(1, std::count(serials.begin(), serials.end(), "KORVELFIXTURE001-0"));
    EXPECT_EQ(1, std::count(serials.begin(), serials.end(), "KORVELFIXTURE001-1"));
    // The Eskvin has three LED groups.
    EXPECT_EQ(3, read({0x03, 0x05}, 7)[0]);
}

TEST(SimTwoBayScenario, MalformedEnclosureRefusesTheSection)
{
    // Ends where the enclosure's value belongs. Each text below supplies that value, and the loop
    // closes the open brackets.
    const std::string head = R"({"hid": [{"path": "/sim/hid/twobay-x", "vendorId": "0x2F4C",
                                 "productId": "0x10CB", "enclosure": )";
    // Several entries go just one past a limit: 256 for a byte, 21 letters in a disk serial, 17 in
    // a bridge serial, and one millisecond more than a day for the delay.
    const char *const bad[] = {
            R"("Korvel")",
            R"({"preset": "Nope"})",
            R"({"nxp": [1, 2, 3, 4, 5, 6]})",
            R"({"raidMode": 256})",
            R"({"bays": [{"serial": "012345678901234567890"}]})",
            R"({"bridgeSerial": "SEVENTEEN-LETTERS"})",
            R"({"ledGroups": [{"id": 7, "bytes": [1]}]})",
            R"({"faults": {"inputAtOpen": ["02 0"]}})",
            R"({"faults": {"busy": 5000}})",
            R"({"autoPressMs": -1})",
            R"({"reattachDelayMs": 86400001})",
    };
    for (const char *enclosure : bad) {
        SCOPED_TRACE(enclosure);
        SimHidBus bus;
        std::string error;
        EXPECT_FALSE(SimHidScenario::loadText(head + enclosure + "}]}", bus, error));
        EXPECT_NE(std::string::npos, error.find("twobay-x")) << error;
        // A refused section leaves no device behind, not even one without its enclosure.
        EXPECT_TRUE(bus.enumerate().empty());
    }
    SimTwoBaySetup setup;
    std::string error;
    ASSERT_TRUE(readTwoBaySetup(
            R"({"enclosure": {"preset": "Eskvin", "bays": [{"present": false}, {}, {}]}})",
            SimTwoBayFamily::Korvel, setup, error))
            << error;
    // The preset named in the entry wins over the Korvel family passed as the starting point.
    EXPECT_EQ(SimTwoBayFamily::Eskvin, setup.family);
    EXPECT_EQ(3, setup.deviceInfo[0]) << "the bay count follows the bays";
    EXPECT_FALSE(setup.inputReports);
    EXPECT_EQ(3000u, setup.reattachDelayMs) << "a bridge's restart unless the entry says";
    // The setup still holds 3000 from the read above, so this shows that an explicit 0 is stored
    // and not taken for a missing value.
    ASSERT_TRUE(readTwoBaySetup(R"({"enclosure": {"reattachDelayMs": 0}})", SimTwoBayFamily::Korvel,
                                setup, error));
    EXPECT_EQ(0u, setup.reattachDelayMs);
}
