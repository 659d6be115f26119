/*
 * Keeps a record's fields in a table in the order added, plus a sorted list of table positions.
 * Adding and looking up both go through position(), which searches by name, while printing walks
 * the sorted positions.
 */
#include "StructMiddle.h"

#include "XmlStreamPrinter.h"

#include <algorithm>
#include <tuple>

// Names compare as std::string_view does, through char_traits<char>, which compares bytes as
// unsigned char: the byte order of the names.

StructMiddle::StructMiddle(std::string name)
    : m_name(std::move(name))
{}

void StructMiddle::reset(std::string_view name)
{
    m_name.assign(name.data(), name.size());
    m_entries.clear();
    m_order.clear();
}

std::size_t StructMiddle::position(std::string_view fieldName, bool &present) const
{
    present = false;
    // Answers are mostly written in name order: after the last is the usual place.
    if (m_order.empty() || std::string_view(m_entries[m_order.back()].first) < fieldName)
        return m_order.size();
    // Finds the first name not less than `fieldName`. With A, C, E and the name D: the middle C is
    // less, so low becomes 2; E is not, so high becomes 2, and D belongs at place 2, not present.
    std::size_t low = 0;
    std::size_t high = m_order.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (std::string_view(m_entries[m_order[middle]].first) < fieldName)
            low = middle + 1;
        else
            high = middle;
    }
    present = low < m_order.size() && m_entries[m_order[low]].first == fieldName;
    return low;
}

template <typename Value>
void StructMiddle::add(std::string_view fieldName, Value &&value)
{
    bool present = false;
    const std::size_t at = position(fieldName, present);
    // The first field stays; a list handed to addField() is destroyed when that call returns.
    if (present)
        return;
    // The entry goes to the end of the table and only its number is filed by name: adding B after
    // A and C gives the table A, C, B and the order 0, 2, 1. The number is taken after the append,
    // hence size() - 1.
    m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(fieldName),
                           std::forward_as_tuple(std::forward<Value>(value)));
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(at),
                   static_cast<uint32_t>(m_entries.size() - 1));
}

void StructMiddle::addField(std::string_view fieldName, std::unique_ptr<ArrayField> field)
{
    add(fieldName, std::move(field));
}

void StructMiddle::addValue(std::string_view fieldName, std::string_view value)
{
    add(fieldName, value);
}

const StructMiddle::Slot *StructMiddle::slot(std::string_view fieldName) const
{
    bool present = false;
    const std::size_t at = position(fieldName, present);
    // Points into the table, so adding another field may move the slot, and reset() destroys it.
    return present ? &m_entries[m_order[at]].second : nullptr;
}

const FieldMiddle *StructMiddle::field(std::string_view fieldName) const
{
    const Slot *found = slot(fieldName);
    return found ? &found->field() : nullptr;
}

const SingleField *StructMiddle::single(std::string_view fieldName) const
{
    const Slot *found = slot(fieldName);
    return found ? found->single() : nullptr;
}

const ArrayField *StructMiddle::list(std::string_view fieldName) const
{
    const Slot *found = slot(fieldName);
    return found ? found->list() : nullptr;
}

void StructMiddle::writeTo(XmlStreamPrinter &printer) const
{
    printer.openElement(m_name);
    for (const uint32_t index : m_order) {
        const Entry &entry = m_entries[index];
        printer.openElement(entry.first);
        // A field prints only its content; the element around it comes from this loop.
        entry.second.field().writeTo(printer);
        printer.closeElement(entry.first);
    }
    printer.closeElement(m_name);
}

std::string StructMiddle::toXml() const
{
    std::string text;
    XmlStreamPrinter printer(text);
    writeTo(printer);
    printer.finish();
    return text;
}
