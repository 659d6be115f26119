/*
 * Puts a simulated device layer under the code being tested. SetUp builds the simulated parts and
 * installs them as the platform's back ends, addDevice plugs HID devices into that installed bus,
 * and TearDown swaps in an empty set. Effects that arrive from other threads can be awaited with
 * eventually.
 */
#include "TransportFixture.h"

#include "PrivateFolder.h"
#include "SimDeviceOpener.h"

#include <thread>

using namespace Nolva;

const std::vector<uint8_t> TransportTest::kUnnumbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1,
                                                         0x01, 0x75, 0x08, 0x95, 0x40, 0xB1,
                                                         0x02, 0x95, 0x10, 0x81, 0x02, 0xC0};
const std::vector<uint8_t> TransportTest::kNumbered = {
        0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x05, 0x75, 0x08,
        0x95, 0x40, 0xB1, 0x02, 0x85, 0x07, 0x95, 0x04, 0x81, 0x02, 0xC0};

void TransportTest::SetUp()
{
    // The monitor comes first because both buses are built on it, and the opener needs both buses.
    monitor = std::make_shared<Sim::SimDeviceMonitor>();
    bus = std::make_shared<Sim::SimHidBus>(monitor);
    disks = std::make_shared<Sim::SimDiskBus>(monitor);
    Platform::Backends backends;
    backends.hidBus = bus;
    backends.diskBus = disks;
    backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(bus, disks);
    backends.deviceMonitor = monitor;
    const std::string folder = Platform::privateFolder() + "locks";
    ASSERT_TRUE(Platform::preparePrivateFolder(folder));
    backends.lockFolder = folder + "/";
    Platform::installBackends(backends);
}

void TransportTest::TearDown()
{
    Platform::installBackends({});
}

std::wstring TransportTest::addDevice(const std::string &path,
                                      const std::vector<uint8_t> &descriptor,
                                      std::function<void(Sim::SimHidDeviceSetup &)> adjust)
{
    Sim::SimHidDeviceSetup setup;
    setup.path = path;
    setup.vendorId = 0x1234;
    setup.productId = 0x5678;
    setup.serialNumber = "SERIAL-1";
    setup.product = "Enclosure";
    setup.manufacturer = "Maker";
    setup.descriptor = descriptor;
    if (adjust)
        adjust(setup);
    EXPECT_TRUE(bus->addDevice(setup)) << path;
    // Widens byte by byte, so only an ASCII path comes back as the same text.
    return std::wstring(path.begin(), path.end());
}

bool eventually(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so it is tried at least once, and a true result
    // wins even after the deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
