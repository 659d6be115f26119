/*
 * Reads an adapter's NXP version through readOemData and logs it whether or not it was found.
 */
#include "APINXPVer.h"

OemDataRecord *APINXPVer::find(uint16_t key, bool &found)
{
    const uint8_t status = readOemData(static_cast<uint8_t>(key), ZrApi::OemData::TypeNxpVersion);
    const uint8_t *version = m_record.bytes + ZrApi::OemData::NxpVersion;
    found = status == 0 && version[0] != 0;

    BridgeLog &log = *m_log;
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "OEM_Data");
        log.fragment("NXP_VER %x.%x.%x.%x", version[0], version[1], version[2], version[3]);
        log.endLine();
    }
    return &m_record;
}
