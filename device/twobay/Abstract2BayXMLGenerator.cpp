#include "Abstract2BayXMLGenerator.h"

#include "Abstract2BayAdapter.h"
#include "NativeXml.h"
#include "RaidModes.h"
#include "StringTrim.h"
#include "WideText.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <algorithm>

namespace Nolva {

namespace {

using NativeXml::appendZeros;
using NativeXml::kUndefined;
using NativeXml::newRoot;
using NativeXml::PackageVDValues;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Values of the bridge enumerations these documents carry.
constexpr std::int32_t kRaidTypeJbod = 255;

constexpr std::uint8_t kMaxLedGroups = LedGroupLayout::kMaxGroups;
constexpr std::uint8_t kMaxColorEntries = LedGroupRgbConfiguration::kMaxColors;

std::int32_t vdStatusFromRaidState(std::uint8_t state)
{
    switch (state) {
    case 0:
        return 15;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 4;
    case 127:
        return 12;
    default:
        return kUndefined;
    }
}

std::int32_t pdStatusFromHddState(std::uint8_t state)
{
    switch (state) {
    case 0:
        return 2;
    case 5:
        return 512;
    default:
        return kUndefined;
    }
}

bool isUsable(const Abstract2BayXMLGenerator::AdapterPtr &adapter)
{
    return adapter && adapter->isMinConfigurationValid();
}

bool allZeroDigits(std::string::const_iterator begin, std::string::const_iterator end)
{
    return std::all_of(begin, end, [](char c) { return c == '0'; });
}

PackageVDValues packageVDValues(const Abstract2BayAdapter &adapter)
{
    PackageVDValues values;
    values.awaiting = adapter.isRaidSetupAwaitingAcknowledge();
    values.previousMode = adapter.raidSetupRequest().first;
    values.raid =
            raidTypeFromRaidMode(values.awaiting ? values.previousMode : adapter.raidMode(true));
    values.vdStatus = vdStatusFromRaidState(adapter.packageVDState(true));
    const bool rebuilding = adapter.isRebuilding();
    values.setBackgroundActivity(rebuilding, rebuilding && adapter.isLowPower());
    values.disks = adapter.hddStates();
    return values;
}

} // namespace

std::uint8_t ledGroupColorType(std::uint8_t groupIndex, const LedGroupLayout &layout)
{
    const std::uint8_t count = std::min(layout.groupCount(), kMaxLedGroups);
    if (groupIndex == 0 || groupIndex > count)
        return 0;
    const std::uint8_t type = layout.descriptor(groupIndex - 1) & 0x0F;
    return type > 4 ? 0 : type;
}

std::string trim8Symbols(const std::string &serial)
{
    if (serial.size() <= 8)
        return serial;
    if (allZeroDigits(serial.begin(), serial.end() - 8))
        return serial.substr(serial.size() - 8);
    if (allZeroDigits(serial.begin() + 8, serial.end()))
        return serial.substr(0, 8);
    return serial;
}

Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants> constants)
    : m_constants(std::move(constants))
{}

Abstract2BayXMLGenerator::~Abstract2BayXMLGenerator() = default;

std::string Abstract2BayXMLGenerator::adaptersXml(const std::vector<AdapterPtr> &adapters) const
{
    XMLDocument document;
    XMLElement *root = newRoot(document, "Adapters");
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const AdapterPtr &adapter = adapters[i];
        if (!isUsable(adapter))
            continue;
        XMLElement *element = document.NewElement("Adapter");
        appendStringElement(document, element, "Alias", adapter->alias(true));
        appendUIntElement(document, element, "ID", static_cast<std::uint32_t>(i));
        appendUInt8Element(document, element, "MaxPD", adapter->bayCount(true));
        appendWideStringElement(document, element, "Serial", adapter->serialNumber());
        appendIntElement(document, element, "SubDevice", m_constants->subDevice());
        root->InsertEndChild(element);
    }
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::adapterXml(const AdapterPtr &adapter, std::uint8_t id) const
{
    return adapterDocument(adapter, id, {0, 1, kRaidTypeJbod});
}

std::string Abstract2BayXMLGenerator::adapterDocument(const AdapterPtr &adapter, std::uint8_t id,
                                                      const std::vector<int> &raidTypes) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("Adapter");
    XMLDocument document;
    XMLElement *element = newRoot(document, "Adapter");
    const std::uint8_t bays = adapter->bayCount(true);
    appendIntElement(document, element, "AlarmStatus", 0);
    appendStringElement(document, element, "Alias", adapter->alias(true));
    appendUInt8Element(document, element, "ID", id);
    appendIntElement(document, element, "AdapterLinkType",
                     NativeXml::linkTypeFromInterfaceType(adapter->linkType(true)));
    appendUInt8Element(document, element, "MaxPD", bays);
    appendStringElement(document, element, "NXPVersion", adapter->nxpVersionText(true));
    appendUInt8Element(document, element, "PortCount", bays);
    appendUInt8Element(document, element, "Revision", adapter->nxpRevision(true));
    appendWideStringElement(document, element, "Serial", adapter->serialNumber());
    appendIntElement(document, element, "SubDevice", m_constants->subDevice());
    appendUInt16Element(document, element, "SubVendor", m_constants->productId());
    appendUInt8Element(document, element, "SupportIdentify", adapter->supportsIdentify(true));
    appendUInt16Element(document, element, "Vendor", m_constants->vendorId());
    appendUInt8Element(document, element, "LowPowerMode", adapter->powerMode(true) == 1);
    appendUInt8Element(document, element, "Encrypted", adapter->isEncrypted());
    appendIntListElement(document, element, "SupportRAIDMode", "RAID", raidTypes);
    appendIntElement(document, element, "SupportAlias", 1);
    appendZeros(document, element, {"SupportAudibleAlarm", "SupportAutoRebuild", "SupportMute"});
    appendIntElement(document, element, "SupportNXPFirmwareUpdate", 1);
    appendIntElement(document, element, "SupportPerformanceControl", 0);
    appendUInt8Element(document, element, "SupportLowPowerMode", adapter->isFeatureSupported(3));
    appendZeros(document, element, {"SupportRAIDFirmwareUpdate", "SupportSMARTStatus"});
    appendIntElement(document, element, "SupportUSBConnectionType", 1);
    appendUInt8Element(document, element, "SupportEncryption", adapter->supportsEncryption());
    appendUInt8Element(document, element, "SupportOEMCommandImmediatelyExecuting", 1);
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::packageVDsXml(const AdapterPtr &adapter) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PackageVDs");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.described())
        return printEmptyRootDocument("PackageVDs");

    XMLDocument document;
    XMLElement *root = newRoot(document, "PackageVDs");
    XMLElement *element = document.NewElement("PackageVD");
    root->InsertEndChild(element);
    appendUInt8Element(document, element, "BGAPercentage", adapter->rebuildProgress(nullptr));
    appendIntElement(document, element, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, element, "ID", m_constants->packageVDId());
    appendStringElement(document, element, "Name", m_constants->packageVDName());
    appendIntElement(document, element, "RAID", values.raid);
    appendUInt64Element(document, element, "Size", adapter->availableCapacity(true));
    appendIntElement(document, element, "VDBGAType", values.vdBgaType);
    appendIntElement(document, element, "VDStatus", values.vdStatus);
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::packageVDXml(const AdapterPtr &adapter, std::uint8_t id) const
{
    if (!isUsable(adapter) || id != m_constants->packageVDId())
        return printEmptyRootDocument("PackageVD");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.described())
        return printEmptyRootDocument("PackageVD");

    bool known = false;
    const std::uint8_t progress = adapter->rebuildProgress(&known);
    std::vector<int> diskIds;
    for (const auto &disk : values.disks)
        diskIds.push_back(disk.first + 1);

    XMLDocument document;
    XMLElement *element = newRoot(document, "PackageVD");
    appendIntElement(document, element, "Available", 0);
    appendIntElement(document, element, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, element, "ID", m_constants->packageVDId());
    appendStringElement(document, element, "Name", m_constants->packageVDName());
    appendUInt8Element(document, element, "PDCount", adapter->arrayDiskCount());
    appendIntElement(document, element, "RAID", values.raid);
    appendUInt64Element(document, element, "Size",
                        values.awaiting ? adapter->availableCapacityFor(values.previousMode, true)
                                        : adapter->availableCapacity(true));
    appendIntElement(document, element, "Used", 0);
    appendIntElement(document, element, "VDBGAType", values.vdBgaType);
    appendIntElement(document, element, "VDStatus", values.vdStatus);
    appendIntListElement(document, element, "Disks", "ID", diskIds);
    appendUInt8Element(document, element, "Encrypted", adapter->isEncrypted());
    appendZeros(document, element, {"SupportAddSpareDrive", "SupportBGAControl"});
    appendIntElement(document, element, "BGAPercentage", known ? progress : 0);
    appendUInt8Element(document, element, "SupportBGAPercentage", known);
    appendZeros(document, element,
                {"SupportConsistencyCheckArray", "SupportConsistencyCheckAndFixArray",
                 "SupportDeleteArray", "SupportDiskBlock", "SupportInitialization",
                 "SupportMigration"});
    appendIntElement(document, element, "SupportModifyArray", 1);
    appendZeros(document, element,
                {"SupportName", "SupportPDCache", "SupportRebuild", "SupportStripeSize",
                 "SupportVDCache"});
    appendIntElement(document, element, "SupportVDInitializedState", 1);
    appendPlatformSpecific(document, element, *adapter);
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::pdsXml(const AdapterPtr &adapter) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PDs");
    XMLDocument document;
    XMLElement *root = newRoot(document, "PDs");
    for (const auto &disk : adapter->hddStates()) {
        XMLElement *element = document.NewElement("PD");
        appendIntElement(document, element, "ID", disk.first + 1);
        appendIntElement(document, element, "PDStatus", pdStatusFromHddState(disk.second));
        appendUInt64Element(document, element, "Size", adapter->diskCapacityKiB(disk.first, true));
        root->InsertEndChild(element);
    }
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::pdXml(const AdapterPtr &adapter, std::uint8_t id,
                                            std::uint8_t presence) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PD");
    const ByteTable bays = adapter->hddStatesFresh(true);
    if (id == 0 || id > bays.size())
        return printEmptyRootDocument("PD");
    const std::uint8_t bay = id - 1;
    const auto state = bays.find(bay);
    const std::int32_t status =
            state == bays.end() ? kUndefined : pdStatusFromHddState(state->second);
    if (status == kUndefined)
        return printEmptyRootDocument("PD");

    XMLDocument document;
    XMLElement *element = newRoot(document, "PD");
    appendUInt8Element(document, element, "AdapterID", presence);
    appendZeros(document, element, {"BGAPercentage", "BGAStatus", "DeviceType"});
    appendIntElement(document, element, "Feature", NativeXml::kPdFeatures);
    appendStringElement(document, element, "Firmware", adapter->diskFirmware(bay));
    appendUInt8Element(document, element, "ID", id);
    appendStringElement(document, element, "Model", adapter->diskModel(bay));
    appendUInt8Element(document, element, "PackageVDID", m_constants->pdPackageVDId());
    appendZeros(document, element, {"PDBGAType", "PDCache", "PDSMART"});
    appendIntElement(document, element, "PDStatus", status);
    appendStringElement(document, element, "Serial", adapter->diskSerial(bay));
    appendUInt64Element(document, element, "Size", adapter->diskCapacityKiB(bay, true));
    appendZeros(document, element,
                {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol",
                 "SupportMigration", "SupportPerformanceControl", "SupportSMARTStatus",
                 "SupportSpare"});
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::updateProcessXml() const
{
    XMLDocument document;
    appendIntElement(document, newRoot(document, "UpdateProcess"), "Percentage", 0);
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::vdDistributionsXml(const AdapterPtr &adapter) const
{
    if (!isUsable(adapter) || adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    const std::string text = vdDistributionXml(adapter, m_constants->packageVDId());
    XMLDocument parsed;
    if (parsed.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return printEmptyRootDocument("VDDistributions");
    const XMLElement *distribution = parsed.FirstChildElement("VDDistribution");
    if (!distribution)
        return printEmptyRootDocument("VDDistributions");

    XMLDocument document;
    newRoot(document, "VDDistributions")->InsertEndChild(cloneNodeDeep(distribution, &document));
    return printDocument(document);
}

std::string Abstract2BayXMLGenerator::vdDistributionXml(const AdapterPtr &adapter,
                                                        std::uint8_t id) const
{
    if (!isUsable(adapter) || id != m_constants->packageVDId())
        return printEmptyRootDocument("VDDistribution");
    if (adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");

    const bool awaiting = adapter->isRaidSetupAwaitingAcknowledge();
    const std::uint8_t mode = adapter->raidSetupRequest().first;
    XMLDocument document;
    XMLElement *element = newRoot(document, "VDDistribution");
    appendUInt8Element(document, element, "ID", m_constants->packageVDId());
    appendUInt64Element(document, element, "Available",
                        awaiting ? adapter->availableCapacityFor(mode, true)
                                 : adapter->availableCapacity(true));
    appendUInt64Element(document, element, "Backup",
                        awaiting ? adapter->backupCapacityFor(mode, true)
                                 : adapter->backupCapacity(true));
    appendUInt64Element(document, element, "Unused",
                        awaiting ? adapter->unusedCapacityFor(mode, true)
                                 : adapter->unusedCapacity(true));
    return printDocument(document);
}

XMLElement *
Abstract2BayXMLGenerator::appendPlatformSpecific(XMLDocument &document, XMLElement *element,
                                                 const Abstract2BayAdapter &adapter) const
{
    XMLElement *platform = NativeXml::platformSpecific(document, element);
    if (platform && adapter.isFeatureSupported(2)) {
        const std::string serial = trimmedString(adapter.usbBridgeSerial(true));
        NativeXml::appendUsbBridge(document, platform, serial, trim8Symbols(serial),
                                   adapter.drives());
    }
    return platform;
}

void Abstract2BayXMLGenerator::appendDevicePath(XMLDocument &document, XMLElement *element,
                                                const Abstract2BayAdapter &adapter)
{
    if (!element)
        return;
    XMLElement *path = document.NewElement("DevicePath");
    const std::string utf8 = wideToUtf8(adapter.devicePath());
    tinyxml2::XMLText *text = document.NewText(utf8.c_str());
    text->SetCData(utf8.find("]]>") == std::string::npos);
    path->InsertEndChild(text);
    element->InsertEndChild(path);
}

void Abstract2BayXMLGenerator::appendLedConfiguration(XMLDocument &document, XMLElement *element,
                                                      const Abstract2BayAdapter &adapter)
{
    if (!element || element->FirstChildElement("LEDConfiguration"))
        return;
    XMLElement *configuration = document.NewElement("LEDConfiguration");
    element->InsertEndChild(configuration);

    appendUInt8Element(document, configuration, "SupportControl", adapter.supportsLedControl(true));
    const bool integration = adapter.supportsLedIntegration();
    appendUInt8Element(document, configuration, "SupportIntegration", integration);
    if (integration)
        appendUInt8Element(document, configuration, "IntegrationIncluded",
                           adapter.ledIntegrationIncluded());

    const auto version = adapter.ledCommandVersion().bytes;
    appendStringElement(document, configuration, "CommandVersion",
                        std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
                                std::to_string(version[2]));

    XMLElement *groups = document.NewElement("Groups");
    configuration->InsertEndChild(groups);
    const LedGroupLayout layout = adapter.ledGroupLayout();
    const std::uint8_t count = std::min(layout.groupCount(), kMaxLedGroups);
    for (std::uint8_t index = 1; index <= count; ++index) {
        const std::int32_t usage = layout.descriptor(index - 1) >> 4;
        if (usage < 1 || usage > 3)
            continue;
        const std::uint8_t colorType = ledGroupColorType(index, layout);
        if (colorType == 0)
            continue;
        XMLElement *group = document.NewElement("Group");
        appendIntElement(document, group, "ID", index);
        appendIntElement(document, group, "UsageType", usage);
        appendIntElement(document, group, "ColorType", colorType);
        if (colorType <= 2) {
            appendIntElement(document, group, "Intensity", adapter.ledGroupMono(index).intensity);
        } else {
            const auto rgb = adapter.ledGroupRgb(index).bytes;
            static const char *const header[] = {
                    "SequenceType",  "GlobalBrightness", "ColorQuantity", "HighDelayValue",
                    "LowDelayValue", "RampUpValue",      "RampDownValue"};
            for (std::size_t field = 0; field < 7; ++field)
                appendUInt8Element(document, group, header[field], rgb[field + 1]);
            XMLElement *table = document.NewElement("ColorTable");
            group->InsertEndChild(table);
            const std::uint8_t entries = std::min(rgb[3], kMaxColorEntries);
            for (std::uint8_t entry = 1; entry <= entries; ++entry) {
                XMLElement *rgbi = document.NewElement("RGBI");
                table->InsertEndChild(rgbi);
                appendUIntElement(document, rgbi, "ID", entry);
                static const char *const channels[] = {"R", "G", "B", "Intensity"};
                for (std::size_t channel = 0; channel < 4; ++channel)
                    appendUInt8Element(document, rgbi, channels[channel],
                                       rgb[4 * entry + 4 + channel]);
            }
        }
        groups->InsertEndChild(group);
    }
}

} // namespace Nolva
