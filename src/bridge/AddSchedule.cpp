#include "AddSchedule.h"

#include "APIAdapterInfoData.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "RequestFields.h"
#include "ScheduleDataAccess.h"

#include <zr_api.h>

#include <algorithm>
#include <string>

AddSchedule::AddSchedule(AdapterKeys &keys)
    : Command("AddSchedule", "AdapterID")
    , m_keys(keys)
{}

void AddSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void AddSchedule::parse(const StructMiddle &request)
{
    // The first day belongs to this request alone: one without it starts at the add.
    m_param[ScheduleRecord::StartTime].clear();
    // So do the schedule it replaces and whether it only asks.
    m_replaces.reset();
    std::string checkOnly;
    m_checkOnly = RequestFields::readText(request, "CheckOnly", checkOnly) && checkOnly == "1";
    std::string replaces;
    if (RequestFields::readText(request, "Replaces", replaces)) {
        const bool digits = !replaces.empty() && replaces.size() <= 5 &&
                            std::all_of(replaces.begin(), replaces.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || std::stoul(replaces) > 0xFFFF) {
            m_status = ZrApi::Status::InvalidRequest;
            return;
        }
        m_replaces = static_cast<uint16_t>(std::stoul(replaces));
    }
    // The serial comes from the adapter that the key names, never from an earlier request.
    APIAdapterInfoData infoData;
    infoData.reset();
    bool found = false;
    const AdapterInfoRecord *info = infoData.find(m_key, found);
    if (!found) {
        m_status = ZrApi::Status::InvalidAdapter;
        return;
    }
    const std::string serial = exactAdapterSerial(info->bytes + ZrApi::AdapterInfo::Serial,
                                                  ZrApi::AdapterInfo::SerialLength);
    // A row names its adapter by the serial alone; one that another attached adapter reports
    // too (or both none) could never tell them apart, and starts on neither; without the list
    // nothing tells, and nothing is stored.
    const AttachedAdapters attached(&m_keys);
    if (!attached.listed()) {
        m_status = ZrApi::Status::InvalidAdapter;
        return;
    }
    const auto &adapters = attached.adapters();
    const auto sharing = std::count_if(adapters.begin(), adapters.end(),
                                       [&serial](const AttachedAdapters::Adapter &adapter) {
                                           return adapter.forms.exact == serial;
                                       });
    if (sharing > 1) {
        m_status = ZrApi::Status::NotSupported;
        return;
    }
    m_param[ScheduleRecord::AdapterSN] = serial;

    const std::pair<const char *, ScheduleRecord::Field> children[] = {
            {"AdapterID", ScheduleRecord::AdapterID},
            {"PackageVDID", ScheduleRecord::PackageVDID},
            {"VDBGAType", ScheduleRecord::VDBGAType},
            {"ScheduleType", ScheduleRecord::ScheduleType},
            {"SettingTime", ScheduleRecord::SettingTime},
            {"SettingDate", ScheduleRecord::SettingDate},
            {"SettingDateSupplement", ScheduleRecord::SettingDateSupplement},
    };
    for (const auto &[child, field] : children)
        RequestFields::readText(request, child, m_param[field]);
    RequestFields::readText(request, "StartDate", m_param[ScheduleRecord::StartTime]);
    // The number changes at every rescan: a row of an adapter without a serial keeps one that
    // names no adapter, so that no reader of the file runs it by number.
    if (serial.empty())
        m_param[ScheduleRecord::AdapterID] = std::to_string(ZrApi::NoAdapter);
}

void AddSchedule::run()
{
    if (m_status != 0)
        return;
    if (m_checkOnly) {
        m_status = ZrApi::Status::Ok;
        return;
    }
    switch (ScheduleDataAccess().AddSchedule(m_param, m_replaces)) {
    case ScheduleDataAccess::AddResult::Added:
        m_status = ZrApi::Status::Ok;
        break;
    case ScheduleDataAccess::AddResult::Full:
        m_status = ZrApi::Status::ResourceNotAvailable;
        break;
    case ScheduleDataAccess::AddResult::NotWritten:
        m_status = ZrApi::Status::Failed;
        break;
    case ScheduleDataAccess::AddResult::BadText:
    case ScheduleDataAccess::AddResult::BadStartDate:
        m_status = ZrApi::Status::InvalidRequest;
        break;
    case ScheduleDataAccess::AddResult::Gone:
        m_status = ZrApi::Status::InvalidParameter;
        break;
    }
}
