/*
 * Checks the table, key and row classes on their own, without a controller. A table holds its rows
 * ordered by key and refuses a second row with the same key, and a key is a set of named columns
 * compared as text. Cells stored through DataMap::set do not count as changes, while those stored
 * through the row's own set do.
 */
#include "DataTable.h"
#include "DataKey.h"
#include "DataRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

DataKey indexKey(const std::string &index)
{
    DataKey key;
    key.set("index", index);
    return key;
}

// The index is stored as a cell as well as in the key, so a test can tell from a row which key it
// was inserted under. The DataMap qualifier keeps the cells from being marked as changed.
std::unique_ptr<DataRow> rowWith(DataTable &table, const std::string &index,
                                 const std::string &status)
{
    auto row = std::make_unique<DataRow>(table);
    row->DataMap::set("index", index);
    row->DataMap::set("S", status);
    return row;
}

TEST(DataTableTest, RowsComeOutInTextOrderOfTheirKeys)
{
    DataTable table(nullptr, "root/BGASchedules");
    for (const char *index : {"9", "10234", "512"})
        ASSERT_TRUE(table.insertRow(indexKey(index), rowWith(table, index, "0")));

    // Text order compares the first characters, 1 before 5 before 9, where number order would give
    // 9, 512, 10234. For the same reason 0512 does not find 512.
    ASSERT_EQ(table.getRowCount(), 3u);
    EXPECT_EQ(table.rowAt(0)->get("index"), "10234");
    EXPECT_EQ(table.rowAt(1)->get("index"), "512");
    EXPECT_EQ(table.rowAt(2)->get("index"), "9");
    EXPECT_EQ(table.rowAt(3), nullptr);
    EXPECT_EQ(table.findRow(indexKey("512")), table.rowAt(1));
    EXPECT_EQ(table.findRow(indexKey("0512")), nullptr);
}

TEST(DataTableTest, ADuplicateKeyKeepsTheFirstRow)
{
    DataTable table(nullptr, "list");
    ASSERT_TRUE(table.insertRow(indexKey("7"), rowWith(table, "7", "first")));
    EXPECT_FALSE(table.insertRow(indexKey("7"), rowWith(table, "7", "second")));
    ASSERT_EQ(table.getRowCount(), 1u);
    EXPECT_EQ(table.rowAt(0)->get("S"), "first");
}

TEST(DataTableTest, KeysCompareNamesBeforeValuesAndShorterFirst)
{
    DataKey a;
    a.set("a", "9");
    DataKey b;
    b.set("b", "1");
    DataKey ab = a;
    ab.set("b", "0");
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a < ab);
    EXPECT_TRUE(ab < b); // ("a","9") ("b","0") against ("b","1"): "a" < "b" decides
    // Ordered containers require that a key is not less than itself.
    EXPECT_FALSE(a < a);
    EXPECT_EQ(ab.columns().size(), 2u);
}

TEST(DataTableTest, RowsRememberWhichCellsWereSet)
{
    DataTable table(nullptr, "list");
    DataRow row(table);
    row.DataMap::set("S", "0");
    EXPECT_FALSE(row.changed());
    EXPECT_EQ(row.get("missing"), "");

    // Two writes to S leave one entry in the changed names and the later value in the cell.
    row.set("S", "1");
    row.set("S", "2");
    row.set("DS", "3");
    EXPECT_TRUE(row.changed());
    EXPECT_EQ(row.get("S"), "2");
    EXPECT_EQ(row.changedNames(), (std::set<std::string>{"DS", "S"}));
    EXPECT_EQ(&row.table(), &table);
}

} // namespace
