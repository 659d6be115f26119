#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

// The key (AdapterKeys) each schedule row of db.xml names in this run of the library: the key of
// the adapter a row was stored for by this run, or, for a row this run did not store, the key of
// the one known adapter its serial named when the run first saw it with one. A row is its index,
// its serial and the form of its serial as db.xml holds them, so that a row another program
// put in the place of one under the same index with another serial names nothing yet. Keys live
// for one run, as the book's do; db.xml keeps no key. Owned by Management; used on the export
// caller's thread only.
class ScheduleRowKeys
{
public:
    struct Row
    {
        std::string index;
        std::string serial;
        std::string form;

        bool operator<(const Row &other) const
        {
            return std::tie(index, serial, form) < std::tie(other.index, other.serial, other.form);
        }
    };

    // The key the row names; none before the run named one for it.
    std::optional<std::string> keyOf(const Row &row) const;
    // The row names `key` from now on.
    void name(const Row &row, const std::string &key);
    // Forgets the rows that `stored` (the rows of db.xml as read whole) no longer holds, so that
    // what is remembered follows the rows stored, not how many came and went.
    void keepOnly(const std::set<Row> &stored);

    std::size_t size() const { return m_keys.size(); }

private:
    std::map<Row, std::string> m_keys;
};
