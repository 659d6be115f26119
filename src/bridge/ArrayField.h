#pragma once

#include "FieldMiddle.h"

#include <cstddef>
#include <string>
#include <vector>

// A list field: one item element per text, all named alike. When indexed, every item element
// carries the attribute "index" with its zero-based position.
class ArrayField : public FieldMiddle
{
public:
    ArrayField(std::string itemName, bool indexed);

    // Makes room for `count` items, for writers that know how many follow.
    void reserve(std::size_t count) { m_items.reserve(count); }
    void addItem(std::string text);

    const std::string &itemName() const { return m_itemName; }
    const std::vector<std::string> &items() const { return m_items; }
    bool indexed() const { return m_indexed; }

    void writeTo(XmlStreamPrinter &printer) const override;

private:
    std::string m_itemName;
    std::vector<std::string> m_items;
    bool m_indexed;
};
