/*
 * Marks a cell changed even when its new value equals the old.
 */
#include "DataRow.h"

DataRow::DataRow(DataTable &table)
    : m_table(&table)
{}

void DataRow::set(const std::string &name, const std::string &value)
{
    m_changed = true;
    DataMap::set(name, value);
    m_changedNames.insert(name);
}
