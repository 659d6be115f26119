#pragma once

#include "BridgeLog.h"

#include <atomic>
#include <cstdint>
#include <memory>

// The firmware upload state shared by the thread that calls the exports and the upload
// thread: the progress percentage (0 idle or failed, 1-99 running, 100 finished and not yet
// reported) and the result of the last upload. Both are single atomic 16-bit values; no other
// data passes between the threads through them, so relaxed ordering suffices.
class FWOperation
{
public:
    // The process-wide object: created by a call when none exists, destroyed when its last
    // holder lets it go (the dispatcher lets it go at unload). Thread-safe.
    static std::shared_ptr<FWOperation> instance();

    ~FWOperation();

    FWOperation(const FWOperation &) = delete;
    FWOperation &operator=(const FWOperation &) = delete;

    // Logs the value under "util" and returns it. The library counts as busy while it is not 0.
    uint16_t getPercentage();
    void setPercentage(uint16_t percentage);

    uint16_t lastRet() const;
    void setLastRet(uint16_t lastRet);

private:
    FWOperation() = default;

    std::atomic<uint16_t> m_percentage{0};
    std::atomic<uint16_t> m_lastRet{0};
    BridgeLog::Holder m_log;
};
