#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

class BridgeLog;

// The sequence number of the last controller event reported per adapter serial number (the
// 20 bytes of the adapter information, compared byte for byte; an empty serial is a key like
// any other). Holds as many serials as appear while the library is loaded.
class EventSequenceMemory
{
public:
    static constexpr std::size_t KeySize = 20;
    using Key = std::array<uint8_t, KeySize>;

    // Whether the event with `sequence` of the adapter `key` is to be reported, remembering it:
    // the first event of a serial is reported and stored; a number below 2 (a restarted log)
    // stores 0 and is reported; any other is reported only above the stored number, which it
    // then replaces. Logs the decision under api_data.
    bool admit(const Key &key, uint32_t sequence, BridgeLog &log);

    std::size_t size() const { return m_last.size(); }

private:
    std::map<Key, uint32_t> m_last;
};
