#include "AdapterRescan.h"

#include "AttachedAdapters.h"

#include <zr_api.h>

#include <utility>

namespace {

constexpr uint8_t CachedAdapters = 8;

} // namespace

AdapterRescan::AdapterRescan(InvalidateFrom invalidateFrom)
    : CommandInterface("Rescan")
    , m_invalidateFrom(std::move(invalidateFrom))
{}

void AdapterRescan::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void AdapterRescan::parse(const StructMiddle &) {}

void AdapterRescan::run()
{
    m_status = ZR_API_RescanAdapter();
    AttachedAdapters::rescanned();
    const uint8_t count = ZR_Adapter_GetCount();
    if (count < CachedAdapters && m_invalidateFrom)
        m_invalidateFrom(count);
}
