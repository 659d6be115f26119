#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The one rule that gives an enclosure's serial its key: the text by which every device family,
// the bridge library and the program list, select and name the enclosure, and which every
// lookup compares. Header-only, so that the bridge library (which links no layer above this
// one) and the foundation apply the same rule.
namespace Nolva::Platform {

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

// Whether a key shows the value as it is: XML 1.0 holds it, and it is neither a carriage return
// (a reader turns it into a line feed) nor U+FFFD (which stands for the values not shown).
constexpr bool isShownInSerialKey(std::uint32_t value)
{
    return value == 0x09 || value == 0x0A || (value >= 0x20 && value <= 0xD7FF) ||
           (value >= 0xE000 && value <= 0xFFFC) || (value >= 0x10000 && value <= 0x10FFFF);
}

// The UTF-8 form of a value that isShownInSerialKey or U+FFFD.
inline void appendSerialKeyCharacter(std::string &out, std::uint32_t value)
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

// The key of a serial given as code values (any values of 32 bits at most, as a range of
// integers or characters). A serial whose every value isShownInSerialKey is its own text in
// UTF-8. In any other serial each value not shown is written as U+FFFD, and the text ends with
// those values in order, as "U+" and at least four upper-case hexadecimal digits, in brackets:
// "HL\x01X" is "HL\uFFFDX (U+0001)". Two serials that differ only in such values keep two keys,
// a clean serial never looks like a marked one (it holds no U+FFFD), and no key holds a
// character that an XML writer or reader on the way changes.
template <typename Values>
std::string serialKey(const Values &values)
{
    std::string shown;
    std::string codes;
    for (const auto raw : values) {
        const auto value = static_cast<std::uint32_t>(raw);
        if (isShownInSerialKey(value)) {
            appendSerialKeyCharacter(shown, value);
            continue;
        }
        appendSerialKeyCharacter(shown, 0xFFFD);
        char digits[16];
        std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(value));
        codes += codes.empty() ? " (" : " ";
        codes += digits;
    }
    if (codes.empty())
        return shown;
    return shown + codes + ")";
}

// The code values of a serial given as bytes: the UTF-8 sequences' code points, and for each
// byte outside a well-formed sequence U+DC00 plus the byte (U+DC80..U+DCFF, values that no
// well-formed sequence gives), so two byte serials never share their values.
inline std::u32string serialCodesOfBytes(std::string_view bytes)
{
    std::u32string codes;
    codes.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t length = 1;
        const long code = decodeUtf8(p + at, bytes.size() - at, length);
        if (code < 0) {
            codes.push_back(static_cast<char32_t>(0xDC00 + p[at]));
            ++at;
            continue;
        }
        codes.push_back(static_cast<char32_t>(code));
        at += length;
    }
    return codes;
}

// The key of a serial given as bytes.
inline std::string serialKeyOfBytes(std::string_view bytes)
{
    return serialKey(serialCodesOfBytes(bytes));
}

} // namespace Nolva::Platform
