/*
 * Queries one OEM value through a single ZR_Adapter_Get_OEM_Data exchange. parse puts type and
 * value into m_param, run sends them and stores the returned id beside them, and writeAnswer
 * prints all three.
 */
#include "OEMStatus.h"

#include "ApiRecord.h"
#include "RequestFields.h"
#include "StructMiddle.h"

#include <string>

using namespace ZrApi;

OEMStatus::OEMStatus()
    : Condition("GetOEMStatus")
{}

void OEMStatus::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void OEMStatus::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "OEMType", m_param.oemType);
    RequestFields::readU8(request, "OEMValue", m_param.oemValue);
}

void OEMStatus::run()
{
    // A fresh zeroed record for each run keeps bytes of an earlier reply out of the request.
    OemDataRecord oem{};
    Oem::putHeader(oem.bytes);
    put8(oem.bytes, OemData::Type, m_param.oemType);
    put8(oem.bytes, OemData::Value, m_param.oemValue);
    m_status = ZR_Adapter_Get_OEM_Data(m_adapterId, oem.bytes);
    m_log->entry(BridgeLog::ApiData, "OEMStatus ZR_Adapter_Get_OEM_Data");
    // Type and value are logged from the record after the call, so the line shows what it holds
    // then.
    m_log->fragment("type %d, value %d, id %d ", get8(oem.bytes, OemData::Type),
                    get8(oem.bytes, OemData::Value), get8(oem.bytes, OemData::Id));
    m_log->endLine();
    m_param.oemId = get8(oem.bytes, OemData::Id);
}

void OEMStatus::writeAnswer(std::string &result)
{
    StructMiddle record(name());
    // Type and value are echoed from m_param, as requested, not from the reply record.
    record.addValue("OEMID", std::to_string(m_param.oemId));
    record.addValue("OEMType", std::to_string(m_param.oemType));
    record.addValue("OEMValue", std::to_string(m_param.oemValue));
    result = record.toXml();
}
