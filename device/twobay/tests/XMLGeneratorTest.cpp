#include "Abstract2BayXMLGenerator.h"
#include "CompactXmlWriter.h"
#include "HIDEntryPoint.h"
#include "OperationsFixture.h"
#include "PrivateFolder.h"
#include "SecureConfigCopy.h"
#include "SimDiskBus.h"
#include "WideText.h"
#include "XmlNodeHelpers.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <thread>

using namespace Nolva;

namespace {

// The generator with its element helpers reachable.
class TestGenerator : public Abstract2BayXMLGenerator
{
public:
    TestGenerator()
        : Abstract2BayXMLGenerator(std::make_unique<TestConstants>())
    {}

    std::string mirrorOnlyAdapterXml(const AdapterPtr &adapter) const
    {
        return adapterDocument(adapter, 1, {0, 1});
    }

    // An "Adapter" element holding the LED configuration and the device path.
    std::string ledElement(const Abstract2BayAdapter &adapter) const
    {
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement *element = document.NewElement("Adapter");
        document.InsertEndChild(element);
        appendLedConfiguration(document, element, adapter);
        appendLedConfiguration(document, element, adapter);
        appendDevicePath(document, element, adapter);
        return printDocument(document);
    }
};

// The golden document of a case; with NOLVA_UPDATE_GOLDEN set the file is written instead.
std::string golden(const std::string &name, const std::string &actual)
{
    const std::string path = std::string(TWOBAY_TEST_DATA) + "/" + name;
    if (std::getenv("NOLVA_UPDATE_GOLDEN")) {
        std::ofstream(path) << actual << '\n';
        return actual;
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.pop_back();
    return content;
}

} // namespace

class XMLGeneratorTest : public OperationsTest
{
protected:
    TestGenerator generator;
};

TEST_F(XMLGeneratorTest, GoldenDocumentsOfAFilledCache)
{
    fillCache();
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.packageVDState = 1;
        d.diskDetails.at(0).rebuildLbaCount = k1TB / 4;
        d.diskDetails.at(1).rebuildLbaCount = k2TB / 2;
    });
    struct Case
    {
        const char *file;
        std::string document;
    };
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
    for (const Case &c : cases)
        EXPECT_EQ(c.document, golden(c.file, c.document)) << c.file;
}

TEST_F(XMLGeneratorTest, FailureDocumentsNameTheRoot)
{
    const std::shared_ptr<Abstract2BayAdapter> none;
    open(); // nothing read yet: not minimally configured
    for (const auto &unusable : {none, adapter}) {
        EXPECT_EQ(generator.adapterXml(unusable, 1), "<Adapter/>");
        EXPECT_EQ(generator.packageVDsXml(unusable), "<PackageVDs/>");
        EXPECT_EQ(generator.packageVDXml(unusable, 1), "<PackageVD/>");
        EXPECT_EQ(generator.pdsXml(unusable), "<PDs/>");
        EXPECT_EQ(generator.pdXml(unusable, 1, 1), "<PD/>");
        EXPECT_EQ(generator.vdDistributionsXml(unusable), "<VDDistributions/>");
        EXPECT_EQ(generator.vdDistributionXml(unusable, 1), "<VDDistribution/>");
    }
    EXPECT_EQ(generator.adaptersXml({}), "<Adapters/>");
    EXPECT_EQ(generator.adaptersXml({none, adapter}), "<Adapters/>");
    EXPECT_EQ(generator.updateProcessXml(),
              "<UpdateProcess><Percentage>0</Percentage></UpdateProcess>");

    fillCache();
    EXPECT_EQ(generator.packageVDXml(adapter, 2), "<PackageVD/>");
    EXPECT_EQ(generator.vdDistributionXml(adapter, 2), "<VDDistribution/>");
    for (std::uint8_t id : {0, 3})
        EXPECT_EQ(generator.pdXml(adapter, id, 1), "<PD/>") << int(id);

    // Unconfigured adapters are skipped; the others keep their list position as "ID".
    addDevice("/sim/hid/twobay1", TwoBayTestDevice::kDescriptor);
    const std::string second = "/sim/hid/twobay1";
    const auto fresh = std::make_shared<Abstract2BayAdapter>(std::make_unique<OperationsPrivate>(
            std::wstring(second.begin(), second.end()), false, clock));
    tinyxml2::XMLDocument list;
    ASSERT_EQ(list.Parse(generator.adaptersXml({fresh, adapter}).c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement *only = list.RootElement()->FirstChildElement("Adapter");
    ASSERT_NE(only, nullptr);
    EXPECT_STREQ(only->FirstChildElement("ID")->GetText(), "1");
    EXPECT_EQ(only->NextSiblingElement("Adapter"), nullptr);
}

TEST_F(XMLGeneratorTest, DisksAreListedByTheirStates)
{
    fillCache();
    struct Case
    {
        const char *name;
        ByteTable states;
        std::string pds;
        std::string pd1;
        std::string pd2Status;
    };
    const std::string size0 = std::to_string(adapter->diskCapacityKiB(0, true));
    const std::string size1 = std::to_string(adapter->diskCapacityKiB(1, true));
    const std::vector<Case> cases = {
            {"assigned and encrypted",
             {{0, 0}, {1, 5}},
             "<PDs><PD><ID>1</ID><PDStatus>2</PDStatus><Size>" + size0 +
                     "</Size></PD><PD><ID>2</ID><PDStatus>512</PDStatus><Size>" + size1 +
                     "</Size></PD></PDs>",
             "2",
             "512"},
            {"states 1 and 2 are left out", {{0, 1}, {1, 2}}, "<PDs/>", "", ""},
            {"a state without a disk status",
             {{0, 0}, {1, 7}},
             "<PDs><PD><ID>1</ID><PDStatus>2</PDStatus><Size>" + size0 +
                     "</Size></PD><PD><ID>2</ID><PDStatus>-1</PDStatus><Size>" + size1 +
                     "</Size></PD></PDs>",
             "2",
             ""},
    };
    for (const Case &c : cases) {
        withCache([&c](Abstract2BayAdapterPrivate &d) { d.hddStates = c.states; });
        EXPECT_EQ(generator.pdsXml(adapter), c.pds) << c.name;
        for (int id = 1; id <= 2; ++id) {
            tinyxml2::XMLDocument pd;
            pd.Parse(generator.pdXml(adapter, std::uint8_t(id), 1).c_str());
            const tinyxml2::XMLElement *status = pd.RootElement()->FirstChildElement("PDStatus");
            const std::string expected = id == 1 ? c.pd1 : c.pd2Status;
            EXPECT_EQ(status ? status->GetText() : "", expected) << c.name << " PD " << id;
        }
    }
}

TEST_F(XMLGeneratorTest, PackageVDFollowsStateRequestAndPower)
{
    fillCache();
    const std::string tb1 = std::to_string(diskOf(k1TB, "").capacityKiB(true));
    const std::string tb2 = std::to_string(diskOf(k2TB, "").capacityKiB(true));
    auto child = [](const std::string &text, const char *name) {
        tinyxml2::XMLDocument document;
        document.Parse(text.c_str());
        const tinyxml2::XMLElement *root = document.RootElement();
        if (root && std::string(root->Name()) == "PackageVDs")
            root = root->FirstChildElement("PackageVD");
        const tinyxml2::XMLElement *element = root ? root->FirstChildElement(name) : nullptr;
        return std::string(element && element->GetText() ? element->GetText() : "");
    };

    // RAID 0 requested from JBOD and waiting at the button: the documents keep showing JBOD.
    withCache([](Abstract2BayAdapterPrivate &d) {
        d.raidMode = 0;
        d.acknowledgeMode = 1;
        d.raidSetupRequest = {3, 0};
    });
    device->setItem({0x01}, {229});
    EXPECT_EQ(child(generator.packageVDXml(adapter, 1), "RAID"), "255");
    EXPECT_EQ(child(generator.packageVDXml(adapter, 1), "Size"),
              std::to_string(std::stoull(tb1) + std::stoull(tb2)));
    EXPECT_EQ(child(generator.packageVDsXml(adapter), "RAID"), "255");
    EXPECT_EQ(generator.vdDistributionXml(adapter, 1),
              "<VDDistribution><ID>1</ID><Available>" +
                      std::to_string(std::stoull(tb1) + std::stoull(tb2)) +
                      "</Available><Backup>0</Backup><Unused>0</Unused></VDDistribution>");
    // Once the device left 229 the cached mode counts again.
    device->setItem({0x01}, {0});
    EXPECT_EQ(child(generator.packageVDXml(adapter, 1), "RAID"), "0");
    EXPECT_EQ(child(generator.packageVDXml(adapter, 1), "Size"),
              std::to_string(2 * std::stoull(tb1)));

    struct Case
    {
        const char *name;
        std::uint8_t state;
        std::uint8_t power;
        const char *bgaStatus;
        const char *vdStatus;
        const char *bgaType;
    };
    withCache([](Abstract2BayAdapterPrivate &d) { d.acknowledgeMode = 0; });
    for (const Case &c :
         {Case{"functional", 0, 0, "0", "15", "0"}, Case{"rebuilding", 1, 0, "1", "0", "1"},
          Case{"rebuilding in low power", 1, 1, "4", "0", "1"},
          Case{"degraded", 2, 0, "0", "1", "0"}, Case{"offline", 3, 0, "0", "4", "0"},
          Case{"plug-in conflict", 127, 0, "0", "12", "0"}}) {
        withCache([&c](Abstract2BayAdapterPrivate &d) {
            d.packageVDState = c.state;
            d.powerMode = c.power;
        });
        const std::string vd = generator.packageVDXml(adapter, 1);
        EXPECT_EQ(child(vd, "BGAStatus"), c.bgaStatus) << c.name;
        EXPECT_EQ(child(vd, "VDStatus"), c.vdStatus) << c.name;
        EXPECT_EQ(child(vd, "VDBGAType"), c.bgaType) << c.name;
        EXPECT_EQ(child(generator.packageVDsXml(adapter), "VDStatus"), c.vdStatus) << c.name;
    }

    // No package VD without a known state, an array mode or a present disk.
    for (auto change : std::vector<std::function<void(Abstract2BayAdapterPrivate &)>>{
                 [](Abstract2BayAdapterPrivate &d) { d.packageVDState = 200; },
                 [](Abstract2BayAdapterPrivate &d) { d.raidMode = 15; },
                 [](Abstract2BayAdapterPrivate &d) {
                     d.hddStates = {{0, 1}, {1, 2}};
                 }}) {
        fillCache();
        withCache(change);
        EXPECT_EQ(generator.packageVDsXml(adapter), "<PackageVDs/>");
        EXPECT_EQ(generator.packageVDXml(adapter, 1), "<PackageVD/>");
    }
    // Without present disks the distribution list is empty, under either root.
    EXPECT_EQ(generator.vdDistributionsXml(adapter), "<VDDistributions/>");
    EXPECT_EQ(generator.vdDistributionXml(adapter, 1), "<VDDistributions/>");
}

TEST_F(XMLGeneratorTest, PlatformSpecificCarriesTheBridgeAndItsDisks)
{
    Sim::SimDiskSetup disk;
    disk.path = "/sim/disks/sdb";
    disk.parentInstanceId = Sim::SimDiskBus::usbInstanceId(0x1A2B, 0x3C4D, "E1");
    disk.number = 4;
    disk.size = 1ull << 40;
    disk.busType = Platform::BusType::Usb;
    disk.strings.serial = "00000000ABCD1234";
    // The first volume without the secure configuration file is passed over, the second one's
    // file is kept aside, the third is not looked at.
    const std::string volumes = Platform::privateFolder() + "volumes";
    ASSERT_TRUE(Platform::preparePrivateFolder(volumes));
    for (const char *name : {"/a", "/b", "/c"})
        ASSERT_TRUE(Platform::preparePrivateFolder(volumes + name));
    std::ofstream(volumes + "/b/.brennoxsecure.config") << "secure b";
    std::ofstream(volumes + "/c/.brennoxsecure.config") << "secure c";
    disk.volumes = {volumes + "/a", volumes + "/b", volumes + "/c"};
    ASSERT_TRUE(disks->addDisk(disk));

    fillCache();
    withCache([](Abstract2BayAdapterPrivate &d) { d.usbBridgeSerial = " 00000000ABCD1234\t"; });
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(generator.packageVDXml(adapter, 1).c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement *platform =
            document.RootElement()->FirstChildElement("PlatformSpecific");
    ASSERT_NE(platform, nullptr);
    tinyxml2::XMLPrinter printer(nullptr, true);
    platform->Accept(&printer);
    EXPECT_EQ(std::string(printer.CStr()),
              "<PlatformSpecific><USBBridgeSerial>00000000ABCD1234</USBBridgeSerial>"
              "<USBBridgeSerialTrim8Symbols>ABCD1234</USBBridgeSerialTrim8Symbols>"
              "<Disks><Disk><ID>4</ID><Volumes><ID>" +
                      volumes + "/a</ID><ID>" + volumes + "/b</ID><ID>" + volumes +
                      "/c</ID></Volumes></Disk></Disks>"
                      "</PlatformSpecific>");
    std::ifstream copy(secureConfigBackupPath().toStdString());
    std::string copied;
    std::getline(copy, copied);
    EXPECT_EQ(copied, "secure b");

    p->feature2 = false;
    const std::string vd = generator.packageVDXml(adapter, 1);
    EXPECT_NE(vd.find("<SupportVDInitializedState>1</SupportVDInitializedState>"
                      "<PlatformSpecific/></PackageVD>"),
              std::string::npos)
            << vd;
}

TEST(Trim8SymbolsTest, KeepsTheSignificantEightCharacters)
{
    struct Case
    {
        const char *serial;
        const char *trimmed;
    };
    for (const Case &c :
         {Case{"00000000ABCD1234", "ABCD1234"}, Case{"ABCD123400000000", "ABCD1234"},
          Case{"0000ABCD1234", "ABCD1234"}, Case{"ABCD12340", "ABCD1234"},
          Case{"ABCD123456", "ABCD123456"}, Case{"A0000000B0000000", "A0000000B0000000"},
          Case{"ABCD1234", "ABCD1234"}, Case{"0000", "0000"}, Case{"", ""},
          Case{"0000000000000000", "00000000"}}) {
        EXPECT_EQ(trim8Symbols(c.serial), c.trimmed) << c.serial;
    }
}

TEST(LedGroupColorTypeTest, StaysInsideTheLayout)
{
    LedGroupLayout layout;
    layout.bytes = {9, 0x11, 0x22, 0x33, 0x14, 0x15, 0x1F};
    struct Case
    {
        std::uint8_t index;
        std::uint8_t type;
    };
    for (const Case &c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 0},
                          Case{6, 0}, Case{7, 0}, Case{9, 0}, Case{255, 0}}) {
        EXPECT_EQ(ledGroupColorType(c.index, layout), c.type) << int(c.index);
    }
    layout.bytes[0] = 2;
    EXPECT_EQ(ledGroupColorType(3, layout), 0) << "beyond the group count";
}

TEST_F(XMLGeneratorTest, LedConfigurationWalksAtMostSixGroupsAndEightColours)
{
    fillCache();
    device->setItem({0x03, 0x04}, {1, 2, 3});
    // Nine groups claimed, six described: RGB, RGB, mono, dimmable mono, usage 0, colour 5.
    device->setItem({0x03, 0x05}, {9, 0x13, 0x24, 0x31, 0x22, 0x03, 0x15});
    std::vector<std::uint8_t> rgb = {1, 200, 12, 4, 5, 6, 7};
    for (std::uint8_t i = 0; i < 32; ++i)
        rgb.push_back(std::uint8_t(100 + i));
    device->setItem({0x20, 0x01}, rgb);
    device->setItem({0x20, 0x02}, {2, 0, 1, 10, 10, 10, 10, 0, 1, 2, 3});
    device->setItem({0x20, 0x03}, {1});
    device->setItem({0x20, 0x04}, {42});
    const std::string led = generator.ledElement(*adapter);
    EXPECT_EQ(led, golden("LEDConfiguration.xml", led));
    EXPECT_EQ(led.find("<ID>7</ID></Group>"), std::string::npos);
    EXPECT_EQ(led.find("<RGBI><ID>9</ID>"), std::string::npos);

    p->ledIntegration = true;
    p->ledIncluded = true;
    EXPECT_NE(generator.ledElement(*adapter).find("<SupportIntegration>1</SupportIntegration>"
                                                  "<IntegrationIncluded>1</IntegrationIncluded>"),
              std::string::npos);
}

// A value never read is left out and named in "NotReadNow", never listed empty. While a
// transfer that outlived its caller holds the device's lane, the LED records are those the
// last listing read, and the device is asked nothing; once the lane is free they are read
// again.
TEST_F(XMLGeneratorTest, WhatWasNotReadIsNamedNotEmpty)
{
    fillCache();
    withCache([](Abstract2BayAdapterPrivate &d) { d.alias.reset(); });
    for (const std::string &record :
         {generator.adaptersXml({adapter}), generator.adapterXml(adapter, 1)}) {
        EXPECT_EQ(record.find("<Alias"), std::string::npos) << record;
        EXPECT_NE(record.find("<NotReadNow>Alias</NotReadNow></Adapter>"), std::string::npos)
                << record;
    }
    withCache([](Abstract2BayAdapterPrivate &d) { d.alias = ""; });
    EXPECT_NE(generator.adaptersXml({adapter}).find("<Alias></Alias>"), std::string::npos)
            << "an empty alias read is listed as read";

    device->setItem({0x03, 0x04}, {1, 2, 3});
    device->setItem({0x03, 0x05}, {2, 0x13, 0x21});
    device->setItem({0x20, 0x01}, {1, 50, 1, 0, 0, 0, 0, 255, 0, 0, 9});
    device->setItem({0x20, 0x02}, {1});
    HIDEntryPoint probe(p->devicePath(), 3, 1);
    ASSERT_TRUE(probe.open(false));
    const auto holdLane = [&] {
        bus->hangFeatureCalls(kPath, true);
        auto held = probe.getFeatureReport({0x03, 0x04});
        EXPECT_TRUE(eventually([&] { return bus->overlap(kPath).now == 1; }));
        return held;
    };

    auto held = holdLane();
    device->clear();
    const std::string unread = generator.ledElement(*adapter);
    EXPECT_NE(unread.find("<Groups/><NotReadNow>CommandVersion</NotReadNow>"
                          "<NotReadNow>Groups</NotReadNow></LEDConfiguration>"),
              std::string::npos)
            << unread;
    bus->hangFeatureCalls(kPath, false);
    EXPECT_TRUE(held.get().second);
    EXPECT_TRUE(device->sets().empty()) << "the held device was asked nothing";

    const std::string read = generator.ledElement(*adapter);
    EXPECT_EQ(read.find("NotReadNow"), std::string::npos) << read;
    EXPECT_NE(read.find("<CommandVersion>1.2.3</CommandVersion>"), std::string::npos) << read;
    EXPECT_NE(read.find("<Intensity>1</Intensity>"), std::string::npos) << read;

    held = holdLane();
    device->clear();
    EXPECT_EQ(read, generator.ledElement(*adapter)) << "as the last listing read them";
    bus->hangFeatureCalls(kPath, false);
    EXPECT_TRUE(held.get().second);
    EXPECT_TRUE(device->sets().empty());
}

// While the adapter's lock is held (a request on the device waiting out its time-outs), the
// adapter list shows the enclosure as the last listing read it, without waiting for the lock;
// the next listing after it reads the cache again.
TEST_F(XMLGeneratorTest, TheListWaitsForNoAdapterLock)
{
    fillCache();
    EXPECT_EQ("<Adapters/>", generator.adaptersXml({nullptr}));
    const std::string listed = generator.adaptersXml({adapter});
    ASSERT_NE(listed.find("<Alias>Bay</Alias>"), std::string::npos) << listed;
    std::promise<void> takenAgain;
    std::promise<void> releaseAgain;
    std::thread holder([&] {
        std::unique_lock<std::shared_mutex> hold(p->lock);
        p->alias = "Changing";
        takenAgain.set_value();
        releaseAgain.get_future().wait();
    });
    takenAgain.get_future().wait();
    auto last = std::async(std::launch::async, [&] { return generator.adaptersXml({adapter}); });
    const bool promptAgain = last.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    releaseAgain.set_value();
    holder.join();
    ASSERT_TRUE(promptAgain) << "the list waited for the adapter's lock";
    EXPECT_EQ(listed, last.get()) << "as the last listing read it";
    EXPECT_NE(generator.adaptersXml({adapter}).find("<Alias>Changing</Alias>"), std::string::npos);
}

TEST_F(XMLGeneratorTest, DevicePathIsUtf8InCData)
{
    // A path the bus does not know: the adapter stays closed but keeps its path.
    const std::wstring path = L"/sim/hid/t\u00E9te-\u4E2D<&>";
    const auto closed = std::make_shared<Abstract2BayAdapter>(
            std::make_unique<OperationsPrivate>(path, false, clock));
    const std::string element = generator.ledElement(*closed);
    EXPECT_NE(element.find("<DevicePath><![CDATA[/sim/hid/t\xC3\xA9te-\xE4\xB8\xAD<&>]]>"
                           "</DevicePath>"),
              std::string::npos)
            << element;

    // A path that would end the section is written as text.
    const auto odd = std::make_shared<Abstract2BayAdapter>(
            std::make_unique<OperationsPrivate>(L"/sim/hid/a]]>b", false, clock));
    EXPECT_NE(generator.ledElement(*odd).find("<DevicePath>/sim/hid/a]]&gt;b</DevicePath>"),
              std::string::npos)
            << generator.ledElement(*odd);
}

TEST_F(XMLGeneratorTest, FamiliesMayListFewerRaidModes)
{
    fillCache();
    const std::string adapterDocument = generator.mirrorOnlyAdapterXml(adapter);
    EXPECT_NE(adapterDocument.find("<SupportRAIDMode><RAID>0</RAID><RAID>1</RAID></SupportRAIDMode>"
                                   "<SupportAlias>"),
              std::string::npos)
            << adapterDocument;
    open();
    withCache([](Abstract2BayAdapterPrivate &d) { d.linkType = 15; });
    EXPECT_EQ(generator.mirrorOnlyAdapterXml(adapter), "<Adapter/>");
}

TEST(CompactXmlWriterTest, WritesWhatTheTreePrinterPrints)
{
    struct Case
    {
        const char *name;
        std::string text;
    };
    const std::vector<Case> cases = {
            {"plain", "Bay 1"},
            {"empty", ""},
            {"markup", "<a href=\"x\">&amp;'</a>"},
            {"white space", "\ttab\r\nline "},
            {"UTF-8", "t\xC3\xA9te \xE4\xB8\xAD \xF0\x9F\x92\xBE"},
            {"broken UTF-8", "a\xC3(b\xFF\xFE"},
            {"control characters", std::string("a\x01\x1F\x7F", 4) + "b"},
            {"NUL-padded", std::string("SER1\0\0junk<", 11)},
            {"U+FFFE", "x\xEF\xBF\xBEy"},
    };
    for (const Case &c : cases) {
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement *root = document.NewElement("Root");
        document.InsertEndChild(root);
        tinyxml2::XMLElement *item = document.NewElement("Item");
        root->InsertEndChild(item);
        appendStringElement(document, item, "Text", c.text);
        appendWideStringElement(document, item, "Wide", utf8ToWide(c.text));
        appendIntElement(document, item, "Negative", -1);
        appendUInt64Element(document, item, "Large", 18446744073709551615ull);
        appendIntListElement(document, item, "Empty", "ID", {});
        appendIntListElement(document, item, "Two", "ID", {1, 255});
        root->InsertEndChild(document.NewElement("Closed"));

        CompactXmlWriter writer;
        writer.open("Root");
        writer.open("Item");
        writer.text("Text", c.text);
        writer.wideText("Wide", utf8ToWide(c.text));
        writer.number("Negative", -1);
        writer.unsignedNumber("Large", 18446744073709551615ull);
        writer.numberList("Empty", "ID", {});
        writer.numberList("Two", "ID", {1, 255});
        writer.close("Item");
        writer.open("Closed");
        writer.close("Closed");
        writer.close("Root");
        EXPECT_EQ(writer.take(), printDocument(document)) << c.name;
    }
}
