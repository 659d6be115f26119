/*
 * Fetches a page of disk group configurations, handing the status to logFetch before indexPage.
 */
#include "APIDGConfigData.h"

APIDGConfigData::APIDGConfigData()
    : APIRequestData(ZrApi::DgConfig::Id)
{}

bool APIDGConfigData::fetch()
{
    const uint8_t status = ZR_DG_GetConfig(adapterId(), page());
    logFetch("ZR_DG_GetConfig", status);
    return indexPage(status);
}
