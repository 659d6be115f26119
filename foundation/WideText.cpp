/*
 * Converts between wide text and UTF-8 one code point at a time, replacing what cannot be
 * represented instead of failing.
 */
#include "WideText.h"

#include "Utf8.h"

namespace Nolva {

std::string wideToUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t ch : text) {
        auto cp = static_cast<char32_t>(ch);
        // A negative wchar_t becomes a value above 0x10FFFF through the cast, so the same test
        // catches it.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        Nolva::Platform::appendUtf8(out, cp);
    }
    return out;
}

std::wstring utf8ToWide(const std::string &text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        const long cp = Nolva::Platform::decodeUtf8(bytes + i, text.size() - i, length);
        // A byte outside a well-formed sequence is one U+FFFD.
        out += static_cast<wchar_t>(cp < 0 ? 0xFFFD : cp);
        // After an invalid byte the index moves by one, whatever length holds, so a valid sequence
        // starting at the next byte is still decoded.
        i += cp < 0 ? 1 : length;
    }
    return out;
}

} // namespace Nolva
