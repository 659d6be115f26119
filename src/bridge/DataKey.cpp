#include "DataKey.h"

void DataKey::set(const std::string &name, const std::string &value)
{
    DataMap::set(name, value);
    m_columns.insert(name);
}

bool DataKey::operator<(const DataKey &other) const
{
    // std::map orders by key first, so the pairwise comparison is the lexicographic one.
    return cells() < other.cells();
}
