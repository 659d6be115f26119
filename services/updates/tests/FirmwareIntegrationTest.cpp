/*
 * Runs a complete firmware flash through the bridge library against a simulated controller. It
 * reads the adapter, writes two image files, validates them, uploads one and reads the adapter
 * again, then repeats the upload with one page refused. The steps share the simulator and the
 * process-wide upload flag in Bridge, so each one depends on the state the previous one left, and
 * their order matters.
 */
#include "AdapterItem.h"
#include "Bridge.h"
#include "BridgeLibrary.h"
#include "FirmwareUploader.h"
#include "RAIDFirmwareValidator.h"
#include "Rescan.h"
#include "SimController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using Nolva::Sim::SimController;

bool waitUntilFinished(const FirmwareUploader &uploader)
{
    // The 60 second bound turns a flash that never ends into a failed assertion, since the last
    // state is returned either way.
    QElapsedTimer bound;
    bound.start();
    while (!uploader.finished() && bound.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return uploader.finished();
}

bool readAdapter(const QString &serial, Models::AdapterItem *adapter)
{
    return adapter->parseXml(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial));
}

// The real road: libzrbridge.so, loaded by path, over the simulated controller with one
// Thunderbolt enclosure whose flash takes two passes.
TEST(FirmwareIntegration, FlashThroughTheBridgeLibrary)
{
    // The scenario and the library path are set before this test's first Bridge or simulator call.
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_FIRMWARE_SCENARIO, 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    SimController &sim = SimController::instance();
    const QString serial = QStringLiteral("NVTB00000077");

    ASSERT_TRUE(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).contains(serial));
    Models::AdapterItem adapter;
    ASSERT_TRUE(readAdapter(serial, &adapter));
    EXPECT_EQ(adapter.device(), 2561);
    EXPECT_EQ(adapter.firmware(), QStringLiteral("1.4.2.7"));
    ASSERT_TRUE(Bridge::selectAdapter(serial));

    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("fw.bin"));
    const QString foreign = folder.filePath(QStringLiteral("foreign.bin"));
    ASSERT_TRUE(sim.writeFirmwareImage(image.toStdString(), 1048576, ZrApi::FlashTypeFirmware,
                                       {2, 0, 3, 0x1057}));
    // This image carries device 2562 while the adapter is 2561, so the validator must refuse it.
    ASSERT_TRUE(sim.writeFirmwareImage(foreign.toStdString(), 1048576, ZrApi::FlashTypeFirmware,
                                       {2, 0, 3, 0x1057}, 2562));

    Helpers::RAIDFirmwareValidator validator;
    validator.setAdapterSource(&adapter);
    validator.setPath(image);
    EXPECT_TRUE(validator.valid());
    // The last part is given as 0x1057 and shown in decimal: 4096 + 87 = 4183.
    EXPECT_EQ(validator.version(), QStringLiteral("2.0.3.4183"));
    EXPECT_FALSE(validator.isFirmwareValid(foreign, &adapter));

    // The hold keeps the flash unfinished until releaseFlash(), so the checks in between cannot
    // race its end.
    sim.holdFlashBefore(40);
    FirmwareUploader uploader(10, nullptr);
    ASSERT_TRUE(uploader.upload(image));
    ASSERT_TRUE(sim.waitForFlashHold(std::chrono::seconds(30)));
    EXPECT_TRUE(Bridge::isFirmwareUploading());
    EXPECT_FALSE(uploader.upload(image));
    Commands::Rescan rescan;
    // A command is answered with 1 during the upload; the same command gets 0 at the end of the
    // test.
    EXPECT_EQ(Bridge::sendCommand(&rescan), 1);
    // A new validator is needed because setting an unchanged path on the first one would evaluate
    // nothing.
    Helpers::RAIDFirmwareValidator during;
    during.setAdapterSource(&adapter);
    during.setPath(image);
    EXPECT_FALSE(during.valid());
    EXPECT_EQ(during.version(), QString());
    // The progress is polled by the uploader's timer: the loop runs until a poll has read it.
    QElapsedTimer polled;
    polled.start();
    while (uploader.percentage() == 0 && uploader.inProgress() && polled.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(uploader.inProgress());
    EXPECT_GT(uploader.percentage(), 0);
    EXPECT_LT(uploader.percentage(), 100);

    sim.releaseFlash();
    ASSERT_TRUE(waitUntilFinished(uploader));
    EXPECT_EQ(uploader.state(), FirmwareUploader::FinishedOK);
    EXPECT_EQ(uploader.percentage(), 100);
    EXPECT_FALSE(Bridge::isFirmwareUploading());
    Models::AdapterItem flashed;
    ASSERT_TRUE(readAdapter(serial, &flashed));
    EXPECT_EQ(flashed.firmware(), QStringLiteral("2.0.3.4183"));

    // The finished uploader is reused; a refused page must end in FinishedError and still clear
    // the upload flag.
    sim.refuseFlashPage(3, 0x31);
    ASSERT_TRUE(uploader.upload(image));
    ASSERT_TRUE(waitUntilFinished(uploader));
    EXPECT_EQ(uploader.state(), FirmwareUploader::FinishedError);
    EXPECT_LT(uploader.percentage(), 100);
    EXPECT_FALSE(Bridge::isFirmwareUploading());
    EXPECT_EQ(Bridge::sendCommand(&rescan), 0);
}

} // namespace
