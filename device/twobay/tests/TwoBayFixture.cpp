/*
 * Supplies the adapter tests with a status refresh, a way to open the private under test and the
 * scripted answers of a healthy enclosure. A test usually fills the items of the shared device,
 * opens a private on it and then changes single items. The two helpers at the end encode numbers
 * and texts as the device sends them.
 */
#include "TwoBayFixture.h"

using namespace Nolva;

bool TestPrivate::refreshStatus(bool *changed)
{
    ++refreshes;
    std::uint8_t mode = readRaidMode();
    // Only 0, 1 and 3 are array modes. Any other answer, such as 229 during initialisation,
    // becomes 15, which keeps the configuration from being valid.
    mode = mode == 0 || mode == 1 || mode == 3 ? mode : 15;
    bool any = false;
    // Compares before it assigns, and one difference keeps the flag set for the fields that
    // follow.
    auto store = [&any](std::uint8_t &field, std::uint8_t value) {
        any = any || field != value;
        field = value;
    };
    store(raidMode, mode);
    store(packageVDState, readPackageVDState());
    store(acknowledgeMode, readAcknowledgeMode());
    store(powerMode, readPowerMode());
    store(linkType, readLinkType());
    ByteTable states = readHddStates(deviceInfo);
    swapAndFlagChange(hddStates, states, &any);
    // A true left by an earlier step survives and false is not written, so the caller has to
    // initialise the flag.
    if (changed)
        *changed = *changed || any;
    return isMinConfigurationValid();
}

void TwoBayTest::SetUp()
{
    TransportTest::SetUp();
}

void TwoBayTest::TearDown()
{
    TransportTest::TearDown();
}

std::unique_ptr<TestPrivate> TwoBayTest::openPrivate(bool inputReports)
{
    // The device is added once per test; a later call opens another private on it. A fixture with
    // its own device at this path sets the flag beforehand.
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
    auto d = std::make_unique<TestPrivate>(std::wstring(path.begin(), path.end()), inputReports,
                                           clock);
    clock.frozen = false;
    EXPECT_EQ(L"TB-1", d->serialNumber());
    return d;
}

void TwoBayTest::fillHealthyEnclosure()
{
    device->setItem({0x01}, {1});
    device->setItem({0x02, 0x01, 0x00}, {0});
    device->setItem({0x02, 0x02, 0x00}, {0});
    device->setItem({0x02, 0x02, 0x01}, {0});
    device->setItem({0x02, 0x03, 0x00}, {0});
    device->setItem({0x02, 0x04, 0x00}, {1});
    device->setItem({0x02, 0x05, 0x00}, {0});
    device->setItem({0x02, 0x06, 0x00}, {0});
    device->setItem({0x03, 0x01}, {6, 1, 2, 0, 0x73});
    device->setItem({0x03, 0x02}, {2, 1, 1, 0, 0, 1, 0});
    device->setItem({0x03, 0x03}, {1});
    device->setItem({0x06}, {'B', 'a', 'y'});
    device->setItem({0x08}, {'A', 'B', 'C', 'D', '1', '2', '3', '4'});
    for (uint8_t bay : {0, 1}) {
        // The bays differ by one sector, 1953525168 and 1953525169, so mixed-up records show.
        device->setItem({0x04, 0x01, bay}, le64(1953525168ull + bay));
        device->setItem({0x04, 0x02, bay}, ataText("FW0" + std::to_string(bay), 8));
        device->setItem({0x04, 0x03, bay}, ataText("SER" + std::to_string(bay), 20));
        device->setItem({0x04, 0x04, bay}, ataText("Model " + std::to_string(bay), 40));
        device->setItem({0x04, 0x05, bay}, le64(0));
    }
}

std::vector<uint8_t> le64(uint64_t value)
{
    std::vector<uint8_t> bytes(8);
    // Lowest byte first: 1000, which is 0x3E8, gives E8 03 and six zeros.
    for (size_t i = 0; i < 8; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
    return bytes;
}

std::vector<uint8_t> ataText(const std::string &text, size_t length)
{
    std::string padded = text;
    // Longer text is cut to the length. SER0 is sent as ES0R followed by blanks; with an odd
    // length the last byte would stay in place.
    padded.resize(length, ' ');
    std::vector<uint8_t> bytes(padded.begin(), padded.end());
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}
