/*
 * Starts a media patrol on the disk given by the key; parse is empty because no other field of the
 * request is used.
 */
#include "MPPD.h"

#include <zr_api.h>

MPPD::MPPD()
    : CommandInterface("MediaPatrolPD", "ID")
{}

void MPPD::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void MPPD::parse(const StructMiddle &) {}

void MPPD::run()
{
    m_log->entry(BridgeLog::ApiData, "ZR_PD_StartMediaPatrol");
    m_log->fragment("m_key %d", m_key);
    m_log->endLine();
    m_status = ZR_PD_StartMediaPatrol(m_adapterId, m_key);
}
