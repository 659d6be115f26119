/*
 * Files rows by key in an ordered map and passes changed ones to the store for writing.
 */
#include "DataTable.h"

#include "XmlTableStore.h"

#include <iterator>
#include <utility>

DataTable::DataTable(XmlTableStore *store, std::string name)
    : m_store(store)
    , m_name(std::move(name))
{}

DataTable::~DataTable() = default;

bool DataTable::insertRow(const DataKey &key, std::unique_ptr<DataRow> row)
{
    // Null rows are refused, so each filed row can be used without a null test.
    if (!row)
        return false;
    return m_rows.emplace(key, std::move(row)).second;
}

DataRow *DataTable::findRow(const DataKey &key) const
{
    const auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : it->second.get();
}

DataRow *DataTable::rowAt(std::size_t i) const
{
    // Stepping past the end of the map would be undefined, so the position is checked first.
    if (i >= m_rows.size())
        return nullptr;
    return std::next(m_rows.begin(), static_cast<std::ptrdiff_t>(i))->second.get();
}

const DataKey *DataTable::keyAt(std::size_t i) const
{
    if (i >= m_rows.size())
        return nullptr;
    return &std::next(m_rows.begin(), static_cast<std::ptrdiff_t>(i))->first;
}

bool DataTable::writeBack()
{
    // A table without a store reports success.
    return !m_store || m_store->updateNodes(*this);
}
