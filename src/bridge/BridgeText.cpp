/*
 * Turns decimal text into clamped integers and fixed-size byte fields into strings. The serial
 * functions all stop at the first NUL or the field's end and differ in what they keep:
 * adapterSerial() and earlierScheduleSerial() build on the trimmed serialBytes(), while
 * exactAdapterSerial() takes the bytes with their blanks.
 */
#include "BridgeText.h"

#include "SerialKey.h"

#include <zr_api.h>

#include <limits>

namespace {

bool isAtoiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads sign and digits and clamps the result to [-limit - 1, limit].
int64_t readSaturating(const char *text, uint64_t limit)
{
    if (!text)
        return 0;
    while (isAtoiSpace(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;

    // Once the magnitude passes both limits it is pinned just above them, so it cannot
    // overflow however many digits follow.
    const uint64_t cap = limit + 1;
    // For the 32-bit limit, cap is 2147483648. Reading "2147483648" first reaches 214748364, still
    // no more than cap / 10, and the last digit makes it equal cap; the result is 2147483647, or
    // -2147483648 after a minus sign. A further digit pins it at cap + 1, where it stays.
    uint64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        magnitude = magnitude <= cap / 10 ? magnitude * 10 + uint64_t(*text - '0') : cap + 1;

    if (negative) {
        // Computed from limit, because cap itself does not fit int64_t in the 64-bit case.
        if (magnitude >= cap)
            return -int64_t(limit) - 1;
        return -int64_t(magnitude);
    }
    return magnitude > limit ? int64_t(limit) : int64_t(magnitude);
}

// `width` only steps the offset, so `get` must read a value of that same width.
template <typename Get>
std::string joinFour(const uint8_t *field, std::size_t width, Get get)
{
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i)
            text += '.';
        text += std::to_string(get(field, i * width));
    }
    return text;
}

} // namespace

int32_t readDecimal32(const char *text)
{
    return static_cast<int32_t>(readSaturating(text, std::numeric_limits<int32_t>::max()));
}

int64_t readDecimal64(const char *text)
{
    return readSaturating(text, std::numeric_limits<int64_t>::max());
}

std::string versionText32(const uint8_t *field)
{
    return joinFour(field, 4, ZrApi::get32);
}

std::string versionText16(const uint8_t *field)
{
    return joinFour(field, 2,
                    [](const uint8_t *f, std::size_t o) { return uint32_t(ZrApi::get16(f, o)); });
}

std::string versionText8(const uint8_t *field)
{
    return joinFour(field, 1,
                    [](const uint8_t *f, std::size_t o) { return uint32_t(ZrApi::get8(f, o)); });
}

std::string serialBytes(const uint8_t *field, std::size_t size)
{
    const auto isSpace = [](uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t end = 0;
    while (end < size && field[end] != 0)
        ++end;
    // The end is fixed at the NUL before trimming, so bytes after it never count; a field of white
    // space alone gives an empty string.
    std::size_t begin = 0;
    while (begin < end && isSpace(field[begin]))
        ++begin;
    while (end > begin && isSpace(field[end - 1]))
        --end;
    return std::string(reinterpret_cast<const char *>(field) + begin, end - begin);
}

std::string adapterSerial(const uint8_t *field, std::size_t size)
{
    return Nolva::Platform::serialKeyOfBytes(serialBytes(field, size));
}

std::string exactAdapterSerial(const uint8_t *field, std::size_t size)
{
    std::size_t end = 0;
    while (end < size && field[end] != 0)
        ++end;
    return Nolva::Platform::exactSerialKeyOfBytes(
            std::string_view(reinterpret_cast<const char *>(field), end));
}

Nolva::Platform::SerialForms adapterSerialForms(const uint8_t *field, std::size_t size)
{
    return {adapterSerial(field, size), exactAdapterSerial(field, size)};
}

std::string printedVerbatim(const std::string &text)
{
    std::string printed;
    printed.reserve(text.size());
    for (const char c : text) {
        if (c == '&')
            printed += "&#x26;";
        else
            printed += c;
    }
    return printed;
}

std::string earlierScheduleSerial(const uint8_t *field, std::size_t size)
{
    std::string serial = serialBytes(field, size);
    for (char &c : serial) {
        // Where char is signed, bytes from 0x80 up are negative and the first test catches them;
        // where it is unsigned, the second does.
        if (c < ' ' || c > '~')
            c = '?';
    }
    return serial;
}

std::string trimLeadingBlanks(const uint8_t *field, std::size_t size)
{
    // Only the front is trimmed: blanks before the NUL or the field's end stay in the text.
    std::size_t begin = 0;
    while (begin < size && field[begin] == ' ')
        ++begin;
    std::size_t end = begin;
    while (end < size && field[end] != 0)
        ++end;
    return std::string(reinterpret_cast<const char *>(field) + begin, end - begin);
}
