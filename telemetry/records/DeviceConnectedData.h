#pragma once

#include "ActionData.h"

#include <QString>

namespace Telemetry {

// An adapter found connected (code 9), stamped with the record clock at creation: its serial,
// product kind (an EnumTypes::SubDeviceType value) and link (an EnumTypes::AdapterLinkType
// value).
class DeviceConnectedData : public ActionData
{
public:
    static constexpr qint32 ActionCode = 9;

    DeviceConnectedData(const QString &serial, qint32 subDeviceType, qint32 linkType);

    QString serial() const { return m_serial; }
    qint32 subDeviceType() const { return m_subDeviceType; }
    qint32 linkType() const { return m_linkType; }

    bool equals(const ActionData &other) const override;

private:
    QString m_serial;
    qint32 m_subDeviceType;
    qint32 m_linkType;
};

} // namespace Telemetry
