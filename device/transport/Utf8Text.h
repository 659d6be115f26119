#pragma once

#include <string>

namespace Nolva {

// Wide form of UTF-8 text (one wchar_t per code point); each malformed or overlong sequence,
// surrogate or value above U+10FFFF becomes U+FFFD.
std::wstring utf8ToWide(const std::string &text);

} // namespace Nolva
