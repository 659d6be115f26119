#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

// Builders and printers of the bridge documents on the device-layer side. Documents are
// tinyxml2's default: entities processed, white space preserved. Every append helper does
// nothing when the parent is null. Compact print: no declaration, no line breaks, no
// indentation; an element without children prints self-closed ("<Events/>").
namespace Nolva {

// The text as an XML 1.0 document can hold it. Device texts arrive as any bytes, and one
// character XML 1.0 has no place for makes a reader refuse the whole document, so every text an
// element carries is written through here: each character outside XML 1.0's set (a control
// character other than tab, line feed and carriage return, U+FFFE, U+FFFF) and each byte that
// belongs to no valid UTF-8 sequence becomes U+FFFD, the character a UTF-8 reader shows for a
// broken sequence. The text ends at its first NUL, as a device's NUL-padded fields do. Markup
// characters are left to the printer, which escapes them.
std::string xmlSafeText(const std::string &text);

// Whether XML 1.0 can hold the character: tab, LF, CR and everything from the space on but the
// surrogates, U+FFFE and U+FFFF. Platform::isXmlCharacter, for the layers that do not read the
// platform's headers.
bool isXmlCharacter(char32_t cp);

// The value's text through xmlSafeText.
void appendStringElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, const std::string &value);
// The value converted to UTF-8 code point by code point, then as appendStringElement.
void appendWideStringElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                             const char *name, const std::wstring &value);
// Booleans use the 8-bit form and read "0" and "1".
void appendUInt8Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                        const char *name, std::uint8_t value);
void appendUInt16Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, std::uint16_t value);
void appendUIntElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                       const char *name, std::uint32_t value);
void appendIntElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                      const char *name, std::int32_t value);
void appendUInt64Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                         const char *name, std::uint64_t value);
void appendInt64Element(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                        const char *name, std::int64_t value);

// listName holding one itemName element per value, in order; no values give the empty list.
void appendStringListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                             const char *listName, const char *itemName,
                             const std::vector<std::string> &values);
void appendByteListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                           const char *listName, const char *itemName,
                           const std::vector<std::uint8_t> &values);
void appendIntListElement(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                          const char *listName, const char *itemName,
                          const std::vector<int> &values);

// A copy of node and its descendants, owned by document and not yet linked anywhere; null for
// a null node or document.
tinyxml2::XMLNode *cloneNodeDeep(const tinyxml2::XMLNode *node, tinyxml2::XMLDocument *document);

// The compact print of the document.
std::string documentToString(const tinyxml2::XMLDocument &document);
std::string printDocument(const tinyxml2::XMLDocument &document);
// A document holding only the empty element name, printed self-closed; empty for a null name.
std::string printEmptyRootDocument(const char *name);

} // namespace Nolva
