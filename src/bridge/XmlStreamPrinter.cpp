#include "XmlStreamPrinter.h"

std::string XmlStreamPrinter::print(const TiXmlNode &node)
{
    XmlStreamPrinter printer;
    node.Accept(&printer);
    return std::move(printer.m_out);
}

void XmlStreamPrinter::appendEscaped(std::string &out, const std::string &text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
        case '&':
            if (i + 2 < size && text[i + 1] == '#' && text[i + 2] == 'x') {
                const std::size_t semicolon = text.find(';', i);
                const std::size_t end = semicolon == std::string::npos ? size : semicolon + 1;
                out.append(text, i, end - i);
                i = end - 1;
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
