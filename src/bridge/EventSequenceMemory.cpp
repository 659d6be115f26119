/*
 * Decides per adapter key whether an event is new, by comparing its sequence number with the last
 * one stored.
 */
#include "EventSequenceMemory.h"

#include "BridgeLog.h"

bool EventSequenceMemory::admit(const Key &key, std::uint64_t holder, uint32_t sequence,
                                BridgeLog &log)
{
    // emplace leaves an existing entry untouched, so a changed holder must be overwritten
    // explicitly below.
    const auto [it, inserted] = m_last.emplace(key, Last{holder, sequence});
    if (inserted || it->second.holder != holder) {
        it->second = Last{holder, sequence};
        if (log.enabled(BridgeLog::ApiData)) {
            log.entry(BridgeLog::ApiData, "new seq");
            log.fragment("adapter_count %zu", m_last.size() - 1);
            log.endLine();
        }
        return true;
    }

    uint32_t &last = it->second.sequence;
    if (log.enabled(BridgeLog::ApiData)) {
        log.entry(BridgeLog::ApiData, "memcmp seq");
        log.fragment("evt seq %u, mem seq %u", sequence, last);
        log.endLine();
    }
    // After 5 and 6, a restart at 1 stores 0, so the following 2 is above it and reported.
    if (sequence < 2) {
        last = 0;
        return true;
    }
    if (last >= sequence)
        return false;
    last = sequence;
    return true;
}
