#include "AbstractHIDLegendXMLGenerator.h"

#include "AbstractHIDLegendAdapter.h"
#include "RaidModes.h"
#include "SecureConfigCopy.h"
#include "StringTrim.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <initializer_list>

namespace Nolva {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr std::int32_t kUndefined = -1;
constexpr std::int32_t kBgaStatusRunning = 1;
constexpr std::int32_t kBgaStatusAutoPaused = 4;
constexpr std::int32_t kVdBgaRebuild = 1;
constexpr std::int32_t kPdFeatures = 253;

XMLElement *newRoot(XMLDocument &document, const char *name)
{
    XMLElement *root = document.NewElement(name);
    document.InsertEndChild(root);
    return root;
}

void appendInts(XMLDocument &document, XMLElement *parent,
                std::initializer_list<const char *> names, std::int32_t value)
{
    for (const char *name : names)
        appendIntElement(document, parent, name, value);
}

// What both package VD answers show of the array, read once per answer.
struct PackageVDValues
{
    bool awaiting = false;
    std::uint8_t previousMode = 15;
    std::int32_t raid = kUndefined;
    std::int32_t vdStatus = kUndefined;
    std::int32_t vdBgaType = 0;
    std::int32_t bgaStatus = 0;
    ByteTable disks;

    bool shown() const { return raid != kUndefined && vdStatus != kUndefined && !disks.empty(); }
};

PackageVDValues packageVDValues(const AbstractHIDLegendAdapter &adapter)
{
    PackageVDValues values;
    values.awaiting = adapter.isAwaitingRaidButton();
    values.previousMode = adapter.raidModeTransition().first;
    values.raid = raidTypeFromRaidMode(values.awaiting ? values.previousMode : adapter.raidMode());
    values.vdStatus = HIDLegendXml::vdStatusFromRaidState(adapter.raidState());
    if (adapter.isRebuilding()) {
        values.vdBgaType = kVdBgaRebuild;
        values.bgaStatus = adapter.isLowPowerMode() ? kBgaStatusAutoPaused : kBgaStatusRunning;
    }
    values.disks = adapter.hddStates();
    return values;
}

} // namespace

namespace HIDLegendXml {

std::int32_t linkTypeFromInterfaceType(std::uint8_t interfaceType)
{
    switch (interfaceType) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return kUndefined;
    }
}

std::int32_t pdStatusFromHddState(std::uint8_t state)
{
    switch (state) {
    case 0:
        return 2;
    case 3:
        return 512;
    default:
        return kUndefined;
    }
}

std::int32_t vdStatusFromRaidState(std::uint8_t state)
{
    switch (state) {
    case 0:
        return 15;
    case 1:
    case 15:
        return 0;
    case 2:
        return 1;
    case 3:
        return 4;
    default:
        return kUndefined;
    }
}

std::string trim8Symbols(const std::string &serial)
{
    if (serial.size() <= 8 || serial.find("00") == std::string::npos)
        return serial;
    std::string s = serial;
    while (s.size() > 8) {
        const bool front = s.front() == '0';
        const bool back = s.back() == '0';
        if (!front && !back)
            break;
        if (front)
            s.erase(s.begin());
        if (back && !s.empty())
            s.pop_back();
    }
    return s;
}

} // namespace HIDLegendXml

AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(
        std::unique_ptr<AbstractHIDLegendConstants> constants)
    : m_constants(std::move(constants))
{}

AbstractHIDLegendXMLGenerator::~AbstractHIDLegendXMLGenerator() = default;

bool AbstractHIDLegendXMLGenerator::isReady(const AdapterPtr &adapter)
{
    return adapter && adapter->isAvailable() && adapter->isMinConfigurationValid();
}

std::string
AbstractHIDLegendXMLGenerator::adaptersXml(const std::vector<AdapterPtr> &adapters) const
{
    XMLDocument document;
    XMLElement *root = newRoot(document, "Adapters");
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const AdapterPtr &adapter = adapters[i];
        if (!isReady(adapter))
            continue;
        XMLElement *element = document.NewElement("Adapter");
        root->InsertEndChild(element);
        appendStringElement(document, element, "Alias", adapter->alias());
        appendUIntElement(document, element, "ID", static_cast<std::uint32_t>(i));
        appendUInt8Element(document, element, "MaxPD", adapter->hddCount());
        appendWideStringElement(document, element, "Serial", adapter->serialNumber());
        appendIntElement(document, element, "SubDevice", m_constants->subDevice());
    }
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::adapterXml(const AdapterPtr &adapter,
                                                      std::uint8_t adapterId) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("Adapter");
    XMLDocument document;
    XMLElement *root = newRoot(document, "Adapter");
    appendIntElement(document, root, "AlarmStatus", 0);
    appendStringElement(document, root, "Alias", adapter->alias());
    appendUInt8Element(document, root, "ID", adapterId);
    appendIntElement(document, root, "AdapterLinkType",
                     HIDLegendXml::linkTypeFromInterfaceType(adapter->interfaceType()));
    appendUInt8Element(document, root, "MaxPD", adapter->hddCount());
    appendStringElement(document, root, "NXPVersion", adapter->firmwareVersion());
    appendUInt8Element(document, root, "PortCount", adapter->hddCount());
    appendIntElement(document, root, "Revision", 0);
    appendWideStringElement(document, root, "Serial", adapter->serialNumber());
    appendIntElement(document, root, "SubDevice", m_constants->subDevice());
    appendUInt16Element(document, root, "SubVendor", m_constants->productId());
    appendUInt8Element(document, root, "SupportIdentify", adapter->deviceInfoFlag1());
    appendUInt16Element(document, root, "Vendor", m_constants->vendorId());
    appendUInt8Element(document, root, "LowPowerMode", adapter->powerMode() == 1);
    appendUInt8Element(document, root, "Encrypted", adapter->isEncrypted());
    appendIntListElement(document, root, "SupportRAIDMode", "RAID", {0, 1, 255});
    appendIntElement(document, root, "SupportAlias", 1);
    appendInts(document, root, {"SupportAudibleAlarm", "SupportAutoRebuild", "SupportMute"}, 0);
    appendIntElement(document, root, "SupportNXPFirmwareUpdate", 1);
    appendIntElement(document, root, "SupportPerformanceControl", 0);
    appendUInt8Element(document, root, "SupportLowPowerMode", adapter->isFeatureSupported(3));
    appendInts(document, root, {"SupportRAIDFirmwareUpdate", "SupportSMARTStatus"}, 0);
    appendIntElement(document, root, "SupportUSBConnectionType", 1);
    appendUInt8Element(document, root, "SupportEncryption", adapter->isDeviceKind11());
    appendIntElement(document, root, "SupportOEMCommandImmediatelyExecuting", 1);
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::packageVDsXml(const AdapterPtr &adapter) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("PackageVDs");
    XMLDocument document;
    XMLElement *root = newRoot(document, "PackageVDs");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.shown())
        return documentToString(document);
    XMLElement *element = document.NewElement("PackageVD");
    root->InsertEndChild(element);
    bool valid = false;
    appendUInt8Element(document, element, "BGAPercentage", adapter->rebuildProgress(&valid));
    appendIntElement(document, element, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, element, "ID", m_constants->packageVDId());
    appendStringElement(document, element, "Name", m_constants->packageVDName());
    appendIntElement(document, element, "RAID", values.raid);
    appendUInt64Element(document, element, "Size", adapter->availableCapacity(true));
    appendIntElement(document, element, "VDBGAType", values.vdBgaType);
    appendIntElement(document, element, "VDStatus", values.vdStatus);
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::packageVDXml(const AdapterPtr &adapter,
                                                        std::uint8_t id) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("PackageVD");
    XMLDocument document;
    XMLElement *root = newRoot(document, "PackageVD");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.shown() || id != m_constants->packageVDId())
        return documentToString(document);

    appendIntElement(document, root, "Available", 0);
    appendIntElement(document, root, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, root, "ID", m_constants->packageVDId());
    appendStringElement(document, root, "Name", m_constants->packageVDName());
    appendUInt8Element(document, root, "PDCount", adapter->packageVDDiskCount());
    appendIntElement(document, root, "RAID", values.raid);
    appendUInt64Element(document, root, "Size",
                        values.awaiting ? adapter->availableCapacity(values.previousMode, true)
                                        : adapter->availableCapacity(true));
    appendIntElement(document, root, "Used", 0);
    appendIntElement(document, root, "VDBGAType", values.vdBgaType);
    appendIntElement(document, root, "VDStatus", values.vdStatus);
    std::vector<std::uint8_t> diskIds;
    for (const auto &entry : values.disks)
        diskIds.push_back(static_cast<std::uint8_t>(entry.first + 1));
    appendByteListElement(document, root, "Disks", "ID", diskIds);
    appendUInt8Element(document, root, "Encrypted", adapter->isEncrypted());
    appendInts(document, root, {"SupportAddSpareDrive", "SupportBGAControl"}, 0);
    bool valid = false;
    const std::uint8_t progress = adapter->rebuildProgress(&valid);
    appendUInt8Element(document, root, "BGAPercentage", valid ? progress : 0);
    appendUInt8Element(document, root, "SupportBGAPercentage", valid);
    appendInts(document, root,
               {"SupportConsistencyCheckArray", "SupportConsistencyCheckAndFixArray",
                "SupportDeleteArray", "SupportDiskBlock", "SupportInitialization",
                "SupportMigration"},
               0);
    appendIntElement(document, root, "SupportModifyArray", 1);
    appendInts(document, root,
               {"SupportName", "SupportPDCache", "SupportRebuild", "SupportStripeSize",
                "SupportVDCache"},
               0);
    appendIntElement(document, root, "SupportVDInitializedState", 1);
    appendPlatformSpecific(document, root, *adapter);
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::pdsXml(const AdapterPtr &adapter) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("PDs");
    XMLDocument document;
    XMLElement *root = newRoot(document, "PDs");
    for (const auto &[bay, state] : adapter->hddStates()) {
        XMLElement *pd = document.NewElement("PD");
        root->InsertEndChild(pd);
        appendUInt8Element(document, pd, "ID", static_cast<std::uint8_t>(bay + 1));
        appendIntElement(document, pd, "PDStatus", HIDLegendXml::pdStatusFromHddState(state));
        appendUInt64Element(document, pd, "Size", adapter->hddCapacityKiB(bay, true));
    }
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::pdXml(const AdapterPtr &adapter, std::uint8_t id,
                                                 std::uint8_t adapterId) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("PD");
    const ByteTable all = adapter->allHddStates();
    // The table is expected to hold bays 0 to n - 1; a missing bay answers like one out of range.
    const auto entry = all.find(static_cast<std::uint8_t>(id - 1));
    if (id == 0 || id > all.size() || entry == all.end())
        return printEmptyRootDocument("PD");
    const std::int32_t status = HIDLegendXml::pdStatusFromHddState(entry->second);
    XMLDocument document;
    XMLElement *root = newRoot(document, "PD");
    if (status == kUndefined)
        return documentToString(document);
    const std::uint8_t bay = entry->first;
    appendUInt8Element(document, root, "AdapterID", adapterId);
    appendInts(document, root, {"BGAPercentage", "BGAStatus", "DeviceType"}, 0);
    appendIntElement(document, root, "Feature", kPdFeatures);
    appendStringElement(document, root, "Firmware", adapter->hddFirmware(bay));
    appendUInt8Element(document, root, "ID", id);
    appendStringElement(document, root, "Model", adapter->hddModel(bay));
    appendUInt8Element(document, root, "PackageVDID", m_constants->pdPackageVDId());
    appendInts(document, root, {"PDBGAType", "PDCache", "PDSMART"}, 0);
    appendIntElement(document, root, "PDStatus", status);
    appendStringElement(document, root, "Serial", adapter->hddSerial(bay));
    appendUInt64Element(document, root, "Size", adapter->hddCapacityKiB(bay, true));
    appendInts(document, root,
               {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol",
                "SupportMigration", "SupportPerformanceControl", "SupportSMARTStatus",
                "SupportSpare"},
               0);
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::updateProcessXml() const
{
    XMLDocument document;
    XMLElement *root = newRoot(document, "UpdateProcess");
    appendIntElement(document, root, "Percentage", 0);
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::vdDistributionsXml(const AdapterPtr &adapter) const
{
    if (!isReady(adapter) || adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    const std::string text = vdDistributionXml(adapter, m_constants->packageVDId());
    XMLDocument parsed;
    if (parsed.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return printEmptyRootDocument("VDDistributions");
    const XMLElement *distribution = parsed.FirstChildElement("VDDistribution");
    if (!distribution)
        return printEmptyRootDocument("VDDistributions");
    XMLDocument document;
    XMLElement *root = newRoot(document, "VDDistributions");
    root->InsertEndChild(cloneNodeDeep(distribution, &document));
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::vdDistributionXml(const AdapterPtr &adapter,
                                                             std::uint8_t id) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("VDDistribution");
    if (id != m_constants->packageVDId())
        return printEmptyRootDocument("VDDistribution");
    if (adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    const bool awaiting = adapter->isAwaitingRaidButton();
    const std::uint8_t previousMode = adapter->raidModeTransition().first;
    XMLDocument document;
    XMLElement *root = newRoot(document, "VDDistribution");
    appendUInt8Element(document, root, "ID", m_constants->packageVDId());
    if (awaiting) {
        appendUInt64Element(document, root, "Available",
                            adapter->availableCapacity(previousMode, true));
        appendUInt64Element(document, root, "Backup", adapter->backupCapacity(previousMode, true));
        appendUInt64Element(document, root, "Unused", adapter->unusedCapacityFor(previousMode));
    } else {
        appendUInt64Element(document, root, "Available", adapter->availableCapacity(true));
        appendUInt64Element(document, root, "Backup", adapter->backupCapacity(true));
        appendUInt64Element(document, root, "Unused", adapter->unusedCapacity());
    }
    return documentToString(document);
}

XMLElement *
AbstractHIDLegendXMLGenerator::appendPlatformSpecific(XMLDocument &document, XMLElement *element,
                                                      const AbstractHIDLegendAdapter &adapter) const
{
    if (!element)
        return nullptr;
    XMLElement *platform = element->FirstChildElement("PlatformSpecific");
    if (!platform) {
        platform = document.NewElement("PlatformSpecific");
        element->InsertEndChild(platform);
    }
    if (!adapter.isFeatureSupported(2))
        return platform;

    const std::string serial = wideToUtf8(trimmedWide(adapter.serialText()));
    appendStringElement(document, platform, "USBBridgeSerial", serial);
    appendStringElement(document, platform, "USBBridgeSerialTrim8Symbols",
                        HIDLegendXml::trim8Symbols(serial));
    XMLElement *disks = document.NewElement("Disks");
    platform->InsertEndChild(disks);
    for (const auto &entry : adapter.matchingDrives()) {
        const auto drive = std::dynamic_pointer_cast<WinDriveEntryPoint>(entry);
        if (!drive)
            continue;
        XMLElement *disk = document.NewElement("Disk");
        disks->InsertEndChild(disk);
        appendIntElement(document, disk, "ID", drive->deviceNumber());
        const std::vector<std::wstring> volumes = drive->volumes();
        for (const std::wstring &volume : volumes) {
            if (backupSecureConfigFile(volume))
                break;
        }
        XMLElement *volumeList = document.NewElement("Volumes");
        disk->InsertEndChild(volumeList);
        for (const std::wstring &volume : volumes)
            appendWideStringElement(document, volumeList, "ID", volume);
    }
    return platform;
}

} // namespace Nolva
