/*
 * Looks up an array's migration target with one controller call; status 0 means found.
 */
#include "APIMigrateTargetVDInfoData.h"

LdInfoRecord *APIMigrateTargetVDInfoData::find(uint16_t key, bool &found)
{
    found = ZR_LD_GetTargetLDInfo(m_adapterId, key, m_record.bytes) == 0;
    logRecord("ZR_LD_GetTargetLDInfo", key);
    return &m_record;
}
