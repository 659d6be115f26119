#pragma once

#include <string>

namespace Nolva {

// UTF-8 form of a wide text. wchar_t holds one whole code point; a value that is no Unicode
// scalar value (a surrogate, or above U+10FFFF) becomes U+FFFD.
std::string wideToUtf8(const std::wstring &text);

// Wide form of a UTF-8 text; each byte that does not belong to a valid sequence becomes U+FFFD.
std::wstring utf8ToWide(const std::string &text);

} // namespace Nolva
