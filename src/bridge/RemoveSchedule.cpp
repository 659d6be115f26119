#include "RemoveSchedule.h"

#include "AddSchedule.h"
#include "RequestFields.h"
#include "ScheduleDataAccess.h"

#include <zr_api.h>

RemoveSchedule::RemoveSchedule()
    : CommandInterface("RemoveSchedule", "Index")
{}

void RemoveSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void RemoveSchedule::parse(const StructMiddle &request)
{
    using Stated = RequestFields::Stated;
    m_key = 0;
    m_owner.reset();
    uint32_t index = 0;
    if (RequestFields::readStoredNumber(request, "Index", 0xFFFF, index) != Stated::Once) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    uint8_t adapterId = 0;
    const Stated adapter = AddSchedule::readAdapterId(request, adapterId);
    if (adapter == Stated::Empty || adapter == Stated::Otherwise) {
        m_status = ZrApi::Status::InvalidRequest;
        return;
    }
    m_key = static_cast<uint16_t>(index);
    if (adapter == Stated::Absent)
        return;
    // The adapter's serials; the listed key plays no part in which rows hold them.
    AddSchedule::Owner owner = AddSchedule::findOwner(nullptr, adapterId);
    if (owner.status != ZrApi::Status::Ok || !owner.listing) {
        m_status = owner.status != ZrApi::Status::Ok ? owner.status : ZrApi::Status::InvalidAdapter;
        return;
    }
    m_owner = std::move(owner.listing);
}

void RemoveSchedule::run()
{
    if (m_status != ZrApi::Status::Ok)
        return;
    ScheduleDataAccess access;
    if (!m_owner) {
        if (!access.RemoveSchedule(m_key))
            m_status = ZrApi::Status::Failed;
        return;
    }
    switch (access.RemoveScheduleOf(m_key, *m_owner)) {
    case ScheduleDataAccess::RemoveResult::Removed:
        break;
    case ScheduleDataAccess::RemoveResult::NotWritten:
        m_status = ZrApi::Status::Failed;
        break;
    case ScheduleDataAccess::RemoveResult::NotOwners:
        m_status = ZrApi::Status::InvalidParameter;
        break;
    }
}
