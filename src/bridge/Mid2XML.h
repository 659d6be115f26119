#pragma once

class TiXmlNode;

// Anything of the record model that can write itself below an XML node.
class Mid2XML
{
public:
    virtual ~Mid2XML() = default;

    // Appends this part of the answer below `parent`; the new nodes belong to `parent`.
    virtual void writeTo(TiXmlNode &parent) const = 0;
};
