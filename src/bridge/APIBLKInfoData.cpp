/*
 * Fetches a page of block records, with indexPage turning the status into the result.
 */
#include "APIBLKInfoData.h"

APIBLKInfoData::APIBLKInfoData()
    : APIRequestData(ZrApi::BlockInfo::Id)
{}

bool APIBLKInfoData::fetch()
{
    BridgeLog &log = *m_log;
    // Dumped before the call, while the page still holds the request.
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "ZR_BLK_GetInfo Info_Request");
        log.fragment("key is %d", startKey());
        log.dump(page(), 18);
        log.endLine();
    }
    return indexPage(ZR_BLK_GetInfo(adapterId(), page()));
}
