#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// UTF-8 reading and writing, and the characters an XML 1.0 document holds; header-only, so that
// every layer (the bridge library included, which links none above this one) reads, writes and
// checks text alike.
namespace Nolva::Platform {

// Whether XML 1.0 can hold the character: tab, LF, CR and everything from the space on but the
// surrogates, U+FFFE and U+FFFF.
constexpr bool isXmlCharacter(long code)
{
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The code point of the UTF-8 sequence at `p` (at most `left` bytes, at least one), and its
// length in `length`; -1 for a sequence that is not well-formed (a stray continuation byte, cut
// short, overlong, a surrogate or above U+10FFFF).
inline long decodeUtf8(const unsigned char *p, std::size_t left, std::size_t &length)
{
    const unsigned char first = p[0];
    long code = 0;
    long least = 0;
    if (first < 0x80) {
        length = 1;
        return first;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    if (length > left)
        return -1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

// Appends the UTF-8 form of a Unicode scalar value (at most U+10FFFF, no surrogate: callers
// replace those first).
inline void appendUtf8(std::string &out, std::uint32_t value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

} // namespace Nolva::Platform
