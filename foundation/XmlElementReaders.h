#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>

// Readers of element text for the request parsers. An element's text is the value of its first
// child node when that node is a text node; a null element or one without text reads nothing
// and gives false.
namespace Nolva {

// Reads the text as an unsigned 16-bit decimal number and keeps its low 8 bits ("300" gives
// 44). Text that is no number stores 0 and still gives true.
bool readUInt8(const tinyxml2::XMLElement *element, std::uint8_t &out);
// Reads the text as a signed 32-bit decimal number; text that is no number stores 0.
bool readInt(const tinyxml2::XMLElement *element, int &out);
bool readString(const tinyxml2::XMLElement *element, std::string &out);

// The readers above applied to the first child element of that name.
bool readUInt8Child(const tinyxml2::XMLElement *element, const char *childName, std::uint8_t &out);
bool readIntChild(const tinyxml2::XMLElement *element, const char *childName, int &out);
// A decimal integer (non-zero is true) or exactly "true" or "false"; false for other text.
bool readBoolChild(const tinyxml2::XMLElement *element, const char *childName, bool &out);

} // namespace Nolva
