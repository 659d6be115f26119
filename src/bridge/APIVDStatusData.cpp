/*
 * One list call fills the page, whose states can be looked up only after status 0.
 */
#include "APIVDStatusData.h"

APIVDStatusData::APIVDStatusData()
    : APIRequestData(ZrApi::LdStatus::Id)
{}

bool APIVDStatusData::fetch()
{
    const uint8_t status = ZR_LD_GetStatus(adapterId(), page());
    logFetch("ZR_LD_GetStatus", status);
    return indexPage(status);
}
