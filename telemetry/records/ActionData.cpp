/*
 * Stamps and compares records: the clock is a replaceable function with the system clock as
 * fallback, and equality here is the base step that derived classes extend.
 */
#include "ActionData.h"

#include <QDateTime>

#include <typeinfo>

namespace Telemetry {

namespace {

ActionData::ClockSource &clockSource()
{
    static ActionData::ClockSource source;
    return source;
}

} // namespace

qint64 ActionData::currentTimeMs()
{
    const ClockSource &source = clockSource();
    return source ? source() : QDateTime::currentMSecsSinceEpoch();
}

void ActionData::setClockForTesting(ClockSource source)
{
    clockSource() = std::move(source);
}

ActionData::ActionData(qint32 code, qint64 timeMs)
    : m_code(code)
    , m_time(timeMs)
{}

ActionData::~ActionData() = default;

bool ActionData::equals(const ActionData &other) const
{
    // The exact dynamic class must match; the derived overrides rely on this before they
    // static_cast other.
    return typeid(*this) == typeid(other) && m_time == other.m_time;
}

void registerActionDataMetaTypes()
{
    qRegisterMetaType<ActionData::Ptr>("Telemetry::ActionData::Ptr");
    qRegisterMetaType<std::vector<ActionData::Ptr>>("std::vector<Telemetry::ActionData::Ptr>");
}

} // namespace Telemetry
