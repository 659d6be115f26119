/*
 * Fetches a page of disk groups; indexPage decides the result from the status.
 */
#include "APIDGInfoData.h"

APIDGInfoData::APIDGInfoData()
    : APIRequestData(ZrApi::DgInfo::Id)
{}

bool APIDGInfoData::fetch()
{
    const uint8_t status = ZR_DG_GetInfo(adapterId(), page());
    logFetch("ZR_DG_GetInfo", status);
    return indexPage(status);
}
