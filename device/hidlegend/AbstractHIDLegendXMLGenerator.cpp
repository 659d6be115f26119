/*
 * Renders the state of HID-legend enclosures as XML documents: the adapter list, one adapter, its
 * package VD, its disks and its capacity distribution. Public methods that take a single adapter
 * test isReady first and answer with an empty root element when it fails; the adapter list skips
 * such entries instead. Live values come from the adapter, the family's fixed identity from
 * m_constants. Both package VD documents draw on packageVDValues, so they derive RAID type and
 * status alike. While a RAID change waits for the enclosure's button, the previous mode is
 * described.
 */
#include "AbstractHIDLegendXMLGenerator.h"

#include "AbstractHIDLegendAdapter.h"
#include "NativeXml.h"
#include "RaidModes.h"
#include "SerialKey.h"
#include "StringTrim.h"
#include "WideText.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <optional>
#include <string>

namespace Nolva {

namespace {

using NativeXml::appendZeros;
using NativeXml::kNotReadNow;
using NativeXml::kUndefined;
using NativeXml::newRoot;
using NativeXml::PackageVDValues;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Collects what the two package VD documents share. While the adapter awaits its button, the RAID
// type comes from the first half of the mode transition, because the new mode is not confirmed
// yet; otherwise it comes from the current mode.
PackageVDValues packageVDValues(const AbstractHIDLegendAdapter &adapter)
{
    PackageVDValues values;
    values.awaiting = adapter.isAwaitingRaidButton();
    values.previousMode = adapter.raidModeTransition().first;
    values.raid = raidTypeFromRaidMode(values.awaiting ? values.previousMode : adapter.raidMode());
    values.vdStatus = HIDLegendXml::vdStatusFromRaidState(adapter.raidState());
    const bool rebuilding = adapter.isRebuilding();
    // The second argument is true just for a rebuild running in low-power mode; with no rebuild
    // the power mode is not even asked.
    values.setBackgroundActivity(rebuilding, rebuilding && adapter.isLowPowerMode());
    values.disks = adapter.hddStates();
    return values;
}

} // namespace

namespace HIDLegendXml {

// Maps a bay's state to the PDStatus number: 0 gives 2 and 3 gives 512. Other states give
// kUndefined, which pdXml takes as a reason to leave the record empty, whereas pdsXml writes it
// out as the status.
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

// States and statuses are separate number ranges that overlap: state 0 becomes status 15, while
// state 15 becomes status 0. A value that has been converted must therefore not be passed through
// again.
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

// Strips zeros from both ends of a long serial until at most 8 characters remain or neither end is
// a zero. "0012345678" becomes "12345678". One pass can take a character from each end, so the
// result may have 7: "012300450" becomes "1230045".
std::string trim8Symbols(const std::string &serial)
{
    // Without two adjacent zeros somewhere, the serial is kept whole, so "0123456789" keeps its
    // leading zero.
    if (serial.size() <= 8 || serial.find("00") == std::string::npos)
        return serial;
    std::string s = serial;
    while (s.size() > 8) {
        const bool front = s.front() == '0';
        const bool back = s.back() == '0';
        // Ends the loop for serials that stay longer than 8, since zeros inside the text are not
        // removed.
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

// Takes ownership of the constants, which must not be null: the methods dereference them without a
// test.
AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(
        std::unique_ptr<AbstractHIDLegendConstants> constants)
    : m_constants(std::move(constants))
{}

AbstractHIDLegendXMLGenerator::~AbstractHIDLegendXMLGenerator() = default;

// The gate in front of the adapter reads. The null test comes first so that the other two calls
// are reached with a real object.
bool AbstractHIDLegendXMLGenerator::isReady(const AdapterPtr &adapter)
{
    return adapter && adapter->isAvailable() && adapter->isMinConfigurationValid();
}

// An adapter that is not ready is left out but still uses up its position, because ID is the index
// in the given vector. With three adapters and the middle one not ready, the IDs are 0 and 2, and
// each still finds its adapter in that vector.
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
        // Read once and reused below, so an entry carries either Alias or the marker for it, never
        // both, even if the alias becomes known meanwhile.
        const std::optional<std::string> alias = adapter->knownAlias();
        if (alias)
            appendStringElement(document, element, "Alias", *alias);
        appendUIntElement(document, element, "ID", static_cast<std::uint32_t>(i));
        appendUInt8Element(document, element, "MaxPD", adapter->hddCount());
        appendStringElement(document, element, "Serial", adapter->serialKey());
        appendIntElement(document, element, "SubDevice", m_constants->subDevice());
        appendStringElement(document, element, "ExactSerial",
                            Platform::exactSerialKey(adapter->serialNumber()));
        // Names the field that could not be read, which lets a reader tell an unknown alias from
        // an empty one.
        if (!alias)
            appendStringElement(document, element, kNotReadNow, "Alias");
    }
    return documentToString(document);
}

// adapterId is written as given; the caller must pass the number under which it lists this
// adapter.
std::string AbstractHIDLegendXMLGenerator::adapterXml(const AdapterPtr &adapter,
                                                      std::uint8_t adapterId) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("Adapter");
    XMLDocument document;
    XMLElement *root = newRoot(document, "Adapter");
    const std::optional<std::string> alias = adapter->knownAlias();
    appendIntElement(document, root, "AlarmStatus", 0);
    if (alias)
        appendStringElement(document, root, "Alias", *alias);
    appendUInt8Element(document, root, "ID", adapterId);
    appendIntElement(document, root, "AdapterLinkType",
                     NativeXml::linkTypeFromInterfaceType(adapter->interfaceType()));
    appendUInt8Element(document, root, "MaxPD", adapter->hddCount());
    appendStringElement(document, root, "NXPVersion", adapter->firmwareVersion());
    appendUInt8Element(document, root, "PortCount", adapter->hddCount());
    appendIntElement(document, root, "Revision", 0);
    appendStringElement(document, root, "Serial", adapter->serialKey());
    appendIntElement(document, root, "SubDevice", m_constants->subDevice());
    appendUInt16Element(document, root, "SubVendor", m_constants->productId());
    appendUInt8Element(document, root, "SupportIdentify", adapter->deviceInfoFlag1());
    appendUInt16Element(document, root, "Vendor", m_constants->vendorId());
    // The comparison yields 0 or 1, so a power mode other than 1 is reported as 0 rather than by
    // its own number.
    appendUInt8Element(document, root, "LowPowerMode", adapter->powerMode() == 1);
    appendUInt8Element(document, root, "Encrypted", adapter->isEncrypted());
    // A fixed list, not a reading from the adapter: it does not show which modes the enclosure
    // would accept at the moment.
    appendIntListElement(document, root, "SupportRAIDMode", "RAID", {0, 1, 255});
    appendIntElement(document, root, "SupportAlias", 1);
    appendZeros(document, root, {"SupportAudibleAlarm", "SupportAutoRebuild", "SupportMute"});
    appendIntElement(document, root, "SupportNXPFirmwareUpdate", 1);
    appendIntElement(document, root, "SupportPerformanceControl", 0);
    appendUInt8Element(document, root, "SupportLowPowerMode", adapter->isFeatureSupported(3));
    appendZeros(document, root, {"SupportRAIDFirmwareUpdate", "SupportSMARTStatus"});
    appendIntElement(document, root, "SupportUSBConnectionType", 1);
    appendUInt8Element(document, root, "SupportEncryption", adapter->isDeviceKind11());
    appendIntElement(document, root, "SupportOEMCommandImmediatelyExecuting", 1);
    appendStringElement(document, root, "ExactSerial",
                        Platform::exactSerialKey(adapter->serialNumber()));
    if (!alias)
        appendStringElement(document, root, kNotReadNow, "Alias");
    return documentToString(document);
}

std::string AbstractHIDLegendXMLGenerator::packageVDsXml(const AdapterPtr &adapter) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("PackageVDs");
    XMLDocument document;
    XMLElement *root = newRoot(document, "PackageVDs");
    const PackageVDValues values = packageVDValues(*adapter);
    // With nothing to describe, the root stays without a child, the same answer as for an adapter
    // that is not ready.
    if (!values.described())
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
    // A foreign id gets the same bare root as an undescribed package VD, so a caller cannot tell
    // the two cases apart.
    if (!values.described() || id != m_constants->packageVDId())
        return documentToString(document);

    appendIntElement(document, root, "Available", 0);
    appendIntElement(document, root, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, root, "ID", m_constants->packageVDId());
    appendStringElement(document, root, "Name", m_constants->packageVDName());
    appendUInt8Element(document, root, "PDCount", adapter->packageVDDiskCount());
    appendIntElement(document, root, "RAID", values.raid);
    // Must follow the same choice as the RAID field: while the button is awaited, both refer to
    // the previous mode, so type and size belong together.
    appendUInt64Element(document, root, "Size",
                        values.awaiting ? adapter->availableCapacity(values.previousMode, true)
                                        : adapter->availableCapacity(true));
    appendIntElement(document, root, "Used", 0);
    appendIntElement(document, root, "VDBGAType", values.vdBgaType);
    appendIntElement(document, root, "VDStatus", values.vdStatus);
    std::vector<std::uint8_t> diskIds;
    // Uses the bays gathered in packageVDValues instead of asking again. Bays count from 0,
    // document ids from 1.
    for (const auto &entry : values.disks)
        diskIds.push_back(static_cast<std::uint8_t>(entry.first + 1));
    appendByteListElement(document, root, "Disks", "ID", diskIds);
    appendUInt8Element(document, root, "Encrypted", adapter->isEncrypted());
    appendZeros(document, root, {"SupportAddSpareDrive", "SupportBGAControl"});
    bool valid = false;
    // One call delivers the number and its validity. An invalid reading is written as percentage 0
    // with SupportBGAPercentage 0, while a rebuild that really stands at 0 percent has
    // SupportBGAPercentage 1.
    const std::uint8_t progress = adapter->rebuildProgress(&valid);
    appendUInt8Element(document, root, "BGAPercentage", valid ? progress : 0);
    appendUInt8Element(document, root, "SupportBGAPercentage", valid);
    appendZeros(document, root,
                {"SupportConsistencyCheckArray", "SupportConsistencyCheckAndFixArray",
                 "SupportDeleteArray", "SupportDiskBlock", "SupportInitialization",
                 "SupportMigration"});
    appendIntElement(document, root, "SupportModifyArray", 1);
    appendZeros(document, root,
                {"SupportName", "SupportPDCache", "SupportRebuild", "SupportStripeSize",
                 "SupportVDCache"});
    appendIntElement(document, root, "SupportVDInitializedState", 1);
    appendPlatformSpecific(document, root, *adapter);
    return documentToString(document);
}

// Lists the bays in hddStates, whereas pdXml looks its disk up in allHddStates. A bay with an
// unmapped state still gets an entry here.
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
    // Held in a local so that the iterator found in it stays valid for the rest of the method.
    const ByteTable all = adapter->allHddStates();
    // The table is expected to hold bays 0 to n - 1; a missing bay answers like one out of range.
    const auto entry = all.find(static_cast<std::uint8_t>(id - 1));
    // Id 0 needs its own test, because subtracting 1 wraps to bay 255 in the lookup above. With
    // four bays in the table, ids 1 to 4 pass and 5 is refused.
    if (id == 0 || id > all.size() || entry == all.end())
        return printEmptyRootDocument("PD");
    const std::int32_t status = HIDLegendXml::pdStatusFromHddState(entry->second);
    XMLDocument document;
    XMLElement *root = newRoot(document, "PD");
    if (status == kUndefined)
        return documentToString(document);
    // From here on the adapter is asked by the zero-based bay, while the document shows the
    // one-based id: id 1 reads bay 0.
    const std::uint8_t bay = entry->first;
    appendUInt8Element(document, root, "AdapterID", adapterId);
    appendZeros(document, root, {"BGAPercentage", "BGAStatus", "DeviceType"});
    appendIntElement(document, root, "Feature", NativeXml::kPdFeatures);
    appendStringElement(document, root, "Firmware", adapter->hddFirmware(bay));
    appendUInt8Element(document, root, "ID", id);
    appendStringElement(document, root, "Model", adapter->hddModel(bay));
    appendUInt8Element(document, root, "PackageVDID", m_constants->pdPackageVDId());
    appendZeros(document, root, {"PDBGAType", "PDCache", "PDSMART"});
    appendIntElement(document, root, "PDStatus", status);
    appendStringElement(document, root, "Serial", adapter->hddSerial(bay));
    appendUInt64Element(document, root, "Size", adapter->hddCapacityKiB(bay, true));
    appendZeros(document, root,
                {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol",
                 "SupportMigration", "SupportPerformanceControl", "SupportSMARTStatus",
                 "SupportSpare"});
    return documentToString(document);
}

// Needs no adapter, since the percentage is a constant 0.
std::string AbstractHIDLegendXMLGenerator::updateProcessXml() const
{
    XMLDocument document;
    XMLElement *root = newRoot(document, "UpdateProcess");
    appendIntElement(document, root, "Percentage", 0);
    return documentToString(document);
}

// Wraps the single distribution document in a list root by parsing its text again, so both
// documents take their figures from the same code. A failure at a step on the way ends in the
// empty list.
std::string AbstractHIDLegendXMLGenerator::vdDistributionsXml(const AdapterPtr &adapter) const
{
    if (!isReady(adapter) || adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    const std::string text = vdDistributionXml(adapter, m_constants->packageVDId());
    XMLDocument parsed;
    if (parsed.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return printEmptyRootDocument("VDDistributions");
    // The disks are checked here and again inside vdDistributionXml. If they disappear in between,
    // the text comes back with a different root name and nothing is found under this one.
    const XMLElement *distribution = parsed.FirstChildElement("VDDistribution");
    if (!distribution)
        return printEmptyRootDocument("VDDistributions");
    XMLDocument document;
    XMLElement *root = newRoot(document, "VDDistributions");
    // A tinyxml2 node belongs to the document that made it and cannot be inserted into another,
    // hence the deep copy. It has to be made while the parsed document is still alive.
    root->InsertEndChild(cloneNodeDeep(distribution, &document));
    return documentToString(document);
}

// Readiness and id are settled before the disks are looked at, so a wrong id is answered the same
// way whether or not the enclosure holds disks.
std::string AbstractHIDLegendXMLGenerator::vdDistributionXml(const AdapterPtr &adapter,
                                                             std::uint8_t id) const
{
    if (!isReady(adapter))
        return printEmptyRootDocument("VDDistribution");
    if (id != m_constants->packageVDId())
        return printEmptyRootDocument("VDDistribution");
    if (adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    // The flag and the previous mode are each read once, so that the three capacities below are
    // all asked for on the same basis.
    const bool awaiting = adapter->isAwaitingRaidButton();
    const std::uint8_t previousMode = adapter->raidModeTransition().first;
    XMLDocument document;
    XMLElement *root = newRoot(document, "VDDistribution");
    appendUInt8Element(document, root, "ID", m_constants->packageVDId());
    // Until the button confirms the change, the figures are worked out for the mode being left, in
    // line with the RAID type and size in packageVDXml.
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

// Adds the platform element and, if the adapter supports feature 2, the USB bridge details inside
// it. The returned pointer can be null, as the test below allows for, so a caller that uses it
// must check.
XMLElement *
AbstractHIDLegendXMLGenerator::appendPlatformSpecific(XMLDocument &document, XMLElement *element,
                                                      const AbstractHIDLegendAdapter &adapter) const
{
    XMLElement *platform = NativeXml::platformSpecific(document, element);
    if (platform && adapter.isFeatureSupported(2)) {
        // The wide text is trimmed before conversion. trim8Symbols then measures the UTF-8 form,
        // so its limit of 8 counts bytes; the bridge record receives both the full and the
        // shortened serial.
        const std::string serial = wideToUtf8(trimmedWide(adapter.serialText()));
        NativeXml::appendUsbBridge(document, platform, serial, HIDLegendXml::trim8Symbols(serial),
                                   adapter.matchingDrives());
    }
    return platform;
}

} // namespace Nolva
