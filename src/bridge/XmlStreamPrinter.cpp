#include "XmlStreamPrinter.h"

#include <algorithm>
#include <cctype>

std::string XmlStreamPrinter::print(const TiXmlNode &node)
{
    XmlStreamPrinter printer;
    node.Accept(&printer);
    return std::move(printer.m_out);
}

// Length of the hexadecimal character reference ("&#x" hex digits ";") that starts at `at`, or
// 0 when none does. Only a complete reference passes unescaped: anything else after "&#x"
// could carry markup into the document or leave it not well-formed.
static std::size_t hexReferenceLength(const std::string &text, std::size_t at)
{
    if (text.compare(at, 3, "&#x") != 0)
        return 0;
    std::size_t end = at + 3;
    const std::size_t limit = std::min(text.size(), at + 3 + 6);
    while (end < limit && std::isxdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == at + 3 || end >= text.size() || text[end] != ';')
        return 0;
    return end + 1 - at;
}

void XmlStreamPrinter::appendEscaped(std::string &out, const std::string &text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
        case '&':
            if (const std::size_t length = hexReferenceLength(text, i)) {
                out.append(text, i, length);
                i += length - 1;
            } else {
                out += "&amp;";
            }
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (byte < 32) {
                out += "&#x";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0x0F];
                out += ';';
            } else {
                out += static_cast<char>(byte);
            }
        }
    }
}

bool XmlStreamPrinter::VisitEnter(const TiXmlElement &element, const TiXmlAttribute *firstAttribute)
{
    m_out += '<';
    m_out += element.ValueStr();
    for (const TiXmlAttribute *a = firstAttribute; a; a = a->Next()) {
        m_out += ' ';
        m_out += a->NameTStr();
        m_out += "=\"";
        appendEscaped(m_out, a->ValueStr());
        m_out += '"';
    }
    m_out += element.FirstChild() ? ">" : " />";
    return true;
}

bool XmlStreamPrinter::VisitExit(const TiXmlElement &element)
{
    if (element.FirstChild()) {
        m_out += "</";
        m_out += element.ValueStr();
        m_out += '>';
    }
    return true;
}

bool XmlStreamPrinter::Visit(const TiXmlText &text)
{
    appendEscaped(m_out, text.ValueStr());
    return true;
}
