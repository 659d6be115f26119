/*
 * Looks cells up without creating missing ones, and adds or overwrites them on set.
 */
#include "DataMap.h"

DataMap::~DataMap() = default;

std::string DataMap::get(const std::string &name) const
{
    const auto it = m_cells.find(name);
    return it == m_cells.end() ? std::string() : it->second;
}

void DataMap::set(const std::string &name, const std::string &value)
{
    m_cells[name] = value;
}
