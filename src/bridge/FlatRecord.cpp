/*
 * Collects a record's fields in name order, whatever order they are added in, and prints them in
 * one go. All text is appended to a single buffer; a value field holds the range of its text
 * there, a list field a range of m_items, which in turn holds text offsets. A reset empties the
 * record for the next use.
 */
#include "FlatRecord.h"

#include "XmlStreamPrinter.h"

#include <algorithm>

// Names compare as std::string_view does, through char_traits<char>, which compares bytes as
// unsigned char: the byte order of the names, as in StructMiddle.

void FlatRecord::reset(std::string_view name)
{
    m_name = name;
    m_fields.clear();
    m_text.clear();
    m_items.clear();
    m_openList = NoList;
}

std::size_t FlatRecord::place(std::string_view field) const
{
    // Answers are mostly written in name order: after the last is the usual place.
    if (m_fields.empty() || m_fields.back().name < field)
        return m_fields.size();
    // Else the first field whose name is not below it.
    const auto it = std::lower_bound(
            m_fields.begin(), m_fields.end(), field,
            [](const Field &entry, std::string_view name) { return entry.name < name; });
    // The first field of a name wins; npos tells the callers to drop the newcomer.
    if (it != m_fields.end() && it->name == field)
        return std::string_view::npos;
    return static_cast<std::size_t>(it - m_fields.begin());
}

void FlatRecord::insert(std::size_t at, const Field &field)
{
    m_fields.insert(m_fields.begin() + static_cast<std::ptrdiff_t>(at), field);
}

void FlatRecord::addValue(std::string_view field, std::string_view value)
{
    // Inserting can shift the fields behind it, so the open list's index is given up first;
    // otherwise later items could land in another field.
    m_openList = NoList;
    const std::size_t at = place(field);
    if (at == std::string_view::npos)
        return;
    const auto begin = static_cast<uint32_t>(m_text.size());
    m_text.append(value.data(), value.size());
    insert(at, {field, {}, begin, static_cast<uint32_t>(m_text.size()), false});
}

void FlatRecord::beginList(std::string_view field, std::string_view item)
{
    const std::size_t at = place(field);
    // Items added after a refused duplicate list are dropped too, since no list is open.
    m_openList = at == std::string_view::npos ? NoList : at;
    if (m_openList == NoList)
        return;
    const auto first = static_cast<uint32_t>(m_items.size());
    insert(at, {field, item, first, first, true});
}

void FlatRecord::addItem(std::string_view text)
{
    if (m_openList == NoList)
        return;
    // Each item is a pair of offsets, begin and end. Items "7" and "12" in an empty record give
    // the text "712" and the offsets 0, 1, 1, 3. Only the newest list is open, so its pairs lie
    // together.
    m_items.push_back(static_cast<uint32_t>(m_text.size()));
    m_text.append(text.data(), text.size());
    m_items.push_back(static_cast<uint32_t>(m_text.size()));
    m_fields[m_openList].end = static_cast<uint32_t>(m_items.size());
}

void FlatRecord::writeTo(XmlStreamPrinter &printer) const
{
    const std::string_view text(m_text);
    printer.openElement(m_name);
    for (const Field &field : m_fields) {
        printer.openElement(field.name);
        if (!field.list) {
            printer.text(text.substr(field.begin, field.end - field.begin));
        } else {
            for (uint32_t i = field.begin; i < field.end; i += 2) {
                printer.openElement(field.item);
                printer.text(text.substr(m_items[i], m_items[i + 1] - m_items[i]));
                printer.closeElement(field.item);
            }
        }
        printer.closeElement(field.name);
    }
    printer.closeElement(m_name);
}
