#include "CheckSchedule.h"

#include "ScheduleDataAccess.h"

CheckSchedule::CheckSchedule()
    : CommandInterface("CheckSchedule")
{}

void CheckSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void CheckSchedule::parse(const StructMiddle &) {}

void CheckSchedule::run()
{
    ScheduleDataAccess access;
    m_log->entry(BridgeLog::ApiData, "CheckSchedule::run");
    m_log->endLine();
    access.RunSchedule();
}
