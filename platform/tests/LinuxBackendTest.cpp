/*
 * Exercises the Linux device code without real HID hardware: /dev/null and a temporary file take
 * the place of device nodes, and tests that depend on the machine skip themselves. The checks
 * cover the errno values that opens and queries report, exclusive opening, and how cancelling a
 * device or stopping a subscription ends later or blocked calls with ECANCELED.
 */
#include "HidDevice.h"
#include "LinuxDeviceMonitor.h"
#include "LinuxDeviceOpener.h"
#include "LinuxHidBus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dirent.h>
#include <thread>
#include <vector>

using namespace Nolva::Platform;

namespace {

// Matches the prefix only, so hidraw0 and hidraw12 both count. An unreadable /dev counts as having
// no nodes.
bool hasHidraw()
{
    DIR *dev = opendir("/dev");
    if (!dev)
        return false;
    bool found = false;
    while (dirent *entry = readdir(dev))
        found = found || std::string(entry->d_name).rfind("hidraw", 0) == 0;
    closedir(dev);
    return found;
}

} // namespace

TEST(LinuxBackend, EnumerationWithoutHidrawIsEmpty)
{
    if (hasHidraw())
        GTEST_SKIP() << "this machine has hidraw nodes; the empty case needs none";
    EXPECT_TRUE(LinuxHidBus().enumerate().empty());
}

TEST(LinuxBackend, OpenReportsErrnoAndMapsAccess)
{
    OpenRequest request;
    request.read = true;
    OpenResult missing = LinuxDeviceOpener().open("/dev/hidraw-none", request);
    EXPECT_FALSE(missing.handle);
    EXPECT_EQ(ENOENT, missing.error);

    // /dev/null stands in for a node: opens work, HID queries fail with the ioctl's errno.
    for (const bool exclusive : {false, true}) {
        // The checks below must hold for shared and exclusive handles alike.
        request.exclusive = exclusive;
        OpenResult null = LinuxHidBus().open("/dev/null", request);
        ASSERT_TRUE(null.handle) << null.error;
        auto *device = dynamic_cast<HidDevice *>(null.handle.get());
        ASSERT_TRUE(device);
        HidAttributes ids;
        EXPECT_NE(0, device->attributes(ids));
        std::string text;
        EXPECT_EQ(EOPNOTSUPP, device->indexedString(1, text));
        // Longer than the feature ioctls can carry: refused before the call.
        std::vector<uint8_t> large(0x4000);
        EXPECT_EQ(EMSGSIZE, device->getFeature(large.data(), large.size()).error);
        EXPECT_EQ(EMSGSIZE, device->setFeature(large.data(), large.size()).error);
        // One byte less, 0x3FFF, is the largest value a 14-bit ioctl size field can hold, so the
        // length check lets it through and any failure comes from elsewhere.
        EXPECT_NE(EMSGSIZE, device->getFeature(large.data(), large.size() - 1).error);
        // Cancelling stays in effect for later calls, so this has to follow the checks that expect
        // other errors.
        device->cancel();
        EXPECT_EQ(ECANCELED, device->attributes(ids));
        uint8_t buffer[8] = {};
        EXPECT_EQ(ECANCELED, device->readInput(buffer, sizeof buffer).error);
    }
}

TEST(LinuxBackend, ExclusiveOpenExcludesAnother)
{
    OpenRequest exclusive;
    exclusive.read = true;
    exclusive.exclusive = true;
    const std::string path = ::testing::TempDir() + "/exclusive-node";
    FILE *file = fopen(path.c_str(), "w");
    ASSERT_TRUE(file);
    fclose(file);
    // Each open goes through its own temporary opener, so the exclusion cannot rest on the state
    // of a single opener object.
    OpenResult first = LinuxDeviceOpener().open(path, exclusive);
    ASSERT_TRUE(first.handle);
    OpenResult second = LinuxDeviceOpener().open(path, exclusive);
    EXPECT_FALSE(second.handle);
    EXPECT_EQ(EBUSY, second.error);
    // Destroying the handle gives up the exclusive hold, which the next open relies on.
    first.handle.reset();
    EXPECT_TRUE(LinuxDeviceOpener().open(path, exclusive).handle);
    remove(path.c_str());
}

TEST(LinuxBackend, MonitorStartsAndStops)
{
    for (const int variant : {0, 1, 2}) {
        int error = 0;
        LinuxDeviceMonitor monitor;
        auto subscription = variant == 2 ? monitor.subscribeAll(error)
                                         : monitor.subscribe(variant == 0 ? DeviceClass::Hid
                                                                          : DeviceClass::Disk,
                                                             error);
        // Skipping returns from the test, so the remaining variants are not tried either.
        if (!subscription)
            GTEST_SKIP() << "no netlink uevent socket here (errno " << error << ")";
        int result = 0;
        // Real device events may arrive meanwhile; next then returns 0 and the loop goes on until
        // an error ends it.
        std::thread reader([&] {
            DeviceEvent event;
            do
                result = subscription->next(event);
            while (result == 0);
        });
        // The reader may not have reached next yet, so a stop that comes first must still make
        // that call return ECANCELED.
        subscription->stop();
        // The thread uses result and subscription by reference, so it must finish before result is
        // read and before either goes out of scope.
        reader.join();
        EXPECT_EQ(ECANCELED, result);
    }
}
