/*
 * Turns the state of a simulated adapter into the fixed-layout byte records of ZrApi. Most
 * builders clear the record, write fields at their offsets and end with applyPatches, so that
 * patches override computed values. Capacities, block ids and disk roles are derived from the
 * groups and their members; DiskSizes, BlockStarts and DiskRoles work them out once, so that
 * building many records needn't repeat the walk. These three are snapshots: after a change to
 * disks, arrays or spares they must be built again before the next record.
 */
#include "RecordBuilder.h"

#include "zr_api.h"

#include <algorithm>
#include <cstring>

namespace Nolva::Sim::RecordBuilder {

using namespace ZrApi;

namespace {

// An id without a disk counts as size 0 and so pulls the whole result, and with it the group's
// capacity, down to 0. An empty list also gives 0.
uint64_t smallestMember(const SimAdapter &adapter, const std::vector<uint16_t> &members)
{
    uint64_t smallest = 0;
    // A flag marks the first member because 0 is a possible size and can't double as "nothing seen
    // yet".
    bool first = true;
    for (uint16_t id : members) {
        const auto it = adapter.disks.find(id);
        const uint64_t size = it == adapter.disks.end() ? 0 : it->second.sizeKiB;
        smallest = first ? size : std::min(smallest, size);
        first = false;
    }
    return smallest;
}

// Only the front member is asked; the block sizes of the others play no part. No members, or an
// unknown front disk, gives 0.
uint32_t firstMemberBlock(const SimAdapter &adapter, const SimArray &array)
{
    if (array.members.empty())
        return 0;
    const auto it = adapter.disks.find(array.members.front());
    return it == adapter.disks.end() ? 0 : it->second.diskBlock;
}

// Rebuild (1) and migration (32) run on the disk group itself.
bool isGroupTask(const SimTask &task)
{
    // Other kinds still show in ldInfo's flag and in ldStatus, but leave the activity fields of
    // dgInfo at zero.
    return task.kind == BgaKind::Rebuild || task.kind == BgaKind::Migration;
}

// A target size of 0 means all the space the target members give, and a larger one is cut to that.
// With 3000 KiB usable, 0 gives 3000, 2000 stays 2000 and 5000 becomes 3000.
uint64_t targetCapacity(const SimAdapter &adapter, const SimTarget &target)
{
    const uint64_t whole = usable(adapter, target.raid, target.parity, target.members);
    return target.sizeKiB == 0 ? whole : std::min(target.sizeKiB, whole);
}

// Numbers the blocks upward from `first` and writes every slot: with first 5 and count 3 the slots
// read 5, 6, 7, then NoId. Unused slots need NoId in place of the zero left by fill. Members
// beyond BlockSlots get no entry.
void putBlockIds(uint8_t *record, uint16_t first, std::size_t count)
{
    for (std::size_t i = 0; i < LdInfo::BlockSlots; ++i)
        put16(record, LdInfo::BlockIds + 2 * i, i < count ? uint16_t(first + i) : NoId);
}

// A paused patrol counts as running, so the disk keeps its media patrol status until the task
// ends. Kind 0 means no patrol, whatever the state says.
bool patrolRuns(const SimTask &patrol)
{
    return patrol.kind != 0 &&
           (patrol.state == BgaState::Running || patrol.state == BgaState::Paused ||
            patrol.state == BgaState::AutoPaused);
}

// The caller's buffer must hold recordSize(kind) bytes. Clearing all of them lets the builders
// skip fields that stay zero and keeps old buffer contents out of the record.
void fill(uint8_t *record, RecordKind kind)
{
    std::memset(record, 0, recordSize(kind));
}

} // namespace

namespace {

// The RAID rule over `n` members whose smallest has `smallest` KiB.
uint64_t usableOver(uint64_t n, uint64_t smallest, uint8_t raid, uint8_t parity)
{
    // Four members with a smallest of 1000 KiB give 4000 for RAID 0, 2000 for RAID 10, 3000 for
    // RAID 5 with parity 1 and 2000 for RAID 6 with parity 2. A level not listed gives 0.
    switch (raid) {
    case 0:
    case 15:
    case 102:
        return n * smallest;
    case 1:  // RAID 1
    case 16: // RAID 10
    case 17: // RAID 1E
        // Multiplying before halving keeps odd member counts right: three disks of 1000 KiB in
        // RAID 1E give 1500, where halving the count first would give 1000.
        return n * smallest / 2;
    case 5:
    case 6:
    case 80: // RAID 50
    case 96: // RAID 60
        // The values are unsigned, so without the test a parity above the member count would wrap
        // to a huge capacity. Parity is subtracted once, so for RAID 50 and 60 it must be the
        // total over all spans: six disks with parity 2 leave four for data.
        return n > parity ? (n - parity) * smallest : 0;
    default:
        return 0;
    }
}

} // namespace

// Looks up each member in the disk map. DiskSizes::usable must give the same answer from its
// table, so a change to how members are counted belongs in both.
uint64_t usable(const SimAdapter &adapter, uint8_t raid, uint8_t parity,
                const std::vector<uint16_t> &members)
{
    return usableOver(members.size(), smallestMember(adapter, members), raid, parity);
}

// Builds a table indexed by disk id. The map is ordered, so its last key is the highest id: disks
// 1 and 4 make five slots, and the unused slots 0, 2 and 3 stay 0, which reads as an unknown disk.
DiskSizes::DiskSizes(const SimAdapter &adapter)
{
    // An empty map has no last entry to read; the table then stays empty and every lookup yields
    // 0.
    if (adapter.disks.empty())
        return;
    m_sizes.resize(std::size_t(adapter.disks.rbegin()->first) + 1);
    for (const auto &entry : adapter.disks)
        m_sizes[entry.first] = entry.second.sizeKiB;
}

uint64_t DiskSizes::usable(uint8_t raid, uint8_t parity, const std::vector<uint16_t> &members) const
{
    // As smallestMember: an unknown member counts 0, no member gives 0.
    uint64_t smallest = 0;
    bool first = true;
    for (const uint16_t id : members) {
        // An id past the end of the table gets the same 0 as a gap inside it.
        const uint64_t size = id < m_sizes.size() ? m_sizes[id] : 0;
        smallest = first ? size : std::min(smallest, size);
        first = false;
    }
    return usableOver(members.size(), smallest, raid, parity);
}

// Gives the byte count that fill clears, so a new kind needs a case here; without one the size is
// 0 and nothing gets cleared.
std::size_t recordSize(RecordKind kind)
{
    switch (kind) {
    case RecordKind::AdapterInfo:
        return AdapterInfo::Size;
    case RecordKind::AdapterConfig:
        return AdapterConfig::Size;
    case RecordKind::OemInfo:
    case RecordKind::OemNxpVersion:
    case RecordKind::OemRinging:
        return Oem::RecordSize;
    case RecordKind::LdInfo:
        return LdInfo::Size;
    case RecordKind::DgInfo:
        return DgInfo::Size;
    case RecordKind::HdInfo:
        return HdInfo::Size;
    case RecordKind::DgConfig:
        return DgConfig::Size;
    case RecordKind::LdStatus:
        return LdStatus::Size;
    case RecordKind::LdConfig:
        return LdConfig::Size;
    case RecordKind::HdConfig:
        return HdConfig::Size;
    // A migration target is written with the LdInfo layout, so both kinds share one size. They
    // stay separate kinds so that patches can address one without touching the other.
    case RecordKind::LdTarget:
        return LdInfo::Size;
    case RecordKind::BlockInfo:
        return BlockInfo::Size;
    case RecordKind::HdBgaStatus:
        return HdBgaStatus::Size;
    case RecordKind::HdRaidStatus:
        return HdRaidStatus::Size;
    case RecordKind::Smart:
        return Smart::Size;
    }
    return 0;
}

// Counts what the members could hold, even when no array has been created on the group.
uint64_t usableCapacity(const SimAdapter &adapter, const SimArray &array)
{
    return usable(adapter, array.raid, array.parity, array.members);
}

namespace {

// The capacity of the group's array when the group gives `whole`.
uint64_t arrayCapacityOf(const SimArray &array, uint64_t whole)
{
    if (!array.hasArray)
        return 0;
    // A stored size of 0 stands for the whole group. Cutting a larger one to `whole` also keeps
    // the free space in dgInfo, total minus this value, from wrapping below zero.
    return array.sizeKiB == 0 ? whole : std::min(array.sizeKiB, whole);
}

} // namespace

uint64_t arrayCapacity(const SimAdapter &adapter, const SimArray &array)
{
    // Testing hasArray first saves the walk over the members; arrayCapacityOf tests it again for
    // its other callers.
    return array.hasArray ? arrayCapacityOf(array, usableCapacity(adapter, array)) : 0;
}

// The task's kind alone decides, not its state, so a paused migration still owns its target
// blocks. blocks() and BlockStarts both rely on this test to number alike.
bool migrates(const SimArray &array)
{
    return array.hasArray && array.task.kind == BgaKind::Migration;
}

// Numbers the blocks of all existing arrays first and those of migration targets after them, so
// that starting a migration doesn't renumber existing blocks. With arrays of 2 and 3 members, the
// first migrating to 4 disks, the arrays take offsets 0-1 and 2-4 from firstBlockId and the target
// takes 5-8. A disk in both the old and the new set gets two blocks.
std::vector<Block> blocks(const SimAdapter &adapter)
{
    std::vector<Block> result;
    uint16_t id = firstBlockId;
    for (const auto &entry : adapter.arrays) {
        if (entry.second.hasArray) {
            for (uint16_t disk : entry.second.members)
                result.push_back({id++, disk});
        }
    }
    for (const auto &entry : adapter.arrays) {
        if (migrates(entry.second)) {
            for (uint16_t disk : entry.second.target.members)
                result.push_back({id++, disk});
        }
    }
    return result;
}

namespace {

// The _HD_RAID_STATUS code of a disk with the given part in the groups.
uint8_t statusOf(const SimDisk &disk, bool member, bool dedicated, bool global)
{
    // An offline member reads 8 (offline): the program counts 10 as an online disk.
    if (disk.offline)
        return member ? HdRaidStatus::Offline : HdRaidStatus::OfflineFree;
    // A running patrol hides the plain role, and the checks run from dedicated spare to member to
    // global spare. A disk that is both a dedicated and a global spare therefore reads as
    // dedicated.
    if (patrolRuns(disk.patrol)) {
        if (dedicated)
            return HdRaidStatus::MediaPatrolDedicatedSpare;
        if (member)
            return HdRaidStatus::MediaPatrolAssigned;
        return global ? HdRaidStatus::MediaPatrolSpared : HdRaidStatus::MediaPatrol;
    }
    // Comes before the spare checks, so a disk with stale metadata reads as assigned even when no
    // group lists it, and never as free or as a spare.
    if (disk.staleMetadata)
        return HdRaidStatus::Assigned;
    if (dedicated)
        return HdRaidStatus::DedicatedSpare;
    if (member)
        return HdRaidStatus::Assigned;
    return global ? HdRaidStatus::GlobalSpare : HdRaidStatus::Free;
}

} // namespace

// Collects every disk's part in the groups in one pass, so that raidStatus needs only an index
// instead of searching all the member and spare lists for each disk.
DiskRoles::DiskRoles(const SimAdapter &adapter)
{
    // A disk's id is its key.
    m_roles.resize(adapter.disks.empty() ? 0 : std::size_t(adapter.disks.rbegin()->first) + 1);
    // Groups may list an id above the highest known disk. It has no slot, so the null result makes
    // the loops below skip it.
    const auto role = [this](uint16_t id) { return id < m_roles.size() ? &m_roles[id] : nullptr; };
    for (const auto &entry : adapter.arrays) {
        const SimArray &array = entry.second;
        for (const uint16_t id : array.members) {
            if (Role *r = role(id))
                r->member = true;
        }
        // Disks that a migration brings in count as members already, so they don't show as free
        // while the task is set.
        if (migrates(array)) {
            for (const uint16_t id : array.target.members) {
                if (Role *r = role(id))
                    r->member = true;
            }
        }
        // The last group that lists a disk as its spare is the one it serves.
        for (const uint16_t id : array.spares) {
            if (Role *r = role(id)) {
                r->dedicated = true;
                r->spareGroup = array.dgId;
            }
        }
    }
    for (const uint16_t id : adapter.globalSpares) {
        if (Role *r = role(id))
            r->global = true;
    }
}

// Writes *spareGroup in every case; a disk that is no dedicated spare gets the default of Role.
// The disk's own flags, such as offline and patrol, are read at call time, while its role comes
// from the snapshot.
uint8_t DiskRoles::raidStatus(const SimDisk &disk, uint16_t *spareGroup) const
{
    const Role role = disk.id < m_roles.size() ? m_roles[disk.id] : Role();
    *spareGroup = role.spareGroup;
    return statusOf(disk, role.member, role.dedicated, role.global);
}

// Computes the first block id of each group without building the block list. Both passes must
// count exactly as blocks() does, or LdInfo would name blocks that belong to other disks. Entries
// follow the map's key order, which the binary search in firstBlock needs. A group without an
// array gets an entry too, but uses up no ids.
BlockStarts::BlockStarts(const SimAdapter &adapter)
{
    m_starts.reserve(adapter.arrays.size());
    std::size_t id = firstBlockId;
    for (const auto &entry : adapter.arrays) {
        m_starts.push_back({entry.first, static_cast<uint16_t>(id), 0});
        if (entry.second.hasArray)
            id += entry.second.members.size();
    }
    // Target ids start only after the last array's blocks. Every group gets a target start, but it
    // means something only for one that migrates.
    for (auto &start : m_starts) {
        start.target = static_cast<uint16_t>(id);
        const SimArray &array = adapter.arrays.at(start.dgId);
        if (migrates(array))
            id += array.target.members.size();
    }
}

// Searches by the array's dgId, which has to equal its key in adapter.arrays. A group that was not
// there when the snapshot was taken gives 0.
uint16_t BlockStarts::firstBlock(const SimArray &array, bool target) const
{
    const auto it =
            std::lower_bound(m_starts.begin(), m_starts.end(), array.dgId,
                             [](const Start &start, uint16_t dgId) { return start.dgId < dgId; });
    if (it == m_starts.end() || it->dgId != array.dgId)
        return 0;
    return target ? it->target : it->array;
}

void adapterInfo(const SimAdapter &adapter, uint8_t *record)
{
    fill(record, RecordKind::AdapterInfo);
    // The driver version has four 32-bit parts, so its offsets step by 4; the other two versions
    // have 16-bit parts and step by 2.
    for (std::size_t i = 0; i < 4; ++i) {
        put32(record, AdapterInfo::DriverVersion + 4 * i, adapter.driverVersion[i]);
        put16(record, AdapterInfo::FirmwareVersion + 2 * i, adapter.firmwareVersion[i]);
        put16(record, AdapterInfo::BootloaderVersion + 2 * i, adapter.bootloaderVersion[i]);
    }
    put16(record, AdapterInfo::VendorId, adapter.vendorId);
    put16(record, AdapterInfo::SubVendorId, adapter.subVendorId);
    put16(record, AdapterInfo::DeviceId, adapter.deviceId);
    put16(record, AdapterInfo::SubDevice, adapter.subDevice);
    put8(record, AdapterInfo::PortCount, adapter.portCount);
    put8(record, AdapterInfo::Revision, adapter.revision);
    put16(record, AdapterInfo::SupportedStripeSizes, adapter.stripeSizeBits);
    put8(record, AdapterInfo::MaxParityDisks, adapter.maxParityDisks);
    // This older field is one byte wide, so the count is capped: 300 is stored as 255, where a
    // plain cast would leave 44. The full number goes into MaxPd below.
    put8(record, AdapterInfo::MaxPdOld,
         static_cast<uint8_t>(std::min<uint16_t>(adapter.maxPd, 255)));
    put16(record, AdapterInfo::SupportedRaidLevels, adapter.raidLevelBits);
    put16(record, AdapterInfo::MaxPd, adapter.maxPd);
    put16(record, AdapterInfo::MaxTransferKiB, adapter.maxTransferKiB);
    put32(record, AdapterInfo::AdvancedFeatures2, adapter.advancedFeatures2);
    putText(record, AdapterInfo::Serial, AdapterInfo::SerialLength, adapter.serial.c_str());
    applyPatches(adapter, RecordKind::AdapterInfo, 0, record, AdapterInfo::Size);
}

// The configuration is kept as raw bytes and copied whole, so adapter.config must hold at least
// AdapterConfig::Size bytes. Patches change the copy, not the stored configuration.
void adapterConfig(const SimAdapter &adapter, uint8_t *record)
{
    std::memcpy(record, adapter.config.data(), AdapterConfig::Size);
    applyPatches(adapter, RecordKind::AdapterConfig, 0, record, AdapterConfig::Size);
}

// Clears only from SupportBits onward, so the bytes in front of it stay as the caller passed them;
// fill would wipe them.
void oemInfo(const SimAdapter &adapter, uint8_t *record)
{
    std::memset(record + OemInfo::SupportBits, 0, OemInfo::Size - OemInfo::SupportBits);
    put16(record, OemInfo::SupportBits, adapter.oemSupportBits);
    put8(record, OemInfo::LinkType, adapter.linkType);
    applyPatches(adapter, RecordKind::OemInfo, 0, record, OemInfo::Size);
}

// The record is both input and output: the bytes before Value are not cleared, and some types read
// or keep what the caller put there. An unknown type returns false and leaves the record
// untouched. Only the types with a RecordKind of their own can be patched.
bool oemData(const SimAdapter &adapter, uint8_t type, uint8_t *record)
{
    switch (type) {
    case OemData::TypeNxpVersion:
        std::memset(record + OemData::Value, 0, OemData::Size - OemData::Value);
        putBytes(record, OemData::NxpVersion, adapter.nxpVersion.data(), 4);
        applyPatches(adapter, RecordKind::OemNxpVersion, 0, record, OemData::Size);
        return true;
    case OemData::TypeBuzzerStatus:
        std::memset(record + OemData::Value, 0, OemData::Size - OemData::Value);
        put8(record, OemData::Value, adapter.alarm);
        return true;
    // These three types set just the id to 1; the value bytes stay as the caller sent them.
    case OemData::TypeRaidStatus:
    case OemData::TypeDriveStatus:
    case OemData::TypeFanStatus:
        put8(record, OemData::Id, 1);
        return true;
    case OemData::TypeUserRequest:
        // The answer depends on the request itself: the id becomes 1 if the caller's value is
        // non-zero or the adapter is in low power, else 0. Value must therefore not be cleared
        // first, as the other cases do.
        put8(record, OemData::Id, get8(record, OemData::Value) != 0 || adapter.lowPower ? 1 : 0);
        return true;
    case OemData::TypeBuzzerRinging:
        std::memset(record + OemData::Value, 0, OemData::Size - OemData::Value);
        put8(record, OemData::RingState, adapter.ringing);
        applyPatches(adapter, RecordKind::OemRinging, 0, record, OemData::Size);
        return true;
    default:
        return false;
    }
}

// `starts` and `sizes` must have been built from this same adapter state, or the block ids and the
// capacity will not match the members.
void ldInfo(const SimAdapter &adapter, const SimArray &array, const BlockStarts &starts,
            const DiskSizes &sizes, uint8_t *record)
{
    fill(record, RecordKind::LdInfo);
    put16(record, LdInfo::Id, array.ldId);
    put8(record, LdInfo::Status, array.status);
    // Any task sets the flag, paused ones included; its kind, state and progress are in ldStatus.
    put8(record, LdInfo::BgaFlag, array.task.kind != 0 ? 1 : 0);
    put16(record, LdInfo::StripeKiB, array.stripeKiB);
    put8(record, LdInfo::Raid, array.raid);
    put8(record, LdInfo::DiskCount, static_cast<uint8_t>(array.members.size()));
    put8(record, LdInfo::Cache, array.vdCache);
    put16(record, LdInfo::DgId, array.dgId);
    put64(record, LdInfo::Capacity,
          arrayCapacityOf(array, sizes.usable(array.raid, array.parity, array.members)));
    putText(record, LdInfo::Name, LdInfo::NameLength, array.name.c_str());
    putBlockIds(record, starts.firstBlock(array, false), array.members.size());
    put32(record, LdInfo::DiskBlock, firstMemberBlock(adapter, array));
    applyPatches(adapter, RecordKind::LdInfo, array.ldId, record, LdInfo::Size);
}

// Describes the array as the migration will leave it: level, disk count, capacity and block ids
// come from the target, while id, name, stripe size, cache and status stay the array's. Meant for
// a migrating array, since otherwise the target's start id owns no blocks. It takes no snapshots
// and builds BlockStarts on each call.
void ldTarget(const SimAdapter &adapter, const SimArray &array, uint8_t *record)
{
    const SimTarget &target = array.target;
    fill(record, RecordKind::LdTarget);
    put16(record, LdInfo::Id, array.ldId);
    put8(record, LdInfo::Status, array.status);
    put8(record, LdInfo::BgaFlag, 1);
    put16(record, LdInfo::StripeKiB, array.stripeKiB);
    put8(record, LdInfo::Raid, target.raid);
    put8(record, LdInfo::DiskCount, static_cast<uint8_t>(target.members.size()));
    put8(record, LdInfo::Cache, array.vdCache);
    put16(record, LdInfo::DgId, array.dgId);
    put64(record, LdInfo::Capacity, targetCapacity(adapter, target));
    putText(record, LdInfo::Name, LdInfo::NameLength, array.name.c_str());
    putBlockIds(record, BlockStarts(adapter).firstBlock(array, true), target.members.size());
    put32(record, LdInfo::DiskBlock, firstMemberBlock(adapter, array));
    applyPatches(adapter, RecordKind::LdTarget, array.ldId, record, LdInfo::Size);
}

void dgInfo(const SimAdapter &adapter, const SimArray &array, const DiskSizes &sizes,
            uint8_t *record)
{
    fill(record, RecordKind::DgInfo);
    put16(record, DgInfo::Id, array.dgId);
    putText(record, DgInfo::Name, DgInfo::NameLength, array.name.c_str());
    put8(record, DgInfo::Raid, array.raid);
    put8(record, DgInfo::ParityCount, array.parity);
    put16(record, DgInfo::StripeKiB, array.stripeKiB);
    put32(record, DgInfo::DiskBlock, firstMemberBlock(adapter, array));
    const uint64_t total = sizes.usable(array.raid, array.parity, array.members);
    put64(record, DgInfo::TotalCapacity, total);
    // With 3000 KiB in total and an array of 2000, 1000 stays free; without an array all 3000 do.
    put64(record, DgInfo::FreeCapacity, total - arrayCapacityOf(array, total));
    // The count is cut together with the list, so it never promises more ids than the record has
    // slots. The spares below follow the same rule.
    const std::size_t members = std::min(array.members.size(), DgInfo::MaxMembers);
    put8(record, DgInfo::MemberCount, static_cast<uint8_t>(members));
    for (std::size_t i = 0; i < members; ++i)
        put16(record, DgInfo::MemberIds + 2 * i, array.members[i]);
    // A group carries at most one array, so only the first slot can hold an id and the others get
    // NoId.
    for (std::size_t i = 0; i < DgInfo::LdSlots; ++i)
        put16(record, DgInfo::LdIds + 2 * i, i == 0 && array.hasArray ? array.ldId : NoId);
    const std::size_t spares = std::min(array.spares.size(), DgInfo::MaxSpares);
    put8(record, DgInfo::SpareCount, static_cast<uint8_t>(spares));
    for (std::size_t i = 0; i < spares; ++i)
        put16(record, DgInfo::SpareIds + 2 * i, array.spares[i]);
    // Only rebuild and migration are reported here; for other tasks both fields keep the zero from
    // fill.
    if (isGroupTask(array.task)) {
        put16(record, DgInfo::ActivityKind, array.task.kind);
        put8(record, DgInfo::Activity, array.task.state != 0 ? 1 : 0);
    }
    applyPatches(adapter, RecordKind::DgInfo, array.dgId, record, DgInfo::Size);
}

void hdInfo(const SimAdapter &adapter, uint8_t adapterId, const SimDisk &disk, uint8_t *record)
{
    fill(record, RecordKind::HdInfo);
    put16(record, HdInfo::ParentId, disk.parentId);
    put8(record, HdInfo::ParentType, disk.parentType);
    put8(record, HdInfo::ParentPort, disk.parentPort);
    put16(record, HdInfo::Id, disk.id);
    put8(record, HdInfo::AdapterId, adapterId);
    put8(record, HdInfo::DeviceType, disk.deviceType);
    put32(record, HdInfo::Features, disk.features);
    // Fixed text fields: the text fills the field, NUL only when shorter.
    const auto putFixed = [record](std::size_t offset, std::size_t width, const std::string &s) {
        // Text longer than the field is cut, and the zeros from fill pad a shorter one.
        std::memcpy(record + offset, s.data(), std::min(width, s.size()));
    };
    putFixed(HdInfo::Model, HdInfo::ModelLength, disk.model);
    putFixed(HdInfo::Serial, HdInfo::SerialLength, disk.serial);
    putFixed(HdInfo::Firmware, HdInfo::FirmwareLength, disk.firmware);
    put64(record, HdInfo::Capacity, disk.sizeKiB);
    put32(record, HdInfo::DiskBlock, disk.diskBlock);
    applyPatches(adapter, RecordKind::HdInfo, disk.id, record, HdInfo::Size);
}

// The group has no name of its own: this record, dgInfo and the array's records all take
// array.name, so a rename shows in each of them.
void dgConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record)
{
    fill(record, RecordKind::DgConfig);
    put16(record, DgConfig::Id, array.dgId);
    put8(record, DgConfig::WriteCache, array.pdCache);
    putText(record, DgConfig::Name, DgConfig::NameLength, array.name.c_str());
    applyPatches(adapter, RecordKind::DgConfig, array.dgId, record, DgConfig::Size);
}

// Copies the task as it stands, so an idle array reports kind 0.
void ldStatus(const SimAdapter &adapter, const SimArray &array, uint8_t *record)
{
    fill(record, RecordKind::LdStatus);
    put8(record, LdStatus::BgaKind, array.task.kind);
    put16(record, LdStatus::Progress, array.task.progress);
    put8(record, LdStatus::BgaState, array.task.state);
    put16(record, LdStatus::Id, array.ldId);
    applyPatches(adapter, RecordKind::LdStatus, array.ldId, record, LdStatus::Size);
}

void ldConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record)
{
    fill(record, RecordKind::LdConfig);
    put8(record, LdConfig::Cache, array.vdCache);
    put16(record, LdConfig::Id, array.ldId);
    putText(record, LdConfig::Name, LdConfig::NameLength, array.name.c_str());
    applyPatches(adapter, RecordKind::LdConfig, array.ldId, record, LdConfig::Size);
}

void hdConfig(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record)
{
    fill(record, RecordKind::HdConfig);
    put8(record, HdConfig::WriteCache, disk.writeCache);
    put8(record, HdConfig::CurrentSpeed, disk.linkSpeed);
    put16(record, HdConfig::Id, disk.id);
    applyPatches(adapter, RecordKind::HdConfig, disk.id, record, HdConfig::Size);
}

// Patches are looked up by block id, and these ids shift when a group that sorts earlier gains or
// loses members.
void blockInfo(const SimAdapter &adapter, const Block &block, uint8_t *record)
{
    fill(record, RecordKind::BlockInfo);
    put16(record, BlockInfo::Id, block.id);
    put16(record, BlockInfo::DiskId, block.diskId);
    applyPatches(adapter, RecordKind::BlockInfo, block.id, record, BlockInfo::Size);
}

// Gives the raw patrol task in any state, whereas raidStatus reports a patrol only while it runs
// or is paused.
void hdBgaStatus(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record)
{
    fill(record, RecordKind::HdBgaStatus);
    put16(record, HdBgaStatus::Id, disk.id);
    put16(record, HdBgaStatus::Progress, disk.patrol.progress);
    put8(record, HdBgaStatus::Kind, disk.patrol.kind);
    put8(record, HdBgaStatus::State, disk.patrol.state);
    applyPatches(adapter, RecordKind::HdBgaStatus, disk.id, record, HdBgaStatus::Size);
}

// DgId names the group that the disk serves as a dedicated spare, not the group it is a member of.
void hdRaidStatus(const SimAdapter &adapter, const SimDisk &disk, const DiskRoles &roles,
                  uint8_t *record)
{
    fill(record, RecordKind::HdRaidStatus);
    uint16_t spareGroup = NoId;
    const uint8_t status = roles.raidStatus(disk, &spareGroup);
    put16(record, HdRaidStatus::Id, disk.id);
    put16(record, HdRaidStatus::DgId, spareGroup);
    put8(record, HdRaidStatus::Status, status);
    applyPatches(adapter, RecordKind::HdRaidStatus, disk.id, record, HdRaidStatus::Size);
}

void smart(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record)
{
    fill(record, RecordKind::Smart);
    // Attributes beyond MaxEntries are dropped, and the stored count covers only those written.
    const std::size_t count = std::min(disk.smart.size(), Smart::MaxEntries);
    put16(record, Smart::Count, static_cast<uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const SimSmartAttribute &a = disk.smart[i];
        // The attribute offsets count from the start of an entry, so entry 2 begins 2 * EntrySize
        // bytes after Entries. Patch offsets count from the start of the whole record.
        uint8_t *entry = record + Smart::Entries + i * Smart::EntrySize;
        put8(entry, Smart::AttributeId, a.id);
        putText(entry, Smart::AttributeName, Smart::AttributeNameLength, a.name.c_str());
        put8(entry, Smart::StatusFlags, a.flags);
        put8(entry, Smart::CurrentValue, a.current);
        put8(entry, Smart::WorstValue, a.worst);
        put8(entry, Smart::RawValue0, a.raw0);
        put8(entry, Smart::RawValue1, a.raw1);
        put8(entry, Smart::Threshold, a.threshold);
    }
    applyPatches(adapter, RecordKind::Smart, disk.id, record, Smart::Size);
}

// Events have no RecordKind, so the size comes from Event::Size and no patches apply.
void event(const SimEvent &event, uint8_t *record)
{
    std::memset(record, 0, Event::Size);
    put16(record, Event::Class, event.eventClass);
    put16(record, Event::Code, event.code);
    put32(record, Event::TimeStamp, event.timeStamp);
    put16(record, Event::DeviceId, event.deviceId);
    put8(record, Event::Severity, event.severity);
    put32(record, Event::Sequence, event.sequence);
    for (std::size_t i = 0; i < Event::ParamCount; ++i)
        put32(record, Event::Params + 4 * i, event.params[i]);
    put8(record, Event::SenseLength, event.senseLength);
    // Sense data is cut to the space in the record; SenseLength above is the event's own value and
    // isn't derived from this count.
    const std::size_t bytes = std::min(event.sense.size(), Event::MaxSense);
    if (bytes)
        putBytes(record, Event::Sense, event.sense.data(), bytes);
}

// Must run last in a builder, or later field writes would undo the patches. `key` is the id of the
// object described, and 0 for records of the adapter itself. Patches apply in list order, so the
// later one wins where two overlap.
void applyPatches(const SimAdapter &adapter, RecordKind kind, uint16_t key, uint8_t *record,
                  std::size_t size)
{
    const auto it = adapter.patches.find({kind, key});
    if (it == adapter.patches.end())
        return;
    for (const SimPatch &patch : it->second) {
        // Testing the offset first keeps the unsigned subtraction from wrapping. In a 64-byte
        // record, a patch at offset 60 fits with 4 bytes; with 5 it is skipped whole, not cut.
        if (patch.offset <= size && patch.bytes.size() <= size - patch.offset)
            std::memcpy(record + patch.offset, patch.bytes.data(), patch.bytes.size());
    }
}

} // namespace Nolva::Sim::RecordBuilder
