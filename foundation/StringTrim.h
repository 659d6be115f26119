#pragma once

#include <string>

// White space is space, tab, line feed, vertical tab, form feed and carriage return.

std::string trimmedString(const std::string &text);
void trimStringLeft(std::string &text);
void trimStringRight(std::string &text);

namespace Nolva {

// Characters above 255 are never white space.
std::wstring trimmedWide(const std::wstring &text);
void trimLeft(std::wstring &text);
void trimRight(std::wstring &text);

} // namespace Nolva
