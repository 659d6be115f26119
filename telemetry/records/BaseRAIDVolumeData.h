#pragma once

#include "ActionData.h"

#include <QDateTime>

namespace Telemetry {

// An array action: created (code 0), deleted (1) or modified (3), with the time of the event
// that showed it, the RAID level (an EnumTypes::RAIDType value, -1 when unknown) and the number
// of drives (-1 when unknown).
class BaseRAIDVolumeData : public ActionData
{
public:
    enum Code : qint32 {
        Created = 0,
        Deleted = 1,
        Alert = 2,
        Modified = 3,
    };

    BaseRAIDVolumeData(qint32 code, const QDateTime &time, qint32 raidMode, qint32 driveQuantity);

    qint32 raidMode() const { return m_raidMode; }
    qint32 driveQuantity() const { return m_driveQuantity; }

    bool equals(const ActionData &other) const override;

private:
    qint32 m_raidMode;
    qint32 m_driveQuantity;
};

} // namespace Telemetry
