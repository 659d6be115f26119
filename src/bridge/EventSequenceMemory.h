#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

class BridgeLog;

// The sequence number of the last controller event reported per adapter, by the adapter's
// listed key (AdapterKeys) and which holder of the key it was (AttachedAdapters::Adapter::holder):
// each adapter keeps its own numbers, and a key whose holder may have changed (given anew, or
// kept among twins that nothing tells apart) starts anew, so its events are read again (at worst
// reported twice, never taken for another's and lost). A key that names no adapter again is
// forgotten, so the memory holds the keys of the serials seen, not of every arrival.
class EventSequenceMemory
{
public:
    using Key = std::string;

    // Whether the event with `sequence` of the adapter `key`, held by `holder`, is to be
    // reported, remembering it: the first event of a key and holder is reported and stored; a
    // number below 2 (a restarted log) stores 0 and is reported; any other is reported only
    // above the stored number, which it then replaces. Logs the decision under api_data.
    bool admit(const Key &key, std::uint64_t holder, uint32_t sequence, BridgeLog &log);

    // Forgets the numbers of every key for which `namesAgain` is false.
    template <typename NamesAgain>
    void forgetUnless(NamesAgain namesAgain)
    {
        for (auto it = m_last.begin(); it != m_last.end();)
            it = namesAgain(it->first) ? std::next(it) : m_last.erase(it);
    }

    std::size_t size() const { return m_last.size(); }

private:
    struct Last
    {
        std::uint64_t holder;
        uint32_t sequence;
    };
    std::map<Key, Last> m_last;
};
