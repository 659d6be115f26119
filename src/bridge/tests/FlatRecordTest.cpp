#include "FlatRecord.h"
#include "ArrayField.h"
#include "StructMiddle.h"
#include "XmlStreamPrinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One field added to both records: a single value, or a list of items.
struct Add
{
    const char *name;
    std::vector<std::string> items; // the value alone, or the list's items
    bool list = false;
};

std::string printed(const FlatRecord &record)
{
    std::string text;
    XmlStreamPrinter printer(text);
    record.writeTo(printer);
    printer.finish();
    return text;
}

// A list record prints as the record of the answer documents prints, whatever the order of
// the fields, duplicates, empty values and lists, and texts to escape; a reset record keeps
// nothing of what it held.
TEST(FlatRecordTest, PrintsAsTheDocumentRecord)
{
    const std::vector<std::vector<Add>> cases = {
            {},
            {{"ID", {"7"}}, {"Available", {"10"}}, {"Backup", {"5"}}, {"Unused", {"0"}}},
            {{"Size", {"1"}}, {"SpareDisks", {"124", "125"}, true}, {"PDStatus", {"2"}}},
            {{"ID", {"1"}}, {"ID", {"2"}}, {"ID", {"3"}, true}, {"Name", {""}}},
            {{"List", {}, true}, {"List", {"x"}, true}, {"A", {"<&>\"'\x01"}}},
            {{"b", {"lower"}}, {"B", {"upper"}}, {"BGAStatus", {"1"}}, {"BGAPercentage", {"9"}}},
    };
    FlatRecord flat;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        flat.reset("PD");
        StructMiddle document("PD");
        for (const Add &add : cases[i]) {
            if (add.list) {
                flat.beginList(add.name, "ID");
                auto list = std::make_unique<ArrayField>("ID", false);
                for (const std::string &item : add.items) {
                    flat.addItem(item);
                    list->addItem(item);
                }
                document.addField(add.name, std::move(list));
            } else {
                flat.addValue(add.name, add.items.front());
                document.addValue(add.name, add.items.front());
            }
        }
        EXPECT_EQ(printed(flat), document.toXml()) << "case " << i;
    }
}

} // namespace
