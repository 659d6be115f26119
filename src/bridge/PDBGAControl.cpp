/*
 * Passes the requested action for the disk in m_key to ZR_PD_BGAControl, whose return value
 * becomes the status.
 */
#include "PDBGAControl.h"

#include "RequestFields.h"

#include <zr_api.h>

PDBGAControl::PDBGAControl()
    : Command("PDBGAControl", "PDID")
{}

void PDBGAControl::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void PDBGAControl::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "BGAControl", m_param);
}

void PDBGAControl::run()
{
    // Logged before the call, so the entry stands whatever the outcome.
    m_log->entry(BridgeLog::ApiData, "ZR_PD_BGAControl");
    m_log->fragment("id %d action %d", m_key, m_param);
    m_log->endLine();
    m_status = ZR_PD_BGAControl(m_adapterId, m_key, m_param);
}
