#include "AddSchedule.h"

#include "APIAdapterInfoData.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "RequestFields.h"
#include "Schedule.h"
#include "ScheduleDataAccess.h"

#include <zr_api.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Stated = ScheduleRequest::Stated;

constexpr uint32_t RunOnce = 0;
constexpr uint32_t Weekly = 2;
constexpr uint32_t Monthly = 3;

// "hhmm" of a time of day, as the store writes times.
bool isTimeOfDay(const std::string &text)
{
    if (text.size() != 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(text.substr(0, 2)) <= 23 && std::stoi(text.substr(2, 2)) <= 59;
}

} // namespace

AddSchedule::AddSchedule(AdapterKeys &keys, ScheduleRowKeys &rows)
    : Command("AddSchedule", "AdapterID")
    , m_keys(keys)
    , m_rows(rows)
{}

void AddSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

ScheduleRequest::Stated AddSchedule::readAdapterId(const ScheduleRequest &request, uint8_t &id)
{
    uint32_t number = 0;
    const Stated stated = request.number("AdapterID", ZrApi::NoAdapter, number);
    if (stated == Stated::Once)
        id = static_cast<uint8_t>(number);
    return stated;
}

AddSchedule::Owner AddSchedule::findOwner(AdapterKeys *keys, uint8_t adapterId)
{
    Owner owner;
    APIAdapterInfoData infoData;
    infoData.reset();
    bool found = false;
    const AdapterInfoRecord *info = infoData.find(adapterId, found);
    if (!found) {
        owner.status = ZrApi::Status::InvalidAdapter;
        return owner;
    }
    owner.serial = exactAdapterSerial(info->bytes + ZrApi::AdapterInfo::Serial,
                                      ZrApi::AdapterInfo::SerialLength);
    // A row names its adapter by the serial alone; one that another attached adapter reports
    // too (or both none) could never tell them apart, and starts on neither; without the list
    // nothing tells, and nothing is stored.
    const AttachedAdapters attached(keys);
    if (!attached.listed()) {
        owner.status = ZrApi::Status::InvalidAdapter;
        return owner;
    }
    for (const AttachedAdapters::Adapter &adapter : attached.adapters()) {
        if (adapter.forms.exact != owner.serial)
            continue;
        if (owner.listing) {
            owner.status = ZrApi::Status::NotSupported;
            return owner;
        }
        owner.listing = adapter;
    }
    return owner;
}

uint8_t AddSchedule::admission(AdapterKeys &keys, uint8_t adapterId)
{
    const Owner owner = findOwner(&keys, adapterId);
    const std::optional<AttachedAdapters::Adapter> listed = keys.listedAt(adapterId);
    if (listed && (listed->alike || listed->held))
        return ZrApi::Status::InvalidAdapter;
    return owner.status;
}

bool AddSchedule::readTask(const ScheduleRequest &request)
{
    using Field = ScheduleRecord::Field;
    // A number as the store writes numbers, stated once, is stored as that text.
    const auto number = [&](const char *name, uint32_t limit, Field field, uint32_t &value) {
        if (request.number(name, limit, value) != Stated::Once)
            return false;
        m_param[field] = std::to_string(value);
        return true;
    };
    uint32_t array = 0;
    uint32_t task = 0;
    uint32_t type = 0;
    uint32_t date = 0;
    if (!number("PackageVDID", 0xFFFF, ScheduleRecord::PackageVDID, array) ||
        !number("VDBGAType", 0xFFFF, ScheduleRecord::VDBGAType, task) ||
        !number("ScheduleType", 9, ScheduleRecord::ScheduleType, type))
        return false;
    std::string &time = m_param[ScheduleRecord::SettingTime];
    if (request.text("SettingTime", time) != Stated::Once || !isTimeOfDay(time))
        return false;
    // A run-once schedule's day; a repeating one's interval.
    if (type == RunOnce) {
        std::string &day = m_param[ScheduleRecord::SettingDate];
        if (request.text("SettingDate", day) != Stated::Once || !Schedule::isCalendarDate(day))
            return false;
    } else if (!number("SettingDate", 0xFFFFFFFF, ScheduleRecord::SettingDate, date)) {
        return false;
    }
    // The weekday or the day of the month that a weekly or monthly schedule runs on; the other
    // types do not read it.
    uint32_t day = 0;
    switch (type) {
    case Weekly:
        if (!number("SettingDateSupplement", 6, ScheduleRecord::SettingDateSupplement, day))
            return false;
        break;
    case Monthly:
        if (!number("SettingDateSupplement", 31, ScheduleRecord::SettingDateSupplement, day) ||
            day == 0)
            return false;
        break;
    default: {
        std::string &supplement = m_param[ScheduleRecord::SettingDateSupplement];
        switch (request.text("SettingDateSupplement", supplement)) {
        case Stated::Absent:
            break;
        case Stated::Once:
            if (supplement != "-1" && !RequestFields::storedNumber(supplement, 31))
                return false;
            break;
        case Stated::Empty:
        case Stated::Otherwise:
            return false;
        }
    }
    }
    // The first day, which the store checks; empty for none.
    switch (request.text("StartDate", m_param[ScheduleRecord::StartTime])) {
    case Stated::Absent:
    case Stated::Empty:
    case Stated::Once:
        return true;
    case Stated::Otherwise:
        break;
    }
    return false;
}

void AddSchedule::parseRequest(const std::string &text, const StructMiddle &)
{
    // Each request starts from nothing: its key, numbers and choices are its own.
    m_param = ScheduleRecord{};
    m_named.reset();
    m_replaces.reset();
    m_owner.reset();
    m_checkOnly = false;
    m_key = 0;
    const auto refuse = [this] { m_status = ZrApi::Status::InvalidRequest; };

    const ScheduleRequest request(text, name().c_str());
    uint8_t adapterId = 0;
    if (readAdapterId(request, adapterId) != Stated::Once)
        return refuse();
    m_key = adapterId;
    m_named = adapterId;
    // Whether it only asks, and the schedule it replaces, each take exactly their one value.
    std::string checkOnly;
    switch (request.text("CheckOnly", checkOnly)) {
    case Stated::Absent:
        break;
    case Stated::Once:
        if (checkOnly != "1")
            return refuse();
        m_checkOnly = true;
        break;
    case Stated::Empty:
    case Stated::Otherwise:
        return refuse();
    }
    uint32_t replaces = 0;
    switch (request.number("Replaces", 0xFFFF, replaces)) {
    case Stated::Absent:
        break;
    case Stated::Once:
        m_replaces = static_cast<uint16_t>(replaces);
        break;
    case Stated::Empty:
    case Stated::Otherwise:
        return refuse();
    }
    if (!m_checkOnly && !readTask(request))
        return refuse();

    // The serial comes from the adapter that the request names.
    Owner owner = findOwner(&m_keys, adapterId);
    if (owner.status != ZrApi::Status::Ok) {
        m_status = owner.status;
        return;
    }
    m_owner = std::move(owner.listing);
    m_param[ScheduleRecord::AdapterSN] = owner.serial;
    // The number changes at every rescan: a row of an adapter without a serial keeps one that
    // names no adapter, so that no reader of the file runs it by number.
    m_param[ScheduleRecord::AdapterID] =
            std::to_string(owner.serial.empty() ? ZrApi::NoAdapter : adapterId);
}
void AddSchedule::run()
{
    if (m_status != 0)
        return;
    if (m_checkOnly) {
        m_status = ZrApi::Status::Ok;
        return;
    }
    // A replaced row must be the adapter's own, which the listing names.
    std::optional<ScheduleDataAccess::Replacement> replacement;
    if (m_replaces) {
        if (!m_owner) {
            m_status = ZrApi::Status::InvalidAdapter;
            return;
        }
        replacement = ScheduleDataAccess::Replacement{*m_replaces, *m_owner};
    }
    std::optional<std::string> ownerKey;
    if (m_owner)
        ownerKey = m_owner->listed;
    switch (ScheduleDataAccess(nullptr, &m_rows).AddSchedule(m_param, replacement, ownerKey)) {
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
