/*
 * Reads one adapter's configuration into a freshly cleared record; only status 0 counts as found.
 */
#include "APIAdapterConfigData.h"

AdapterConfigRecord *APIAdapterConfigData::find(uint16_t key, bool &found)
{
    reset();
    uint8_t count = 1;
    found = ZR_Adapter_GetConfig(static_cast<uint8_t>(key), &count, m_record.bytes) == 0;
    logRecord("ZR_Adapter_GetConfig Adapter_Config_V2", key);
    return &m_record;
}
