#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace Telemetry {

// A usage record: one user or device action, made by the code that saw it and handed to the
// telemetry manager. Records are shared: a list model emits them by value in a vector and any
// receiver may keep them. Not a QObject; records are immutable after construction.
class ActionData
{
public:
    using Ptr = std::shared_ptr<ActionData>;

    // The clock that stamps records made "now" (milliseconds since the epoch, UTC). Tests
    // replace it; the replacement is process-wide. An empty source restores the system clock.
    using ClockSource = std::function<qint64()>;
    static qint64 currentTimeMs();
    static void setClockForTesting(ClockSource source);

    virtual ~ActionData();

    // The action code (0 array created ... 9 device connected; -1 none).
    qint32 code() const { return m_code; }
    // Milliseconds since 1970-01-01 00:00 UTC.
    qint64 time() const { return m_time; }

    // True when both records are of the same class with the same time and own fields; the action
    // code is not compared.
    virtual bool equals(const ActionData &other) const;

protected:
    ActionData(qint32 code, qint64 timeMs);

private:
    qint32 m_code;
    qint64 m_time;
};

// Registers the two metatypes under the names the signals spell ("Telemetry::ActionData::Ptr",
// "std::vector<Telemetry::ActionData::Ptr>"), so that queued connections can carry them.
void registerActionDataMetaTypes();

} // namespace Telemetry

Q_DECLARE_METATYPE(Telemetry::ActionData::Ptr)
Q_DECLARE_METATYPE(std::vector<Telemetry::ActionData::Ptr>)
