/*
 * Builds the record of a consent change and compares two such records.
 */
#include "TelemetryStatusData.h"

namespace Telemetry {

TelemetryStatusData::TelemetryStatusData(bool enabled)
    : ActionData(ActionCode, currentTimeMs())
    , m_enabled(enabled)
{}

bool TelemetryStatusData::equals(const ActionData &other) const
{
    // The base comparison must reject other classes first, because the static_cast checks nothing.
    return ActionData::equals(other) &&
           m_enabled == static_cast<const TelemetryStatusData &>(other).m_enabled;
}

} // namespace Telemetry
