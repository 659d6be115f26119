/*
 * Checks that enumerateHIDDevices filters by vendor and product id, fills its records from the
 * simulated devices, and omits what it cannot open or query. Each test starts from the same five
 * devices and compares results in the order they were added, so a device inserted in SetUp shifts
 * the index-based checks as well.
 */
#include "HIDDeviceEnumeration.h"
#include "TransportFixture.h"

using namespace Nolva;

namespace {

std::vector<std::wstring> pathsOf(const std::vector<HIDDeviceInfo> &devices)
{
    std::vector<std::wstring> paths;
    for (const auto &device : devices)
        paths.push_back(device.path);
    return paths;
}

} // namespace

class HIDEnumerationTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        composite0 = addDevice("/sim/hid#vid_1234&pid_5678&mi_00#a", kUnnumbered);
        composite1 = addDevice("/sim/hid#vid_1234&pid_5678&mi_01#a", kNumbered);
        single = addDevice("/sim/hid/single", kUnnumbered, [](Sim::SimHidDeviceSetup &setup) {
            setup.productId = 0x9999;
            setup.version = 0x0102;
        });
        // Present on the bus but refuses its capabilities query. No expected list names it, which
        // is why enumerating everything gives four records, not five.
        refusing = addDevice("/sim/hid/refusing", kUnnumbered);
        bus->refuseCaps("/sim/hid/refusing", true);
        noSerial = addDevice("/sim/hid/no-serial", kUnnumbered, [](Sim::SimHidDeviceSetup &setup) {
            setup.vendorId = 0x4321;
            setup.serialNumber.reset();
        });
    }

    std::wstring composite0, composite1, single, refusing, noSerial;
};

TEST_F(HIDEnumerationTest, IdFilterTable)
{
    // Zero leaves that id unfiltered. The row {0, 0x9999} finds single alone because only it
    // overrides the product id, and noSerial keeps the default 0x5678 while changing its vendor.
    const struct
    {
        uint16_t vendorId;
        uint16_t productId;
        std::vector<std::wstring> paths;
    } table[] = {
            {0, 0, {composite0, composite1, single, noSerial}},
            {0x1234, 0, {composite0, composite1, single}},
            {0x1234, 0x5678, {composite0, composite1}},
            {0, 0x9999, {single}},
            {0x4321, 0x5678, {noSerial}},
            {0x1111, 0, {}},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.paths, pathsOf(enumerateHIDDevices(row.vendorId, row.productId)))
                << row.vendorId << ":" << row.productId;
}

TEST_F(HIDEnumerationTest, RecordsCarryIdentityAndCaps)
{
    const auto devices = enumerateHIDDevices(0, 0);
    ASSERT_EQ(4u, devices.size());
    EXPECT_EQ(0, devices[0].interfaceNumber);
    EXPECT_EQ(1, devices[1].interfaceNumber);
    // The composite paths carry mi_00 and mi_01 and give 0 and 1; a path with no such part gives
    // 255.
    EXPECT_EQ(255, devices[2].interfaceNumber);
    EXPECT_EQ(L"SERIAL-1", devices[0].serialNumber);
    EXPECT_EQ(L"Enclosure", devices[0].product);
    EXPECT_EQ(L"Maker", devices[0].manufacturer);
    EXPECT_EQ(0xFF00, devices[0].usagePage);
    EXPECT_EQ(1, devices[0].usage);
    EXPECT_EQ(17, devices[0].inputReportLength);
    EXPECT_EQ(0, devices[0].outputReportLength);
    EXPECT_EQ(5, devices[1].inputReportLength);
    EXPECT_EQ(0x0102, devices[2].versionNumber);
    EXPECT_EQ(L"", devices[3].serialNumber);
}

TEST_F(HIDEnumerationTest, UnopenableAndExclusivelyHeldDevicesAreLeftOut)
{
    bus->refuseOpen("/sim/hid/single", EACCES);
    Platform::OpenRequest exclusive;
    exclusive.read = true;
    exclusive.exclusive = true;
    // The result stays in scope to the end of the test, so the exclusive open is still in force
    // during the enumeration below.
    auto held = bus->open("/sim/hid/no-serial", exclusive);
    ASSERT_TRUE(held.handle);
    EXPECT_EQ((std::vector<std::wstring>{composite0, composite1}),
              pathsOf(enumerateHIDDevices(0, 0)));
    Platform::installBackends({});
    EXPECT_TRUE(enumerateHIDDevices(0, 0).empty()) << "no bus installed";
}
