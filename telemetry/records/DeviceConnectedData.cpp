/*
 * Builds a record with a fixed action code and the record clock's time, and compares serial, kind
 * and link after the base check.
 */
#include "DeviceConnectedData.h"

namespace Telemetry {

DeviceConnectedData::DeviceConnectedData(const QString &serial, qint32 subDeviceType,
                                         qint32 linkType)
    : ActionData(ActionCode, currentTimeMs())
    , m_serial(serial)
    , m_subDeviceType(subDeviceType)
    , m_linkType(linkType)
{}

bool DeviceConnectedData::equals(const ActionData &other) const
{
    if (!ActionData::equals(other))
        return false;
    // Needs the class match above; before it, other may be any record.
    const auto &that = static_cast<const DeviceConnectedData &>(other);
    return m_serial == that.m_serial && m_subDeviceType == that.m_subDeviceType &&
           m_linkType == that.m_linkType;
}

} // namespace Telemetry
