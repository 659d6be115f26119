/*
 * Runs the adapters of five device families over simulated enclosures and checks where they
 * differ: supported features, cache preparation, refresh and the XML they produce. A family value
 * selects the USB IDs and a factory for the family's private class; attach plugs in an enclosure
 * and builds the adapter, and open prepares its cache as well. Several tests then change the
 * enclosure underneath and compare it with the cached values. The fixture has one path and one
 * enclosure slot, so loops close the adapter and run TearDown and SetUp by hand between rounds.
 */
#include "WrapperFixture.h"

#include "Abstract2BayAdapter.h"
#include "HidLegendConstants.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

using MakePrivate = std::function<std::unique_ptr<Abstract2BayAdapterPrivate>(
        const std::wstring &, bool, const Platform::SteadyClock &)>;

// Hides the family's type behind one signature, so that the factories of all families fit the same
// field of FamilyCase.
template <class Private>
MakePrivate patient()
{
    return [](const std::wstring &path, bool input, const Platform::SteadyClock &clock) {
        return std::make_unique<PatientPrivate<Private>>(path, input, clock);
    };
}

struct FamilyCase
{
    Sim::SimTwoBayFamily family;
    std::uint16_t vendorId;
    std::uint16_t productId;
    MakePrivate make;
};

// Eskvin has a vendor ID of its own, while the other four share one. Its return stands after the
// switch so that the function returns on every path, and without a default label a compiler can
// warn about an enumerator that is not listed.
FamilyCase familyCase(Sim::SimTwoBayFamily family)
{
    switch (family) {
    case Sim::SimTwoBayFamily::Wendrel:
        return {family, HidLegend::kVendorId, TwoBay::kProductIdWendrel,
                patient<Wendrel::AdapterPrivate>()};
    case Sim::SimTwoBayFamily::TundroRaidPro:
        return {family, HidLegend::kVendorId, TwoBay::kProductIdTundroRaidPro,
                patient<TundroRaidPro::AdapterPrivate>()};
    case Sim::SimTwoBayFamily::Korvel:
        return {family, HidLegend::kVendorId, TwoBay::kProductIdKorvel,
                patient<Korvel::AdapterPrivate>()};
    case Sim::SimTwoBayFamily::TundroRaidShuttle:
        return {family, HidLegend::kVendorId, TwoBay::kProductIdTundroRaidShuttle,
                patient<TundroRaidShuttle::AdapterPrivate>()};
    case Sim::SimTwoBayFamily::Eskvin:
        break;
    }
    return {family, TwoBay::kParentVendorId, TwoBay::kProductIdEskvin,
            patient<Eskvin::AdapterPrivate>()};
}

class FamiliesTest : public WrapperTest
{
protected:
    // An adapter of the family over a simulated enclosure of setup, not yet prepared.
    std::shared_ptr<Abstract2BayAdapter> attach(Sim::SimTwoBaySetup setup)
    {
        // The family and the input flag are taken out first, because setup is moved into the
        // enclosure below and must not be read after that.
        const FamilyCase family = familyCase(setup.family);
        const bool input = setup.inputReports;
        enclosure = addEnclosure(kPath, "FAMILY-1", std::move(setup), family.vendorId,
                                 family.productId);
        return std::make_shared<Abstract2BayAdapter>(
                family.make(std::wstring(kPath, kPath + std::char_traits<char>::length(kPath)),
                            input, adapterClock));
    }

    // A prepared adapter of the family over a simulated enclosure of setup.
    std::shared_ptr<Abstract2BayAdapter> open(Sim::SimTwoBaySetup setup)
    {
        auto adapter = attach(std::move(setup));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. A
        // failed preparation is recorded and the test goes on with the adapter.
        EXPECT_TRUE(adapter->startMinimalCacheReset().get());
        return adapter;
    }

    static std::array<bool, 5> features(const Abstract2BayAdapter &adapter)
    {
        // The position in the array is the feature code, which makes it the column of the expected
        // rows in FeatureTable.
        std::array<bool, 5> result{};
        for (std::uint8_t code = 0; code < 5; ++code)
            result[code] = adapter.isFeatureSupported(code);
        return result;
    }

    static constexpr const char *kPath = "/sim/hid/family0";
    std::shared_ptr<Sim::SimTwoBayEnclosure> enclosure;
};

} // namespace

TEST_F(FamiliesTest, FeatureTable)
{
    using F = Sim::SimTwoBayFamily;
    struct Case
    {
        const char *name;
        F family;
        std::function<void(Sim::SimTwoBaySetup &)> adjust;
        // The RAID mode the device reports once the cache is prepared (0: unchanged).
        std::uint8_t rawAfter;
        std::array<bool, 5> expected;
    };
    const auto raid = [](std::uint8_t mode) {
        return [mode](Sim::SimTwoBaySetup &s) { s.raidMode = mode; };
    };
    const auto none = [](Sim::SimTwoBaySetup &) {};
    // Comparing rows of one family shows what an input decides. Array state 3 takes codes 0 and 3
    // from Wendrel, the version 7 1 0 0 200 takes just code 2 from TundroRaidPro, and a bay in
    // state 5 takes codes 0 and 1 from TundroRaidShuttle in JBOD.
    const Case cases[] = {
            {"Wendrel RAID 1", F::Wendrel, none, 0, {1, 0, 0, 1, 1}},
            {"Wendrel JBOD, device now RAID 0", F::Wendrel, raid(3), 0, {0, 0, 0, 0, 1}},
            {"Wendrel array gone",
             F::Wendrel,
             [](Sim::SimTwoBaySetup &s) { s.arrayState = 3; },
             0,
             {0, 0, 0, 0, 1}},
            {"Korvel JBOD", F::Korvel, none, 0, {1, 1, 1, 1, 1}},
            {"Korvel RAID 0 with its array gone, old firmware",
             F::Korvel,
             [](Sim::SimTwoBaySetup &s) {
                 s.raidMode = 0;
                 s.arrayState = 3;
             },
             0,
             {1, 0, 0, 0, 1}},
            {"TundroRaidPro RAID 0", F::TundroRaidPro, none, 0, {1, 0, 1, 0, 1}},
            {"TundroRaidPro NXP byte 1 is 1",
             F::TundroRaidPro,
             [](Sim::SimTwoBaySetup &s) {
                 s.nxp = {7, 1, 0, 0, 200};
             },
             0,
             {1, 0, 0, 0, 1}},
            {"TundroRaidPro JBOD", F::TundroRaidPro, raid(3), 0, {0, 1, 1, 0, 1}},
            {"TundroRaidShuttle RAID 1", F::TundroRaidShuttle, none, 0, {1, 0, 1, 0, 1}},
            {"TundroRaidShuttle JBOD", F::TundroRaidShuttle, raid(3), 0, {1, 1, 1, 0, 1}},
            {"TundroRaidShuttle JBOD, a disk encrypted",
             F::TundroRaidShuttle,
             [](Sim::SimTwoBaySetup &s) {
                 s.raidMode = 3;
                 s.bays[0].state = 5;
             },
             0,
             {0, 0, 1, 0, 1}},
            {"Eskvin", F::Eskvin, none, 0, {0, 0, 1, 0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(c.family);
        c.adjust(setup);
        auto adapter = open(setup);
        EXPECT_EQ(c.expected, features(*adapter));
        std::vector<std::pair<std::uint8_t, std::uint8_t>> collected;
        // The bulk query has to agree with the single one. Four codes must give four pairs, and
        // the size is asserted first because entry 2 is then read by index.
        collectFeatureSupport(*adapter, {0, 1, 2, 3}, collected);
        ASSERT_EQ(4u, collected.size());
        EXPECT_EQ(c.expected[2], collected[2].second != 0);
        // The adapter goes before the enclosure it talks to. The round ends with SetUp because the
        // framework runs TearDown once more after the test body, and the two have to stay paired.
        adapter->close();
        adapter.reset();
        enclosure.reset();
        ASSERT_TRUE(bus->unplug(kPath));
        TearDown();
        SetUp();
    }
}

// A status read that fails during a preparation (here the array state answers busy once; a
// late answer does the same) leaves its value unknown while the family's refresh still
// succeeds. The minimal preparation then fails, so that the full one is started and fills the
// value in: a prepared adapter is one that can be listed.
TEST_F(FamiliesTest, APreparationSucceedsOnlyWithTheMinimalConfigurationKnown)
{
    using F = Sim::SimTwoBayFamily;
    for (const auto family : {F::Wendrel, F::TundroRaidPro, F::Korvel, F::TundroRaidShuttle}) {
        SCOPED_TRACE(int(family));
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(family);
        // The minimal preparation uses up the one busy answer, so the full preparation after it
        // can read every value.
        setup.faults.busy.times = 1;
        auto adapter = attach(setup);
        {
            // Captures the log of the failing preparation alone. The message is matched whole,
            // down to the two spaces before the path and the serial number at its end.
            LogCapture log;
            EXPECT_FALSE(adapter->startMinimalCacheReset().get());
            const auto errors = log.texts(LogCapture::Error);
            EXPECT_NE(std::find(errors.begin(), errors.end(),
                                "Adapter' minimal cache not reset because device can't be "
                                "cleared  /sim/hid/family0 FAMILY-1"),
                      errors.end());
        }
        EXPECT_FALSE(adapter->isMinConfigurationValid());
        EXPECT_TRUE(adapter->startFullCacheReset().get());
        EXPECT_TRUE(adapter->isMinConfigurationValid());
        EXPECT_EQ(0, adapter->packageVDState(true));
        adapter->close();
        adapter.reset();
        enclosure.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(FamiliesTest, LowPowerInJbodFollowsTheDevicesRawMode)
{
    for (const auto family : {Sim::SimTwoBayFamily::Korvel, Sim::SimTwoBayFamily::Wendrel}) {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(family);
        setup.raidMode = 3;
        auto adapter = open(setup);
        // Changes the device behind a prepared cache. raidMode(true) still gives the cached 3,
        // while code 3 follows the device: Korvel supports it at a raw mode of 0 and loses it at
        // 229, and Wendrel refuses it both times.
        enclosure->setRaidMode(0);
        EXPECT_EQ(3, adapter->raidMode(true));
        EXPECT_EQ(family == Sim::SimTwoBayFamily::Korvel, adapter->isFeatureSupported(3));
        enclosure->setRaidMode(229);
        EXPECT_FALSE(adapter->isFeatureSupported(3));
        adapter->close();
        adapter.reset();
        enclosure.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(FamiliesTest, RefreshRefusesWhileTheSetupAwaitsAcknowledgement)
{
    auto adapter = open(Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel));
    enclosure->setRaidMode(229);
    // A probe for partial updates: powerMode(true) must still be 0 afterwards, which shows that a
    // refused refresh does not take over the new power mode either.
    enclosure->setPowerMode(1);
    bool changed = false;
    EXPECT_FALSE(adapter->refreshStatus(&changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(1, adapter->raidMode(true));
    EXPECT_EQ(0, adapter->powerMode(true));
    // The first refresh seeded the request pair with the mode it read.
    EXPECT_EQ((std::pair<std::uint8_t, std::uint8_t>{1, 1}), adapter->raidSetupRequest());
    adapter->close();
}

TEST_F(FamiliesTest, TundroFamiliesReportUsbLinkAndNormalPower)
{
    for (const auto family :
         {Sim::SimTwoBayFamily::TundroRaidPro, Sim::SimTwoBayFamily::TundroRaidShuttle}) {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(family);
        // The device is in low power, yet the XML must give 0 for both the mode and its support.
        // The link type of 1 set next to it does come through.
        setup.powerMode = 1;
        setup.linkType = 1;
        auto adapter = open(setup);
        const std::string xml = family == Sim::SimTwoBayFamily::TundroRaidPro
                                        ? TundroRaidPro::XMLGenerator().adapterXml(adapter, 0)
                                        : TundroRaidShuttle::XMLGenerator().adapterXml(adapter, 0);
        EXPECT_NE(std::string::npos, xml.find("<LowPowerMode>0</LowPowerMode>")) << xml;
        EXPECT_NE(std::string::npos, xml.find("<SupportLowPowerMode>0</SupportLowPowerMode>"))
                << xml;
        EXPECT_NE(std::string::npos, xml.find("<AdapterLinkType>1</AdapterLinkType>")) << xml;
        // 255 is JBOD in the XML. TundroRaidPro lists it among its modes and TundroRaidShuttle
        // does not.
        const bool listsJbod = xml.find("<RAID>255</RAID>") != std::string::npos;
        EXPECT_EQ(family == Sim::SimTwoBayFamily::TundroRaidPro, listsJbod) << xml;
        adapter->close();
        adapter.reset();
        enclosure.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(FamiliesTest, EskvinLedIntegrationNeedsNewEnoughFirmware)
{
    struct Case
    {
        std::array<std::uint8_t, 5> nxp;
        bool supported;
    };
    // With 1 2 0 in the middle, the limit lies at 115 in the last byte. A higher value at index 1
    // or 2 passes with a last byte of 0. Index 3 outweighs both: 0 0 1 0 passes although indexes 1
    // and 2 are below the limit, so the bytes are not ranked simply from left to right.
    const Case cases[] = {
            {{13, 1, 2, 0, 114}, false}, {{13, 1, 2, 0, 115}, true}, {{13, 2, 0, 0, 0}, true},
            {{13, 1, 3, 0, 0}, true},    {{13, 0, 0, 1, 0}, true},
    };
    for (const Case &c : cases) {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Eskvin);
        setup.nxp = c.nxp;
        auto adapter = open(setup);
        EXPECT_EQ(c.supported, adapter->supportsLedIntegration()) << int(c.nxp[4]);
        // The setting and the value read back after it are checked as a pair: where the firmware
        // is too old, the call fails and the integration stays not included.
        EXPECT_EQ(c.supported, adapter->setLedIntegration(1, 50));
        EXPECT_EQ(c.supported, adapter->ledIntegrationIncluded());
        adapter->close();
        adapter.reset();
        enclosure.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(FamiliesTest, EskvinListCarriesPathAndLedsButNoArrayFields)
{
    Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Eskvin);
    auto adapter = open(setup);
    Eskvin::XMLGenerator generator;
    EXPECT_EQ("<Adapters/>", generator.adaptersXml({}));
    // The null entry produces no record but still uses up its position, so the adapter behind it
    // gets ID 1 and not 0.
    const std::string xml = generator.adaptersXml({nullptr, adapter});
    EXPECT_EQ(0u, xml.find("<Adapters><Adapter><ID>1</ID><Serial>FAMILY-1</Serial>"
                           "<SubDevice>257</SubDevice><PlatformSpecific>"))
            << xml;
    EXPECT_NE(std::string::npos,
              xml.find("<DevicePath><![CDATA[/sim/hid/family0]]></DevicePath></PlatformSpecific>"
                       "<LEDConfiguration>"))
            << xml;
    for (const char *absent : {"<Alias>", "<MaxPD>", "<SupportRAIDMode>", "<SupportAlias>"})
        EXPECT_EQ(std::string::npos, xml.find(absent)) << absent;
    // For this family the single-adapter and disk records are empty text; its data comes out
    // through the list.
    EXPECT_EQ("", generator.adapterXml(adapter, 0));
    EXPECT_EQ("", generator.pdsXml(adapter));
    adapter->close();
}

namespace {

// The adapters' clock with a gate on the LED settle pause: a pause waits until `expected`
// pauses are under way together, or for `limit` of real time. Counts the most pauses seen
// under way at once.
class SettleGateClock : public SlicedClock
{
public:
    explicit SettleGateClock(int expected)
        : m_expected(expected)
    {}

    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        // Other sleeps go straight to the base clock. The 15 ms must equal the adapter's LED
        // settle pause, or nothing is counted and most() stays 0.
        if (duration == std::chrono::milliseconds(15)) {
            std::unique_lock<std::mutex> hold(m_mutex);
            ++m_underWay;
            m_most = std::max(m_most, m_underWay);
            m_changed.notify_all();
            // Tests the peak and not the current count. With three expected, the third pause lifts
            // m_most to 3, where it stays, so a thread that wakes after another has left still
            // passes. Waiting releases the mutex and lets the other pauses in. If pauses come one
            // after another, each gives up at the limit and the peak stays 1, so the test fails
            // instead of hanging.
            m_changed.wait_for(hold, limit, [this] { return m_most >= m_expected; });
            --m_underWay;
        }
        // The lock has been released by now, so the base clock's sleep does not hold up the other
        // threads.
        SlicedClock::sleepFor(duration);
    }

    int most() const
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_most;
    }

    static constexpr std::chrono::seconds limit{3};

private:
    const int m_expected;
    // Guards both counters; the members are mutable because sleepFor is const.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_underWay = 0;
    mutable int m_most = 0;
};

} // namespace

// Each enclosure's record waits out its own LED settle pauses: three enclosures are read side by
// side, not one after another, and the list keeps the adapters' order.
TEST_F(FamiliesTest, EskvinListReadsItsEnclosuresSideBySide)
{
    constexpr int kEnclosures = 3;
    // Declared before the adapters so that it is destroyed after them, since they are built with a
    // reference to it.
    SettleGateClock clock(kEnclosures);
    std::vector<std::shared_ptr<Abstract2BayAdapter>> adapters;
    const FamilyCase family = familyCase(Sim::SimTwoBayFamily::Eskvin);
    for (int i = 0; i < kEnclosures; ++i) {
        const std::string path = "/sim/hid/eskvin" + std::to_string(i);
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Eskvin);
        addEnclosure(path, "ESK-" + std::to_string(i), setup, family.vendorId, family.productId);
        adapters.push_back(std::make_shared<Abstract2BayAdapter>(
                family.make(std::wstring(path.begin(), path.end()), setup.inputReports, clock)));
        // Each preparation is waited for before the next adapter is made, so two preparations
        // cannot raise the clock's peak together.
        ASSERT_TRUE(adapters.back()->startMinimalCacheReset().get());
    }

    const std::string xml = Eskvin::XMLGenerator().adaptersXml(adapters);

    EXPECT_EQ(kEnclosures, clock.most()) << "the LED settle pauses ran one after another";
    std::size_t at = 0;
    for (int i = 0; i < kEnclosures; ++i) {
        const std::string record = "<Adapter><ID>" + std::to_string(i) + "</ID><Serial>ESK-" +
                                   std::to_string(i) + "</Serial>";
        // Searching from the previous hit makes the order part of the check: a record that stands
        // before its predecessor is not found. After a miss, at is npos and the later records fail
        // too.
        at = xml.find(record, at);
        EXPECT_NE(std::string::npos, at) << record << " in order in " << xml;
    }
    for (auto &adapter : adapters)
        adapter->close();
}

