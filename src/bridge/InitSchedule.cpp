/*
 * Accepts the request and answers success without reading or starting anything.
 */
#include "InitSchedule.h"

InitSchedule::InitSchedule()
    : CommandInterface("InitSchedule")
{}

void InitSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void InitSchedule::parse(const StructMiddle &) {}

void InitSchedule::run() {}
