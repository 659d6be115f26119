/*
 * Each fetch makes one list call, and a non-zero status leaves the page's index empty.
 */
#include "APIPdBgaInfoData.h"

APIPdBgaInfoData::APIPdBgaInfoData()
    : APIRequestData(ZrApi::HdBgaStatus::Id)
{}

bool APIPdBgaInfoData::fetch()
{
    const uint8_t status = ZR_PD_GetBGAStatus(adapterId(), page());
    logFetch("ZR_PD_GetBGAStatus", status);
    return indexPage(status);
}
