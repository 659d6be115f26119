#include "APIAdapterInfoData.h"

AdapterInfoRecord *APIAdapterInfoData::find(uint16_t key, bool &found)
{
    reset();
    // Adapter id 255 asks the controller for every adapter's record at once, more than the
    // slot holds; no key of 255 or above names one adapter.
    if (key >= ZrApi::NoAdapter) {
        found = false;
        return &m_record;
    }
    uint8_t count = 0;
    found = ZR_Adapter_GetInfo(static_cast<uint8_t>(key), &count, m_record.bytes) == 0;
    return &m_record;
}
