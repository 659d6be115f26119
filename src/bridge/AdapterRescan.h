#pragma once

#include "CommandInterface.h"

#include <cstdint>
#include <functional>

class AdapterKeys;

// "Rescan": makes the controller API look for adapters again (AdapterKeys::rescan), then
// invalidates the cached per-adapter OEM data of every adapter id from the new adapter count up
// to 7.
class AdapterRescan final : public CommandInterface
{
public:
    // Called with the first adapter id whose cache entry is no longer valid (below 8).
    using InvalidateFrom = std::function<void(uint8_t firstId)>;

    // `keys` is Management's and outlives the command.
    AdapterRescan(InvalidateFrom invalidateFrom, AdapterKeys &keys);

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    InvalidateFrom m_invalidateFrom;
    AdapterKeys &m_keys;
};
