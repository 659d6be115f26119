/*
 * Converts the event's time to epoch milliseconds for the base class and adds RAID mode and drive
 * count to equality.
 */
#include "BaseRAIDVolumeData.h"

namespace Telemetry {

BaseRAIDVolumeData::BaseRAIDVolumeData(qint32 code, const QDateTime &time, qint32 raidMode,
                                       qint32 driveQuantity)
    : ActionData(code, time.toMSecsSinceEpoch())
    , m_raidMode(raidMode)
    , m_driveQuantity(driveQuantity)
{}

bool BaseRAIDVolumeData::equals(const ActionData &other) const
{
    if (!ActionData::equals(other))
        return false;
    // The cast is valid only because the base check has already matched the classes.
    const auto &that = static_cast<const BaseRAIDVolumeData &>(other);
    return m_raidMode == that.m_raidMode && m_driveQuantity == that.m_driveQuantity;
}

} // namespace Telemetry
