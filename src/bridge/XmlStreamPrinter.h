#pragma once

#include <tinyxml.h>

#include <string>

// Prints an element tree in the compact stream form of the bridge's answers: no declaration, no
// indentation, no line breaks; an element without child nodes as "<Name />"; attributes as
// ` name="value"`. Text and attribute values are escaped with `appendEscaped`.
class XmlStreamPrinter : public TiXmlVisitor
{
public:
    static std::string print(const TiXmlNode &node);

    // Appends `text` escaped: & as "&amp;" except that "&#x" is copied unchanged up to and
    // including the next ";", < > " ' as entities, every byte below 32 as "&#xHH;"; every other
    // byte (128-255 included) unchanged.
    static void appendEscaped(std::string &out, const std::string &text);

    bool VisitEnter(const TiXmlElement &element, const TiXmlAttribute *firstAttribute) override;
    bool VisitExit(const TiXmlElement &element) override;
    bool Visit(const TiXmlText &text) override;

private:
    std::string m_out;
};
