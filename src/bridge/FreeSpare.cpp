/*
 * Passes the disk id from the request to the controller call that turns a spare into a free disk,
 * and keeps that call's status as the command's answer.
 */
#include "FreeSpare.h"

#include "RequestFields.h"

#include <zr_api.h>

FreeSpare::FreeSpare()
    : Command("FreePD")
{}

void FreeSpare::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
    m_param = 0;
}

void FreeSpare::parse(const StructMiddle &request)
{
    RequestFields::readU16(request, "DiskID", m_param);
}

void FreeSpare::run()
{
    m_log->entry(BridgeLog::ApiData, "ZR_PD_Spare2FreeHD");
    m_log->fragment("id %d", m_param);
    m_log->endLine();
    m_status = ZR_PD_Spare2FreeHD(m_adapterId, m_param);
}
