/*
 * Collects texts and prints them in the order added, one element each; an empty list prints
 * nothing.
 */
#include "ArrayField.h"

#include "XmlStreamPrinter.h"

#include <charconv>
#include <utility>

ArrayField::ArrayField(std::string itemName, bool indexed)
    : m_itemName(std::move(itemName))
    , m_indexed(indexed)
{}

void ArrayField::addItem(std::string text)
{
    m_items.push_back(std::move(text));
}

void ArrayField::writeTo(XmlStreamPrinter &printer) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        printer.openElement(m_itemName);
        if (m_indexed) {
            // Room for the 20 digits of the largest 64-bit position. to_chars writes no
            // terminator, so the length comes from its end pointer.
            char index[24];
            const auto end = std::to_chars(index, index + sizeof index, i).ptr;
            printer.attribute("index", std::string_view(index, std::size_t(end - index)));
        }
        printer.text(m_items[i]);
        printer.closeElement(m_itemName);
    }
}
