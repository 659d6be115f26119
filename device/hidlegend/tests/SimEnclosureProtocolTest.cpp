#include "HIDLegendReportProtocol.h"

#include "FakeSteadyClock.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "LogCapture.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Nolva;
using Bytes = std::vector<uint8_t>;

namespace {

// The protocol against the simulated enclosure, which has packet code of its own.
class SimEnclosureProtocolTest : public TransportTest
{
protected:
    struct Device
    {
        std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
        std::unique_ptr<HIDEntryPoint> entry;
        std::unique_ptr<HIDLegendReportProtocol> protocol;
    };

    Device &add(const std::string &path, Sim::SimHidLegendSetup setup)
    {
        devices.push_back(std::make_unique<Device>());
        Device &device = *devices.back();
        device.enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(std::move(setup));
        const std::wstring wide = addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                                            [&](Sim::SimHidDeviceSetup &hid) {
                                                hid.vendorId = HidLegend::kVendorId;
                                                hid.productId = HidLegend::kProductIdZADUrivuzi2;
                                                hid.responder = device.enclosure;
                                            });
        device.entry = std::make_unique<HIDEntryPoint>(wide, 3, 1);
        EXPECT_TRUE(device.entry->open(false));
        device.protocol = std::make_unique<HIDLegendReportProtocol>(
                *device.entry, clock, Platform::SteadyClock::system());
        return device;
    }
    void start(Sim::SimHidLegendSetup setup)
    {
        Device &device = add("/sim/hid/legend0", std::move(setup));
        enclosure = device.enclosure;
        entry = device.entry.get();
        protocol = device.protocol.get();
    }
    void TearDown() override
    {
        devices.clear();
        TransportTest::TearDown();
    }

    Platform::FakeSteadyClock clock;
    std::vector<std::unique_ptr<Device>> devices;
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
    HIDEntryPoint *entry = nullptr;
    HIDLegendReportProtocol *protocol = nullptr;
};

bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

} // namespace

TEST_F(SimEnclosureProtocolTest, RequestsAndLongMessagesBothWays)
{
    Sim::SimHidLegendSetup setup;
    setup.maxAliasLength = 120;
    setup.unitSerial = "UNIT-SERIAL-0042";
    start(setup);

    EXPECT_EQ(Bytes(setup.unitSerial.begin(), setup.unitSerial.end()), protocol->getFeature(7, {}));
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
    EXPECT_EQ(Bytes{120}, protocol->getFeature(6, {0}));

    // 3 + 1 + 100 bytes go as two chunks; the 102-byte answer comes back as two.
    const std::string alias(100, 'x');
    Bytes payload(1 + alias.size(), 1);
    std::copy(alias.begin(), alias.end(), payload.begin() + 1);
    ASSERT_TRUE(protocol->setFeature(6, payload));
    EXPECT_EQ(alias, enclosure->alias());
    EXPECT_EQ(Bytes(alias.begin(), alias.end()), protocol->getFeature(6, {1}));

    // A refused request: an alias beyond the maximum.
    payload.resize(1 + 121, 'y');
    EXPECT_EQ(Bytes{}, protocol->setFeatureAndWait(6, payload));
    EXPECT_EQ(alias, enclosure->alias());
}

TEST_F(SimEnclosureProtocolTest, EventsOnBothRoads)
{
    start({});
    ASSERT_TRUE(protocol->setFeature(8, {1, 3, 1})); // fan state events
    ASSERT_TRUE(enclosure->setFanState(0, 2));
    // The next event comes as the answer data of a return-code packet.
    EXPECT_EQ((Bytes{3, 2, 0}), protocol->getFeature(8, {3}, false));
    EXPECT_EQ(Bytes{}, protocol->getFeature(8, {3}, false)) << "no further event";

    // Events riding on packet requests: queued on the input reports before the answer.
    ASSERT_TRUE(protocol->setFeature(8, {2, 1}));
    protocol->setEventRetrievalBehaviour(HIDLegendReportProtocol::EventRetrievedWithPacketRequest);
    ASSERT_TRUE(enclosure->setFanState(0, 1));
    EXPECT_EQ(Bytes{}, protocol->getFeature(3, {})) << "GETs are not sent";
    protocol->setFeatureAndWait(6, {1, 'a'});
    HIDInputReportProvider::InputReport report;
    ASSERT_TRUE(entry->popInputReport(report));
    EXPECT_EQ((Bytes{3, 1, 0}), report.first);
    EXPECT_EQ("a", enclosure->alias());
}

TEST_F(SimEnclosureProtocolTest, ApiVersionHandshake)
{
    Sim::SimHidLegendSetup setup;
    setup.apiMinor = 3;
    setup.apiPatch = 7;
    start(setup);
    EXPECT_EQ((std::array<uint8_t, 3>{2, 3, 7}), protocol->requestApiVersion());
    // The device still answers requests afterwards.
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
}

TEST_F(SimEnclosureProtocolTest, WrongSignatureLeavesVersionZero)
{
    Sim::SimHidLegendSetup setup;
    setup.apiMinor = 3;
    setup.wrongSignature = true;
    start(setup);
    EXPECT_EQ((std::array<uint8_t, 3>{0, 0, 0}), protocol->requestApiVersion());
    EXPECT_EQ(Bytes{1}, protocol->getFeature(3, {}));
}

TEST_F(SimEnclosureProtocolTest, EnclosureFaultsEndTheirOwnRequestOnly)
{
    struct Case
    {
        const char *name;
        Sim::SimHidLegendFaults faults;
        Bytes answer;
        const char *errorText; // part of an error line, or null for none
    };
    auto faults = [](auto adjust) {
        Sim::SimHidLegendFaults f;
        adjust(f);
        return f;
    };
    const std::vector<Case> cases = {
            {"busy 3 times", faults([](auto &f) { f.busy = 3; }), {1}, nullptr},
            {"busy 23 for ever",
             faults([](auto &f) {
                 f.busy = 1000;
                 f.busyCode = 23;
             }),
             {},
             "still busy after 20 reads"},
            {"length byte 0", faults([](auto &f) { f.lengthByte = 0; }), {}, "invalid length"},
            {"length byte 1", faults([](auto &f) { f.lengthByte = 1; }), {}, "invalid length"},
            {"length byte 65", faults([](auto &f) { f.lengthByte = 65; }), {}, "invalid length"},
            {"transport error",
             faults([](auto &f) { f.transportError = 9; }),
             {},
             "Transport error received, error code: 0x09"},
            {"failure code", faults([](auto &f) { f.answerCode = 18; }), {}, "Error (0x12)"},
            {"stop polling", faults([](auto &f) { f.answerCode = 24; }), {}, nullptr},
            {"unknown code",
             faults([](auto &f) { f.answerCode = 40; }),
             {},
             "Unknown packet error code: 0x28"},
            {"endless chunks",
             faults([](auto &f) { f.endlessChunks = true; }),
             {},
             "Message longer than 4096 bytes"},
            {"endless events",
             faults([](auto &f) { f.endlessEvents = true; }),
             {},
             "64 event packets without an answer"},
    };
    // One capture for the whole test, made before any thread starts: the devices' mutex
    // openers log from their own threads, also while a later case runs.
    LogCapture log;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        Device &faulty = add("/sim/hid/faulty" + std::to_string(n), {});
        Device &healthy = add("/sim/hid/healthy" + std::to_string(n), {});
        faulty.enclosure->setFaults(c.faults);
        log.clear();
        EXPECT_EQ(c.answer, faulty.protocol->getFeature(3, {}));
        std::vector<std::string> errors = log.texts(LogCapture::Error);
        // No enclosure here has a companion's mutex to open; the openers give up in their time.
        errors.erase(std::remove_if(errors.begin(), errors.end(),
                                    [](const std::string &text) {
                                        return text.find("IPC mutex") != std::string::npos;
                                    }),
                     errors.end());
        if (c.errorText) {
            EXPECT_TRUE(containsText(errors, c.errorText)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        EXPECT_FALSE(containsText(errors, "Transport error") && !c.faults.transportError);
        // Another enclosure's request finishes afterwards.
        EXPECT_EQ(Bytes{1}, healthy.protocol->getFeature(3, {}));
    }
    devices.clear(); // their threads end before the capture does
}
