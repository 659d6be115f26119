/*
 * Each fetch reads one page of arrays and indexes it only on status 0.
 */
#include "APIVDInfoData.h"

APIVDInfoData::APIVDInfoData()
    : APIRequestData(ZrApi::LdInfo::Id)
{}

bool APIVDInfoData::fetch()
{
    const uint8_t status = ZR_LD_GetInfo(adapterId(), page());
    logFetch("ZR_LD_GetInfo", status);
    return indexPage(status);
}
