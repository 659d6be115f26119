#pragma once

#include "BaseRAIDVolumeData.h"

namespace Telemetry {

// An array alert (code 2): the array fields plus its status (an EnumTypes::VDStatusType value,
// -1 when unknown).
class ExtendedRAIDVolumeData : public BaseRAIDVolumeData
{
public:
    ExtendedRAIDVolumeData(qint32 code, const QDateTime &time, qint32 raidMode,
                           qint32 driveQuantity, qint32 volumeStatus);

    qint32 volumeStatus() const { return m_volumeStatus; }

    bool equals(const ActionData &other) const override;

private:
    qint32 m_volumeStatus;
};

} // namespace Telemetry
