/*
 * Answers questions about one adapter with a small XML document. execute parses the request and
 * chooses by root name between a RAID change preview and a low power status. Both read their
 * fields, require a usable adapter, query it and print a fresh document under the request's own
 * root name. They send no change request, so the preview can be asked before the matching
 * ModifyPackageVD command.
 */
#include "Abstract2BayConditionExecutor.h"

#include "Abstract2BayAdapter.h"
#include "Abstract2BayCommandExecutor.h"
#include "GetModifyTargetConditionParser.h"
#include "GetOEMStatusConditionParser.h"
#include "RaidModes.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <cstring>

namespace Nolva {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// The same pair that the OEMCommand command accepts, defined separately there; a change to one
// must be made in both.
constexpr int kOemUserRequest = 8;
constexpr int kOemUserRequestLowPower = 0;

} // namespace

Abstract2BayConditionExecutor::Abstract2BayConditionExecutor(
        std::unique_ptr<Abstract2BayConstants> constants)
    : m_constants(std::move(constants))
{}

Abstract2BayConditionExecutor::~Abstract2BayConditionExecutor() = default;

// The adapter may be null: a known root then gets its empty element, an unknown one still no
// value.
std::optional<std::string> Abstract2BayConditionExecutor::execute(const AdapterPtr &adapter,
                                                                  const char *condition) const
{
    if (!condition)
        return std::nullopt;
    XMLDocument document;
    if (document.Parse(condition) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const XMLElement *root = document.RootElement();
    if (!root)
        return std::nullopt;
    if (std::strcmp(root->Name(), "GetModifyTarget") == 0)
        return getModifyTarget(adapter, root);
    if (std::strcmp(root->Name(), "GetOEMStatus") == 0)
        return getOEMStatus(adapter, root);
    return std::nullopt;
}

std::string Abstract2BayConditionExecutor::getModifyTarget(const AdapterPtr &adapter,
                                                           const XMLElement *root) const
{
    GetModifyTargetArgs args;
    args.ID = -1;
    args.RAID = -1;
    if (!GetModifyTargetConditionParser().parse(root, args) || !isUsableTwoBayAdapter(adapter))
        return printEmptyRootDocument("GetModifyTarget");

    // These defaults are the answer for a foreign ID or a mode that is not allowed: Acceptable 0,
    // zero capacities and empty lists, rather than the empty root used for bad fields.
    bool acceptable = false;
    std::uint64_t available = 0;
    std::uint64_t backup = 0;
    std::uint64_t unused = 0;
    std::vector<std::string> diskIds;
    std::vector<std::string> capacities;
    if (args.ID == m_constants->packageVDId()) {
        const std::uint8_t mode = raidModeFromRaidType(args.RAID);
        if (adapter->isRaidModeChangeAllowed(mode)) {
            available = adapter->availableCapacityFor(mode, true);
            backup = adapter->backupCapacityFor(mode, true);
            unused = adapter->unusedCapacityFor(mode, true);
            // Asked again after the capacity reads, so Acceptable reflects the adapter's state at
            // that point. If it has turned to no, the capacities already read are still reported.
            acceptable = adapter->isRaidModeChangeAllowed(mode);
            for (const auto &[bay, state] : adapter->hddStates()) {
                // Bays count from 0 inside and from 1 in the answer, so bay 0 is listed as 1. A
                // bay whose state is not 0 still adds a capacity of 0, which keeps both lists the
                // same length and matched by position.
                diskIds.push_back(std::to_string(bay + 1));
                capacities.push_back(
                        std::to_string(state == 0 ? adapter->diskCapacityKiB(bay, true) : 0));
            }
        }
    }

    XMLDocument answer;
    XMLElement *element = answer.NewElement("GetModifyTarget");
    answer.InsertEndChild(element);
    appendUInt8Element(answer, element, "Acceptable", acceptable);
    appendUInt64Element(answer, element, "Available", available);
    appendUInt64Element(answer, element, "Backup", backup);
    appendUInt64Element(answer, element, "Unused", unused);
    appendStringListElement(answer, element, "Disks", "ID", diskIds);
    appendStringListElement(answer, element, "Capacity", "ID", capacities);
    return printDocument(answer);
}

std::string Abstract2BayConditionExecutor::getOEMStatus(const AdapterPtr &adapter,
                                                        const XMLElement *root) const
{
    GetOEMStatusArgs args;
    args.OEMType = -1;
    args.OEMValue = -1;
    if (!GetOEMStatusConditionParser().parse(root, args) || !isUsableTwoBayAdapter(adapter))
        return printEmptyRootDocument("GetOEMStatus");
    // The power mode is queried last, so a request for another type or value never reaches the
    // adapter for it.
    const bool lowPower = args.OEMType == kOemUserRequest &&
                          args.OEMValue == kOemUserRequestLowPower && adapter->powerMode(true) == 1;

    XMLDocument answer;
    XMLElement *element = answer.NewElement("GetOEMStatus");
    answer.InsertEndChild(element);
    appendIntElement(answer, element, "OEMType", args.OEMType);
    // OEMID carries the result, while type and value are echoed. Type 8 with value 0 gives OEMID 1
    // when the power mode reads 1; other pairs give 0.
    appendIntElement(answer, element, "OEMID", lowPower ? 1 : 0);
    appendIntElement(answer, element, "OEMValue", args.OEMValue);
    return printDocument(answer);
}

} // namespace Nolva
