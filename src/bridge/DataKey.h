#pragma once

#include "DataMap.h"

#include <set>
#include <string>

// The key of a table row: the values of the row's key columns and the names of those columns.
// Keys order as the sequences of their (name, value) pairs, compared as text: index "10234"
// sorts before "512", and "512" before "9".
class DataKey : public DataMap
{
public:
    DataKey() = default;

    // Sets the cell and records `name` as a key column.
    void set(const std::string &name, const std::string &value);

    const std::set<std::string> &columns() const { return m_columns; }

    bool operator<(const DataKey &other) const;

private:
    std::set<std::string> m_columns;
};
