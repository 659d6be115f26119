#include "HidLegendConstants.h"
#include "SimHidLegendEnclosure.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"
#include "TwoBayFamilies.h"
#include "UniversalAdapterWrapper.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

// A family's back end whose key lookup runs a gate, once one is set, after it has answered: the
// hub that asked is held there, between its check of a key and what it does next, while the
// gate runs.
template <class Private>
class Gated : public Private
{
public:
    using Base = Private;
    using Private::Private;

    std::optional<std::uint64_t> attachmentOf(const char *serial) override
    {
        const std::optional<std::uint64_t> named = Private::attachmentOf(serial);
        if (gate) {
            const std::function<void()> run = std::move(gate);
            gate = nullptr;
            run();
        }
        return named;
    }

    // The device path of the adapter that key names now, once it takes commands; empty
    // otherwise.
    std::wstring readyPath(const std::string &key) const
    {
        const auto adapter = this->findAdapter(key);
        return adapter && adapter->isMinConfigurationValid() ? adapter->devicePath()
                                                             : std::wstring();
    }

    // Set and run on the thread that calls the hub.
    std::function<void()> gate;
};

using GatedLegend = Gated<ZADUrivuzi2::BridgeWrapperPrivate>;
using GatedTwoBay = Gated<Wendrel::BridgeWrapperPrivate>;

std::string aliasConfig(const std::string &alias)
{
    return "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>" + alias +
           "</Alias><AutoRebuild>0</AutoRebuild><DiskCheckSpeed>1</DiskCheckSpeed>"
           "<InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed><RebuildSpeed>1</RebuildSpeed>"
           "<SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed></AdapterConfig>";
}

// One simulated enclosure as the test sees it: what it holds and what it was sent, by its own
// record.
struct Enclosure
{
    std::shared_ptr<Sim::SimHidLegendEnclosure> legend;
    std::shared_ptr<Sim::SimTwoBayEnclosure> twoBay;

    std::string alias() const { return legend ? legend->alias() : twoBay->alias(); }

    // The alias writes that reached it.
    std::size_t aliasWrites() const
    {
        std::size_t count = 0;
        if (legend) {
            for (const std::vector<uint8_t> &packet : legend->packets())
                count += packet.size() > 2 && packet[0] == 1 && packet[1] == 6 && packet[2] != 2;
        } else {
            for (const Sim::SimTwoBayRequest &request : twoBay->requests())
                count += request.set && !request.bytes.empty() && request.bytes[0] == 0x06;
        }
        return count;
    }
};

enum class Family { HidLegend, TwoBay };

void PrintTo(Family family, std::ostream *out)
{
    *out << (family == Family::HidLegend ? "HidLegend" : "TwoBay");
}

// The hub over one HID family's real back end and the simulated HID bus. The family's key
// lookup is gated, so the test holds the hub between its check of the selection and its send
// while the family's hot-plug thread swaps the enclosure for another of its serial.
class HubSelectionGateTest
    : public TransportTest
    , public ::testing::WithParamInterface<Family>
{
protected:
    void TearDown() override
    {
        hub.reset();
        enclosures.clear();
        TransportTest::TearDown();
        bus.reset();
        disks.reset();
    }

    bool legend() const { return GetParam() == Family::HidLegend; }

    Enclosure plug(const std::string &path)
    {
        Enclosure enclosure;
        if (legend()) {
            Sim::SimHidLegendSetup setup;
            for (Sim::SimHidLegendBay &bay : setup.bays) {
                bay.sectors = 1000000000ull;
                bay.serial = path + "-disk";
                bay.model = "Model";
                bay.firmware = "FW";
            }
            enclosure.legend = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &enclosureClock);
            addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                      [&](Sim::SimHidDeviceSetup &device) {
                          device.vendorId = HidLegend::kVendorId;
                          device.productId = HidLegend::kProductIdZADUrivuzi2;
                          device.serialNumber = kSerial;
                          device.responder = enclosure.legend;
                      });
        } else {
            Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel);
            setup.bridgeSerial = kSerial;
            std::weak_ptr<Sim::SimHidBus> weakBus = bus;
            enclosure.twoBay = std::make_shared<Sim::SimTwoBayEnclosure>(
                    setup,
                    [weakBus, path](const std::vector<uint8_t> &report) {
                        const auto held = weakBus.lock();
                        return held && held->pushInput(path, report);
                    },
                    disks, HidLegend::kVendorId, TwoBay::kProductIdWendrel, &enclosureClock);
            addDevice(path, Sim::SimTwoBayEnclosure::reportDescriptor(true),
                      [&](Sim::SimHidDeviceSetup &device) {
                          device.vendorId = HidLegend::kVendorId;
                          device.productId = TwoBay::kProductIdWendrel;
                          device.serialNumber = kSerial;
                          device.responder = enclosure.twoBay;
                      });
        }
        enclosures.push_back(enclosure);
        return enclosure;
    }

    void start()
    {
        UniversalAdapterWrapper::Factory factory;
        if (legend()) {
            factory = [this] {
                HIDLegendAdapterSettings settings;
                settings.clock = &backendClock;
                settings.ipcClock = &backendClock;
                auto d = std::make_unique<GatedLegend>(settings);
                legendBackend = d.get();
                return std::make_unique<AbstractBridgeWrapper>(std::move(d));
            };
        } else {
            factory = [this] {
                auto d = std::make_unique<GatedTwoBay>(backendClock);
                twoBayBackend = d.get();
                return std::make_unique<AbstractBridgeWrapper>(std::move(d));
            };
        }
        hub = std::make_unique<UniversalAdapterWrapper>(
                std::vector<UniversalAdapterWrapper::Factory>{factory});
    }

    std::optional<std::uint64_t> attachmentOf(const std::string &key) const
    {
        return legend() ? legendBackend->GatedLegend::Base::attachmentOf(key.c_str())
                        : twoBayBackend->GatedTwoBay::Base::attachmentOf(key.c_str());
    }
    std::wstring readyPath(const std::string &key) const
    {
        return legend() ? legendBackend->readyPath(key) : twoBayBackend->readyPath(key);
    }
    void setGate(std::function<void()> gate)
    {
        if (legend())
            legendBackend->gate = std::move(gate);
        else
            twoBayBackend->gate = std::move(gate);
    }

    static constexpr const char *kSerial = "GATE-1";
    SlicedClock backendClock;
    Platform::FakeSteadyClock enclosureClock;
    std::vector<Enclosure> enclosures;
    GatedLegend *legendBackend = nullptr;
    GatedTwoBay *twoBayBackend = nullptr;
    std::unique_ptr<UniversalAdapterWrapper> hub;
};

} // namespace

// The hub has checked that the key of the selected enclosure still names the attachment it
// listed, and is held before it sends; meanwhile the enclosure leaves and another of its serial
// takes its family key. The family refuses the command (13) and neither enclosure is sent it.
TEST_P(HubSelectionGateTest, ACommandHeldBetweenTheHubsCheckAndItsSendReachesNoNewcomer)
{
    const Enclosure chosen = plug("/sim/hid/gate-chosen");
    start();
    ASSERT_TRUE(eventually([&] { return !readyPath(kSerial).empty(); }));
    ASSERT_TRUE(eventually([&] { return hub->selectAdapter(kSerial); }))
            << hub->refreshAdapters(true).value_or("");
    ASSERT_EQ(0, hub->sendCommand(aliasConfig("Chosen").c_str()));
    ASSERT_EQ("Chosen", chosen.alias());
    const std::optional<std::uint64_t> first = attachmentOf(kSerial);
    ASSERT_TRUE(first);

    Enclosure newcomer;
    setGate([&] {
        ASSERT_TRUE(bus->unplug("/sim/hid/gate-chosen"));
        newcomer = plug("/sim/hid/gate-newcomer");
        ASSERT_TRUE(eventually([&] { return readyPath(kSerial) == L"/sim/hid/gate-newcomer"; }));
        ASSERT_NE(first, attachmentOf(kSerial));
    });
    const std::size_t chosenWrites = chosen.aliasWrites();
    EXPECT_EQ(13, hub->sendCommand(aliasConfig("Stray").c_str()));
    ASSERT_TRUE(newcomer.legend || newcomer.twoBay) << "the gate did not run";
    EXPECT_EQ(0u, newcomer.aliasWrites());
    EXPECT_EQ(chosenWrites, chosen.aliasWrites());
    EXPECT_EQ("Chosen", chosen.alias());
    EXPECT_NE("Stray", newcomer.alias());
}

// The hub has checked that a listed key still names the attachment it listed, and is held
// before the family reads the record by that key; meanwhile the enclosure leaves and another of
// its serial takes the family key. The hub answers no record for the key (as for a key it does
// not list), never the newcomer's.
TEST_P(HubSelectionGateTest, ARecordHeldBetweenTheHubsCheckAndItsReadIsNoNewcomers)
{
    const Enclosure chosen = plug("/sim/hid/gate-chosen");
    start();
    ASSERT_TRUE(eventually([&] { return !readyPath(kSerial).empty(); }));
    ASSERT_TRUE(eventually([&] { return hub->selectAdapter(kSerial); }));
    ASSERT_EQ(0, hub->sendCommand(aliasConfig("Chosen").c_str()));
    ASSERT_TRUE(eventually([&] {
        return hub->getSingleInfo("Adapter", kSerial)
                       .answer.value_or("")
                       .find("<Alias>Chosen</Alias>") != std::string::npos;
    }));
    const std::optional<std::uint64_t> first = attachmentOf(kSerial);

    // One listing, as a poll reads it: the list, then each listed key's record.
    hub->beginListing();
    ASSERT_NE(std::string::npos,
              hub->getArrayInfo("Adapter").value_or("").find(std::string("<Serial>") + kSerial));
    bool swapped = false;
    setGate([&] {
        ASSERT_TRUE(bus->unplug("/sim/hid/gate-chosen"));
        plug("/sim/hid/gate-newcomer");
        ASSERT_TRUE(eventually([&] { return readyPath(kSerial) == L"/sim/hid/gate-newcomer"; }));
        ASSERT_NE(first, attachmentOf(kSerial));
        swapped = true;
    });
    const SingleInfoAnswer record = hub->getSingleInfo("Adapter", kSerial);
    hub->endListing();
    ASSERT_TRUE(swapped) << "the gate did not run";
    EXPECT_FALSE(record.ok);
    EXPECT_EQ("<Adapter/>", record.answer.value_or("none"));
    EXPECT_EQ("Chosen", chosen.alias());
}

INSTANTIATE_TEST_SUITE_P(Families, HubSelectionGateTest,
                         ::testing::Values(Family::HidLegend, Family::TwoBay),
                         [](const ::testing::TestParamInfo<Family> &info) {
                             return std::string(info.param == Family::HidLegend ? "HidLegend"
                                                                                : "TwoBay");
                         });
