/*
 * Fills a page by the extended call, else by the plain one, whose status then decides whether
 * records are indexed.
 */
#include "APIPdInfoData.h"

APIPdInfoData::APIPdInfoData()
    : APIRequestData(ZrApi::HdInfo::Id)
{}

bool APIPdInfoData::fetch()
{
    uint8_t status = ZR_PD_GetHDInfo_Ext(adapterId(), page());
    if (status != 0) {
        // The failed call may have written records, so they are marked for the next reset to
        // clear.
        noteFailedCall();
        resetHeader(startKey());
        status = ZR_PD_GetHDInfo(adapterId(), page());
    }
    logFetch("ZR_PD_GetHDInfo_Ext", status);
    return indexPage(status);
}
