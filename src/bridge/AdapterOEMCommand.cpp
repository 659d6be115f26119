/*
 * Packs the four request bytes into an OEM data record and sends it to the chosen adapter.
 * setAdapter and parse must both come before run, which replaces the status with the API's own
 * code.
 */
#include "AdapterOEMCommand.h"

#include "ApiRecord.h"
#include "RequestFields.h"

using namespace ZrApi;

AdapterOEMCommand::AdapterOEMCommand()
    : Command("OEMCommand")
{}

void AdapterOEMCommand::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void AdapterOEMCommand::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "OEMType", m_param.oemType);
    RequestFields::readU8(request, "OEMValue", m_param.oemValue);
    RequestFields::readU8(request, "OEMID", m_param.oemId);
    RequestFields::readU8(request, "Force", m_param.force);
}

// Judges what parse left in m_param, so it answers for the request parsed last. The force byte is
// not looked at: a mute with any force value counts.
bool AdapterOEMCommand::harmsNone() const
{
    constexpr uint8_t BuzzerOff = 1;
    return m_param.oemType == OemData::TypeUserRequest && m_param.oemValue == BuzzerOff &&
           m_param.oemId == 0;
}

void AdapterOEMCommand::run()
{
    // Zeroed first, so record bytes that neither the header nor the four fields set go out as 0.
    OemDataRecord oem{};
    Oem::putHeader(oem.bytes);
    put8(oem.bytes, OemData::Type, m_param.oemType);
    put8(oem.bytes, OemData::Value, m_param.oemValue);
    put8(oem.bytes, OemData::Id, m_param.oemId);
    put8(oem.bytes, OemData::Force, m_param.force);
    m_log->entry(BridgeLog::ApiData, "AdapterOEMCommand ZR_Adapter_Set_OEM_Data");
    m_log->fragment("type %d, value %d, id %d, force %d ", m_param.oemType, m_param.oemValue,
                    m_param.oemId, m_param.force);
    m_log->endLine();
    m_status = ZR_Adapter_Set_OEM_Data(m_adapterId, oem.bytes);
}
