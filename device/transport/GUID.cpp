/*
 * Compares GUIDs and converts them to and from hexadecimal text. Both conversions use the same
 * byte order, so the digits written by one give the same value when read by the other.
 */
#include "GUID.h"

#include <cstring>
#include <cwchar>

namespace Nolva {

bool operator==(const GUID &a, const GUID &b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

std::wstring guidToString(const GUID &guid)
{
    // The text takes 38 characters and a terminator, 39 in all.
    wchar_t text[40];
    std::swprintf(text, sizeof text / sizeof text[0],
                  L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                  guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                  guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

std::optional<GUID> guidFromString(const std::string &text)
{
    std::string digits = text;
    // Braces are dropped only as a pair; a GUID with a single brace has 37 characters and fails
    // the length test below.
    if (digits.size() == 38 && digits.front() == '{' && digits.back() == '}')
        digits = digits.substr(1, 36);
    if (digits.size() != 36)
        return std::nullopt;
    uint8_t bytes[16];
    size_t count = 0;
    // Every group between dashes has an even number of digits, so a pair never crosses a dash or
    // the end, and 36 characters less 4 dashes fill exactly 16 bytes.
    for (size_t i = 0; i < digits.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (digits[i++] != '-')
                return std::nullopt;
            continue;
        }
        int pair = 0;
        for (int half = 0; half < 2; ++half, ++i) {
            const char c = digits[i];
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0)
                return std::nullopt;
            pair = pair * 16 + value;
        }
        bytes[count++] = static_cast<uint8_t>(pair);
    }
    GUID guid;
    // The most significant byte comes first: 12 34 56 78 gives 0x12345678. The casts keep the
    // shift by 24 out of signed int.
    guid.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
                 bytes[3];
    guid.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, sizeof guid.Data4);
    return guid;
}

} // namespace Nolva
