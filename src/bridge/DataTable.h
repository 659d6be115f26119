#pragma once

#include "DataKey.h"
#include "DataRow.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

class XmlTableStore;

// The rows of one list element of a store's document, filed by their keys in key order. The
// table owns its rows; the store is not owned and must outlive the table.
class DataTable
{
public:
    // `store` may be null: such a table writes nothing back.
    DataTable(XmlTableStore *store, std::string name);
    virtual ~DataTable();

    DataTable(const DataTable &) = delete;
    DataTable &operator=(const DataTable &) = delete;

    // The path of the list element the rows came from ("root/BGASchedules").
    const std::string &name() const { return m_name; }

    // Files `row` under a copy of `key`. When a row with an equal key is present already, the
    // table keeps that one and `row` is destroyed; returns whether `row` was taken.
    bool insertRow(const DataKey &key, std::unique_ptr<DataRow> row);
    // The row filed under an equal key, or null.
    DataRow *findRow(const DataKey &key) const;
    // The row at position `i` in key order, or null when `i` is not below the row count.
    DataRow *rowAt(std::size_t i) const;
    // The key of the row at position `i`, or null.
    const DataKey *keyAt(std::size_t i) const;
    std::size_t getRowCount() const { return m_rows.size(); }
    // Every row under its key, in key order; for walks over the whole table, where rowAt would
    // step from the first row at every position.
    const std::map<DataKey, std::unique_ptr<DataRow>> &rows() const { return m_rows; }

    // Asks the store to write the changed cells of every changed row, in key order, in one
    // store operation (one load and at most one save of the file). Returns false when that
    // failed; then no row was written.
    bool writeBack();

private:
    XmlTableStore *m_store;
    std::string m_name;
    std::map<DataKey, std::unique_ptr<DataRow>> m_rows;
};
