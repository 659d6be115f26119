/*
 * Checks the XML documents generated for a simulated two-bay enclosure, some as a whole against
 * golden files and others by searching for fragments. start() builds the enclosure, plugs it in as
 * a HID device, creates an adapter and waits for its first cache reset; a case then passes that
 * adapter to the generator. Cases that change the simulated bays or modes do so in the setup
 * before start(), while those that need a special adapter state set it through priv afterwards.
 * The last test checks the conversion functions alone, without a device.
 */
#include "AbstractHIDLegendXMLGenerator.h"
#include "AdapterFixture.h"
#include "XmlNodeHelpers.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace Nolva;

namespace {

// Gives the generator the same vendor and product ids that start() gives the simulated device.
class TestConstants : public AbstractHIDLegendConstants
{
public:
    std::int32_t subDevice() const override { return 133; }
    std::uint16_t vendorId() const override { return HidLegend::kVendorId; }
    std::uint16_t productId() const override { return HidLegend::kProductIdZADUrivuzi2; }
};

// The golden document of a case; with NOLVA_UPDATE_GOLDEN set the file is written instead.
std::string golden(const std::string &name, const std::string &actual)
{
    const std::string path = std::string(HIDLEGEND_TEST_DATA) + "/" + name;
    if (std::getenv("NOLVA_UPDATE_GOLDEN")) {
        // In this mode the caller gets its own text back, so the comparison passes and the run
        // checks nothing. The added line break is stripped again on reading.
        std::ofstream(path) << actual << '\n';
        return actual;
    }
    // A file that cannot be opened reads as an empty text, so the comparison with a generated
    // document fails instead of being skipped.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    // Only line breaks at the end are dropped, carriage returns included; a difference inside the
    // document still counts.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.pop_back();
    return content;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

class HIDLegendXMLGeneratorTest : public AdapterTest
{
protected:
    // A plugged enclosure whose disks show on the simulated disk bus, and a ready adapter.
    // family: the family's own adapter in place of the test's.
    void start(Sim::SimHidLegendSetup setup = defaultSetup(), bool family = false)
    {
        enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(std::move(setup), &clock, disks,
                                                                 HidLegend::kVendorId,
                                                                 HidLegend::kProductIdZADUrivuzi2);
        // The wrapper, not the enclosure itself, becomes the HID responder below, so the device's
        // traffic passes through it.
        overrides = std::make_shared<OverridingEnclosure>(enclosure);
        devicePath = addDevice("/sim/hid/legend0", Sim::SimHidLegendEnclosure::reportDescriptor(),
                               [&](Sim::SimHidDeviceSetup &hid) {
                                   hid.vendorId = HidLegend::kVendorId;
                                   hid.productId = HidLegend::kProductIdZADUrivuzi2;
                                   hid.serialNumber = "LEGEND-A";
                                   hid.responder = overrides;
                               });
        if (family) {
            HIDLegendAdapterSettings settings;
            // The simulated enclosure was given the same fake clock, so both sides agree on the
            // time.
            settings.clock = &clock;
            settings.seed = 7;
            adapter = std::make_shared<ZADUrivuzi2::Adapter>(devicePath, false, settings);
        } else {
            make();
        }
        // get() blocks until the reset is done, so cases start with a filled minimal cache. A
        // failed ASSERT leaves only start(), not the calling test, which then carries on.
        ASSERT_TRUE(adapter->startMinimalCacheReset().get());
    }

    AbstractHIDLegendXMLGenerator generator{std::make_unique<TestConstants>()};
};

TEST_F(HIDLegendXMLGeneratorTest, GoldenDocumentsOfARaid1Enclosure)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.alias = "Office";
    setup.unitSerial = "000A1B2C3D4E5F00";
    // The golden documents are made with the family's own adapter; the other cases use the
    // fixture's.
    start(setup, true);
    struct Case
    {
        const char *file;
        std::string document;
    };
    // All documents are rendered before the first comparison, from one adapter state.
    const std::vector<Case> cases = {
            {"Adapters.xml", generator.adaptersXml({adapter})},
            {"Adapter.xml", generator.adapterXml(adapter, 1)},
            {"PackageVDs.xml", generator.packageVDsXml(adapter)},
            {"PackageVD.xml", generator.packageVDXml(adapter, 1)},
            {"PDs.xml", generator.pdsXml(adapter)},
            {"PD.xml", generator.pdXml(adapter, 2, 1)},
            {"VDDistributions.xml", generator.vdDistributionsXml(adapter)},
            {"VDDistribution.xml", generator.vdDistributionXml(adapter, 1)},
    };
    // EXPECT keeps going after a mismatch, so one run names every file that differs.
    for (const Case &c : cases)
        EXPECT_EQ(c.document, golden(c.file, c.document)) << c.file;
}

TEST_F(HIDLegendXMLGeneratorTest, AdaptersThatAreNotReadyKeepTheirPositionCounted)
{
    start();
    const std::shared_ptr<AbstractHIDLegendAdapter> none;
    const std::string list = generator.adaptersXml({none, adapter});
    // IDs count from 0 by position in the list: the null adapter at position 0 yields no element,
    // yet the ready one after it still gets ID 1.
    EXPECT_TRUE(contains(list, "<Adapters><Adapter><Alias></Alias><ID>1</ID>")) << list;
    EXPECT_EQ(generator.adaptersXml({}), "<Adapters/>");
}

TEST_F(HIDLegendXMLGeneratorTest, FailureDocumentsNameTheRoot)
{
    const std::shared_ptr<AbstractHIDLegendAdapter> none;
    EXPECT_EQ(generator.adapterXml(none, 1), "<Adapter/>");
    EXPECT_EQ(generator.packageVDsXml(none), "<PackageVDs/>");
    EXPECT_EQ(generator.packageVDXml(none, 1), "<PackageVD/>");
    EXPECT_EQ(generator.pdsXml(none), "<PDs/>");
    EXPECT_EQ(generator.pdXml(none, 1, 1), "<PD/>");
    EXPECT_EQ(generator.vdDistributionsXml(none), "<VDDistributions/>");
    EXPECT_EQ(generator.vdDistributionXml(none, 1), "<VDDistribution/>");
    // This document takes no adapter, so it has content even when none is ready.
    EXPECT_EQ(generator.updateProcessXml(),
              "<UpdateProcess><Percentage>0</Percentage></UpdateProcess>");

    start();
    // The pointer stays valid after this, so the next check covers an adapter that exists but
    // cannot be used, as opposed to the null one above.
    adapter->release(); // no longer available
    EXPECT_EQ(generator.adapterXml(adapter, 1), "<Adapter/>");
}

TEST_F(HIDLegendXMLGeneratorTest, ListsOnlyPresentDisksAndChecksPdIds)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.raidMode = 3; // JBOD: every present disk stands alone
    setup.lastArrayMode = 1;
    setup.bays[0].present = false; // reports state 1
    setup.bays[1].state = 3;       // encrypted
    start(setup);

    const std::string pds = generator.pdsXml(adapter);
    // Disk IDs count from 1, so bays[1] is disk 2. Its state 3 becomes PDStatus 512, the same pair
    // the conversion test lists.
    EXPECT_TRUE(contains(pds, "<PDs><PD><ID>2</ID><PDStatus>512</PDStatus>")) << pds;
    EXPECT_FALSE(contains(pds, "<ID>1</ID>")) << pds;
    const std::string vd = generator.packageVDXml(adapter, 1);
    EXPECT_TRUE(contains(vd, "<Disks><ID>2</ID></Disks>")) << vd;
    EXPECT_TRUE(contains(vd, "<Encrypted>1</Encrypted>")) << vd;

    // Disk 1 is the absent one, and 0 and 3 lie outside the two bays; all three get the bare root.
    // The cast to int makes a failure print a number, not a character.
    for (std::uint8_t id : {0, 1, 3})
        EXPECT_EQ(generator.pdXml(adapter, id, 1), "<PD/>") << int(id);
    EXPECT_TRUE(contains(generator.pdXml(adapter, 2, 1), "<PDStatus>512</PDStatus>"));
}

TEST_F(HIDLegendXMLGeneratorTest, VdDistributionAnswersByIdAndDisks)
{
    start();
    // The one package VD has id 1, so asking for 2 gives the bare root of the single-item
    // document.
    EXPECT_EQ(generator.vdDistributionXml(adapter, 2), "<VDDistribution/>");
    EXPECT_EQ(generator.packageVDXml(adapter, 2), "<PackageVD/>");
}

TEST_F(HIDLegendXMLGeneratorTest, WithoutDisksThereIsNoArray)
{
    Sim::SimHidLegendSetup empty = defaultSetup();
    for (auto &bay : empty.bays)
        bay.present = false;
    start(empty);
    // With no array at all, the single-item call answers with the plural root, unlike the unknown
    // id in the case above, which gives the singular one.
    EXPECT_EQ(generator.vdDistributionXml(adapter, 1), "<VDDistributions/>");
    EXPECT_EQ(generator.vdDistributionsXml(adapter), "<VDDistributions/>");
    EXPECT_EQ(generator.packageVDsXml(adapter), "<PackageVDs/>");
}

TEST_F(HIDLegendXMLGeneratorTest, WhileAwaitingTheButtonThePreviousRaidTypeShows)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    setup.raidMode = 0; // RAID 0 requested, RAID 1 before
    start(setup);
    {
        // Puts the adapter by hand into the state of waiting for the button. The block releases
        // the exclusive lock before the generator reads the adapter.
        std::unique_lock<std::shared_mutex> lock(priv->m_stateLock);
        priv->m_raidButtonAcknowledgeState = 1;
        priv->m_previousRaidMode = 1;
        priv->m_requestedRaidMode = 0;
    }
    enclosure->setStarting(true); // the enclosure reads RAID state 15 while it waits
    const std::string vd = generator.packageVDXml(adapter, 1);
    // The previous type 1 shows, not the requested 0, because the change is not confirmed yet.
    EXPECT_TRUE(contains(vd, "<RAID>1</RAID>")) << vd;
    EXPECT_TRUE(contains(vd, "<Size>" + std::to_string(adapter->availableCapacity(1, true)) +
                                     "</Size>"))
            << vd;
    const std::string distribution = generator.vdDistributionXml(adapter, 1);
    EXPECT_TRUE(contains(distribution, "<Available>" +
                                               std::to_string(adapter->availableCapacity(1, true)) +
                                               "</Available>"))
            << distribution;

    // The fields set by hand above are left alone; the end of the enclosure's starting state is
    // enough for the requested type 0 to show.
    enclosure->setStarting(false);
    EXPECT_TRUE(contains(generator.packageVDXml(adapter, 1), "<RAID>0</RAID>"));
}

TEST_F(HIDLegendXMLGeneratorTest, PlatformSpecificNeedsFeature2)
{
    start();
    priv->features[2] = false;
    const std::string vd = generator.packageVDXml(adapter, 1);
    // Without the feature the element stays but is empty. The fragment runs to the closing tag, so
    // it also fixes PlatformSpecific as the last element.
    EXPECT_TRUE(contains(vd, "<SupportVDInitializedState>1</SupportVDInitializedState>"
                             "<PlatformSpecific/></PackageVD>"))
            << vd;
}

TEST(HIDLegendXmlConversionTest, TablesAndTrim)
{
    using namespace HIDLegendXml;
    // Each pair is an input code and the expected result; -1 answers codes with no counterpart,
    // here 0 and 127.
    const std::vector<std::pair<std::uint8_t, std::int32_t>> link = {
            {1, 0}, {2, 1}, {0, -1}, {127, -1}};
    for (const auto &[in, out] : link)
        EXPECT_EQ(linkTypeFromInterfaceType(in), out) << int(in);
    const std::vector<std::pair<std::uint8_t, std::int32_t>> pd = {
            {0, 2}, {3, 512}, {1, -1}, {2, -1}};
    for (const auto &[in, out] : pd)
        EXPECT_EQ(pdStatusFromHddState(in), out) << int(in);
    // States 1 and 15 both become 0, so an enclosure that waits, reading state 15, shows the same
    // status as state 1, while state 0 becomes 15.
    const std::vector<std::pair<std::uint8_t, std::int32_t>> vd = {
            {0, 15}, {1, 0}, {15, 0}, {2, 1}, {3, 4}, {4, -1}, {127, -1}};
    for (const auto &[in, out] : vd)
        EXPECT_EQ(vdStatusFromRaidState(in), out) << int(in);

    // Zeros go from both ends: "00AB12CD34E00" loses two on each side and keeps 9 characters. The
    // result is not cut below 8, as the 16 zeros show, and a text with only single zeros at its
    // ends stays whole.
    const std::vector<std::pair<std::string, std::string>> trim = {
            {"000A1B2C3D4E00", "A1B2C3D4E"},    {"00AB12CD34E00", "AB12CD34E"},
            {"12A00B34", "12A00B34"},           // 8 characters
            {"0A1B2C3D4E5F0", "0A1B2C3D4E5F0"}, // no "00"
            {"0000000000000000", "00000000"},   {"", ""}};
    for (const auto &[in, out] : trim)
        EXPECT_EQ(trim8Symbols(in), out) << in;
}
