/*
 * Reads an adapter's configuration, lays the request's values over it, writes the whole record
 * back and then matches the audible alarm. setAdapter has to come first, since it fills both the
 * record that parse edits and the untouched copy that keepsToTelling compares it with. The status
 * it stores also decides whether run writes at all.
 */
#include "AdapterConfig.h"

#include "RequestFields.h"

#include <string>

namespace Oem = ZrApi::Oem;
namespace OemData = ZrApi::OemData;
namespace Status = ZrApi::Status;
using ZrApi::get8;
using ZrApi::put8;

namespace {

// Values sent with the user request type; they differ from the alarm setting, where 0 is off and
// anything else is on.
constexpr uint8_t AlarmOn = 5;
constexpr uint8_t AlarmOff = 4;

} // namespace

AdapterConfig::AdapterConfig()
    : Command("AdapterConfig")
{}

void AdapterConfig::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    uint8_t count = 1;
    // Cleared at each request, so that an earlier alias-only request does not keep a later one
    // from switching the alarm.
    m_aliasOnly = false;
    m_status = ZR_Adapter_GetConfig(m_adapterId, &count, m_param.bytes);
    m_read = m_param;
    m_log->entry(BridgeLog::ApiData, "AdapterConfig ZR_Adapter_GetConfig");
    m_log->dump(m_param.bytes, ZrApi::AdapterConfig::Size);
    m_log->endLine();
}

void AdapterConfig::parse(const StructMiddle &request)
{
    static constexpr struct
    {
        const char *name;
        std::size_t offset;
    } settings[] = {
            {"AlarmOn", ZrApi::AdapterConfig::Alarm},
            {"AutoRebuild", ZrApi::AdapterConfig::AutoRebuild},
            {"SMARTPoll", ZrApi::AdapterConfig::SmartPoll},
            {"DiskCheckSpeed", ZrApi::AdapterConfig::DiskCheckSpeed},
            {"CopyBack", ZrApi::AdapterConfig::CopyBack},
            {"SyncSpeed", ZrApi::AdapterConfig::SyncSpeed},
            {"InitSpeed", ZrApi::AdapterConfig::InitSpeed},
            {"RebuildSpeed", ZrApi::AdapterConfig::RebuildSpeed},
            {"MigrateSpeed", ZrApi::AdapterConfig::MigrateSpeed},
    };
    for (const auto &setting : settings)
        RequestFields::readU8(request, setting.name, m_param.bytes[setting.offset]);

    std::string text;
    if (RequestFields::readText(request, "SerialNo", text))
        RequestFields::putText(m_param.bytes + ZrApi::AdapterConfig::Serial,
                               ZrApi::AdapterConfig::TextLength, text);
    if (RequestFields::readText(request, "Alias", text))
        RequestFields::putText(m_param.bytes + ZrApi::AdapterConfig::Alias,
                               ZrApi::AdapterConfig::TextLength, text);
}

// Compares bytes, not field names: a request that repeats a setting's present value still passes,
// while one changed byte outside the alias field, the serial included, gives false.
bool AdapterConfig::keepsToTelling()
{
    // A failed read writes nothing: run() answers its code.
    if (m_status != Status::Ok)
        return true;
    constexpr std::size_t alias = ZrApi::AdapterConfig::Alias;
    constexpr std::size_t aliasEnd = alias + ZrApi::AdapterConfig::TextLength;
    for (std::size_t at = 0; at < ZrApi::AdapterConfig::Size; ++at) {
        if ((at < alias || at >= aliasEnd) && m_param.bytes[at] != m_read.bytes[at])
            return false;
    }
    m_aliasOnly = true;
    return true;
}

void AdapterConfig::run()
{
    // The code of the failed read stays in m_status as the command's result.
    if (m_status != Status::Ok)
        return;
    m_log->entry(BridgeLog::ApiData, "AdapterConfig ZR_Adapter_SetConfig");
    m_log->dump(m_param.bytes, ZrApi::AdapterConfig::Size);
    m_status = ZR_Adapter_SetConfig(m_adapterId, m_param.bytes);
    m_log->fragment("ret %d ", m_status);
    if (!m_aliasOnly)
        syncAlarm();
    m_log->endLine();
}

// Asks for the buzzer's present value and sends a change only when it differs from the setting.
// With alarm 1 and present 0 it sends AlarmOn, 5; with both 0 it sends nothing.
void AdapterConfig::syncAlarm()
{
    OemDataRecord oem{};
    Oem::putHeader(oem.bytes);
    put8(oem.bytes, OemData::Type, OemData::TypeBuzzerStatus);
    ZR_Adapter_Get_OEM_Data(m_adapterId, oem.bytes);

    const uint8_t alarm = get8(m_param.bytes, ZrApi::AdapterConfig::Alarm);
    const uint8_t present = get8(oem.bytes, OemData::Value);
    m_log->fragment(" OEM_data value %d, alarm %d ", present, alarm);
    if (alarm == present)
        return;
    // The record of the query is used again, so the header written above still stands and only
    // type and value change.
    put8(oem.bytes, OemData::Type, OemData::TypeUserRequest);
    put8(oem.bytes, OemData::Value, alarm != 0 ? AlarmOn : AlarmOff);
    const uint8_t result = ZR_Adapter_Set_OEM_Data(m_adapterId, oem.bytes);
    m_log->fragment(" ZR_Adapter_Set_OEM_Data ret %d ", result);
}
