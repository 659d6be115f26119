#include "ArrayField.h"

#include <tinyxml.h>

#include <utility>

ArrayField::ArrayField(std::string itemName, bool indexed)
    : m_itemName(std::move(itemName))
    , m_indexed(indexed)
{}

void ArrayField::addItem(std::string text)
{
    m_items.push_back(std::move(text));
}

void ArrayField::writeTo(TiXmlNode &element) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto *item = new TiXmlElement(m_itemName);
        element.LinkEndChild(item);
        if (m_indexed)
            item->SetAttribute("index", std::to_string(i));
        item->LinkEndChild(new TiXmlText(m_items[i]));
    }
}
