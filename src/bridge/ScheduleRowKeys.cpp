/*
 * Remembers one key per row in an ordered map: name() sets or replaces it, keyOf() returns a copy.
 */
#include "ScheduleRowKeys.h"

std::optional<std::string> ScheduleRowKeys::keyOf(const Row &row) const
{
    const auto found = m_keys.find(row);
    return found == m_keys.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void ScheduleRowKeys::name(const Row &row, const std::string &key)
{
    m_keys[row] = key;
}

void ScheduleRowKeys::keepOnly(const std::set<Row> &stored)
{
    // erase() returns the next position, so the loop steps forward itself only past kept rows.
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (stored.count(it->first))
            ++it;
        else
            it = m_keys.erase(it);
    }
}
