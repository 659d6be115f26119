#pragma once

#include "DataMap.h"

#include <set>
#include <string>

class DataTable;

// One row of a DataTable. Cells set through set() are remembered as changed, so that only
// they are written back; the store fills a freshly read row through DataMap::set, which
// leaves it unchanged.
class DataRow : public DataMap
{
public:
    explicit DataRow(DataTable &table);

    // Sets the cell and marks it changed.
    void set(const std::string &name, const std::string &value);

    DataTable &table() const { return *m_table; }
    bool changed() const { return m_changed; }
    const std::set<std::string> &changedNames() const { return m_changedNames; }

private:
    DataTable *m_table;
    bool m_changed = false;
    std::set<std::string> m_changedNames;
};
