#pragma once

#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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

namespace SerialKeyDetail {

// The key of the code values with each value at a place `shown(place, value)` refuses written
// as U+FFFD and its code in the closing brackets.
template <typename Shown>
std::string markedKey(const std::u32string &codes, Shown shown)
{
    std::string text;
    std::string marks;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        const auto value = static_cast<std::uint32_t>(codes[at]);
        if (shown(at, value)) {
            appendUtf8(text, value);
            continue;
        }
        appendUtf8(text, 0xFFFD);
        char digits[16];
        std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(value));
        marks += marks.empty() ? " (" : " ";
        marks += digits;
    }
    return marks.empty() ? text : text + marks + ")";
}

template <typename Values>
std::u32string codesOf(const Values &values)
{
    std::u32string codes;
    for (const auto raw : values)
        codes.push_back(static_cast<char32_t>(static_cast<std::uint32_t>(raw)));
    return codes;
}

} // namespace SerialKeyDetail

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
    return SerialKeyDetail::markedKey(
            SerialKeyDetail::codesOf(values),
            [](std::size_t, std::uint32_t value) { return isShownInSerialKey(value); });
}

// Whether a value is a blank that a serial's key leaves out at the serial's ends: a space, a tab,
// a line feed, a vertical tab, a form feed or a carriage return.
constexpr bool isSerialEndBlank(std::uint32_t value)
{
    return value == ' ' || (value >= '\t' && value <= '\r');
}

namespace SerialKeyDetail {

// Where the values between the blanks at the ends of `codes` begin and end.
inline std::pair<std::size_t, std::size_t> unblankedRange(const std::u32string &codes)
{
    std::size_t begin = 0;
    std::size_t end = codes.size();
    while (begin < end && isSerialEndBlank(codes[begin]))
        ++begin;
    while (end > begin && isSerialEndBlank(codes[end - 1]))
        --end;
    return {begin, end};
}

} // namespace SerialKeyDetail

// The key of a serial exactly as reported, blanks at its ends included: its serialKey where no
// blank stands at either end; otherwise each end blank is written as a value not shown (U+FFFD,
// its code in the brackets), which no serial's serialKey shows that way, so the form is no
// serial's key. "NV1 " is "NV1\uFFFD (U+0020)"; "  " is "\uFFFD\uFFFD (U+0020 U+0020)".
template <typename Values>
std::string exactSerialKey(const Values &values)
{
    const std::u32string codes = SerialKeyDetail::codesOf(values);
    const auto [begin, end] = SerialKeyDetail::unblankedRange(codes);
    return SerialKeyDetail::markedKey(
            codes, [begin = begin, end = end](std::size_t at, std::uint32_t value) {
                return at >= begin && at < end && isShownInSerialKey(value);
            });
}

// The key that tells apart the ordinal-th (from 2) of several enclosures attached together
// whose keys are the same, and the ordinal-th (from 1) of those that report no serial: the key,
// U+FFFD and " (#<ordinal>)". A key that holds U+FFFD ends with the codes in brackets, so this
// form is no serial's key nor exact key, and two of them differ wherever their keys or
// ordinals do.
inline std::string twinSerialKey(const std::string &key, unsigned ordinal)
{
    std::string marked = key;
    appendUtf8(marked, 0xFFFD);
    return marked + " (#" + std::to_string(ordinal) + ")";
}

// Where the twin mark that `key` ends with begins (U+FFFD, " (#", an ordinal from 1 without
// leading zeros and ")", as twinSerialKey writes it), so that the key before it is
// key.substr(0, *at); none when key ends with no such mark.
inline std::optional<std::size_t> twinMarkAt(std::string_view key)
{
    if (key.size() < 2 || key.back() != ')')
        return std::nullopt;
    std::size_t digits = key.size() - 1;
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9')
        --digits;
    if (digits == key.size() - 1 || key[digits] == '0')
        return std::nullopt;
    constexpr std::string_view opening = "\xef\xbf\xbd (#";
    if (digits < opening.size() || key.substr(digits - opening.size(), opening.size()) != opening)
        return std::nullopt;
    return digits - opening.size();
}

// The two forms of one enclosure's serial: its key (blanks at the ends left out; empty for a
// serial that is empty or blank) and its exact key.
struct SerialForms
{
    std::string key;
    std::string exact;
};

// The keys by which enclosures attached together are listed, selected and named, in their
// order, each different from every other:
//  - its key, where no other enclosure has that key and the key is not empty, so an enclosure
//    with a serial of its own keeps the key it always had;
//  - otherwise its exact key, where no other has that exact key and it is not empty (serials
//    that differ only in blanks at their ends);
//  - otherwise its exact key as the first of those sharing it, and twinSerialKey of it, with the
//    enclosure's place among them, for each later one; an empty exact key (no serial at all)
//    is twinSerialKey from the first. The places follow the order given, so the keys stay the
//    same while the same enclosures stay attached in the same order.
inline std::vector<std::string> listedSerialKeys(const std::vector<SerialForms> &forms)
{
    const auto count = [&forms](std::string SerialForms::*form, const std::string &text) {
        std::size_t found = 0;
        for (const SerialForms &other : forms)
            found += other.*form == text ? 1 : 0;
        return found;
    };
    std::vector<std::string> listed;
    listed.reserve(forms.size());
    for (std::size_t at = 0; at < forms.size(); ++at) {
        const SerialForms &own = forms[at];
        if (!own.key.empty() && count(&SerialForms::key, own.key) == 1) {
            listed.push_back(own.key);
            continue;
        }
        if (!own.exact.empty() && count(&SerialForms::exact, own.exact) == 1) {
            listed.push_back(own.exact);
            continue;
        }
        unsigned earlier = 0;
        for (std::size_t before = 0; before < at; ++before)
            earlier += forms[before].exact == own.exact ? 1 : 0;
        if (earlier == 0 && !own.exact.empty())
            listed.push_back(own.exact);
        else
            listed.push_back(twinSerialKey(own.exact, earlier + 1));
    }
    return listed;
}

// The key before a twin mark and the mark's place, as twinSerialKey wrote them (key, ordinal);
// none for a key that ends with no twin mark. An ordinal beyond nine digits reads as 999999999.
// The one reader of the mark: the book, the foundation and the interface read it here.
struct TwinMark
{
    std::string key;
    unsigned long place;
};

inline std::optional<TwinMark> readTwinMark(std::string_view listed)
{
    const std::optional<std::size_t> at = twinMarkAt(listed);
    if (!at)
        return std::nullopt;
    constexpr std::size_t opening = 6; // U+FFFD, " (#"
    const std::string_view digits = listed.substr(*at + opening, listed.size() - *at - opening - 1);
    unsigned long place = 0;
    for (const char digit : digits)
        place = place > 99999999ul ? 999999999ul
                                   : place * 10 + static_cast<unsigned long>(digit - '0');
    return TwinMark{std::string(listed.substr(0, *at)), std::min(place, 999999999ul)};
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

// The exact key of a serial given as bytes.
inline std::string exactSerialKeyOfBytes(std::string_view bytes)
{
    return exactSerialKey(serialCodesOfBytes(bytes));
}

// The two forms of a serial given as code values: its key of the values without the blanks at
// its ends (isSerialEndBlank), and its exact key.
template <typename Values>
SerialForms serialForms(const Values &values)
{
    const std::u32string codes = SerialKeyDetail::codesOf(values);
    const auto [begin, end] = SerialKeyDetail::unblankedRange(codes);
    return {serialKey(codes.substr(begin, end - begin)), exactSerialKey(codes)};
}

// One value of a serial read back from its key, and whether the key marks it (writes U+FFFD for
// it, with its code in the closing brackets).
struct SerialKeyValue
{
    char32_t value;
    bool marked;
};

// The values of the serial whose serialKey or exactSerialKey is `key`, in order, each with
// whether the key marks it: the reader of what those two write. None for any other text (one
// that is not UTF-8, whose codes do not match its marks or are not written as the rule writes
// them, or that ends with a twin mark: take that off first, twinMarkAt).
inline std::optional<std::vector<SerialKeyValue>> serialValuesOfKey(std::string_view key)
{
    std::u32string codes;
    const auto *p = reinterpret_cast<const unsigned char *>(key.data());
    for (std::size_t at = 0, length = 1; at < key.size(); at += length) {
        const long code = decodeUtf8(p + at, key.size() - at, length);
        if (code < 0)
            return std::nullopt;
        codes.push_back(static_cast<char32_t>(code));
    }
    std::u32string text = codes;
    std::vector<char32_t> marks;
    if (codes.find(U'\uFFFD') != std::u32string::npos) {
        // The codes stand after the last " (": they hold no parenthesis themselves.
        const std::size_t open = codes.rfind(U" (");
        if (open == std::u32string::npos || codes.back() != U')')
            return std::nullopt;
        text = codes.substr(0, open);
        const std::u32string list = codes.substr(open + 2, codes.size() - open - 3);
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t blank = list.find(U' ', start);
            const std::size_t end = blank == std::u32string::npos ? list.size() : blank;
            if (end - start < 3 || end - start > 10 || list[start] != U'U' ||
                list[start + 1] != U'+')
                return std::nullopt;
            std::uint32_t value = 0;
            for (std::size_t digit = start + 2; digit < end; ++digit) {
                const char32_t c = list[digit];
                if (c >= U'0' && c <= U'9')
                    value = value << 4 | static_cast<std::uint32_t>(c - U'0');
                else if (c >= U'A' && c <= U'F')
                    value = value << 4 | static_cast<std::uint32_t>(c - U'A' + 10);
                else
                    return std::nullopt;
            }
            marks.push_back(static_cast<char32_t>(value));
            start = end + 1;
        }
    }
    std::vector<SerialKeyValue> values;
    std::u32string plain;
    std::size_t next = 0;
    for (const char32_t code : text) {
        const bool marked = code == U'\uFFFD';
        if (marked && next == marks.size())
            return std::nullopt;
        values.push_back({marked ? marks[next++] : code, marked});
        plain.push_back(values.back().value);
    }
    // Only a text that the rule writes for these values reads back: the codes' spelling, their
    // count and every value marked or shown are as serialKey or exactSerialKey give them.
    if (next != marks.size() || (serialKey(plain) != key && exactSerialKey(plain) != key))
        return std::nullopt;
    return values;
}

} // namespace Nolva::Platform
