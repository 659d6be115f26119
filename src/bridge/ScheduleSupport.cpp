#include "ScheduleSupport.h"

#include "AddSchedule.h"
#include "StructMiddle.h"

#include <string>

ScheduleSupport::ScheduleSupport(AdapterKeys &keys)
    : ConditionInterface("GetScheduleSupport", "AdapterID")
    , m_keys(keys)
{}

void ScheduleSupport::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void ScheduleSupport::parse(const StructMiddle &) {}

void ScheduleSupport::run()
{
    m_status = AddSchedule::findOwner(m_keys, m_key).status;
}

void ScheduleSupport::writeAnswer(std::string &result)
{
    StructMiddle record(name());
    record.addValue("Answer", std::to_string(m_status));
    result = record.toXml();
}
