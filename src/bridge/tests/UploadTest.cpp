/*
 * Sends firmware upload commands through Management to the simulated controller and checks the
 * percentage, result code and flashed bytes that follow. An accepted command returns 0 while a
 * worker thread does the flashing, so the outcome shows only in later polls of UpdateProcess. The
 * tests shut the simulator's flash gate before a chosen page, which freezes the worker and makes
 * the percentage predictable. The simulator and the FWOperation singleton outlive a single test,
 * so the fixture puts both back.
 */
#include "FWOperation.h"
#include "Management.h"
#include "ScheduleTestSupport.h"

#include <PrivateFolder.h>
#include <SimController.h>
#include <zr_api.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Nolva::Sim::SimController;

constexpr uint32_t ImageSize = ZrApi::FlashBinPage::ImageSize;

std::vector<uint8_t> bytesOf(const std::string &text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Firmware uploads through the dispatcher against the simulated controller.
// Adapter 0 takes an image in two passes, adapter 1 in one. Every test leaves
// the upload singleton idle.
class UploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimController::instance().reset();
        m_management = std::make_unique<Management>();
        m_image = m_folder.file("firmware.bin");
        ASSERT_TRUE(writeImage(m_image, ImageSize));
    }

    void TearDown() override
    {
        // The gate has to open first: an upload held at a page cannot end, and waitForEnd would
        // spin for its full 30 seconds.
        SimController::instance().releaseFlash();
        waitForEnd();
        // A 100 that no poll has collected still counts as busy, and the next test's commands
        // would be refused with 181.
        FWOperation::instance()->setPercentage(0);
        m_management.reset();
        SimController::instance().reset();
    }

    static bool writeImage(const std::string &path, uint32_t size, uint8_t type = 3)
    {
        return SimController::instance().writeFirmwareImage(path, size, type, {2, 9, 1, 7}, 0x1234);
    }

    uint8_t upload(const std::string &adapter, const std::string &path)
    {
        m_management->select(adapter.c_str());
        return uploadToSelected(path);
    }

    // Kept apart from upload() so that a test can select the adapter first and make the controller
    // fail afterwards.
    uint8_t uploadToSelected(const std::string &path)
    {
        return m_management->command(
                ("<Upload><Address>" + path + "</Address><FileType>1</FileType></Upload>").c_str());
    }

    // A poll can change state: the one that reports 100 also sets the percentage back to 0. Call
    // it once for each expected answer.
    std::string progress()
    {
        const char *answer = nullptr;
        EXPECT_TRUE(m_management->getSingle("UpdateProcess", "", &answer));
        return answer ? answer : "(none)";
    }

    static std::string answer(int percentage, int lastRet)
    {
        return "<UpdateProcess><LastRet>" + std::to_string(lastRet) + "</LastRet><Percentage>" +
               std::to_string(percentage) + "</Percentage></UpdateProcess>";
    }

    // Waits until no upload runs (the percentage is 0 or 100) and returns the
    // percentage.
    static uint16_t waitForEnd()
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (;;) {
            const uint16_t percentage = FWOperation::instance()->getPercentage();
            // 0 counts as ended, so an upload must have been accepted before this is called. On a
            // timeout the value in between is returned, which fails the tests' comparison with 0
            // or 100. Unlike progress(), reading the percentage here leaves a 100 in place.
            if (percentage == 0 || percentage == 100 || std::chrono::steady_clock::now() > deadline)
                return percentage;
            std::this_thread::yield();
        }
    }

    // Moves the gate to `page` and waits until the flash stands before it.
    static void holdAt(unsigned page)
    {
        SimController::instance().holdFlashBefore(page);
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // runs on.
        ASSERT_TRUE(SimController::instance().waitForFlashHold(30s)) << page;
    }

    TempFolder m_folder;
    std::string m_image;
    std::unique_ptr<Management> m_management;
};

TEST_F(UploadTest, OnePassReportsEachPageAndTheEndOnce)
{
    SimController &sim = SimController::instance();
    // The gate is shut before the upload starts, otherwise the worker could pass page 0 before the
    // first poll.
    sim.holdFlashBefore(0);
    ASSERT_EQ(upload("1", m_image), 0);
    ASSERT_TRUE(sim.waitForFlashHold(30s));
    // The three held values fit 10 + 90 * page / 32, rounded down: page 0 gives 10, page 1 gives
    // 12 (12.8) and page 2 gives 15 (15.6).
    EXPECT_EQ(progress(), answer(10, 0));
    // While the upload runs, other commands are refused with the same 181 as a second upload.
    EXPECT_EQ(m_management->command("<InitSchedule/>"), 181);
    EXPECT_EQ(upload("1", m_image), 181);
    holdAt(1);
    EXPECT_EQ(progress(), answer(12, 0));
    holdAt(2);
    EXPECT_EQ(progress(), answer(15, 0));
    sim.releaseFlash();

    ASSERT_EQ(waitForEnd(), 100);
    // Finishing is not enough to free the dispatcher: the refusal lasts until a poll has reported
    // the 100. The next poll reads 0, and InitSchedule is then accepted.
    EXPECT_EQ(m_management->command("<InitSchedule/>"), 181);
    EXPECT_EQ(progress(), answer(100, 0));
    EXPECT_EQ(progress(), answer(0, 0));
    EXPECT_EQ(m_management->command("<InitSchedule/>"), 0);

    EXPECT_EQ(sim.callCount("ZR_Flash_PreData"), 1u);
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 32u);
    EXPECT_EQ(sim.flashedImage(1), bytesOf(readFile(m_image)));
    uint8_t info[ZrApi::AdapterInfo::Size] = {};
    uint8_t count = 1;
    ASSERT_EQ(ZR_Adapter_GetInfo(1, &count, info), 0);
    // The version written by writeImage is {2, 9, 1, 7}. It is read as 16-bit values, so the first
    // part is at offset 0 and the fourth at offset 6.
    EXPECT_EQ(ZrApi::get16(info, ZrApi::AdapterInfo::FirmwareVersion), 2);
    EXPECT_EQ(ZrApi::get16(info, ZrApi::AdapterInfo::FirmwareVersion + 6), 7);
}

TEST_F(UploadTest, TwoPassesReach55BeforeTheSecond)
{
    SimController &sim = SimController::instance();
    // Pages are counted across both passes, 0 to 31 and then 32 to 63, so this gate stands between
    // them. Half of the 64 pages gives 10 + 90 * 32 / 64 = 55.
    sim.holdFlashBefore(32);
    ASSERT_EQ(upload("0", m_image), 0);
    ASSERT_TRUE(sim.waitForFlashHold(30s));
    EXPECT_EQ(progress(), answer(55, 0));
    sim.releaseFlash();
    ASSERT_EQ(waitForEnd(), 100);
    EXPECT_EQ(progress(), answer(100, 0));
    EXPECT_EQ(sim.callCount("ZR_Flash_PreData"), 2u);
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 64u);
    EXPECT_EQ(sim.flashedImage(0).size(), ImageSize);
}

TEST_F(UploadTest, FailuresEndAtZeroWithTheirCode)
{
    struct Case
    {
        const char *name;
        uint32_t size;
        uint8_t type;
        int refusedPage; // -1: none
        bool adapterFails;
        int lastRet;
        // Expected number of ZR_Flash_Bin calls, with the refused one included: a refusal at page
        // 5 follows pages 0 to 4 and makes 6. The other cases fail before the first page.
        unsigned pages;
    };
    const Case cases[] = {
            {"refused page 5", ImageSize, 3, 5, false, 63, 6},
            {"one byte short", ImageSize - 1, 3, -1, false, 185, 0},
            {"one byte long", ImageSize + 1, 3, -1, false, 185, 0},
            {"not a firmware image", ImageSize, 9, -1, false, 185, 0},
            {"adapter read fails", ImageSize, 3, -1, true, 13, 0},
    };
    SimController &sim = SimController::instance();
    for (const Case &c : cases) {
        // The call counts below are exact for one case, so they must start from zero each time.
        sim.reset();
        const std::string path = m_folder.file(std::string(c.name) + ".bin");
        ASSERT_TRUE(writeImage(path, c.size, c.type)) << c.name;
        if (c.refusedPage >= 0)
            sim.refuseFlashPage(static_cast<unsigned>(c.refusedPage), 63);
        // Selected while the controller lists it: a selection names a listed adapter only.
        m_management->select("1");
        if (c.adapterFails)
            sim.failAlways("ZR_Adapter_GetInfo", 13);

        // The command is accepted even when the upload is bound to fail; the failure code comes
        // only through LastRet.
        ASSERT_EQ(uploadToSelected(path), 0) << c.name;
        EXPECT_EQ(waitForEnd(), 0) << c.name;
        sim.clearFaults();
        EXPECT_EQ(progress(), answer(0, c.lastRet)) << c.name;
        // The second poll shows that a failure's code stays readable, whereas a 100 is reported
        // once.
        EXPECT_EQ(progress(), answer(0, c.lastRet)) << c.name;
        EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), c.pages) << c.name;
    }

    // The last case left 13 in LastRet, so the 185 expected here must come from this upload.
    ASSERT_EQ(upload("1", m_folder.file("missing.bin")), 0);
    EXPECT_EQ(waitForEnd(), 0);
    EXPECT_EQ(progress(), answer(0, 185));
}

TEST_F(UploadTest, AnUploadWhileOneRunsIsRefused)
{
    // No worker runs here: a percentage between 0 and 100 alone makes the dispatcher refuse. The
    // refusal comes before the image header is looked at, hence the 0 header calls.
    FWOperation::instance()->setPercentage(40);
    EXPECT_EQ(upload("1", m_image), 181);
    EXPECT_EQ(progress(), answer(40, 0));
    EXPECT_EQ(SimController::instance().callCount("ZR_Flash_GetHeaderInfo"), 0u);
    // Left at 40, it would make TearDown wait out the 30 seconds.
    FWOperation::instance()->setPercentage(0);
}

TEST_F(UploadTest, UnloadingWaitsForAHeldUploadToEnd)
{
    SimController &sim = SimController::instance();
    sim.holdFlashBefore(3);
    ASSERT_EQ(upload("1", m_image), 0);
    ASSERT_TRUE(sim.waitForFlashHold(30s));

    std::atomic<bool> unloading{false};
    // The gate must be opened from a second thread, because the reset below blocks this one until
    // the upload ends. Put no ASSERT between here and the join: an early return would destroy a
    // joinable std::thread, which terminates the process.
    std::thread releaser([&] {
        while (!unloading.load())
            std::this_thread::yield();
        sim.releaseFlash();
    });
    unloading = true;
    m_management.reset(); // the dispatcher holds the last reference: this joins
                          // the upload
    releaser.join();
    // All 32 pages arrived, so the upload was finished and not cut off at page 3.
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 32u);
    EXPECT_EQ(sim.flashedImage(1).size(), ImageSize);
}

TEST_F(UploadTest, BothThreadsWriteWholeLogLines)
{
    // The logger reads its switches when its first holder comes: start over with them on.
    m_management.reset();
    // File names are appended without a separator, so the folder has to end in one.
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    writeFile(folder + "bridge.ini", "api_data=1\nutil=1\n");
    m_management = std::make_unique<Management>();

    ASSERT_EQ(upload("0", m_image), 0);
    ASSERT_EQ(waitForEnd(), 100); // polls the percentage, logging from this thread
    EXPECT_EQ(progress(), answer(100, 0));
    // This ends the logging before the file is read.
    m_management.reset();

    // Every entry is a header line (category and time) and one body line.
    std::istringstream log(readFile(folder + "bridge.log"));
    const std::regex header(R"(\[(api_data|util)\] \w{3} \w{3} [ \d]\d \d\d:\d\d:\d\d \d{4})");
    // The last alternative admits other entries but no "[" after the colon, so a header spliced
    // into such a line by the other thread would not match.
    const std::regex body(R"(  (FWOperation::getPercentage:\(m_percentage \d+\))"
                          R"(|upload_thread ZR_Flash_Bin:\(page (again )?\d+ m_percentage \d+\))"
                          R"(|upload_thread ZR_Adapter_GetInfo:\(AdvancedFeatures2 \d+\))"
                          R"(|UpLoadFW:\(adapter \d+ fw file .*\))"
                          R"(|[A-Za-z_: ]+:[^[]*))");
    std::string line;
    unsigned entries = 0;
    unsigned pages = 0;
    while (std::getline(log, line)) {
        ASSERT_TRUE(std::regex_match(line, header)) << line;
        ASSERT_TRUE(std::getline(log, line));
        ASSERT_TRUE(std::regex_match(line, body)) << line;
        ++entries;
        if (line.rfind("  upload_thread ZR_Flash_Bin:", 0) == 0)
            ++pages;
    }
    // Adapter 0 takes two passes of 32 pages, and the lines of both are counted.
    EXPECT_EQ(pages, 64u);
    EXPECT_GT(entries, pages);
}

} // namespace
