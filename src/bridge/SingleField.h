#pragma once

#include "FieldMiddle.h"

#include <string>
#include <string_view>

// A field with one value text; printed as the field element holding one text node.
class SingleField : public FieldMiddle
{
public:
    explicit SingleField(std::string_view value = {});

    const std::string &value() const { return m_value; }

    // Prints the value as one text node, also when the value is empty.
    void writeTo(XmlStreamPrinter &printer) const override;

private:
    std::string m_value;
};
