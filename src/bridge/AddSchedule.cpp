#include "AddSchedule.h"

#include "APIAdapterInfoData.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "RequestFields.h"
#include "ScheduleDataAccess.h"
#include "StructMiddle.h"

#include <zr_api.h>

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

RequestFields::Stated AddSchedule::readAdapterId(const StructMiddle &request, uint8_t &id)
{
    uint32_t number = 0;
    const RequestFields::Stated stated =
            RequestFields::readStoredNumber(request, "AdapterID", ZrApi::NoAdapter, number);
    if (stated == RequestFields::Stated::Once)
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

void AddSchedule::parse(const StructMiddle &request)
{
    using Stated = RequestFields::Stated;
    // Each request starts from nothing: its key, texts and choices are its own.
    m_param = ScheduleRecord{};
    m_replaces.reset();
    m_owner.reset();
    m_checkOnly = false;
    m_key = 0;
    const auto refuse = [this] { m_status = ZrApi::Status::InvalidRequest; };

    uint8_t adapterId = 0;
    if (readAdapterId(request, adapterId) != Stated::Once)
        return refuse();
    m_key = adapterId;
    // Whether it only asks, and the schedule it replaces, each take exactly their one value.
    std::string checkOnly;
    switch (RequestFields::readStated(request, "CheckOnly", checkOnly)) {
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
    switch (RequestFields::readStoredNumber(request, "Replaces", 0xFFFF, replaces)) {
    case Stated::Absent:
        break;
    case Stated::Once:
        m_replaces = static_cast<uint16_t>(replaces);
        break;
    case Stated::Empty:
    case Stated::Otherwise:
        return refuse();
    }
    // The texts as sent; one left out or empty is empty, one the request does not state as one
    // text exactly is refused.
    const std::pair<const char *, ScheduleRecord::Field> children[] = {
            {"PackageVDID", ScheduleRecord::PackageVDID},
            {"VDBGAType", ScheduleRecord::VDBGAType},
            {"ScheduleType", ScheduleRecord::ScheduleType},
            {"SettingTime", ScheduleRecord::SettingTime},
            {"SettingDate", ScheduleRecord::SettingDate},
            {"SettingDateSupplement", ScheduleRecord::SettingDateSupplement},
            {"StartDate", ScheduleRecord::StartTime},
    };
    for (const auto &[child, field] : children) {
        if (RequestFields::readStated(request, child, m_param[field]) == Stated::Otherwise)
            return refuse();
    }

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
