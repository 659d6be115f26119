/*
 * Joins the controller's disk group, array and disk tables to report how a group's raw capacity
 * divides. A query starts at the group, follows the first entry of its array ids to the capacity,
 * and then collects the member disks in addFields, which the single and the list answer share. The
 * single answer is built in a document, while the list is printed record by record straight into
 * the result.
 */
#include "GetDistribution.h"

#include "APIDGInfoData.h"
#include "APIPdInfoData.h"
#include "APIVDInfoData.h"
#include "DocumentMiddle.h"
#include "VDDistribution.h"
#include "XmlStreamPrinter.h"

namespace {

using namespace ZrApi;

// The capacity of the array `arrays` finds under `arrayId`; 0 when it finds none.
uint64_t arrayCapacity(APIVDInfoData &arrays, uint16_t arrayId, bool &found)
{
    const uint8_t *array = arrays.peek(arrayId);
    found = array != nullptr;
    return found ? get64(array, LdInfo::Capacity) : 0;
}

} // namespace

GetDistribution::GetDistribution()
    : Info("VDDistribution")
{}

bool GetDistribution::getSingle(uint8_t adapterId, const std::string &key, std::string &result)
{
    const uint16_t groupId = keyAsId(key);
    APIDGInfoData groups;
    groups.requestOne(adapterId);
    bool found = false;
    const DgInfoRecord &group = *groups.find(groupId, found);
    if (!found)
        return false;
    const uint16_t arrayId = get16(group.data(), DgInfo::LdIds);
    if (arrayId == NoId)
        return false;

    APIVDInfoData arrays;
    arrays.requestOne(adapterId);
    const uint64_t capacity = arrayCapacity(arrays, arrayId, found);
    // Returns false for a missing array but true for one of capacity 0; the result text is left
    // untouched in both cases.
    if (!found || capacity == 0)
        return found;

    APIPdInfoData disks;
    disks.requestOne(adapterId);
    DocumentMiddle &document = answerDocument();
    VDDistribution distribution;
    addFields(document.addRecord(name()), group.data(), capacity, disks, distribution);
    document.appendXml(result);
    return true;
}

void GetDistribution::getArray(uint8_t adapterId, std::string &result)
{
    XmlStreamPrinter printer(result);
    printer.openElement(listName());
    APIDGInfoData groups;
    APIVDInfoData arrays;
    APIPdInfoData disks;
    // One distribution for the query, reset for each record.
    VDDistribution distribution;
    arrays.requestAll(adapterId);
    disks.requestAll(adapterId);
    for (groups.requestAll(adapterId); !groups.isEnd(); groups.moveToNext()) {
        // The walk's record is in the page.
        const uint8_t *group = groups.peek(groups.currentKey());
        if (!group)
            continue;
        const uint16_t arrayId = get16(group, DgInfo::LdIds);
        if (arrayId == NoId)
            continue;
        bool found = false;
        const uint64_t capacity = arrayCapacity(arrays, arrayId, found);
        // Also covers an array that the lookup missed, because arrayCapacity returns 0 for it, so
        // `found` needs no test of its own here.
        if (capacity == 0)
            continue;
        FlatRecord &record = listRecord();
        addFields(record, group, capacity, disks, distribution);
        record.writeTo(printer);
    }
    printer.closeElement(listName());
}

template <typename Record>
void GetDistribution::addFields(Record &record, const uint8_t *g, uint64_t capacity,
                                APIPdInfoData &disks, VDDistribution &distribution) const
{
    addNumber<uint16_t>(record, "ID", get16(g, DgInfo::Id));

    const uint8_t memberCount = get8(g, DgInfo::MemberCount);
    distribution.reset(get8(g, DgInfo::Raid), memberCount, get8(g, DgInfo::ParityCount));
    distribution.setVDSize(capacity);
    // Clamps the count to the two-byte ids that fit between MemberIds and the end of the record.
    // With room for 32 ids, a count of 40 reads 32, while the distribution above was still told
    // 40.
    const std::size_t members = boundedCount(memberCount, DgInfo::MemberIds, DgInfo::Size, 2);
    for (std::size_t i = 0; i < members; ++i) {
        // A disk that the lookup misses adds nothing to the sum, although the member count given
        // to the distribution still includes it.
        if (const uint8_t *disk = disks.peek(get16(g, DgInfo::MemberIds + 2 * i)))
            distribution.addDisk(get64(disk, HdInfo::Capacity));
    }
    distribution.writeFields(record);
}
