#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class BridgeLog;

// The sequence number of the last controller event reported per adapter, by the adapter's
// listed key (AdapterKeys), which stays with its adapter while it is attached and names no
// other during the run: each adapter keeps its own numbers, and one that gets a new key (where
// the library could not tell it from others of its serial) starts anew, so its events are read
// again (at worst reported twice, never lost). A key that names no adapter again is forgotten,
// so the memory holds the keys of the serials seen, not of every arrival.
class EventSequenceMemory
{
public:
    using Key = std::string;

    // Whether the event with `sequence` of the adapter `key` is to be reported, remembering it:
    // the first event of a serial is reported and stored; a number below 2 (a restarted log)
    // stores 0 and is reported; any other is reported only above the stored number, which it
    // then replaces. Logs the decision under api_data.
    bool admit(const Key &key, uint32_t sequence, BridgeLog &log);

    // Forgets the number of `key`, a key that names no adapter again.
    void forget(const Key &key) { m_last.erase(key); }

    std::size_t size() const { return m_last.size(); }

private:
    std::map<Key, uint32_t> m_last;
};
