/*
 * Turns the state of two-bay enclosures into XML answer documents. The answers about one adapter
 * test it with isUsable first, and a refused request ends as an empty root element. Raw state
 * bytes pass through small mapping helpers, and packageVDValues gathers what both package VD
 * documents share, so that the two agree on RAID type and status. The order of the write calls is
 * the order of the elements in the document. Derived classes can reuse adapterDocument and the
 * append methods, which add parts to a tinyxml2 tree that the caller owns.
 */
#include "Abstract2BayXMLGenerator.h"

#include "Abstract2BayAdapter.h"
#include "CompactXmlWriter.h"
#include "NativeXml.h"
#include "RaidModes.h"
#include "SerialKey.h"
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

// Names, each in an element of its own, a value of the enclosure that could not be read now
// and was never read before: it is left out, neither empty nor zero.
constexpr const char *kNotReadNow = "NotReadNow";

// Values of the bridge enumerations these documents carry.
constexpr std::int32_t kRaidTypeJbod = 255;

// Both limits have the type of the record bytes they are compared with, because std::min accepts
// only two arguments of one type.
constexpr std::uint8_t kMaxLedGroups = LedGroupLayout::kMaxGroups;
constexpr std::uint8_t kMaxColorEntries = LedGroupRgbConfiguration::kMaxColors;

// Maps the raw state byte to the "VDStatus" number, for example 127 to 12. A byte without a case
// becomes kUndefined, so a new state needs its own case here.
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

// Maps the raw disk state to "PDStatus": 0 gives 2, 5 gives 512, and all others give kUndefined.
// pdXml refuses a disk with kUndefined, while pdsXml still lists it.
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

// The null test must come first, since the second test dereferences the pointer. Callers may use
// the adapter freely once this has returned true.
bool isUsable(const Abstract2BayXMLGenerator::AdapterPtr &adapter)
{
    return adapter && adapter->isMinConfigurationValid();
}

// True for an empty range as well. trim8Symbols calls it only for serials longer than 8
// characters, so its ranges hold at least one character.
bool allZeroDigits(std::string::const_iterator begin, std::string::const_iterator end)
{
    return std::all_of(begin, end, [](char c) { return c == '0'; });
}

// "VDDistribution" of the package VD id: its capacities in the RAID mode awaiting the
// acknowledgement, else in the current one.
void writeVDDistribution(CompactXmlWriter &writer, const Abstract2BayAdapter &adapter,
                         std::uint8_t id)
{
    // Asked once and kept, so that the three capacities below are chosen by the same answer even
    // if the state changes in between.
    const bool awaiting = adapter.isRaidSetupAwaitingAcknowledge();
    // Counts only while awaiting is true; otherwise the capacities come from the calls that take
    // no mode.
    const std::uint8_t mode = adapter.raidSetupRequest().first;
    writer.open("VDDistribution");
    writer.unsignedNumber("ID", id);
    writer.unsignedNumber("Available", awaiting ? adapter.availableCapacityFor(mode, true)
                                                : adapter.availableCapacity(true));
    writer.unsignedNumber("Backup", awaiting ? adapter.backupCapacityFor(mode, true)
                                             : adapter.backupCapacity(true));
    writer.unsignedNumber("Unused", awaiting ? adapter.unusedCapacityFor(mode, true)
                                             : adapter.unusedCapacity(true));
    writer.close("VDDistribution");
}

// Collects the values once per answer, so that the elements of one document are derived from the
// same awaiting flag and mode. While a RAID setup awaits its acknowledgement, the RAID type is
// that of the requested mode, not of the current one.
PackageVDValues packageVDValues(const Abstract2BayAdapter &adapter)
{
    PackageVDValues values;
    values.awaiting = adapter.isRaidSetupAwaitingAcknowledge();
    values.previousMode = adapter.raidSetupRequest().first;
    values.raid =
            raidTypeFromRaidMode(values.awaiting ? values.previousMode : adapter.raidMode(true));
    values.vdStatus = vdStatusFromRaidState(adapter.packageVDState(true));
    const bool rebuilding = adapter.isRebuilding();
    // Low power is passed on only together with a rebuild; without one both arguments are false
    // and isLowPower is not asked.
    values.setBackgroundActivity(rebuilding, rebuilding && adapter.isLowPower());
    values.disks = adapter.hddStates();
    return values;
}

} // namespace

std::uint8_t ledGroupColorType(std::uint8_t groupIndex, const LedGroupLayout &layout)
{
    // The device's own count may exceed the record: a claimed count of 9 is cut to 6, so index 7
    // gives 0.
    const std::uint8_t count = std::min(layout.groupCount(), kMaxLedGroups);
    if (groupIndex == 0 || groupIndex > count)
        return 0;
    // The index is 1-based and the descriptors are 0-based; index 0 was refused above, so the
    // subtraction cannot go negative. A descriptor of 0x23 gives type 3, while 0x25 gives 5, which
    // is above 4 and becomes 0.
    const std::uint8_t type = layout.descriptor(groupIndex - 1) & 0x0F;
    return type > 4 ? 0 : type;
}

std::string trim8Symbols(const std::string &serial)
{
    // This test also keeps the iterator arithmetic below in range, as both tests step 8 characters
    // from one end.
    if (serial.size() <= 8)
        return serial;
    // Leading zeros are tested first: "0000ABCD1234" has "0000" before its last 8 characters and
    // gives "ABCD1234".
    if (allZeroDigits(serial.begin(), serial.end() - 8))
        return serial.substr(serial.size() - 8);
    // The mirrored case: "ABCD12340000" has only zeros after its first 8 characters and also gives
    // "ABCD1234". With other characters in both places nothing is cut.
    if (allZeroDigits(serial.begin() + 8, serial.end()))
        return serial.substr(0, 8);
    return serial;
}

Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants> constants)
    : m_constants(std::move(constants))
{}

Abstract2BayXMLGenerator::~Abstract2BayXMLGenerator() = default;

// Skipped adapters leave a gap in the ids: with a null entry between two usable ones, the ids
// written are 0 and 2. The ids therefore remain valid as positions in the caller's list.
std::string Abstract2BayXMLGenerator::adaptersXml(const std::vector<AdapterPtr> &adapters) const
{
    CompactXmlWriter writer;
    writer.open("Adapters");
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const AdapterPtr &adapter = adapters[i];
        // One call delivers usability, alias and bay count together, so they belong to the same
        // moment. A null adapter gives an empty optional and is skipped like an unusable one.
        const std::optional<Abstract2BayAdapter::Listed> listed =
                adapter ? adapter->listed() : std::nullopt;
        if (!listed || !listed->usable)
            continue;
        const std::optional<std::string> &alias = listed->alias;
        writer.open("Adapter");
        if (alias)
            writer.text("Alias", *alias);
        writer.unsignedNumber("ID", static_cast<std::uint32_t>(i));
        writer.unsignedNumber("MaxPD", listed->bays);
        writer.text("Serial", adapter->serialKey());
        writer.number("SubDevice", m_constants->subDevice());
        writer.text("ExactSerial", Platform::exactSerialKey(adapter->serialNumber()));
        // An alias that is known but empty is still written above as an empty element; only an
        // absent one is named here.
        if (!alias)
            writer.text(kNotReadNow, "Alias");
        writer.close("Adapter");
    }
    writer.close("Adapters");
    return writer.take();
}

// Lists RAID types 0, 1 and 255 as supported. The rest of the document is built by
// adapterDocument, so a derived class can answer with another list.
std::string Abstract2BayXMLGenerator::adapterXml(const AdapterPtr &adapter, std::uint8_t id) const
{
    return adapterDocument(adapter, id, {0, 1, kRaidTypeJbod});
}

std::string Abstract2BayXMLGenerator::adapterDocument(const AdapterPtr &adapter, std::uint8_t id,
                                                      const std::vector<int> &raidTypes) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("Adapter");
    CompactXmlWriter writer;
    writer.open("Adapter");
    // Read once and written as both "MaxPD" and "PortCount", which are therefore equal in this
    // document.
    const std::uint8_t bays = adapter->bayCount(true);
    // Kept in a local because it is tested twice: "Alias" is either written or named under
    // kNotReadNow, never both and never neither.
    const std::optional<std::string> alias = adapter->knownAlias();
    writer.number("AlarmStatus", 0);
    if (alias)
        writer.text("Alias", *alias);
    writer.unsignedNumber("ID", id);
    writer.number("AdapterLinkType", NativeXml::linkTypeFromInterfaceType(adapter->linkType(true)));
    writer.unsignedNumber("MaxPD", bays);
    writer.text("NXPVersion", adapter->nxpVersionText(true));
    writer.unsignedNumber("PortCount", bays);
    writer.unsignedNumber("Revision", adapter->nxpRevision(true));
    writer.text("Serial", adapter->serialKey());
    writer.number("SubDevice", m_constants->subDevice());
    writer.unsignedNumber("SubVendor", m_constants->productId());
    writer.unsignedNumber("SupportIdentify", adapter->supportsIdentify(true));
    writer.unsignedNumber("Vendor", m_constants->vendorId());
    // The comparison turns the power mode into a flag: mode 1 gives 1, any other value gives 0.
    writer.unsignedNumber("LowPowerMode", adapter->powerMode(true) == 1);
    writer.unsignedNumber("Encrypted", adapter->isEncrypted());
    writer.numberList("SupportRAIDMode", "RAID", raidTypes);
    writer.number("SupportAlias", 1);
    writer.zeros({"SupportAudibleAlarm", "SupportAutoRebuild", "SupportMute"});
    writer.number("SupportNXPFirmwareUpdate", 1);
    writer.number("SupportPerformanceControl", 0);
    writer.unsignedNumber("SupportLowPowerMode", adapter->isFeatureSupported(3));
    writer.zeros({"SupportRAIDFirmwareUpdate", "SupportSMARTStatus"});
    writer.number("SupportUSBConnectionType", 1);
    writer.unsignedNumber("SupportEncryption", adapter->supportsEncryption());
    writer.unsignedNumber("SupportOEMCommandImmediatelyExecuting", 1);
    writer.text("ExactSerial", Platform::exactSerialKey(adapter->serialNumber()));
    if (!alias)
        writer.text(kNotReadNow, "Alias");
    writer.close("Adapter");
    return writer.take();
}

// Holds at most one "PackageVD", as the adapter is treated as having a single package VD. An
// unusable adapter and values that are not described() give the same empty root.
std::string Abstract2BayXMLGenerator::packageVDsXml(const AdapterPtr &adapter) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PackageVDs");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.described())
        return printEmptyRootDocument("PackageVDs");

    CompactXmlWriter writer;
    writer.open("PackageVDs");
    writer.open("PackageVD");
    // The null argument means this answer does not ask whether the percentage is known;
    // packageVDXml does ask and reports it in "SupportBGAPercentage".
    writer.unsignedNumber("BGAPercentage", adapter->rebuildProgress(nullptr));
    writer.number("BGAStatus", values.bgaStatus);
    writer.unsignedNumber("ID", m_constants->packageVDId());
    writer.text("Name", m_constants->packageVDName());
    writer.number("RAID", values.raid);
    writer.unsignedNumber("Size", adapter->availableCapacity(true));
    writer.number("VDBGAType", values.vdBgaType);
    writer.number("VDStatus", values.vdStatus);
    writer.close("PackageVD");
    writer.close("PackageVDs");
    return writer.take();
}

std::string Abstract2BayXMLGenerator::packageVDXml(const AdapterPtr &adapter, std::uint8_t id) const
{
    // The adapter is tested before the id, and any id other than the constant package VD id gets
    // the empty root.
    if (!isUsable(adapter) || id != m_constants->packageVDId())
        return printEmptyRootDocument("PackageVD");
    const PackageVDValues values = packageVDValues(*adapter);
    if (!values.described())
        return printEmptyRootDocument("PackageVD");

    // Starts as false, so the percentage counts as unknown unless rebuildProgress sets the flag.
    bool known = false;
    const std::uint8_t progress = adapter->rebuildProgress(&known);
    // Bays are keyed from 0 but disk ids start at 1, so bays 0 and 1 are listed as ids 1 and 2.
    // pdsXml and pdXml use the same numbering, and the three must stay in step.
    std::vector<int> diskIds;
    for (const auto &disk : values.disks)
        diskIds.push_back(disk.first + 1);

    // Built as a tree because appendPlatformSpecific extends an element, which CompactXmlWriter
    // cannot offer. The document owns its nodes, so it must live until printDocument has returned.
    XMLDocument document;
    XMLElement *element = newRoot(document, "PackageVD");
    appendIntElement(document, element, "Available", 0);
    appendIntElement(document, element, "BGAStatus", values.bgaStatus);
    appendUInt8Element(document, element, "ID", m_constants->packageVDId());
    appendStringElement(document, element, "Name", m_constants->packageVDName());
    appendUInt8Element(document, element, "PDCount", adapter->arrayDiskCount());
    appendIntElement(document, element, "RAID", values.raid);
    // While a setup awaits its acknowledgement, the size is computed for the requested mode, the
    // same one that values.raid was derived from.
    appendUInt64Element(document, element, "Size",
                        values.awaiting ? adapter->availableCapacityFor(values.previousMode, true)
                                        : adapter->availableCapacity(true));
    appendIntElement(document, element, "Used", 0);
    appendIntElement(document, element, "VDBGAType", values.vdBgaType);
    appendIntElement(document, element, "VDStatus", values.vdStatus);
    appendIntListElement(document, element, "Disks", "ID", diskIds);
    appendUInt8Element(document, element, "Encrypted", adapter->isEncrypted());
    appendZeros(document, element, {"SupportAddSpareDrive", "SupportBGAControl"});
    // An unknown progress is written as 0 with "SupportBGAPercentage" 0 beside it, so a reader can
    // tell it from a real 0 percent.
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

// Without disks the root closes with no child and becomes "<PDs/>", the same form as a refused
// request.
std::string Abstract2BayXMLGenerator::pdsXml(const AdapterPtr &adapter) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PDs");
    CompactXmlWriter writer;
    writer.open("PDs");
    for (const auto &disk : adapter->hddStates()) {
        writer.open("PD");
        writer.number("ID", disk.first + 1);
        writer.number("PDStatus", pdStatusFromHddState(disk.second));
        writer.unsignedNumber("Size", adapter->diskCapacityKiB(disk.first, true));
        writer.close("PD");
    }
    writer.close("PDs");
    return writer.take();
}

// Takes the 1-based disk id; presence is not tested and is only written out as "AdapterID".
std::string Abstract2BayXMLGenerator::pdXml(const AdapterPtr &adapter, std::uint8_t id,
                                            std::uint8_t presence) const
{
    if (!isUsable(adapter))
        return printEmptyRootDocument("PD");
    // One table serves the range test, the lookup and the status, so they cannot disagree with
    // each other.
    const ByteTable bays = adapter->hddStatesFresh(true);
    if (id == 0 || id > bays.size())
        return printEmptyRootDocument("PD");
    // Safe from wrapping because id 0 was refused above; id 1 becomes bay 0.
    const std::uint8_t bay = id - 1;
    // Uses find because a bay within the range may still have no entry. That case and an unmapped
    // state both become kUndefined and end in the empty root below.
    const auto state = bays.find(bay);
    const std::int32_t status =
            state == bays.end() ? kUndefined : pdStatusFromHddState(state->second);
    if (status == kUndefined)
        return printEmptyRootDocument("PD");

    CompactXmlWriter writer;
    writer.open("PD");
    writer.unsignedNumber("AdapterID", presence);
    writer.zeros({"BGAPercentage", "BGAStatus", "DeviceType"});
    writer.number("Feature", NativeXml::kPdFeatures);
    writer.text("Firmware", adapter->diskFirmware(bay));
    writer.unsignedNumber("ID", id);
    writer.text("Model", adapter->diskModel(bay));
    writer.unsignedNumber("PackageVDID", m_constants->pdPackageVDId());
    writer.zeros({"PDBGAType", "PDCache", "PDSMART"});
    writer.number("PDStatus", status);
    writer.text("Serial", adapter->diskSerial(bay));
    writer.unsignedNumber("Size", adapter->diskCapacityKiB(bay, true));
    writer.zeros({"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol",
                  "SupportMigration", "SupportPerformanceControl", "SupportSMARTStatus",
                  "SupportSpare"});
    writer.close("PD");
    return writer.take();
}

// A fixed document with percentage 0; it depends on no adapter and cannot be refused.
std::string Abstract2BayXMLGenerator::updateProcessXml() const
{
    CompactXmlWriter writer;
    writer.open("UpdateProcess");
    writer.number("Percentage", 0);
    writer.close("UpdateProcess");
    return writer.take();
}

std::string Abstract2BayXMLGenerator::vdDistributionsXml(const AdapterPtr &adapter) const
{
    // The usability test has to stay on the left, as hddStates is called through the pointer.
    if (!isUsable(adapter) || adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");
    CompactXmlWriter writer;
    writer.open("VDDistributions");
    writeVDDistribution(writer, *adapter, m_constants->packageVDId());
    writer.close("VDDistributions");
    return writer.take();
}

std::string Abstract2BayXMLGenerator::vdDistributionXml(const AdapterPtr &adapter,
                                                        std::uint8_t id) const
{
    // Only the package VD id has a distribution. The same value is passed on as "ID", so the
    // element equals the one vdDistributionsXml nests in its root.
    if (!isUsable(adapter) || id != m_constants->packageVDId())
        return printEmptyRootDocument("VDDistribution");
    if (adapter->hddStates().empty())
        return printEmptyRootDocument("VDDistributions");

    CompactXmlWriter writer;
    writeVDDistribution(writer, *adapter, id);
    return writer.take();
}

XMLElement *
Abstract2BayXMLGenerator::appendPlatformSpecific(XMLDocument &document, XMLElement *element,
                                                 const Abstract2BayAdapter &adapter) const
{
    XMLElement *platform = NativeXml::platformSpecific(document, element);
    if (platform && adapter.isFeatureSupported(2)) {
        // Trimmed before trim8Symbols, which counts every character: a padded "ABCD1234  " has
        // length 10 and would come back with its blanks.
        const std::string serial = trimmedString(adapter.usbBridgeSerial(true));
        NativeXml::appendUsbBridge(document, platform, serial, trim8Symbols(serial),
                                   adapter.drives());
    }
    return platform;
}

// Does nothing for a null element. It does not look for an existing "DevicePath", so a second call
// adds a second one.
void Abstract2BayXMLGenerator::appendDevicePath(XMLDocument &document, XMLElement *element,
                                                const Abstract2BayAdapter &adapter)
{
    if (!element)
        return;
    XMLElement *path = document.NewElement("DevicePath");
    const std::string utf8 = wideToUtf8(adapter.devicePath());
    // tinyxml2 copies the characters into the node, so the local string may go out of scope before
    // the document is printed.
    tinyxml2::XMLText *text = document.NewText(utf8.c_str());
    text->SetCData(utf8.find("]]>") == std::string::npos);
    path->InsertEndChild(text);
    element->InsertEndChild(path);
}

void Abstract2BayXMLGenerator::appendLedConfiguration(XMLDocument &document, XMLElement *element,
                                                      const Abstract2BayAdapter &adapter)
{
    // An existing child makes a repeated call harmless, but also means its old values are not
    // refreshed.
    if (!element || element->FirstChildElement("LEDConfiguration"))
        return;
    XMLElement *configuration = document.NewElement("LEDConfiguration");
    element->InsertEndChild(configuration);
    // All LED values come from this one listing, so the layout and the group records looked up by
    // it are taken together.
    const Abstract2BayAdapter::LedListing leds = adapter.ledListing();

    appendUInt8Element(document, configuration, "SupportControl", leds.supportsControl);
    appendUInt8Element(document, configuration, "SupportIntegration", leds.supportsIntegration);
    // "IntegrationIncluded" is left out entirely when integration is not supported, so its absence
    // is not a failed read.
    if (leds.supportsIntegration)
        appendUInt8Element(document, configuration, "IntegrationIncluded",
                           leds.integrationIncluded);

    if (leds.version) {
        const auto &version = leds.version->bytes;
        // Bytes 1, 4, 2 give "1.4.2". std::to_string takes each byte as a number, where appending
        // the byte itself would add a character.
        appendStringElement(document, configuration, "CommandVersion",
                            std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
                                    std::to_string(version[2]));
    }

    // Added even when no layout was read; it then stays empty, and the entry at the end tells that
    // apart from a device with no groups.
    XMLElement *groups = document.NewElement("Groups");
    configuration->InsertEndChild(groups);
    // The default layout is all zero, so its group count is 0 and the loop does not run.
    const LedGroupLayout layout = leds.layout.value_or(LedGroupLayout());
    const std::uint8_t count = std::min(layout.groupCount(), kMaxLedGroups);
    for (std::uint8_t index = 1; index <= count; ++index) {
        // The high nibble is the usage: descriptor 0x23 gives usage 2 and, through
        // ledGroupColorType, colour type 3. Groups with a usage outside 1 to 3 or with colour type
        // 0 are skipped, and the others keep their index as "ID", so ids may have gaps.
        const std::int32_t usage = layout.descriptor(index - 1) >> 4;
        if (usage < 1 || usage > 3)
            continue;
        const std::uint8_t colorType = ledGroupColorType(index, layout);
        if (colorType == 0)
            continue;
        // Created only after both skip tests, so that every group made here is also inserted at
        // the end of the pass.
        XMLElement *group = document.NewElement("Group");
        appendIntElement(document, group, "ID", index);
        appendIntElement(document, group, "UsageType", usage);
        appendIntElement(document, group, "ColorType", colorType);
        if (colorType <= 2) {
            // The records are keyed by the same 1-based index as "ID". A missing record is named
            // inside its own group, so the other groups are unaffected.
            const auto mono = leds.mono.find(index);
            if (mono != leds.mono.end())
                appendIntElement(document, group, "Intensity", mono->second.intensity);
            else
                appendStringElement(document, group, kNotReadNow, "Intensity");
        } else if (const auto found = leds.rgb.find(index); found != leds.rgb.end()) {
            const auto &rgb = found->second.bytes;
            // The order must match bytes 1 to 7 of the record, as field 0 is read from byte 1.
            // Byte 0, the group id, is not printed from the record.
            static const char *const header[] = {
                    "SequenceType",  "GlobalBrightness", "ColorQuantity", "HighDelayValue",
                    "LowDelayValue", "RampUpValue",      "RampDownValue"};
            for (std::size_t field = 0; field < 7; ++field)
                appendUInt8Element(document, group, header[field], rgb[field + 1]);
            XMLElement *table = document.NewElement("ColorTable");
            group->InsertEndChild(table);
            // The claimed quantity may exceed the table: 12 is cut to 8, which keeps the index
            // below inside the 40 bytes.
            const std::uint8_t entries = std::min(rgb[3], kMaxColorEntries);
            for (std::uint8_t entry = 1; entry <= entries; ++entry) {
                XMLElement *rgbi = document.NewElement("RGBI");
                table->InsertEndChild(rgbi);
                appendUIntElement(document, rgbi, "ID", entry);
                static const char *const channels[] = {"R", "G", "B", "Intensity"};
                // With entries counted from 1, entry 1 starts at 4 * 1 + 4 = 8, just behind the
                // header, and entry 8 ends at 4 * 8 + 4 + 3 = 39, the last byte.
                for (std::size_t channel = 0; channel < 4; ++channel)
                    appendUInt8Element(document, rgbi, channels[channel],
                                       rgb[4 * entry + 4 + channel]);
            }
        } else {
            appendStringElement(document, group, kNotReadNow, "ColorTable");
        }
        groups->InsertEndChild(group);
    }
    // The two records are named separately, since either can be absent while the other was read.
    if (!leds.version)
        appendStringElement(document, configuration, kNotReadNow, "CommandVersion");
    if (!leds.layout)
        appendStringElement(document, configuration, kNotReadNow, "Groups");
}

} // namespace Nolva
