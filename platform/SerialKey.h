#pragma once

#include "Utf8.h"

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

// Whether a key shows the value as it is: XML 1.0 holds it, and it is neither a carriage return
// (a reader turns it into a line feed) nor U+FFFD (which stands for the values not shown).
constexpr bool isShownInSerialKey(std::uint32_t value)
{
    return isXmlCharacter(value) && value != 0x0D && value != 0xFFFD;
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
            appendUtf8(shown, value);
            continue;
        }
        appendUtf8(shown, 0xFFFD);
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
