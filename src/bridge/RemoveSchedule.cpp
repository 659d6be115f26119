/*
 * Turns the index stated in a request into the removal of one stored schedule. setAdapter has to
 * precede parseRequest, because it resets the status by which a refused index keeps run from
 * touching the store.
 */
#include "RemoveSchedule.h"

#include "ScheduleDataAccess.h"
#include "ScheduleRequest.h"

#include <zr_api.h>

RemoveSchedule::RemoveSchedule()
    : CommandInterface("RemoveSchedule", "Index")
{}

void RemoveSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void RemoveSchedule::parseRequest(const std::string &text, const StructMiddle &)
{
    m_key = 0;
    uint32_t index = 0;
    if (ScheduleRequest(text, name().c_str()).number("Index", 0xFFFF, index) !=
        ScheduleRequest::Stated::Once) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    m_key = static_cast<uint16_t>(index);
}

void RemoveSchedule::run()
{
    if (m_status != ZrApi::Status::Ok)
        return;
    if (!ScheduleDataAccess().RemoveSchedule(m_key))
        m_status = ZrApi::Status::Failed;
}
