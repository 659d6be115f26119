/*
 * Answers a support question in steps that share m_status: parseRequest() takes the id from the
 * raw text, run() asks AddSchedule::admission, and writeAnswer() prints the status. A failed read
 * skips the check and its code becomes the answer.
 */
#include "ScheduleSupport.h"

#include "AddSchedule.h"
#include "ScheduleRequest.h"
#include "StructMiddle.h"

#include <zr_api.h>

#include <string>

ScheduleSupport::ScheduleSupport(AdapterKeys &keys)
    : ConditionInterface("GetScheduleSupport", "AdapterID")
    , m_keys(keys)
{}

void ScheduleSupport::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    // Has to happen before parseRequest(), since clearing the status afterwards would wipe a
    // failure recorded there.
    m_status = 0;
}

void ScheduleSupport::parseRequest(const std::string &text, const StructMiddle &)
{
    uint8_t adapterId = 0;
    m_key = 0;
    if (AddSchedule::readAdapterId(ScheduleRequest(text, name().c_str()), adapterId) !=
        ScheduleRequest::Stated::Once) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    m_key = adapterId;
}

void ScheduleSupport::run()
{
    if (m_status != ZrApi::Status::Ok)
        return;
    m_status = AddSchedule::admission(m_keys, static_cast<uint8_t>(m_key));
}

void ScheduleSupport::writeAnswer(std::string &result)
{
    StructMiddle record(name());
    record.addValue("Answer", std::to_string(m_status));
    result = record.toXml();
}
