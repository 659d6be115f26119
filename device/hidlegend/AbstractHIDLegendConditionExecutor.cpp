/*
 * Turns the text of a condition request into a reply text by choosing one of two free functions
 * from the root element's name. Each one parses its arguments, then checks the adapter, and
 * queries it only when both steps succeed. modifyTarget previews the capacities and disks that a
 * RAID mode change would involve; oemStatus tells whether a low-power request is in effect. The
 * one thing kept between calls is the package VD identity, whose id decides whether modifyTarget
 * looks at the enclosure.
 */
#include "AbstractHIDLegendConditionExecutor.h"

#include "AbstractHIDLegendAdapter.h"
#include "GetModifyTargetConditionParser.h"
#include "GetOEMStatusConditionParser.h"
#include "RaidModes.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <cstring>
#include <utility>
#include <vector>

namespace Nolva {

namespace {

constexpr int kOEMUserRequest = 8;
constexpr int kOEMValueLowPower = 0;
constexpr std::uint8_t kLowPowerMode = 1;
// Disk state 0: online and readable; 3 (encrypted) counts no capacity.
constexpr std::uint8_t kDiskOnline = 0;

using AdapterPtr = std::shared_ptr<AbstractHIDLegendAdapter>;

// The null test has to stay first: short-circuiting is what keeps the two calls after it off a
// null pointer.
bool isReady(const AdapterPtr &adapter)
{
    return adapter && adapter->isAvailable() && adapter->isMinConfigurationValid();
}

std::string modifyTarget(const AdapterPtr &adapter, const tinyxml2::XMLElement *root,
                         std::uint8_t packageVDId)
{
    const char *const name = "GetModifyTarget";
    GetModifyTargetArgs args;
    if (!GetModifyTargetConditionParser().parse(root, args) || !isReady(adapter))
        return printEmptyRootDocument(name);

    bool acceptable = false;
    std::uint64_t available = 0;
    std::uint64_t backup = 0;
    std::uint64_t unused = 0;
    std::vector<std::uint8_t> disks;
    std::vector<std::uint64_t> capacities;
    // A different package VD id, or a mode the adapter does not allow, leaves the defaults in
    // place, so the reply still has its full shape: Acceptable 0, three zero capacities and empty
    // lists.
    if (args.ID == packageVDId) {
        const std::uint8_t mode = raidModeFromRaidType(args.RAID);
        if (adapter->isRaidModeChangeAllowed(mode)) {
            available = adapter->availableCapacity(mode, true);
            backup = adapter->backupCapacity(mode, true);
            unused = adapter->unusedCapacityFor(mode);
            // Asked again after the capacity reads, so the answer holds for the state after them.
            // If the mode stopped being allowed in between, Acceptable is 0 beside capacities
            // already filled in.
            acceptable = adapter->isRaidModeChangeAllowed(mode);
            for (const auto &[bay, state] : adapter->hddStates()) {
                // Bays count from 0 and document ids from 1, so bay 0 is written as ID 1. Both
                // lists grow together here, which keeps entry n of Capacity paired with entry n of
                // Disks.
                disks.push_back(static_cast<std::uint8_t>(bay + 1));
                capacities.push_back(state == kDiskOnline ? adapter->hddCapacityKiB(bay, true) : 0);
            }
        }
    }

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement *answer = document.NewElement(name);
    document.InsertEndChild(answer);
    appendUInt8Element(document, answer, "Acceptable", acceptable ? 1 : 0);
    appendUInt64Element(document, answer, "Available", available);
    appendUInt64Element(document, answer, "Backup", backup);
    appendUInt64Element(document, answer, "Unused", unused);
    appendByteListElement(document, answer, "Disks", "ID", disks);
    tinyxml2::XMLElement *capacity = document.NewElement("Capacity");
    answer->InsertEndChild(capacity);
    for (std::uint64_t value : capacities)
        appendUInt64Element(document, capacity, "ID", value);
    return documentToString(document);
}

std::string oemStatus(const AdapterPtr &adapter, const tinyxml2::XMLElement *root)
{
    const char *const name = "GetOEMStatus";
    GetOEMStatusArgs args;
    if (!GetOEMStatusConditionParser().parse(root, args) || !isReady(adapter))
        return printEmptyRootDocument(name);
    // Needs request type 8, value 0 and an adapter in power mode 1. For another type or value the
    // adapter is not asked and OEMID is 0, while type and value are still echoed.
    const bool lowPower = args.OEMType == kOEMUserRequest && args.OEMValue == kOEMValueLowPower &&
                          adapter->powerMode() == kLowPowerMode;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement *answer = document.NewElement(name);
    document.InsertEndChild(answer);
    appendIntElement(document, answer, "OEMType", args.OEMType);
    appendIntElement(document, answer, "OEMID", lowPower ? 1 : 0);
    appendIntElement(document, answer, "OEMValue", args.OEMValue);
    return documentToString(document);
}

} // namespace

AbstractHIDLegendConditionExecutor::AbstractHIDLegendConditionExecutor(PackageVDIdentity packageVD)
    : m_packageVD(std::move(packageVD))
{}

AbstractHIDLegendConditionExecutor::~AbstractHIDLegendConditionExecutor() = default;

std::optional<std::string> AbstractHIDLegendConditionExecutor::execute(
        const std::shared_ptr<AbstractHIDLegendAdapter> &adapter, const char *request) const
{
    if (!request)
        return std::nullopt;
    tinyxml2::XMLDocument document;
    if (document.Parse(request) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const tinyxml2::XMLElement *root = document.RootElement();
    // A text holding just a comment parses without error yet has no root element.
    if (!root)
        return std::nullopt;
    if (std::strcmp(root->Name(), "GetModifyTarget") == 0)
        return modifyTarget(adapter, root, m_packageVD.id);
    if (std::strcmp(root->Name(), "GetOEMStatus") == 0)
        return oemStatus(adapter, root);
    return std::nullopt;
}

} // namespace Nolva
