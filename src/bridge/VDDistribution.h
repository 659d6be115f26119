#pragma once

#include "BridgeLog.h"

#include <cstdint>

class FlatRecord;
class StructMiddle;

// How the raw capacity of an array's member disks divides into the array's capacity, the
// redundancy that its RAID level keeps, and what neither uses. Capacities are unsigned 64-bit
// numbers in the controller's unit. A local object of one "VDDistribution" record.
class VDDistribution
{
public:
    VDDistribution() = default;

    // Sets the group's RAID level, member count and parity count; total and array capacity
    // start at 0.
    void reset(uint8_t raidLevel, uint8_t diskCount, uint8_t parityCount);
    void setVDSize(uint64_t capacity);
    // Adds one member disk's capacity to the total.
    void addDisk(uint64_t capacity) { m_total += capacity; }

    // The redundancy capacity by RAID level (RAID 1 and 10: the capacity; 5: S / (n - 1);
    // 6 and 60: S x p / (n - p); 50: S / (n / 2 - 1) from 5 disks on; otherwise 0), and the
    // unused capacity T - S - Backup, or 0 when the members hold no more than S + Backup.
    uint64_t backup() const;
    uint64_t unused() const;

    // Adds "Available", "Backup" and "Unused" to `record`.
    void writeFields(StructMiddle &record) const;
    void writeFields(FlatRecord &record) const;

private:
    template <typename Record>
    void addFields(Record &record) const;

    uint64_t m_total = 0;
    uint8_t m_raidLevel = 0;
    uint64_t m_size = 0;
    uint8_t m_diskCount = 0;
    uint8_t m_parityCount = 0;
    BridgeLog::Holder m_log;
};
