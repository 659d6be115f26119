/*
 * Checks flashing of the simulated controller: an announcement opens a pass, 32 pages carry the
 * image in order, and the last page closes it. `image` builds the data, `announce` and `sendPages`
 * drive a pass, and `firmwareVersion` and `newEvents` show its effects. A pass has to be announced
 * before its pages, and a refused page ends it, so each new attempt begins with an announcement.
 * Other tests hold, delay or refuse pages through the controller's scripting calls.
 */
#include "SimTestSupport.h"

#include <chrono>
#include <thread>
#include <vector>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;
using namespace std::chrono_literals;

namespace {

using FlashTest = SimTest;

// A 1 MiB image of varied bytes behind a header that carries the version 3.1.4.1.
std::vector<uint8_t> image()
{
    std::vector<uint8_t> bytes(FlashBinPage::ImageSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    // The header area is cleared before its fields are set; otherwise leftovers of the byte
    // pattern would fill the fields that are not written below.
    std::fill_n(bytes.begin(), FlashHeader::Size, uint8_t(0));
    putBytes(bytes.data(), FlashHeader::Magic, FlashHeader::MagicText, FlashHeader::MagicLength);
    put8(bytes.data(), FlashHeader::Type, FlashTypeFirmware);
    const uint16_t version[] = {3, 1, 4, 1};
    for (int i = 0; i < 4; ++i)
        put16(bytes.data(), FlashHeader::Version + 2 * i, version[i]);
    return bytes;
}

// Opens a pass of the given kind for an image of `size` bytes. The parameter exists so that a test
// can announce a wrong size; the other callers use the full one.
uint8_t announce(uint8_t adapter, uint8_t kind, uint32_t size = FlashBinPage::ImageSize)
{
    uint8_t preData[FlashPreData::Size] = {};
    put8(preData, FlashPreData::Kind, kind);
    put32(preData, FlashPreData::ImageSize, size);
    return ZR_Flash_PreData(adapter, preData);
}

// Sends pages [first, last) of `bytes` as the bridge does; the status of the last page sent.
uint8_t sendPages(uint8_t adapter, uint8_t kind, const std::vector<uint8_t> &bytes,
                  unsigned first = 0, unsigned last = 32)
{
    std::vector<uint8_t> page(FlashBinPage::Size);
    uint8_t status = 0;
    // Stops at the first status other than 0, so the result is that of the refused page, or 0 if
    // all pages passed.
    for (unsigned n = first; n < last && status == 0; ++n) {
        put32(page.data(), FlashBinPage::DataBytes, FlashBinPage::MaxData);
        put16(page.data(), FlashBinPage::PageNumber, static_cast<uint16_t>(n));
        // Tied to page 31 and not to `last`, so a partial run such as [0, 31) leaves the pass
        // open.
        put8(page.data(), FlashBinPage::Last, n == 31 ? 1 : 0);
        // Page n starts at n * MaxData. Thirty-two pages of 32768 bytes make up the 1 MiB image.
        std::copy_n(bytes.begin() + n * FlashBinPage::MaxData, FlashBinPage::MaxData,
                    page.begin() + FlashBinPage::Data);
        status = ZR_Flash_Bin(adapter, FlashBinPage::Command, kind, page.data());
    }
    return status;
}

std::array<uint16_t, 4> firmwareVersion(uint8_t adapter)
{
    uint8_t info[AdapterInfo::Size] = {};
    // One record of room for the one adapter asked for. The call's status is not looked at: should
    // it fail, the version would be the zeros that `info` starts with.
    uint8_t count = 1;
    ZR_Adapter_GetInfo(adapter, &count, info);
    return {get16(info, AdapterInfo::FirmwareVersion),
            get16(info, AdapterInfo::FirmwareVersion + 2),
            get16(info, AdapterInfo::FirmwareVersion + 4),
            get16(info, AdapterInfo::FirmwareVersion + 6)};
}

// The events of an adapter not read before, as (class, code).
std::vector<std::pair<uint16_t, uint16_t>> newEvents(uint8_t adapter)
{
    std::vector<std::pair<uint16_t, uint16_t>> found;
    std::vector<uint8_t> records(Event::MaxBatch * Event::Size);
    uint8_t count = 0;
    // Reads batch after batch until one is empty or the call fails. Reading uses the events up, so
    // calling this before a flash discards the earlier ones and a second call returns only what
    // came in between.
    while (ZR_EVT_GetEvent(adapter, Event::MaxBatch, &count, records.data()) == 0 && count) {
        for (uint8_t i = 0; i < count; ++i)
            found.emplace_back(get16(records.data() + i * Event::Size, Event::Class),
                               get16(records.data() + i * Event::Size, Event::Code));
    }
    return found;
}

TEST_F(FlashTest, AnImageBecomesTheFirmwareAndRaisesItsEvent)
{
    const std::vector<uint8_t> bytes = image();
    // Drops the events already pending, so that the comparison at the end sees the flash event
    // alone.
    newEvents(1);
    ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
    ASSERT_EQ(sendPages(1, FlashBinPage::KindFirst, bytes), 0);
    EXPECT_EQ(SimController::instance().flashedImage(1), bytes);
    // The version comes from the header inside the image, so the image must have been taken over
    // for it to change.
    EXPECT_EQ(firmwareVersion(1), (std::array<uint16_t, 4>{3, 1, 4, 1}));
    EXPECT_EQ(newEvents(1), (std::vector<std::pair<uint16_t, uint16_t>>{{10, 17}}));
}

TEST_F(FlashTest, ATwoPassAdapterNeedsBothPasses)
{
    const std::vector<uint8_t> bytes = image();
    newEvents(0);
    // The second pass is refused while the first has not been completed.
    EXPECT_EQ(announce(0, FlashBinPage::KindSecond), Status::InvalidFlashType);
    ASSERT_EQ(announce(0, FlashBinPage::KindFirst), 0);
    ASSERT_EQ(sendPages(0, FlashBinPage::KindFirst, bytes), 0);
    // After the first pass alone nothing has taken effect: no image is stored and no event is
    // raised. Both appear once, after the second pass.
    EXPECT_TRUE(SimController::instance().flashedImage(0).empty());
    EXPECT_TRUE(newEvents(0).empty());
    ASSERT_EQ(announce(0, FlashBinPage::KindSecond), 0);
    ASSERT_EQ(sendPages(0, FlashBinPage::KindSecond, bytes), 0);
    EXPECT_EQ(SimController::instance().flashedImage(0), bytes);
    EXPECT_EQ(newEvents(0).size(), 1u);
}

TEST_F(FlashTest, MalformedAnnouncementsAndPagesAreRefused)
{
    EXPECT_EQ(announce(1, 4), Status::InvalidFlashType);
    EXPECT_EQ(announce(1, FlashBinPage::KindFirst, FlashBinPage::ImageSize - 1),
              Status::InvalidFlashDescriptor);
    EXPECT_EQ(announce(9, FlashBinPage::KindFirst), Status::InvalidAdapter);

    struct Case
    {
        const char *name;
        uint8_t command;
        uint8_t kind;
        uint16_t number;
        uint32_t bytes;
        uint8_t last;
        uint8_t status;
    };
    // Each row departs in one field from a page that would be accepted: command 15, kind 3, page
    // 0, 32768 bytes, no end flag. The length row is one byte too long, and the page number row
    // starts with page 1 where page 0 is due.
    const Case cases[] = {
            {"command", 14, 3, 0, 32768, 0, Status::InvalidParameter},
            {"kind", 15, 9, 0, 32768, 0, Status::InvalidFlashType},
            {"page number", 15, 3, 1, 32768, 0, Status::InvalidParameter},
            {"length", 15, 3, 0, 32769, 0, Status::InvalidParameter},
            {"early end", 15, 3, 0, 32768, 1, Status::InvalidParameter},
    };
    std::vector<uint8_t> page(FlashBinPage::Size);
    for (const Case &c : cases) {
        // Repeated in every round, because the refused page of the round before has ended its
        // pass.
        ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
        put32(page.data(), FlashBinPage::DataBytes, c.bytes);
        put16(page.data(), FlashBinPage::PageNumber, c.number);
        put8(page.data(), FlashBinPage::Last, c.last);
        EXPECT_EQ(ZR_Flash_Bin(1, c.command, c.kind, page.data()), c.status) << c.name;
        // A refused page ends the pass: the next one needs a new announcement.
        put16(page.data(), FlashBinPage::PageNumber, 0);
        put32(page.data(), FlashBinPage::DataBytes, 32768);
        put8(page.data(), FlashBinPage::Last, 0);
        // The page is now well formed, so the refusal can only come from the missing announcement,
        // and its status differs from that of most malformed pages.
        EXPECT_EQ(ZR_Flash_Bin(1, 15, 3, page.data()), Status::InvalidFlashType) << c.name;
    }

    // The last page without its end flag.
    const std::vector<uint8_t> bytes = image();
    ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
    // Sends pages 0 to 30, so that page 31 is the one expected next.
    ASSERT_EQ(sendPages(1, FlashBinPage::KindFirst, bytes, 0, 31), 0);
    // Length and end flag still hold the values from the last round of the loop, 32768 and 0, so
    // only the number has to change.
    put16(page.data(), FlashBinPage::PageNumber, 31);
    EXPECT_EQ(ZR_Flash_Bin(1, 15, 3, page.data()), Status::InvalidParameter);
    EXPECT_TRUE(SimController::instance().flashedImage(1).empty());
}

TEST_F(FlashTest, AScriptedRefusalAnswersOnce)
{
    const std::vector<uint8_t> bytes = image();
    // Pages are numbered from 0, so refusing page 5 with status 63 means six calls: five accepted
    // and the refused one.
    SimController::instance().refuseFlashPage(5, 63);
    ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
    EXPECT_EQ(sendPages(1, FlashBinPage::KindFirst, bytes), 63);
    EXPECT_EQ(SimController::instance().callCount("ZR_Flash_Bin"), 6u);
    ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
    // The same image passes whole this time, page 5 included, because the scripted refusal is used
    // up.
    EXPECT_EQ(sendPages(1, FlashBinPage::KindFirst, bytes), 0);
}

TEST_F(FlashTest, TheGateHoldsThePageUntilReleased)
{
    SimController &sim = SimController::instance();
    const std::vector<uint8_t> bytes = image();
    sim.holdFlashBefore(2);
    ASSERT_EQ(announce(1, FlashBinPage::KindFirst), 0);
    // The page call blocks inside the controller while the gate is shut, so it needs a thread of
    // its own. The lambda refers to `bytes`, which must live until the join.
    std::thread flasher([&] { sendPages(1, FlashBinPage::KindFirst, bytes); });
    ASSERT_TRUE(sim.waitForFlashHold(30s));
    // Pages 0 and 1 have been counted; the page waiting at the gate has not.
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 2u);
    EXPECT_EQ(ZR_Adapter_GetCount(), 3); // the controller answers meanwhile
    // Moving the gate on lets pages 2 and 3 through and holds page 4, without opening it
    // altogether.
    sim.holdFlashBefore(4);
    ASSERT_TRUE(sim.waitForFlashHold(30s));
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 4u);
    // Must come before the join, which would otherwise wait for a thread still held at the gate.
    sim.releaseFlash();
    flasher.join();
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 32u);
    // No page is waiting any more, so with no time allowed the answer is false at once.
    EXPECT_FALSE(sim.waitForFlashHold(0ms));
}

TEST_F(FlashTest, InfoOfAdapter255FillsTheRoomTheCountGives)
{
    std::vector<uint8_t> all(AdapterInfo::MaxAdapters * AdapterInfo::Size);
    // The count is read as the room in records and written back as the number filled. A room of 0
    // still gives one record, and 32 gives the three adapters that exist.
    for (const auto &[room, filled] :
         {std::pair<uint8_t, uint8_t>{0, 1}, {1, 1}, {2, 2}, {32, 3}}) {
        uint8_t count = room;
        ASSERT_EQ(ZR_Adapter_GetInfo(NoAdapter, &count, all.data()), Status::Ok);
        EXPECT_EQ(count, filled) << int(room);
    }
}

TEST_F(FlashTest, TheScenarioSetsAPageDelay)
{
    SimController &sim = SimController::instance();
    std::string error;
    ASSERT_TRUE(sim.loadScenarioText(
            R"({"controller": {"adapters": [{"serial": "A", "flashPageDelayMs": 1}]}})", &error))
            << error;
    // A delay of 70000 is out of range and the load is refused. A refused load leaves no adapters
    // behind, so the valid scenario has to be loaded again before flashing.
    EXPECT_FALSE(sim.loadScenarioText(
            R"({"controller": {"adapters": [{"flashPageDelayMs": 70000}]}})", &error));
    ASSERT_TRUE(sim.loadScenarioText(
            R"({"controller": {"adapters": [{"serial": "A", "flashPageDelayMs": 1}]}})", &error));
    const std::vector<uint8_t> bytes = image();
    // An adapter from this scenario needs only the one pass, unlike adapter 0 of the default
    // scenario.
    ASSERT_EQ(announce(0, FlashBinPage::KindFirst), 0);
    EXPECT_EQ(sendPages(0, FlashBinPage::KindFirst, bytes), 0);
    EXPECT_EQ(sim.flashedImage(0), bytes);
}

} // namespace
