#include "LibraryCopy.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Nolva::Sim::SimController;

// Unloading the library during an upload waits for the upload thread: the thread runs the
// library's code and must end before that code is unmapped, and a cut flash is worse than a
// slow unload.
TEST(UploadExportsTest, UnloadWaitsForAHeldUpload)
{
    SimController &sim = SimController::instance();
    sim.reset();
    LibraryCopy library;
    ASSERT_TRUE(library.loaded()) << dlerror();
    const std::string image = library.folder() + "/firmware.bin";
    ASSERT_TRUE(sim.writeFirmwareImage(image, 1048576, 3, {1, 0, 0, 1}, 0x1234));

    sim.holdFlashBefore(3);
    library.selectAdapter("1");
    ASSERT_EQ(library.sendCommand(("<Upload><Address>" + image + "</Address></Upload>").c_str()),
              0);
    ASSERT_TRUE(sim.waitForFlashHold(30s));
    const char *answer = nullptr;
    EXPECT_EQ(library.getSingleInfo("UpdateProcess", "", &answer), 1);
    EXPECT_STREQ(answer, "<UpdateProcess><LastRet>0</LastRet><Percentage>18</Percentage>"
                         "</UpdateProcess>");
    EXPECT_EQ(library.sendCommand("<Rescan/>"), 181);

    std::atomic<bool> unloading{false};
    std::thread releaser([&] {
        while (!unloading.load())
            std::this_thread::yield();
        sim.releaseFlash();
    });
    unloading = true;
    library.unload();
    releaser.join();
    EXPECT_EQ(sim.callCount("ZR_Flash_Bin"), 32u);
    EXPECT_EQ(sim.flashedImage(1).size(), 1048576u);
}

} // namespace
