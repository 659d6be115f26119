/*
 * Stamps a firmware record from the shared clock and adds both versions to equality, in order: 1.0
 * to 2.0 differs from 2.0 to 1.0.
 */
#include "FirmwareUpdateData.h"

namespace Telemetry {

FirmwareUpdateData::FirmwareUpdateData(const QString &initialVersion, const QString &finalVersion,
                                       qint32 code)
    : ActionData(code, currentTimeMs())
    , m_initialVersion(initialVersion)
    , m_finalVersion(finalVersion)
{}

bool FirmwareUpdateData::equals(const ActionData &other) const
{
    if (!ActionData::equals(other))
        return false;
    // Reached only when both records have the same class.
    const auto &that = static_cast<const FirmwareUpdateData &>(other);
    return m_initialVersion == that.m_initialVersion && m_finalVersion == that.m_finalVersion;
}

} // namespace Telemetry
