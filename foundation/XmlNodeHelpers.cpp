/*
 * Builds text elements inside a tinyxml2 document and prints documents as compact XML. Scalar
 * values are turned into strings and end in appendStringElement, where the text is cleaned by
 * xmlSafeText and the element is linked; lists get there once per item through appendList. A null
 * parent adds nothing. New elements are made by the document passed in, which owns their memory,
 * so the parent has to belong to that same document.
 */
#include "XmlNodeHelpers.h"
#include "Utf8.h"
#include "WideText.h"

#include <algorithm>

namespace Nolva {

namespace {

// Selects the bytes that need no decoding. Anything else, including 0x7F and the bytes from 0x80
// up, sends the text down the slower path of xmlSafeText, which may still keep the character.
bool isPlainAscii(unsigned char byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r';
}

template <typename Values, typename ToText>
void appendList(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent, const char *listName,
                const char *itemName, const Values &values, ToText toText)
{
    // Checked before the list element is made, so that no unlinked element is left in the
    // document.
    if (!parent)
        return;
    tinyxml2::XMLElement *list = document.NewElement(listName);
    // Items keep the order of values. With no values the loop adds nothing, but the empty list
    // element is still inserted.
    for (const auto &value : values)
        appendStringElement(document, list, itemName, toText(value));
    parent->InsertEndChild(list);
}

} // namespace

bool isXmlCharacter(char32_t cp)
{
    return Platform::isXmlCharacter(static_cast<long>(cp));
}

std::string xmlSafeText(const std::string &text)
{
    // tinyxml2 takes the text as a C string, which ends at the first zero byte, so the cut is made
    // here: "ab", a zero byte and "cd" give "ab". Without a zero byte, find returns npos and
    // substr keeps the whole text.
    const std::string head = text.substr(0, text.find('\0'));
    if (std::all_of(head.begin(), head.end(),
                    [](char byte) { return isPlainAscii(static_cast<unsigned char>(byte)); }))
        return head;
    // utf8ToWide already gives U+FFFD for every byte outside a valid sequence.
    std::wstring wide = utf8ToWide(head);
    // One wchar_t is one code point here, so each can be judged alone. Replacing instead of
    // dropping keeps the number of characters.
    for (wchar_t &ch : wide) {
        if (!isXmlCharacter(static_cast<char32_t>(ch)))
            ch = static_cast<wchar_t>(0xFFFD);
    }
    return wideToUtf8(wide);
}

void appendStringElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, const std::string &value)
{
    if (!parent)
        return;
    tinyxml2::XMLElement *element = document.NewElement(name);
    // Markup characters such as & are left alone here, because tinyxml2 escapes them when it
    // prints the document.
    element->SetText(xmlSafeText(value).c_str());
    parent->InsertEndChild(element);
}

void appendWideStringElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                             const char *name, const std::wstring &value)
{
    // Surrogates and values out of range already become U+FFFD in this conversion; characters that
    // XML forbids are replaced afterwards in appendStringElement.
    appendStringElement(document, parent, name, wideToUtf8(value));
}

void appendUInt8Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                        const char *name, std::uint8_t value)
{
    // Written as decimal digits, not as a character: 65 gives "65" and not "A".
    appendStringElement(document, parent, name, std::to_string(unsigned(value)));
}

void appendUInt16Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, std::uint16_t value)
{
    appendStringElement(document, parent, name, std::to_string(unsigned(value)));
}

void appendUIntElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                       const char *name, std::uint32_t value)
{
    appendStringElement(document, parent, name, std::to_string(value));
}

void appendIntElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                      const char *name, std::int32_t value)
{
    appendStringElement(document, parent, name, std::to_string(value));
}

void appendUInt64Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, std::uint64_t value)
{
    appendStringElement(document, parent, name, std::to_string(value));
}

void appendInt64Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                        const char *name, std::int64_t value)
{
    appendStringElement(document, parent, name, std::to_string(value));
}

void appendStringListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                             const char *listName, const char *itemName,
                             const std::vector<std::string> &values)
{
    // The strings go through unchanged, since appendStringElement cleans each item.
    appendList(document, parent, listName, itemName, values,
               [](const std::string &value) { return value; });
}

void appendByteListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                           const char *listName, const char *itemName,
                           const std::vector<std::uint8_t> &values)
{
    // The values 1 and 255 become two items with the texts "1" and "255".
    appendList(document, parent, listName, itemName, values,
               [](std::uint8_t value) { return std::to_string(unsigned(value)); });
}

void appendIntListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                          const char *listName, const char *itemName,
                          const std::vector<int> &values)
{
    appendList(document, parent, listName, itemName, values,
               [](int value) { return std::to_string(value); });
}

tinyxml2::XMLNode *cloneNodeDeep(const tinyxml2::XMLNode *node, tinyxml2::XMLDocument *document)
{
    // tinyxml2 would clone into the node's own document when given a null target; here a null
    // document gives null instead.
    if (!node || !document)
        return nullptr;
    // The clone belongs to the target document but is not linked into its tree, so the caller has
    // to insert it.
    return node->DeepClone(document);
}

std::string documentToString(const tinyxml2::XMLDocument &document)
{
    // Without a file the printer writes to its own memory, and true selects compact output without
    // line breaks or indentation.
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    // The characters belong to the printer, so they are copied before it goes out of scope.
    return std::string(printer.CStr());
}

std::string printDocument(const tinyxml2::XMLDocument &document)
{
    return documentToString(document);
}

std::string printEmptyRootDocument(const char *name)
{
    // A null name gives an empty string, not a document without a root.
    if (!name)
        return {};
    tinyxml2::XMLDocument document;
    // The document owns the element and frees it on return. The name "Ping" prints as "<Ping/>".
    document.InsertEndChild(document.NewElement(name));
    return documentToString(document);
}

} // namespace Nolva
