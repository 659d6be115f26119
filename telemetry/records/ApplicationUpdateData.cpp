/*
 * Takes its time from the shared record clock and compares versions only after the base check has
 * proved both classes equal.
 */
#include "ApplicationUpdateData.h"

namespace Telemetry {

ApplicationUpdateData::ApplicationUpdateData(const QString &newVersion, qint32 code)
    : ActionData(code, currentTimeMs())
    , m_newVersion(newVersion)
{}

bool ApplicationUpdateData::equals(const ActionData &other) const
{
    return ActionData::equals(other) &&
           m_newVersion == static_cast<const ApplicationUpdateData &>(other).m_newVersion;
}

} // namespace Telemetry
