/*
 * Changes a disk's write cache by loading its whole configuration record, replacing one byte and
 * sending it back, in the order setAdapter, parse, run.
 */
#include "PdConfig.h"

#include "APIPdConfigData.h"
#include "RequestFields.h"

using namespace ZrApi;

PdConfig::PdConfig()
    : Command("PDConfig", "ID")
{}

void PdConfig::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;

    APIPdConfigData configs;
    configs.requestOne(m_adapterId);
    bool found = false;
    const HdConfigRecord *config = configs.find(m_key, found);
    if (found)
        m_param = *config;
    else
        m_status = Status::InvalidPd;
}

void PdConfig::parse(const StructMiddle &request)
{
    uint8_t cache = 0;
    if (RequestFields::readU8(request, "PDCache", cache))
        put8(m_param.bytes, HdConfig::WriteCache, cache);
}

void PdConfig::run()
{
    if (m_status != Status::Ok)
        return;
    // The id sent to the controller is the one inside the loaded record, not m_key.
    const uint16_t diskId = get16(m_param.bytes, HdConfig::Id);
    m_log->entry(BridgeLog::ApiData, "PdConfig");
    // The call is logged before it is made, so the entry holds the record sent but no result.
    m_log->fragment("ZR_PD_SetConfig id %d", diskId);
    m_log->dump(m_param.bytes, HdConfig::Size);
    m_log->endLine();
    m_status = ZR_PD_SetConfig(m_adapterId, diskId, m_param.bytes);
}
