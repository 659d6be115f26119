/*
 * Turns the text of XML elements into bytes, integers, flags and strings. The child readers look
 * up the first child of a name and pass the result on even when it is null, since elementText
 * answers null for that and the reader then gives false. Outputs are written only on success, so a
 * caller's default survives a missing element.
 */
#include "XmlElementReaders.h"

#include <cstring>
#include <sstream>

namespace Nolva {

namespace {

const char *elementText(const tinyxml2::XMLElement *element)
{
    if (!element)
        return nullptr;
    // Only the first child counts: an element that starts with a comment or a nested element has
    // no text here, even if text follows.
    const tinyxml2::XMLNode *first = element->FirstChild();
    if (!first || !first->ToText())
        return nullptr;
    return first->Value();
}

template <typename Number>
Number readNumber(const char *text)
{
    // The stream skips leading white space and stops at the first character that does not fit, so
    // "12abc" gives 12. A number too large for the type gives the type's largest value.
    Number value = 0;
    std::istringstream stream(text);
    stream >> value;
    return value;
}

} // namespace

bool readUInt8(const tinyxml2::XMLElement *element, std::uint8_t &out)
{
    const char *text = elementText(element);
    if (!text)
        return false;
    // Read through a 16-bit type because streams treat std::uint8_t as a character: "7" would give
    // its code 55 instead of 7.
    out = static_cast<std::uint8_t>(readNumber<std::uint16_t>(text) & 0xFF);
    return true;
}

bool readInt(const tinyxml2::XMLElement *element, int &out)
{
    const char *text = elementText(element);
    if (!text)
        return false;
    out = readNumber<int>(text);
    return true;
}

bool readString(const tinyxml2::XMLElement *element, std::string &out)
{
    const char *text = elementText(element);
    if (!text)
        return false;
    out = text;
    return true;
}

bool readUInt8Child(const tinyxml2::XMLElement *element, const char *childName, std::uint8_t &out)
{
    return element && readUInt8(element->FirstChildElement(childName), out);
}

bool readIntChild(const tinyxml2::XMLElement *element, const char *childName, int &out)
{
    return element && readInt(element->FirstChildElement(childName), out);
}

bool readBoolChild(const tinyxml2::XMLElement *element, const char *childName, bool &out)
{
    if (!element)
        return false;
    const char *text = elementText(element->FirstChildElement(childName));
    if (!text)
        return false;
    // The number is tried first: "2" gives true and "0" gives false. A word such as "true" fails
    // that read and is then compared as a whole, so " true" with a leading space is refused and
    // out stays unchanged.
    std::istringstream stream(text);
    int number = 0;
    if (stream >> number) {
        out = number != 0;
        return true;
    }
    if (std::strcmp(text, "true") == 0 || std::strcmp(text, "false") == 0) {
        out = text[0] == 't';
        return true;
    }
    return false;
}

} // namespace Nolva
