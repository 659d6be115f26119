#include "RemoveSchedule.h"

#include "ScheduleDataAccess.h"

#include <zr_api.h>

RemoveSchedule::RemoveSchedule()
    : CommandInterface("RemoveSchedule", "Index")
{}

void RemoveSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void RemoveSchedule::parse(const StructMiddle &) {}

void RemoveSchedule::run()
{
    if (!ScheduleDataAccess().RemoveSchedule(m_key))
        m_status = ZrApi::Status::Failed;
}
