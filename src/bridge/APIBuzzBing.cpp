/*
 * Reads the adapter's buzzer state through readOemData; found means the read succeeded, not that
 * the buzzer is ringing.
 */
#include "APIBuzzBing.h"

OemDataRecord *APIBuzzBing::find(uint16_t key, bool &found)
{
    found = readOemData(static_cast<uint8_t>(key), ZrApi::OemData::TypeBuzzerRinging) == 0;

    BridgeLog &log = *m_log;
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "OEM_Data");
        log.fragment("BUZZER_RINGING %d", ZrApi::get8(m_record.bytes, ZrApi::OemData::RingState));
        log.endLine();
    }
    return &m_record;
}
