#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Nolva {

// A class identifier in the Windows layout.
struct GUID
{
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};
};

bool operator==(const GUID &a, const GUID &b);
inline bool operator!=(const GUID &a, const GUID &b)
{
    return !(a == b);
}

// {4D1E55B2-F16F-11CF-88CB-001111000030}
constexpr GUID GUID_DEVINTERFACE_HID = {
        0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
// {53F56307-B6BF-11D0-94F2-00A0C91EFB8B}
constexpr GUID GUID_DEVINTERFACE_DISK = {
        0x53F56307, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

// The registry form: braces and upper-case hexadecimal digits.
std::wstring guidToString(const GUID &guid);
// The text form with or without braces, digits of either case; no value for any other text.
std::optional<GUID> guidFromString(const std::string &text);

} // namespace Nolva
