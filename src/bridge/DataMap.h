#pragma once

#include <map>
#include <string>

// A set of named text cells, ordered by the byte values of their names ("DS" before "Date").
class DataMap
{
public:
    DataMap() = default;
    virtual ~DataMap();

    DataMap(const DataMap &) = default;
    DataMap &operator=(const DataMap &) = default;

    // The value of the cell `name`; the empty text when there is none.
    std::string get(const std::string &name) const;
    // Replaces the value of the cell `name` or adds the cell.
    void set(const std::string &name, const std::string &value);

    const std::map<std::string, std::string> &cells() const { return m_cells; }

private:
    std::map<std::string, std::string> m_cells;
};
