/*
 * Adds the volume status to the array record; equality runs down the base chain first, and &&
 * keeps the cast from being reached when the classes differ.
 */
#include "ExtendedRAIDVolumeData.h"

namespace Telemetry {

ExtendedRAIDVolumeData::ExtendedRAIDVolumeData(qint32 code, const QDateTime &time, qint32 raidMode,
                                               qint32 driveQuantity, qint32 volumeStatus)
    : BaseRAIDVolumeData(code, time, raidMode, driveQuantity)
    , m_volumeStatus(volumeStatus)
{}

bool ExtendedRAIDVolumeData::equals(const ActionData &other) const
{
    return BaseRAIDVolumeData::equals(other) &&
           m_volumeStatus == static_cast<const ExtendedRAIDVolumeData &>(other).m_volumeStatus;
}

} // namespace Telemetry
