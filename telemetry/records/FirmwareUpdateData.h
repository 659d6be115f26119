#pragma once

#include "ActionData.h"

#include <QString>

namespace Telemetry {

// A firmware update started on the current adapter, stamped with the record clock at creation:
// the enclosure's system firmware updater (code 4) or a RAID controller firmware upload (5),
// with the versions before and after (either may be empty).
class FirmwareUpdateData : public ActionData
{
public:
    enum Code : qint32 {
        SystemFirmware = 4,
        RaidFirmware = 5,
    };

    FirmwareUpdateData(const QString &initialVersion, const QString &finalVersion, qint32 code);

    QString initialVersion() const { return m_initialVersion; }
    QString finalVersion() const { return m_finalVersion; }

    bool equals(const ActionData &other) const override;

private:
    QString m_initialVersion;
    QString m_finalVersion;
};

} // namespace Telemetry
