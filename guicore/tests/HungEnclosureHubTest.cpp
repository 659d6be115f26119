/*
 * Puts a hub over two simulated enclosures and shows that a feature transfer left unanswered on
 * one does not stop listing, selecting or reading the other. SetUp plugs both devices into the
 * simulated bus and gives the hub one factory per family; the test then occupies the first device
 * with a transfer made through its own entry point. Hub calls that could block run on a second
 * thread and are judged by timed waits. The bus's hang switch orders the steps: it goes on after a
 * first complete listing and off before the records are read again.
 */
#include "AbstractBridgeWrapper.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "LogCapture.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"
#include "TwoBayFamilies.h"
#include "UniversalAdapterWrapper.h"

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

constexpr const char *kHungPath = "/sim/hid/hung-eskvin";
constexpr const char *kHungSerial = "ES-HUNG-1";
constexpr const char *kOtherPath = "/sim/hid/other-wendrel";
constexpr const char *kOtherSerial = "WD-OTHER-1";
// Sent twice by the test: while the lane is held, when it must fail, and afterwards, when its
// Intensity of 1 is looked for in the listing.
constexpr const char *kLedMono =
        "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>1</Intensity><Blink>0</Blink>"
        "</LEDGroupMonoConfiguration>";

// The child name of the listed adapter whose Serial is serial, printed; empty where there is
// none.
std::string listedChild(const std::string &list, const char *serial, const char *name)
{
    tinyxml2::XMLDocument document;
    // An empty text, which list() gives when the hub has no answer, is a parse error too and ends
    // here.
    if (document.Parse(list.c_str(), list.size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement())
        return {};
    for (const tinyxml2::XMLElement *adapter = document.RootElement()->FirstChildElement("Adapter");
         adapter; adapter = adapter->NextSiblingElement("Adapter")) {
        const tinyxml2::XMLElement *key = adapter->FirstChildElement("Serial");
        // GetText gives null for an element without text, so it is tested before a std::string is
        // built from it.
        if (!key || !key->GetText() || std::string(key->GetText()) != serial)
            continue;
        const tinyxml2::XMLElement *child = adapter->FirstChildElement(name);
        // The first adapter with the serial decides: if it lacks the child, later adapters are not
        // searched.
        if (!child)
            return {};
        // Compact printing adds no line breaks or indentation, so callers can search the result
        // for exact markup such as "<Intensity>1<".
        tinyxml2::XMLPrinter printer(nullptr, true);
        child->Accept(&printer);
        return printer.CStr();
    }
    return {};
}

// The hub over two families on the simulated HID bus: an Eskvin enclosure, whose listing
// reads its LED records from the device, and a Wendrel enclosure beside it. The test holds the
// Eskvin enclosure's lane with a transfer of its own that the device does not answer.
class HungEnclosureHubTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        plug(kHungPath, kHungSerial, Sim::SimTwoBayFamily::Eskvin, TwoBay::kParentVendorId,
             TwoBay::kProductIdEskvin);
        plug(kOtherPath, kOtherSerial, Sim::SimTwoBayFamily::Wendrel, HidLegend::kVendorId,
             TwoBay::kProductIdWendrel);
        std::vector<UniversalAdapterWrapper::Factory> factories = {
                [this] {
                    return std::make_unique<AbstractBridgeWrapper>(
                            std::make_unique<Eskvin::BridgeWrapperPrivate>(backendClock));
                },
                [this] {
                    return std::make_unique<AbstractBridgeWrapper>(
                            std::make_unique<Wendrel::BridgeWrapperPrivate>(backendClock));
                }};
        hub = std::make_unique<UniversalAdapterWrapper>(factories);
    }

    // Ends the hang before anything is destroyed, so that no transfer is still waiting for the
    // device, then drops the hub ahead of the enclosures it talks to.
    void TearDown() override
    {
        bus->hangFeatureCalls(kHungPath, false);
        hub.reset();
        enclosures.clear();
        TransportTest::TearDown();
        bus.reset();
        disks.reset();
    }

    void plug(const std::string &path, const std::string &serial, Sim::SimTwoBayFamily family,
              std::uint16_t vendorId, std::uint16_t productId)
    {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(family);
        setup.bridgeSerial = serial;
        // The enclosure keeps this callback and is itself the responder of a device on the bus, so
        // a strong pointer here could tie bus and enclosure into an ownership cycle. Once the bus
        // is gone, lock() gives null and the report counts as not delivered.
        std::weak_ptr<Sim::SimHidBus> weakBus = bus;
        auto enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                setup,
                [weakBus, path](const std::vector<uint8_t> &report) {
                    const auto held = weakBus.lock();
                    return held && held->pushInput(path, report);
                },
                disks, vendorId, productId, &enclosureClock);
        addDevice(path, Sim::SimTwoBayEnclosure::reportDescriptor(true),
                  [&](Sim::SimHidDeviceSetup &device) {
                      device.vendorId = vendorId;
                      device.productId = productId;
                      device.serialNumber = serial;
                      device.responder = enclosure;
                  });
        enclosures.push_back(enclosure);
    }

    std::string list() { return hub->refreshAdapters(true).value_or(""); }

    SlicedClock backendClock;
    // Enclosures hold this clock's address, so it has to outlive them; TearDown clears their list
    // while the fixture still exists.
    Platform::FakeSteadyClock enclosureClock;
    std::vector<std::shared_ptr<Sim::SimTwoBayEnclosure>> enclosures;
    std::unique_ptr<UniversalAdapterWrapper> hub;
};

} // namespace

// While a transfer that outlived its caller holds the Eskvin enclosure's lane, a listing and a
// selection and record read of the other enclosure complete without it being released: the
// listing shows the LED records as last read and asks the held device nothing. The held
// device's own request still ends, within its time-out, and once the lane is free the next
// listing reads the records again.
TEST_F(HungEnclosureHubTest, HeldLaneSlowsNoOtherEnclosure)
{
    std::string listed;
    // Repeats the listing until a single one carries both devices' details; its LED records are
    // the "last read" value that the listing made under the hang is compared with.
    ASSERT_TRUE(eventually([&] {
        listed = list();
        return !listedChild(listed, kHungSerial, "LEDConfiguration").empty() &&
               !listedChild(listed, kOtherSerial, "Alias").empty();
    })) << listed;
    const std::string leds = listedChild(listed, kHungSerial, "LEDConfiguration");
    ASSERT_NE(leds.find("<CommandVersion>1.0.2</CommandVersion>"), std::string::npos) << leds;

    // The path is widened character by character, which is enough because it is plain ASCII.
    HIDEntryPoint probe(std::wstring(kHungPath, kHungPath + std::strlen(kHungPath)), 3, 1);
    ASSERT_TRUE(probe.open(false));
    // Switched on after the open and before the request, so that it is this request which stays
    // unanswered.
    bus->hangFeatureCalls(kHungPath, true);
    auto held = probe.getFeatureReport({0x03, 0x04});
    // Waits until the bus counts the call as running; without this the hub could reach the device
    // before the lane is held.
    ASSERT_TRUE(eventually([&] { return bus->overlap(kHungPath).now == 1; }));

    LogCapture log;
    struct Answers
    {
        std::string list;
        bool selected = false;
        std::string record;
    };
    // The async policy forces a real thread; a deferred task would not start by itself, and
    // wait_for would never report ready.
    auto other = std::async(std::launch::async, [&] {
        Answers answers;
        answers.list = list();
        answers.selected = hub->selectAdapter(kOtherSerial);
        answers.record = hub->getSingleInfo("Adapter", kOtherSerial).answer.value_or("");
        return answers;
    });
    ASSERT_EQ(std::future_status::ready, other.wait_for(60s));
    const Answers answers = other.get();
    // A wait of zero only asks for the state: timeout means the transfer is still pending, so the
    // work above finished without the lane being freed.
    EXPECT_EQ(std::future_status::timeout, held.wait_for(0s)) << "the transfer is still held";
    EXPECT_EQ(leds, listedChild(answers.list, kHungSerial, "LEDConfiguration"))
            << "the LED records as last read";
    EXPECT_TRUE(answers.selected);
    EXPECT_NE(answers.record.find(kOtherSerial), std::string::npos) << answers.record;
    for (const std::string &line : log.texts(LogCapture::Error))
        EXPECT_EQ(line.find(kHungPath), std::string::npos) << "asked the held device: " << line;

    ASSERT_TRUE(hub->selectAdapter(kHungSerial));
    // This command goes to the held device itself, so it has to come back with a nonzero result
    // while the probe's transfer is still pending.
    auto own = std::async(std::launch::async, [&] { return hub->sendCommand(kLedMono); });
    ASSERT_EQ(std::future_status::ready, own.wait_for(60s)) << "its own request ends";
    EXPECT_NE(0, own.get());
    EXPECT_EQ(std::future_status::timeout, held.wait_for(0s));

    bus->hangFeatureCalls(kHungPath, false);
    // The transfer that was held now completes, and the second member of its result reports
    // success.
    EXPECT_TRUE(held.get().second);
    ASSERT_TRUE(hub->selectAdapter(kHungSerial));
    EXPECT_TRUE(eventually([&] { return hub->sendCommand(kLedMono) == 0; }));
    ASSERT_TRUE(eventually([&] {
        listed = list();
        return listedChild(listed, kHungSerial, "LEDConfiguration").find("<Intensity>1<") !=
               std::string::npos;
    })) << "read again once the lane is free: "
        << listed;
    // The peak of overlapping calls on the held path stays at one: the hub's requests did not
    // reach the device beside the probe's transfer.
    EXPECT_EQ(1u, bus->overlap(kHungPath).most);
}
