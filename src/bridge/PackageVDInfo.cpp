/*
 * Answers queries about a disk group and the array in its first slot, as one detailed record or as
 * a list of short ones. The single query joins several controller tables by id: the group record
 * gives the array id, which leads to the array, its status and, during a migration, the target and
 * its blocks. The list walks the groups and looks each array up in tables requested beforehand.
 * Both paths share the helpers for group and task fields, so a change there alters both answers.
 */
#include "PackageVDInfo.h"

#include "APIBLKInfoData.h"
#include "APIDGConfigData.h"
#include "APIDGInfoData.h"
#include "APIMigrateTargetVDInfoData.h"
#include "APIVDInfoData.h"
#include "APIVDStatusData.h"
#include "BridgeText.h"
#include "DocumentMiddle.h"
#include "XmlStreamPrinter.h"

#include <vector>

namespace {

using namespace ZrApi;

// Reads a list of 16-bit ids laid out back to back in a record, with the entry count in one byte
// at countOffset. The entry with index 3, for example, is read at idsOffset + 6.
std::vector<uint16_t> idList(const uint8_t *record, std::size_t countOffset, std::size_t idsOffset,
                             std::size_t recordSize)
{
    const std::size_t count =
            Info::boundedCount(get8(record, countOffset), idsOffset, recordSize, 2);
    std::vector<uint16_t> ids(count);
    for (std::size_t i = 0; i < count; ++i)
        ids[i] = get16(record, idsOffset + 2 * i);
    return ids;
}

} // namespace

PackageVDInfo::PackageVDInfo()
    : Info("PackageVD")
{}

template <typename Record>
void PackageVDInfo::addGroupFields(Record &record, const uint8_t *g)
{
    addNumber<uint16_t>(record, "ID", get16(g, DgInfo::Id));
    record.addValue("Name", trimLeadingBlanks(g + DgInfo::Name, DgInfo::NameLength));
    addNumber<uint8_t>(record, "RAID", get8(g, DgInfo::Raid));
    if (get8(g, DgInfo::SpareCount) != 0)
        addList<uint16_t>(record, "SpareDisks", "ID",
                          idList(g, DgInfo::SpareCount, DgInfo::SpareIds, DgInfo::Size));
}

template <typename Record>
bool PackageVDInfo::addTaskFields(Record &record, const uint8_t *array, APIVDStatusData &statuses,
                                  uint8_t &kind)
{
    LdStatusRecord status{};
    bool found = true;
    if (get8(array, LdInfo::BgaFlag) != 0) {
        const LdStatusRecord *slot = statuses.find(get16(array, LdInfo::Id), found);
        if (found)
            status = *slot;
    }
    const uint8_t *s = status.data();
    kind = get8(s, LdStatus::BgaKind);
    addNumber<uint16_t>(record, "BGAPercentage", get16(s, LdStatus::Progress));
    addNumber<uint8_t>(record, "BGAStatus", get8(s, LdStatus::BgaState));
    addNumber<uint8_t>(record, "VDBGAType", kind);
    return found;
}

bool PackageVDInfo::getSingle(uint8_t adapterId, const std::string &key, std::string &result)
{
    const uint16_t groupId = keyAsId(key);
    APIDGInfoData groups;
    groups.requestOne(adapterId);
    bool found = false;
    const DgInfoRecord &group = *groups.find(groupId, found);
    if (!found)
        return false;
    const uint8_t *g = group.data();

    DocumentMiddle &document = answerDocument();
    StructMiddle &record = document.addRecord(name());
    addGroupFields(record, g);
    const uint64_t total = get64(g, DgInfo::TotalCapacity);
    const uint64_t free = get64(g, DgInfo::FreeCapacity);
    // Both capacities are unsigned, so a plain subtraction would wrap when free exceeds total.
    // With a total of 100 and 120 free the answer is 0; with 40 free it is 60.
    addNumber<uint64_t>(record, "Used", total > free ? total - free : 0);
    addNumber<uint64_t>(record, "Available", free);
    addList<uint16_t>(record, "Disks", "ID",
                      idList(g, DgInfo::MemberCount, DgInfo::MemberIds, DgInfo::Size));

    const uint16_t arrayId = get16(g, DgInfo::LdIds);
    APIVDInfoData arrays;
    arrays.requestOne(adapterId);
    const LdInfoRecord &array = *arrays.find(arrayId, found);
    // Nothing has reached `result` yet, because appendXml runs only at the end; leaving here drops
    // the group fields already added.
    if (!found || get64(array.data(), LdInfo::Capacity) == 0)
        return found;
    const uint8_t *l = array.data();

    APIDGConfigData configs;
    configs.requestOne(adapterId);
    DgConfigRecord config{};
    // `found` is reused: from here on it tells whether the configuration was found, no longer
    // whether the array was. A miss leaves `config` zeroed, so PDCache becomes 0.
    if (const DgConfigRecord *slot = configs.find(groupId, found); found)
        config = *slot;
    addNumber<uint8_t>(record, "PDCache", get8(config.data(), DgConfig::WriteCache));
    addNumber<uint8_t>(record, "VDStatus", get8(l, LdInfo::Status));
    addNumber<uint64_t>(record, "Size", get64(l, LdInfo::Capacity));
    addNumber<uint32_t>(record, "DiskBlock", get32(l, LdInfo::DiskBlock));
    addNumber<uint32_t>(record, "StripeSize", get16(l, LdInfo::StripeKiB));
    addNumber<uint8_t>(record, "VDCache", get8(l, LdInfo::Cache));
    addNumber<uint8_t>(record, "PDCount", get8(l, LdInfo::DiskCount));

    APIVDStatusData statuses;
    statuses.requestOne(adapterId);
    uint8_t kind = 0;
    const bool statusFound = addTaskFields(record, l, statuses, kind);
    // Without a task flag no status was looked up, so the configuration's flag must survive as the
    // return value.
    if (get8(l, LdInfo::BgaFlag) != 0)
        found = statusFound;

    if (kind == BgaKind::Migration) {
        APIMigrateTargetVDInfoData targets;
        targets.requestOne(adapterId);
        bool targetFound = false;
        const uint8_t *t = targets.find(arrayId, targetFound)->data();
        APIBLKInfoData blocks;
        blocks.requestAll(adapterId);
        if (targetFound) {
            addNumber<uint64_t>(record, "TargetSize", get64(t, LdInfo::Capacity));
            addNumber<uint8_t>(record, "TargetRAID", get8(t, LdInfo::Raid));
            std::vector<uint16_t> disks;
            // The target names blocks, not disks, so each used slot is translated through the
            // block table. Slots holding NoId and blocks that are not found are skipped, and a
            // disk that owns two of the blocks is listed twice.
            for (std::size_t i = 0; i < LdInfo::BlockSlots; ++i) {
                const uint16_t blockId = get16(t, LdInfo::BlockIds + 2 * i);
                if (blockId == NoId)
                    continue;
                bool blockFound = false;
                const BlockInfoRecord *block = blocks.find(blockId, blockFound);
                if (blockFound)
                    disks.push_back(get16(block->data(), BlockInfo::DiskId));
            }
            addList<uint16_t>(record, "TargetDisks", "ID", disks);
        }
    }
    document.appendXml(result);
    return found;
}

void PackageVDInfo::addListFields(FlatRecord &record, const uint8_t *group, APIVDInfoData &arrays,
                                  APIVDStatusData &statuses)
{
    addGroupFields(record, group);
    const uint16_t arrayId = get16(group, DgInfo::LdIds);
    if (arrayId == NoId)
        return;
    const uint8_t *l = arrays.peek(arrayId);
    // A null from peek or a capacity of 0 leaves the record with the group fields alone, as does a
    // group without an array.
    if (!l || get64(l, LdInfo::Capacity) == 0)
        return;
    addNumber<uint8_t>(record, "VDStatus", get8(l, LdInfo::Status));
    addNumber<uint64_t>(record, "Size", get64(l, LdInfo::Capacity));
    addNumber<uint8_t>(record, "PDCount", get8(l, LdInfo::DiskCount));
    uint8_t kind = 0;
    // The found flag is dropped: a list record with a missing status just shows zeros.
    addTaskFields(record, l, statuses, kind);
}

void PackageVDInfo::getArray(uint8_t adapterId, std::string &result)
{
    XmlStreamPrinter printer(result);
    printer.openElement(listName());
    APIDGInfoData groups;
    APIVDInfoData arrays;
    APIVDStatusData statuses;
    // Arrays and statuses are requested once before the walk over the groups, and each group then
    // reuses them in addListFields.
    arrays.requestAll(adapterId);
    statuses.requestAll(adapterId);
    for (groups.requestAll(adapterId); !groups.isEnd(); groups.moveToNext()) {
        // The walk's record is in the page.
        const uint8_t *group = groups.peek(groups.currentKey());
        if (!group)
            continue;
        FlatRecord &record = listRecord();
        addListFields(record, group, arrays, statuses);
        record.writeTo(printer);
    }
    printer.closeElement(listName());
    // The printer writes into `result`, so it is finished before the text may be cleared below.
    printer.finish();
    // A group or array walk that failed saw only part of the list: not read, not shorter.
    if (groups.failed() || arrays.failed())
        result.clear();
}
