/*
 * Wipes one disk through ZR_PD_WipeHDMDD, taking the disk id from the request body because the
 * constructor declares no key element.
 */
#include "PDSetFree.h"

#include "RequestFields.h"

#include <zr_api.h>

PDSetFree::PDSetFree()
    : Command("SetPDFree")
{}

void PDSetFree::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void PDSetFree::parse(const StructMiddle &request)
{
    RequestFields::readU16(request, "ID", m_param);
}

void PDSetFree::run()
{
    m_log->entry(BridgeLog::ApiData, "PDSetFree ZR_PD_WipeHDMDD");
    m_log->fragment("wipe adapter %d, id %d, ", m_adapterId, m_param);
    m_log->endLine();
    // The controller's return code becomes the command's status unchanged.
    m_status = ZR_PD_WipeHDMDD(m_adapterId, m_param, 1);
}
