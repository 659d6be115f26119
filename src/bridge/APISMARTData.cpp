/*
 * Reads one disk's SMART attributes straight into the record shared by successive finds.
 */
#include "APISMARTData.h"

SmartRecord *APISMARTData::find(uint16_t key, bool &found)
{
    found = ZR_PD_GET_SMART_INFO(m_adapterId, key, ZrApi::Smart::MaxEntries, m_record.bytes) == 0;
    logRecord("ZR_PD_GET_SMART_INFO", key);
    return &m_record;
}
