#pragma once

#include "FieldMiddle.h"

#include <string>

// A field with one value text; printed as the field element holding one text node.
class SingleField : public FieldMiddle
{
public:
    explicit SingleField(std::string value);

    const std::string &value() const { return m_value; }

    // Appends one text node with the value, also when the value is empty.
    void writeTo(TiXmlNode &element) const override;

private:
    std::string m_value;
};
