/*
 * One list call fills the page; indexPage accepts its records only on status 0.
 */
#include "APIPdRaidStatus.h"

APIPdRaidStatus::APIPdRaidStatus()
    : APIRequestData(ZrApi::HdRaidStatus::Id)
{}

bool APIPdRaidStatus::fetch()
{
    const uint8_t status = ZR_PD_GetHDRaidStatus(adapterId(), page());
    logFetch("ZR_PD_GetHDRaidStatus", status);
    return indexPage(status);
}
