#pragma once

#include "ActionData.h"

namespace Telemetry {

// The user switched usage telemetry on or off (code 8), stamped with the record clock at
// creation.
class TelemetryStatusData : public ActionData
{
public:
    static constexpr qint32 ActionCode = 8;

    explicit TelemetryStatusData(bool enabled);

    bool enabled() const { return m_enabled; }

    bool equals(const ActionData &other) const override;

private:
    bool m_enabled;
};

} // namespace Telemetry
