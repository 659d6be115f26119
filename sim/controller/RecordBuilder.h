#pragma once

// Builds the controller records from the simulated state. Every builder writes the whole
// record (zero-filled first) and applies the adapter's patches for that record last, so
// derived fields stay consistent with the state and an override always wins.

#include "SimModel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nolva::Sim::RecordBuilder {

// Capacity that `raid` with `parity` parity disks gives over `members`, by the smallest member:
// RAID 0, 15 and 102 n x s; 1, 10 and 1E n x s / 2; 5, 6, 50 and 60 (n - p) x s; else 0.
uint64_t usable(const SimAdapter &adapter, uint8_t raid, uint8_t parity,
                const std::vector<uint16_t> &members);
// Capacity the group's disks give to arrays by the RAID rule over the smallest member.
uint64_t usableCapacity(const SimAdapter &adapter, const SimArray &array);
// Capacity of the array on the group: its set size, at most the usable capacity; 0 for a
// group without an array.
uint64_t arrayCapacity(const SimAdapter &adapter, const SimArray &array);

// True while the group's array migrates: then it has a target.
bool migrates(const SimArray &array);

// One block of disk space: each member of an array holds one block of it, each member of a
// migration target one block of the target. Ids are handed out from firstBlockId in group
// order, the arrays' blocks first, then the targets'; they never equal a disk id by accident.
struct Block
{
    uint16_t id = 0;
    uint16_t diskId = 0;
};
constexpr uint16_t firstBlockId = 0x100;
std::vector<Block> blocks(const SimAdapter &adapter);

// What the groups of an adapter make of its disks, gathered in one pass so that a list of
// records reads each disk's part in constant time; raidStatus gives the disk's _HD_RAID_STATUS
// code and, for a dedicated spare, the group it serves. Valid while the adapter's groups, members, spares and global spares stay unchanged.
class DiskRoles
{
public:
    explicit DiskRoles(const SimAdapter &adapter);
    uint8_t raidStatus(const SimDisk &disk, uint16_t *spareGroup) const;

private:
    struct Role
    {
        bool member = false;
        bool dedicated = false;
        bool global = false;
        uint16_t spareGroup = 0xFFFF;
    };
    std::vector<Role> m_roles; // by disk id, up to the highest id of the adapter's disks
};

// The capacity of each disk of an adapter, gathered in one pass so that the capacities of a
// list of groups cost no lookup per member; usable() answers as the free function does.
// Valid while the adapter's disks stay unchanged.
class DiskSizes
{
public:
    explicit DiskSizes(const SimAdapter &adapter);
    uint64_t usable(uint8_t raid, uint8_t parity, const std::vector<uint16_t> &members) const;

private:
    std::vector<uint64_t> m_sizes; // KiB by disk id, 0 for an id without a disk
};

// The first block id of each group's array and target (see Block), gathered in one pass.
// Valid while the adapter's groups and their members stay unchanged.
class BlockStarts
{
public:
    explicit BlockStarts(const SimAdapter &adapter);
    uint16_t firstBlock(const SimArray &array, bool target) const;

private:
    struct Start
    {
        uint16_t dgId;
        uint16_t array;
        uint16_t target;
    };
    std::vector<Start> m_starts; // in ascending group id
};

void adapterInfo(const SimAdapter &adapter, uint8_t *record);
void adapterConfig(const SimAdapter &adapter, uint8_t *record);
// The reply part of the OEM records (from offset 8); the caller's header stays.
void oemInfo(const SimAdapter &adapter, uint8_t *record);
// False for an OEM data type the controller does not answer.
bool oemData(const SimAdapter &adapter, uint8_t type, uint8_t *record);

// The block ids and disk capacities are taken from `starts` and `sizes` of the same adapter.
void ldInfo(const SimAdapter &adapter, const SimArray &array, const BlockStarts &starts,
            const DiskSizes &sizes, uint8_t *record);
void dgInfo(const SimAdapter &adapter, const SimArray &array, const DiskSizes &sizes,
            uint8_t *record);
void hdInfo(const SimAdapter &adapter, uint8_t adapterId, const SimDisk &disk, uint8_t *record);
void dgConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void ldStatus(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void ldConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void hdConfig(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record);
// The migration target of a migrating array, in the _LD_Info layout.
void ldTarget(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void blockInfo(const SimAdapter &adapter, const Block &block, uint8_t *record);
void hdBgaStatus(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record);
// The disk's part is taken from `roles` of the same adapter.
void hdRaidStatus(const SimAdapter &adapter, const SimDisk &disk, const DiskRoles &roles,
                  uint8_t *record);
// The whole _SMART_ARRAY record (header and room for 30 entries).
void smart(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record);
// One 64-byte event record.
void event(const SimEvent &event, uint8_t *record);

// Writes the patches of (kind, key) over a record of `size` bytes.
void applyPatches(const SimAdapter &adapter, RecordKind kind, uint16_t key, uint8_t *record,
                  std::size_t size);

// Size of a record kind in bytes.
std::size_t recordSize(RecordKind kind);

} // namespace Nolva::Sim::RecordBuilder
