/*
 * Carries out a dedicated-spare request: parse() reads both ids into m_param, then run() logs the
 * library call, makes it and keeps the returned code in m_status.
 */
#include "SetDedicatedSpare.h"

#include "RequestFields.h"

#include <zr_api.h>

SetDedicatedSpare::SetDedicatedSpare()
    : Command("PackageVDDSpare")
{}

void SetDedicatedSpare::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void SetDedicatedSpare::parse(const StructMiddle &request)
{
    RequestFields::readU16(request, "PackageVDID", m_param.arrayId);
    RequestFields::readU16(request, "DiskID", m_param.diskId);
}

void SetDedicatedSpare::run()
{
    m_log->entry(BridgeLog::ApiData, "SetDedicatedSpare");
    m_log->fragment("ZR_PD_FreeHD2DGSpare hd id %d dg id %d", m_param.diskId, m_param.arrayId);
    m_log->endLine();
    // The disk goes before the array, the reverse of the order in SetDSpareData; both have the
    // same type, so a swap would compile.
    m_status = ZR_PD_FreeHD2DGSpare(m_adapterId, m_param.diskId, m_param.arrayId);
}
