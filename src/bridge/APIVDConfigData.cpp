/*
 * One list call fills the page; a failing status leaves no array configuration to find.
 */
#include "APIVDConfigData.h"

APIVDConfigData::APIVDConfigData()
    : APIRequestData(ZrApi::LdConfig::Id)
{}

bool APIVDConfigData::fetch()
{
    const uint8_t status = ZR_LD_GetConfig(adapterId(), page());
    logFetch("ZR_LD_GetConfig", status);
    return indexPage(status);
}
