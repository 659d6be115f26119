/*
 * Makes a disk a global spare: parse() puts its id in m_param, and run() logs the library call,
 * makes it and keeps the returned code in m_status.
 */
#include "SetGlobleSpare.h"

#include "RequestFields.h"

#include <zr_api.h>

SetGlobleSpare::SetGlobleSpare()
    : Command("SparePD")
{}

void SetGlobleSpare::setAdapter(uint8_t adapterId)
{
    // run() passes this id on, so it must be set first.
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void SetGlobleSpare::parse(const StructMiddle &request)
{
    RequestFields::readU16(request, "DiskID", m_param);
}

void SetGlobleSpare::run()
{
    m_log->entry(BridgeLog::ApiData, "SetGlobleSpare");
    m_log->fragment("ZR_PD_FreeHD2GlobalSpare hd id %d", m_param);
    m_log->endLine();
    m_status = ZR_PD_FreeHD2GlobalSpare(m_adapterId, m_param);
}
