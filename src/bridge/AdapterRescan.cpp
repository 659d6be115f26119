/*
 * Rescans through the shared keys, then drops cached data of adapter ids no longer in use.
 */
#include "AdapterRescan.h"

#include "AttachedAdapters.h"

#include <zr_api.h>

#include <utility>

namespace {

constexpr uint8_t CachedAdapters = 8;

} // namespace

AdapterRescan::AdapterRescan(InvalidateFrom invalidateFrom, AdapterKeys &keys)
    : CommandInterface("Rescan")
    , m_invalidateFrom(std::move(invalidateFrom))
    , m_keys(keys)
{}

void AdapterRescan::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = ZrApi::Status::Ok;
}

void AdapterRescan::parse(const StructMiddle &) {}

void AdapterRescan::run()
{
    m_status = m_keys.rescan();
    // Counted after the rescan, even a failed one: a count of 3 invalidates from id 3, 8 or more
    // nothing.
    const uint8_t count = ZR_Adapter_GetCount();
    if (count < CachedAdapters && m_invalidateFrom)
        m_invalidateFrom(count);
}
