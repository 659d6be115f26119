/*
 * One list call fills the page, and its status decides in indexPage whether records count.
 */
#include "APIPdConfigData.h"

APIPdConfigData::APIPdConfigData()
    : APIRequestData(ZrApi::HdConfig::Id)
{}

bool APIPdConfigData::fetch()
{
    const uint8_t status = ZR_PD_GetConfig(adapterId(), page());
    logFetch("ZR_PD_GetConfig", status);
    return indexPage(status);
}
