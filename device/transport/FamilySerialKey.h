#pragma once

#include "SerialKey.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Nolva {

// The key a device family gives an enclosure that joins the enclosures it lists, so that every
// enclosure of the family has a key of its own: serialKey (the enclosure's adapterSerial)
// itself while it is not empty and no listed enclosure has it, so an enclosure with a serial of
// its own keeps the key it always had; otherwise Platform::twinSerialKey of it with the lowest
// place that no listed enclosure has, from 2 (the first of a serial holds the plain key), from
// 1 for an empty serialKey (an enclosure that reports no serial). isTaken(key) says whether a
// listed enclosure has key; the caller holds whatever lock keeps the list still meanwhile.
//
// Keys are given as enclosures join and kept while they stay (Platform::SerialKeyBook states
// the policy; a family knows each enclosure by its interface's device path): when an enclosure
// leaves, the others keep theirs, and a later one takes the lowest key left free. The twin key of
// one that left is never free again (LeftTwinKeys): a twin cannot be told from the one that
// left, so nothing chosen by that key may reach it; a serial of its own has its key back.
template <typename IsTaken>
std::string familySerialKey(const std::string &serialKey, const IsTaken &isTaken)
{
    if (!serialKey.empty() && !isTaken(serialKey))
        return serialKey;
    unsigned place = serialKey.empty() ? 1 : 2;
    while (isTaken(Platform::twinSerialKey(serialKey, place)))
        ++place;
    return Platform::twinSerialKey(serialKey, place);
}

// The twin keys of a family's enclosures that left, which isTaken counts as taken for the rest
// of the run. The caller holds the lock that guards the family's list.
class LeftTwinKeys
{
public:
    void left(const std::string &key)
    {
        if (Platform::twinMarkAt(key))
            m_keys.insert(key);
    }
    bool has(const std::string &key) const { return m_keys.count(key) != 0; }

private:
    std::set<std::string> m_keys;
};

// The serial key that familySerialKey gave key for: key itself, or for a twin key the key
// before its mark (Platform::twinMarkAt).
inline std::string untwinnedSerialKey(const std::string &key)
{
    const std::optional<std::size_t> at = Platform::twinMarkAt(key);
    return at ? key.substr(0, *at) : key;
}

// The key an enclosure was given by its family (familySerialKey), none until it is given; read
// and set from any thread.
class GivenSerialKey
{
public:
    std::optional<std::string> get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_key;
    }
    void set(const std::string &key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_key = key;
    }

private:
    mutable std::mutex m_mutex;
    std::optional<std::string> m_key;
};

} // namespace Nolva
