#pragma once

#include "SimModel.h"

#include <cstddef>
#include <cstdint>

namespace Nolva::Sim {

// The changing ZR_* operations of the simulated controller on one adapter's state. Each
// checks its request, updates the model from which every record is built (so all records show
// the change at once), raises the controller's events and answers 0 or an error status.
// Capacities are in KiB. Callers hold the state's lock.
class SimMutations
{
public:
    explicit SimMutations(SimAdapter &adapter);

    // Array creation: the 736-byte record (virtual-disk part, then disk-group part); only on
    // adapters offering one-call creation.
    uint8_t createPackageVd(uint8_t *param);
    // dryRun 0 builds a disk group from free disks and writes its id at offset 0; 1 only
    // checks and writes the resulting array size at offset 32.
    uint8_t createOrModifyDg(uint8_t *param, uint8_t dryRun);
    // Builds the array on the disk group named at offset 2 and starts its initialisation.
    uint8_t createOrModifyVd(const uint8_t *param);
    // Name and caches; a cache change raises its event, a rename none (the array-modified
    // event tells of a RAID change).
    uint8_t dgSetConfig(uint16_t dgId, const uint8_t *config);
    uint8_t ldSetConfig(uint16_t ldId, const uint8_t *config);
    // `stale`: the group goes, but its members and spares keep stale metadata until wiped.
    uint8_t dgDelete(uint16_t dgId, bool stale);
    uint8_t ldDelete(uint16_t ldId);
    uint8_t startMigration(const uint8_t *param);
    uint8_t startRebuild(const uint8_t *param);
    uint8_t startInit(uint16_t ldId, uint8_t initType);
    uint8_t startCheck(uint16_t ldId, uint8_t checkType);
    uint8_t dgBgaControl(uint16_t dgId, uint8_t control);
    uint8_t ldBgaControl(uint16_t ldId, uint8_t control);
    uint8_t pdBgaControl(uint16_t diskId, uint8_t control);
    uint8_t startPatrol(uint16_t diskId);
    uint8_t pdSetConfig(uint16_t diskId, const uint8_t *config);
    uint8_t spareToFree(uint16_t diskId);
    uint8_t freeToGlobalSpare(uint16_t diskId);
    uint8_t freeToDedicatedSpare(uint16_t diskId, uint16_t dgId);
    uint8_t wipe(uint16_t diskId, uint8_t mode);
    uint8_t adapterSetConfig(const uint8_t *config);
    uint8_t setOemData(const uint8_t *record);

    // Advances every running task by `percent` with a PROGRESS event; a task reaching 100
    // ends with its COMPLETE event and leaves the final state.
    void tick(unsigned percent);

    // The array size the capacity rule gives `raid` with `parity` over `members`, cut down to
    // whole GiB (rounding 1) or 10 GiB (rounding 2) unless that leaves nothing; 0 for a level
    // the controller lacks.
    uint64_t capacity(uint8_t raid, uint8_t parity, const std::vector<uint16_t> &members,
                      uint8_t rounding) const;

    // The parity count a level takes when a request or a scenario leaves it 0.
    static uint8_t defaultParity(uint8_t raid);

private:
    // Disk group creation request, read from a _CreateOrModify_DG_Param record.
    struct GroupRequest
    {
        uint8_t raid = 0;
        uint8_t parity = 0;
        uint16_t stripeKiB = 0;
        std::vector<uint16_t> disks;
    };
    static GroupRequest readGroupRequest(const uint8_t *param);
    // 0 when the level takes the disk count, else 14 or 57.
    static uint8_t checkLevel(uint8_t raid, std::size_t diskCount);
    // 0 when every disk exists and is free (members of `own` count as free), else 55 or 56.
    uint8_t checkDisksFree(const std::vector<uint16_t> &disks, const SimArray *own) const;

    SimArray *groupById(uint16_t dgId);
    SimArray *arrayById(uint16_t ldId);
    SimDisk *disk(uint16_t diskId);
    bool isFree(uint16_t diskId) const;
    uint16_t newGroupId() const;
    uint16_t newArrayId() const;
    void releaseSpare(uint16_t diskId);

    void startTask(SimArray &array, uint8_t kind);
    uint8_t controlTask(SimArray &array, uint8_t control);
    // Event base of an array task kind (range VDBGAType): 20 check, 30 fix, 40/50/60 init,
    // 70 rebuild, 80 migration.
    static uint16_t eventBase(uint8_t kind);
    void raise(uint16_t eventClass, uint16_t code, uint16_t device,
               const std::array<uint32_t, 4> &params = {});

    SimAdapter &m_adapter;
};

} // namespace Nolva::Sim
