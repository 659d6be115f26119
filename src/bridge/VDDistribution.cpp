/*
 * Splits the members' raw capacity into array capacity, redundancy and remainder. reset() must
 * come first because it clears both capacities; addDisk() and setVDSize() may then follow in
 * either order. writeFields() comes last and derives redundancy and remainder from the stored
 * values.
 */
#include "VDDistribution.h"

#include "Info.h"

void VDDistribution::reset(uint8_t raidLevel, uint8_t diskCount, uint8_t parityCount)
{
    m_raidLevel = raidLevel;
    m_diskCount = diskCount;
    m_parityCount = parityCount;
    m_total = 0;
    m_size = 0;

    BridgeLog &log = *m_log;
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "VDDistribution reset");
        log.fragment("raid 0x%x,pd_count %d,NumParityDisk %d", raidLevel, diskCount, parityCount);
        log.endLine();
    }
}

void VDDistribution::setVDSize(uint64_t capacity)
{
    m_size = capacity;

    BridgeLog &log = *m_log;
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "VDDistribution setVDSize");
        log.fragment("size 0x%llx", static_cast<unsigned long long>(capacity));
        log.endLine();
    }
}

uint64_t VDDistribution::backup() const
{
    const uint64_t n = m_diskCount;
    const uint64_t p = m_parityCount;
    switch (m_raidLevel) {
    case 1:  // RAID 1
    case 16: // RAID 10
        return m_size;
    case 5:
        // S = 800 on 5 disks gives 200; the guard avoids a zero divisor.
        return n > 1 ? m_size / (n - 1) : 0;
    case 6:
    case 96: // RAID 60
        // S = 800, n = 8, p = 2 gives 1600 / 6 = 266, fraction dropped. Without p < n the divisor
        // could be zero or wrap.
        return p < n ? m_size * p / (n - p) : 0;
    case 80: // RAID 50
        // n / 2 drops the odd disk: S = 800 gives 800 on 5 disks and 400 on 6.
        return n >= 5 ? m_size / (n / 2 - 1) : 0;
    default: // RAID 0, JBOD, RAID 1E
        return 0;
    }
}

uint64_t VDDistribution::unused() const
{
    const uint64_t kept = backup();
    // T > S + Backup, compared without forming the sum.
    return m_total > m_size && m_total - m_size > kept ? m_total - m_size - kept : 0;
}

void VDDistribution::writeFields(StructMiddle &record) const
{
    addFields(record);
}

void VDDistribution::writeFields(FlatRecord &record) const
{
    addFields(record);
}

template <typename Record>
void VDDistribution::addFields(Record &record) const
{
    Info::addNumber<uint64_t>(record, "Available", m_size);
    Info::addNumber<uint64_t>(record, "Backup", backup());
    Info::addNumber<uint64_t>(record, "Unused", unused());
}
