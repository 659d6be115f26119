#include "OperationsFixture.h"

using namespace Nolva;

void OperationsTest::SetUp()
{
    TwoBayTest::SetUp();
}

void OperationsTest::TearDown()
{
    adapter.reset();
    TwoBayTest::TearDown();
}

void OperationsTest::open()
{
    if (adapter)
        return;
    if (!added) {
        addDevice(kPath, TwoBayTestDevice::kDescriptor, [this](Sim::SimHidDeviceSetup &setup) {
            setup.responder = device;
            setup.serialNumber = "TB-1";
        });
        added = true;
    }
    const std::string path = kPath;
    // The identity read at construction polls the clock; a loaded machine must not turn it
    // into a time-out.
    clock.frozen = true;
    auto priv = std::make_unique<OperationsPrivate>(std::wstring(path.begin(), path.end()), false,
                                                    clock);
    clock.frozen = false;
    p = priv.get();
    adapter = std::make_shared<Abstract2BayAdapter>(std::move(priv));
    // The open finishes on the device's lane; on a loaded machine the first request could
    // still find it busy. Wait until a get-only request is answered.
    ASSERT_TRUE(eventually([this] {
        std::unique_lock<std::shared_mutex> hold(p->lock);
        return p->readAnswer(true, {0xFF}, 3, false, false, true).size() == 3;
    }));
}

void OperationsTest::fillCache()
{
    open();
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.raidMode = 1;
        d.packageVDState = 0;
        d.hddStates = {{0, 0}, {1, 0}};
        d.temperatureStates = {{0, 0}};
        d.fanStates = {{0, 1}};
        d.acknowledgeMode = 0;
        d.powerMode = 0;
        d.nxpVersion.bytes = {0x06, 0x01, 0x02, 0x00, 0x73};
        d.deviceInfo.bytes = {2, 1, 1, 0, 0, 1, 4};
        d.linkType = 2;
        d.alias = "Bay";
        d.usbBridgeSerial = "ABCD1234";
        d.diskDetails = {{0, diskOf(k1TB, "0")}, {1, diskOf(k2TB, "1")}};
    });
}

HDDInfo diskOf(std::uint64_t sectors, const std::string &name, std::uint64_t rebuilt)
{
    return HDDInfo(sectors, "FW0" + name, "SER" + name, "Model " + name, rebuilt, 512);
}
