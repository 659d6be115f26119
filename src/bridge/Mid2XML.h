#pragma once

class XmlStreamPrinter;

// Anything of the record model that can write itself below an XML element.
class Mid2XML
{
public:
    virtual ~Mid2XML() = default;

    // Prints this part of the answer as content of the element that `printer` has open.
    virtual void writeTo(XmlStreamPrinter &printer) const = 0;
};
