/*
 * Checks the table of named XML range texts and the lookup by name. The helpers find an entry and
 * split its text into items with a regular expression, and they also verify that nothing else
 * stands in the text. On top of that the tests fix the order of entries, their item counts and
 * defaults, some oddly spelled items, and what the registry returns for known and unknown names.
 */
#include "RangeTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

struct Item
{
    // Value and text are kept as they stand in the XML, with entities such as &amp; not decoded.
    bool isDefault;
    std::string value;
    std::string text;
};

// Splits a range text into its items, failing when anything but items stands between the
// opening and the closing element of the range's name.
std::vector<Item> itemsOf(const std::string &name, const std::string &text)
{
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    EXPECT_EQ(text.rfind(open, 0), 0u) << text;
    EXPECT_GE(text.size(), open.size() + close.size());
    EXPECT_EQ(text.substr(text.size() - close.size()), close) << text;

    // The blank after "default=" is part of the stored spelling, so a tidied attribute would no
    // longer match.
    static const std::regex item(
            "<Item( default= 'true')?><Enum>([^<]*)</Enum><String>([^<]*)</String></Item>");
    std::vector<Item> items;
    // The iterator silently skips characters that match no item. Joining the matches again and
    // comparing with the input exposes such gaps.
    std::string rebuilt = open;
    const std::string body = text.substr(open.size(), text.size() - open.size() - close.size());
    for (std::sregex_iterator it(body.begin(), body.end(), item), end; it != end; ++it) {
        items.push_back({(*it)[1].matched, (*it)[2].str(), (*it)[3].str()});
        rebuilt += it->str();
    }
    EXPECT_EQ(rebuilt + close, text);
    return items;
}

// Gives null for an unknown name; tests that use the result directly must name an existing entry.
const RangeTable::Entry *entryNamed(const std::string &name)
{
    for (std::size_t i = 0; i < RangeTable::Count; ++i) {
        if (name == RangeTable::entries()[i].name)
            return &RangeTable::entries()[i];
    }
    return nullptr;
}

std::vector<Item> itemsOf(const std::string &name)
{
    const RangeTable::Entry *entry = entryNamed(name);
    EXPECT_NE(entry, nullptr) << name;
    // EXPECT_NE does not stop the function, so null has to be handled here as well.
    return entry ? itemsOf(name, entry->text) : std::vector<Item>();
}

TEST(RangeTable, NamesItemCountsAndDefaultsInRegistrationOrder)
{
    struct Expected
    {
        const char *name;
        std::size_t items;
        const char *defaultValue;
    };
    // Rows are matched to entries by position, so a new range needs its row at the same index. A
    // null default means that no item may be marked as default.
    const Expected expected[RangeTable::Count] = {
            {"VDCache", 2, "0"},
            {"PDCache", 2, "1"},
            {"InitType", 4, "0"},
            {"CheckType", 2, nullptr},
            {"VDBGAType", 8, nullptr},
            {"PDBGAType", 2, nullptr},
            {"BGAStatus", 5, nullptr},
            {"BGAControl", 4, nullptr},
            {"VDStatus", 10, nullptr},
            {"PDStatus", 16, nullptr},
            {"FileType", 1, nullptr},
            {"EvtClass", 7, nullptr},
            {"EvtSeverity", 3, nullptr},
            {"ScheduleType", 4, nullptr},
            {"Error", 54, nullptr},
            {"DeviceType", 9, nullptr},
            {"PDFeature", 9, nullptr},
            {"RAID", 8, nullptr},
            {"StripeSize", 7, "64"},
            {"OEMType", 7, nullptr},
            {"OEMValue", 4, nullptr},
            {"AdapterLinkType", 2, nullptr},
            {"ScheduleStatus", 2, nullptr},
            {"RoundingScheme", 3, nullptr},
    };
    for (std::size_t i = 0; i < RangeTable::Count; ++i) {
        const RangeTable::Entry &entry = RangeTable::entries()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(entry.name, expected[i].name);
        const std::vector<Item> items = itemsOf(entry.name, entry.text);
        EXPECT_EQ(items.size(), expected[i].items);
        std::vector<std::string> defaults;
        for (const Item &item : items) {
            if (item.isDefault)
                defaults.push_back(item.value);
        }
        // Comparing the whole list also requires that exactly one item is marked.
        if (expected[i].defaultValue)
            EXPECT_EQ(defaults, std::vector<std::string>{expected[i].defaultValue});
        else
            EXPECT_TRUE(defaults.empty());
    }
}

TEST(RangeTable, VDCacheIsExact)
{
    EXPECT_STREQ(entryNamed("VDCache")->text,
                 "<VDCache><Item default= 'true'><Enum>0</Enum><String>Performance</String></Item>"
                 "<Item><Enum>1</Enum><String>Protection</String></Item></VDCache>");
}

TEST(RangeTable, IrregularItemsAreKept)
{
    const std::vector<Item> error = itemsOf("Error");
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_EQ(error.size(), 54u);
    // Items are not sorted by value: 51 comes directly before 31.
    EXPECT_EQ(error[14].value, "51");
    EXPECT_EQ(error[15].value, "31");
    EXPECT_EQ(error[18].value, "54");
    // The double blank and the cut-off last word belong to the stored text.
    EXPECT_EQ(error[18].text, "Specified physical disk  is a spare driv");
    EXPECT_EQ(error[53].value, "189");

    const std::vector<Item> pd = itemsOf("PDStatus");
    ASSERT_EQ(pd.size(), 16u);
    // The value 96 occurs twice, so a value does not identify a single item by position.
    EXPECT_EQ(pd[10].value, "96");
    EXPECT_EQ(pd[13].value, "96");
    EXPECT_EQ(pd[10].text, "Media Patrol (Dedicated Spare)");
    EXPECT_EQ(pd[13].text, "Media Patrol (Dedicated Spare)");

    const std::vector<Item> device = itemsOf("DeviceType");
    ASSERT_EQ(device.size(), 9u);
    // These values are hexadecimal texts, which is why values are compared as strings.
    EXPECT_EQ(device[0].value, "0x00");
    EXPECT_EQ(device[8].value, "0x0C");

    std::vector<std::string> raid;
    for (const Item &item : itemsOf("RAID"))
        raid.push_back(item.value);
    EXPECT_EQ(raid, (std::vector<std::string>{"0", "1", "16", "17", "5", "6", "80", "96"}));

    EXPECT_EQ(itemsOf("CheckType")[1].text, "Check &amp; Fix");
    EXPECT_EQ(itemsOf("VDBGAType")[2].text, "Check &amp; Fix");
}

TEST(RangeTable, FindIsExactAndAlwaysReturnsTheStoredText)
{
    RangeTable::Registry registry;
    RangeTable::buildRangeTable(registry);
    ASSERT_EQ(registry.size(), RangeTable::Count);

    const char *raid = RangeTable::findRange(registry, "RAID");
    // Both sides are char pointers, so this compares addresses: the lookup must return the stored
    // text itself, not an equal copy.
    EXPECT_EQ(raid, entryNamed("RAID")->text);
    EXPECT_EQ(RangeTable::findRange(registry, "RAID"), raid);

    // Other case, a trailing blank and an empty name all miss, and a miss returns the shared
    // notFound() pointer, not null.
    for (const char *name : {"raid", "Raid", "", "RAID ", "NotFound"})
        EXPECT_EQ(RangeTable::findRange(registry, name), RangeTable::notFound()) << name;
    EXPECT_EQ(RangeTable::findRange(registry, nullptr), RangeTable::notFound());
    EXPECT_STREQ(RangeTable::notFound(), "<NotFound/>");

    const std::string severity = RangeTable::findRange(registry, "EvtSeverity");
    EXPECT_EQ(severity.rfind("<EvtSeverity>", 0), 0u);
    // 14 is the length of the closing element "</EvtSeverity>".
    EXPECT_EQ(severity.substr(severity.size() - 14), "</EvtSeverity>");
}

} // namespace
