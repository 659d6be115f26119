#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class XmlStreamPrinter;

// One record of a list answer, printed as StructMiddle prints it: the fields in ascending byte
// order of their names whatever order they were added in, a name added twice keeping its first
// field, a single value as one text node (also when empty), a list as one item element per
// text (an empty list as the empty element). It keeps no object per field: the names are not
// copied, so each must outlive the record (the infos pass literals), and the texts share one
// buffer. A record that is reset keeps its memory for the fields added next, so the records of
// a list cost no allocation after the first. Used on one thread at a time.
class FlatRecord
{
public:
    // Empties the record and names it anew; `name` must outlive the record's use.
    void reset(std::string_view name);

    void addValue(std::string_view field, std::string_view value);

    // A list field of `item` elements: beginList, then addItem for each item's text, before
    // any other field is added. When the record already holds a field of that name, the list
    // and its items are dropped. `item` must outlive the record's use.
    void beginList(std::string_view field, std::string_view item);
    void addItem(std::string_view text);

    // Prints the record element with one child element per field.
    void writeTo(XmlStreamPrinter &printer) const;

private:
    struct Field
    {
        std::string_view name;
        std::string_view item; // empty for a single value
        uint32_t begin;        // the value's text, or the first item's entry in m_items
        uint32_t end;          // end of the value's text, or past the last item's entry
        bool list;
    };

    // Where `field` goes in name order, or npos when a field of that name is there.
    std::size_t place(std::string_view field) const;
    void insert(std::size_t at, const Field &field);

    std::string_view m_name;
    std::vector<Field> m_fields;     // in name order
    std::string m_text;              // the texts of values and items, back to back
    std::vector<uint32_t> m_items;   // each item's [start, end) in m_text, two entries per item
    std::size_t m_openList = NoList; // the list taking items, in m_fields
    static constexpr std::size_t NoList = std::size_t(-1);
};
