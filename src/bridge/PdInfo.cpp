/*
 * Answers queries about physical disks, in full for one disk or briefly for all of them. The
 * single query requires the disk's own record, then looks up its task, configuration and RAID
 * status under the same id and fills in zeros for whatever is missing; the SMART data follows if
 * polling is on. The list walks the disk records and joins only the RAID status to each. In both,
 * the RAID status decides whether a spare group is added.
 */
#include "PdInfo.h"

#include "APIAdapterConfigData.h"
#include "APIPdBgaInfoData.h"
#include "APIPdConfigData.h"
#include "APIPdInfoData.h"
#include "APIPdRaidStatus.h"
#include "APISMARTData.h"
#include "BridgeText.h"
#include "DocumentMiddle.h"
#include "XmlStreamPrinter.h"

#include <algorithm>
#include <vector>

namespace {

using namespace ZrApi;

// The disk status of a disk whose RAID status the controller does not list: offline, assigned.
constexpr uint8_t StatusUnknown = HdRaidStatus::OfflineAssigned;

// A copy of the record `wrapper` finds under `key`, or zeros when it finds none.
template <typename Wrapper, typename Record>
bool lookUp(Wrapper &wrapper, uint16_t key, Record &out)
{
    bool found = false;
    const Record *slot = wrapper.find(key, found);
    // An empty record on a miss lets callers write the fields without testing the result.
    out = found ? *slot : Record{};
    return found;
}

// Adds the group id only when the dedicated-spare bit is set in the status byte; other bits may be
// set beside it. With a zeroed record, as after a miss, nothing is added.
template <typename Record>
void addSpareGroup(Record &record, const uint8_t *raidStatus)
{
    if (get8(raidStatus, HdRaidStatus::Status) & HdRaidStatus::DedicatedSpareBit)
        Info::addNumber<uint16_t>(record, "PackageVDID", get16(raidStatus, HdRaidStatus::DgId));
}

} // namespace

PdInfo::PdInfo()
    : Info("PD")
{}

bool PdInfo::getSingle(uint8_t adapterId, const std::string &key, std::string &result)
{
    const uint16_t diskId = keyAsId(key);
    APIPdInfoData disks;
    disks.requestOne(adapterId);
    bool found = false;
    const uint8_t *h = disks.find(diskId, found)->data();
    if (!found)
        return false;

    APIPdBgaInfoData tasks;
    APIPdConfigData configs;
    APIPdRaidStatus raidStatuses;
    tasks.requestOne(adapterId);
    configs.requestOne(adapterId);
    raidStatuses.requestOne(adapterId);
    HdBgaStatusRecord task;
    HdConfigRecord config;
    HdRaidStatusRecord raidStatus;
    // A missing task or configuration does not affect the return value; only the RAID status
    // lookup does.
    lookUp(tasks, diskId, task);
    lookUp(configs, diskId, config);
    const bool raidStatusFound = lookUp(raidStatuses, diskId, raidStatus);
    const uint8_t *b = task.data();
    const uint8_t *r = raidStatus.data();

    DocumentMiddle &document = answerDocument();
    StructMiddle &record = document.addRecord(name());
    addNumber<uint8_t>(record, "AdapterID", get8(h, HdInfo::AdapterId));
    addNumber<uint16_t>(record, "BGAPercentage", get16(b, HdBgaStatus::Progress));
    addNumber<uint8_t>(record, "BGAStatus", get8(b, HdBgaStatus::State));
    addNumber<uint8_t>(record, "CurrentSpeed", get8(config.data(), HdConfig::CurrentSpeed));
    addNumber<uint8_t>(record, "DeviceType", get8(h, HdInfo::DeviceType));
    addNumber<uint32_t>(record, "Feature", get32(h, HdInfo::Features));
    record.addValue("Firmware", fixedText(h + HdInfo::Firmware, HdInfo::FirmwareLength));
    addNumber<uint16_t>(record, "ID", diskId);
    record.addValue("Model", fixedText(h + HdInfo::Model, HdInfo::ModelLength));
    addNumber<uint8_t>(record, "PDBGAType", get8(b, HdBgaStatus::Kind));
    // A disk without RAID status shows 0 here, whereas the list shows StatusUnknown for it.
    addNumber<uint8_t>(record, "PDStatus", get8(r, HdRaidStatus::Status));
    addSpareGroup(record, r);
    addNumber<uint8_t>(record, "ParentDeviceType", get8(h, HdInfo::ParentType));
    addNumber<uint16_t>(record, "ParentID", get16(h, HdInfo::ParentId));
    addNumber<uint8_t>(record, "ParentPort", get8(h, HdInfo::ParentPort));
    record.addValue("Serial", fixedText(h + HdInfo::Serial, HdInfo::SerialLength));
    addNumber<uint64_t>(record, "Size", get64(h, HdInfo::Capacity));
    addSmart(record, adapterId, diskId);
    document.appendXml(result);
    return raidStatusFound;
}

void PdInfo::addSmart(StructMiddle &record, uint8_t adapterId, uint16_t diskId)
{
    APIAdapterConfigData configs;
    configs.requestOne(adapterId);
    bool found = false;
    const uint8_t *config = configs.find(adapterId, found)->data();
    // With polling off the SMART table is not requested at all. PDSMART is then 0, the same value
    // as after a failed lookup, so the answer does not tell the two apart.
    if (get8(config, AdapterConfig::SmartPoll) == 0) {
        addNumber<uint8_t>(record, "PDSMART", 0);
        return;
    }

    APISMARTData smart;
    smart.requestOne(adapterId);
    const uint8_t *s = smart.find(diskId, found)->data();
    addNumber<uint8_t>(record, "PDSMART", found ? 1 : 0);
    if (!found)
        return;

    // The count comes from the controller record and is capped at MaxEntries, so the loops below
    // stay inside the table's declared entries.
    const std::size_t count = std::min<std::size_t>(get16(s, Smart::Count), Smart::MaxEntries);
    auto entry = [s](std::size_t i) { return s + Smart::Entries + i * Smart::EntrySize; };
    // Builds one list per attribute property, taking the byte at `offset` from each entry. The
    // lists all have `count` items in entry order, so the same position in each belongs to the
    // same attribute.
    auto byteList = [&](const char *child, const char *item, std::size_t offset) {
        std::vector<uint8_t> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = get8(entry(i), offset);
        addList<uint8_t>(record, child, item, values);
    };
    // Names are text, so this list is built by hand instead of through byteList; it keeps the same
    // length and order.
    auto names = std::make_unique<ArrayField>("AttributeName", false);
    for (std::size_t i = 0; i < count; ++i)
        names->addItem(
                trimLeadingBlanks(entry(i) + Smart::AttributeName, Smart::AttributeNameLength));
    // Ownership of the list passes to the record, and `names` must not be used afterwards.
    record.addField("SMARTAttributeName", std::move(names));
    byteList("SMARTCurrentValue", "CurrentValue", Smart::CurrentValue);
    byteList("SMARTID", "ID", Smart::AttributeId);
    byteList("SMARTRawValue0", "RawValue0", Smart::RawValue0);
    byteList("SMARTRawValue1", "RawValue1", Smart::RawValue1);
    byteList("SMARTStatusFlags", "StatusFlags", Smart::StatusFlags);
    byteList("SMARTThresholdValue", "ThresholdValue", Smart::Threshold);
    byteList("SMARTWorstValue", "WorstValue", Smart::WorstValue);
}

void PdInfo::getArray(uint8_t adapterId, std::string &result)
{
    XmlStreamPrinter printer(result);
    printer.openElement(listName());
    APIPdInfoData disks;
    APIPdRaidStatus raidStatuses;
    raidStatuses.requestAll(adapterId);
    for (disks.requestAll(adapterId); !disks.isEnd(); disks.moveToNext()) {
        const uint16_t key = disks.currentKey();
        // The walk's record is in the page.
        const uint8_t *h = disks.peek(key);
        if (!h)
            continue;
        FlatRecord &record = listRecord();
        addNumber<uint16_t>(record, "ID", get16(h, HdInfo::Id));

        bool found = false;
        const uint8_t *r = raidStatuses.find(key, found)->data();
        addNumber<uint8_t>(record, "PDStatus",
                           found ? get8(r, HdRaidStatus::Status) : StatusUnknown);
        // On a miss only the fallback status is written, so no spare group is read from a record
        // that was not found.
        if (found)
            addSpareGroup(record, r);
        addNumber<uint64_t>(record, "Size", get64(h, HdInfo::Capacity));
        record.writeTo(printer);
    }
    printer.closeElement(listName());
    printer.finish();
    // A disk walk that failed saw only part of the list: not read, not shorter.
    if (disks.failed())
        result.clear();
}
