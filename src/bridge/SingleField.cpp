#include "SingleField.h"

#include <tinyxml.h>

#include <utility>

SingleField::SingleField(std::string value)
    : m_value(std::move(value))
{}

void SingleField::writeTo(TiXmlNode &element) const
{
    element.LinkEndChild(new TiXmlText(m_value));
}
