/*
 * Tests one family's adapter against a simulated enclosure, and the constants of two families.
 * Each adapter test plugs in an enclosure, then wraps an OpenFamilyPrivate in the public adapter,
 * so it can set cached bytes directly and see the effect through the adapter or the XML generator.
 * Cached bytes are written under m_stateLock. Other tests let the cache fill itself, by a status
 * refresh, a minimal cache reset or an input report.
 */
#include "AdapterFixture.h"
#include "DunmarrowDCv2PID0x1101.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>

using namespace Nolva;

namespace {

// The family's device side with its cached bytes reachable.
class OpenFamilyPrivate : public ZADUrivuzi2::AdapterPrivate
{
public:
    using AbstractHIDLegendAdapterPrivate::m_powerMode;
    using AbstractHIDLegendAdapterPrivate::m_previousRaidMode;
    using AbstractHIDLegendAdapterPrivate::m_raidMode;
    using AbstractHIDLegendAdapterPrivate::m_raidSetupInitiator;
    using AbstractHIDLegendAdapterPrivate::m_raidState;
    using AbstractHIDLegendAdapterPrivate::m_requestedRaidMode;
    using AbstractHIDLegendAdapterPrivate::m_stateLock;
    using AbstractHIDLegendAdapterPrivate::m_unitSerialNumber;
    using ZADUrivuzi2::AdapterPrivate::AdapterPrivate;
};

using Transition = std::pair<std::uint8_t, std::uint8_t>;

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(HIDLegendFamilyConstantsTest, NameTheFamilies)
{
    const ZADUrivuzi2::Constants za;
    const DunmarrowDCv2PID0x1101::Constants dm;
    EXPECT_EQ(za.subDevice(), 133);
    EXPECT_EQ(dm.subDevice(), 134);
    EXPECT_EQ(za.vendorId(), HidLegend::kVendorId);
    EXPECT_EQ(dm.vendorId(), HidLegend::kVendorId);
    EXPECT_EQ(za.productId(), 0x10F5);
    EXPECT_EQ(dm.productId(), 0x1101);
    // The casts give both list elements one pointer type; a braced list of two different pointer
    // types would not compile as a loop range.
    for (const AbstractHIDLegendConstants *c :
         {static_cast<const AbstractHIDLegendConstants *>(&za),
          static_cast<const AbstractHIDLegendConstants *>(&dm)}) {
        EXPECT_EQ(c->packageVDId(), 1);
        EXPECT_EQ(c->packageVDName(), "Array");
        EXPECT_EQ(c->pdPackageVDId(), 1);
    }
}

class HIDLegendFamilyTest : public AdapterTest
{
protected:
    // Needs devicePath, so each test calls plug() first. The returned reference stays valid only
    // as long as the adapter, which owns the object; the fake clock and fixed seed keep runs
    // repeatable.
    OpenFamilyPrivate &makeFamily()
    {
        HIDLegendAdapterSettings settings;
        settings.clock = &clock;
        settings.seed = 5;
        auto d = std::make_unique<OpenFamilyPrivate>(devicePath, false, settings);
        // Taken before the move below, which leaves d null.
        family = d.get();
        adapter = std::make_shared<AbstractHIDLegendAdapter>(std::move(d));
        return *family;
    }

    OpenFamilyPrivate *family = nullptr;
};

TEST_F(HIDLegendFamilyTest, FeaturesFollowPowerModeAndArray)
{
    plug();
    OpenFamilyPrivate &d = makeFamily();
    struct Case
    {
        std::uint8_t power, mode, state;
        const char *unitSerial;
        // Expected answers for features 0 to 3. Feature 4 has no column because it is expected in
        // every row, low power included.
        bool f0, f1, f2, f3;
    };
    // Neighbouring rows mostly differ in one input, which shows what decides a feature. The first
    // two differ only in power mode, and low power turns off 0 to 3. The two JBOD rows in state 0
    // differ only in the unit serial, which decides feature 1. State 3 takes feature 2 from RAID
    // 0, while RAID 1 in state 15 or 127 keeps it and loses only feature 3.
    const Case cases[] = {
            {0, 1, 0, "U", true, false, true, true},    // RAID 1 online
            {1, 1, 0, "U", false, false, false, false}, // low power
            {0, 3, 0, "U", true, true, true, true},     // JBOD with a unit serial
            {0, 3, 0, "", true, false, true, true},     // JBOD without one
            {0, 0, 3, "U", true, false, false, false},  // RAID 0 offline
            {0, 3, 3, "U", true, true, true, true},     // JBOD "offline" still allows feature 3
            {0, 1, 15, "U", true, false, true, false},  // RAID 1 starting
            {0, 1, 127, "U", true, false, true, false}, // RAID 1 unknown
            {0, 15, 0, "U", true, false, true, false},  // unknown mode
    };
    for (const Case &c : cases) {
        {
            // The inner block ends the lock before the adapter is queried: a shared_mutex is not
            // recursive, so a query that locks it again on this thread could hang.
            std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
            d.m_powerMode = c.power;
            d.m_raidMode = c.mode;
            d.m_raidState = c.state;
            d.m_unitSerialNumber = c.unitSerial;
        }
        // to_string prints the bytes as numbers; streamed directly, a uint8_t would appear as a
        // character.
        const std::string row = "power " + std::to_string(c.power) + " mode " +
                                std::to_string(c.mode) + " state " + std::to_string(c.state);
        EXPECT_EQ(adapter->isFeatureSupported(0), c.f0) << row;
        EXPECT_EQ(adapter->isFeatureSupported(1), c.f1) << row;
        EXPECT_EQ(adapter->isFeatureSupported(2), c.f2) << row;
        EXPECT_EQ(adapter->isFeatureSupported(3), c.f3) << row;
        EXPECT_TRUE(adapter->isFeatureSupported(4)) << row;
    }
}

TEST_F(HIDLegendFamilyTest, RefreshStatusFillsTheCacheAndStartsTheTransition)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.alias = "Desk";
    plug(setup);
    OpenFamilyPrivate &d = makeFamily();
    enclosure->setStarting(true);
    bool changed = false;
    EXPECT_FALSE(adapter->refreshStatus(&changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(adapter->raidMode(), 15) << "nothing read while the enclosure starts";
    EXPECT_EQ(adapter->raidModeTransition(), Transition(15, 15));

    enclosure->setStarting(false);
    EXPECT_TRUE(adapter->refreshStatus(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(adapter->raidMode(), 1);
    EXPECT_EQ(adapter->raidState(), 0);
    EXPECT_EQ(adapter->alias(), "Desk");
    EXPECT_EQ(adapter->interfaceType(), 1);
    // The first successful read sets both ends of the pair to 1. The earlier 15 is not kept as a
    // starting point, so learning the mode does not look like a change from 15 to 1.
    EXPECT_EQ(adapter->raidModeTransition(), Transition(1, 1));
    EXPECT_EQ(adapter->raidSetupInitiator(), 255);
    EXPECT_EQ(adapter->hddStates().size(), 2u);

    (void)d;
}

TEST_F(HIDLegendFamilyTest, LowPowerHidesLowPowerSupportAndPlatformDisks)
{
    plug();
    OpenFamilyPrivate &d = makeFamily();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    ZADUrivuzi2::XMLGenerator generator;
    // Checked while awake, so that the empty PlatformSpecific element below can only come from the
    // changed power mode.
    EXPECT_TRUE(contains(generator.packageVDXml(adapter, 1), "<USBBridgeSerial>"));
    {
        // The power mode as the last refresh read it.
        std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
        d.m_powerMode = 1;
    }
    // Only the cached byte was changed, not the enclosure, so this output shows that the generator
    // works from the cache.
    const std::string a = generator.adapterXml(adapter, 1);
    EXPECT_TRUE(contains(a, "<LowPowerMode>1</LowPowerMode>")) << a;
    EXPECT_TRUE(contains(a, "<SupportLowPowerMode>0</SupportLowPowerMode>")) << a;
    const std::string vd = generator.packageVDXml(adapter, 1);
    EXPECT_TRUE(contains(vd, "<PlatformSpecific/>")) << vd;
}

// An enclosure prepared asleep never had its status read (the minimum configuration asks for
// none in low power); the wake-up event reads it, so the adapter stays configured and shows its
// alias.
TEST_F(HIDLegendFamilyTest, WakingFromLowPowerReadsTheStatusNotReadAsleep)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.powerMode = 1;
    setup.alias = "Night Shelf";
    plug(setup);
    OpenFamilyPrivate &d = makeFamily();
    ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    ASSERT_TRUE(adapter->isLowPowerMode());
    EXPECT_TRUE(adapter->isMinConfigurationValid());

    // The enclosure must be awake before the event is processed, because handling the event reads
    // the status from it.
    enclosure->setPowerMode(0);
    d.pushInputReport({{5, 0}, {}});
    ASSERT_TRUE(adapter->processPendingChanges());
    EXPECT_EQ(adapter->powerMode(), 0);
    EXPECT_TRUE(adapter->isMinConfigurationValid());
    EXPECT_EQ(adapter->alias(), "Night Shelf");
    EXPECT_EQ(adapter->hddInfos().size(), 2u);
}
