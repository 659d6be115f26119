/*
 * Reads the OEM information of the adapter chosen by the earlier request call. The key is ignored,
 * so different keys read the same adapter.
 */
#include "APIOEMInfo.h"

OemInfoRecord *APIOEMInfo::find(uint16_t, bool &found)
{
    reset();
    ZrApi::Oem::putHeader(m_record.bytes);
    found = ZR_Adapter_Get_OEM_Info(m_adapterId, m_record.bytes) == 0;

    BridgeLog &log = *m_log;
    if (log.enabled(BridgeLog::ApiData)) {
        // The value logged as key is the adapter id, not the caller's key.
        log.entry(BridgeLog::ApiData, "Adapter OEM Info link_type");
        log.fragment("key: %d data %d", m_adapterId,
                     ZrApi::get8(m_record.bytes, ZrApi::OemInfo::LinkType));
        log.endLine();
        log.entry(BridgeLog::ApiData, "Adapter OEM Info support_bit");
        log.fragment("key: %d data %d", m_adapterId,
                     ZrApi::get16(m_record.bytes, ZrApi::OemInfo::SupportBits));
        log.endLine();
    }
    return &m_record;
}
