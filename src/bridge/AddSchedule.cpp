#include "AddSchedule.h"

#include "APIAdapterInfoData.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "RequestFields.h"
#include "ScheduleDataAccess.h"
#include "StructMiddle.h"

#include <zr_api.h>

#include <algorithm>
#include <optional>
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

namespace {

// The text of a child that a request states at most once, as one text: none when absent, and
// `stated` false when it is empty, repeated or a list.
std::optional<std::string> statedOnce(const StructMiddle &request, const char *name, bool &stated)
{
    std::string text;
    const bool read = RequestFields::readText(request, name, text);
    stated = !request.irregular(name) && (read || !request.field(name));
    return read ? std::optional<std::string>(text) : std::nullopt;
}

// An index as the store writes one: a decimal number up to 65535 without sign or leading zero.
std::optional<uint16_t> indexOf(const std::string &text)
{
    const bool digits =
            !text.empty() && text.size() <= 5 && (text == "0" || text[0] != '0') &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoul(text) > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(std::stoul(text));
}

} // namespace

AddSchedule::Owner AddSchedule::findOwner(AdapterKeys &keys, uint16_t key)
{
    Owner owner;
    APIAdapterInfoData infoData;
    infoData.reset();
    bool found = false;
    const AdapterInfoRecord *info = infoData.find(key, found);
    if (!found) {
        owner.status = ZrApi::Status::InvalidAdapter;
        return owner;
    }
    owner.serial = exactAdapterSerial(info->bytes + ZrApi::AdapterInfo::Serial,
                                      ZrApi::AdapterInfo::SerialLength);
    // A row names its adapter by the serial alone; one that another attached adapter reports
    // too (or both none) could never tell them apart, and starts on neither; without the list
    // nothing tells, and nothing is stored.
    const AttachedAdapters attached(&keys);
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

void AddSchedule::parse(const StructMiddle &request)
{
    // The first day belongs to this request alone: one without it starts at the add.
    m_param[ScheduleRecord::StartTime].clear();
    // So do the schedule it replaces and whether it only asks; each takes exactly its one value.
    m_replaces.reset();
    m_owner.reset();
    bool stated = true;
    const std::optional<std::string> checkOnly = statedOnce(request, "CheckOnly", stated);
    m_checkOnly = checkOnly.has_value();
    if (!stated || (checkOnly && *checkOnly != "1")) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    const std::optional<std::string> replaces = statedOnce(request, "Replaces", stated);
    if (!stated || (replaces && !indexOf(*replaces))) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    if (replaces)
        m_replaces = indexOf(*replaces);
    // The serial comes from the adapter that the key names, never from an earlier request.
    Owner owner = findOwner(m_keys, m_key);
    if (owner.status != ZrApi::Status::Ok) {
        m_status = owner.status;
        return;
    }
    const std::string serial = owner.serial;
    m_owner = std::move(owner.listing);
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
    // A replaced row must be the adapter's own, which the listing names.
    std::optional<ScheduleDataAccess::Replacement> replacement;
    if (m_replaces) {
        if (!m_owner) {
            m_status = ZrApi::Status::InvalidAdapter;
            return;
        }
        replacement = ScheduleDataAccess::Replacement{*m_replaces, *m_owner};
    }
    switch (ScheduleDataAccess().AddSchedule(m_param, replacement)) {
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
