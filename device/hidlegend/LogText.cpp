/*
 * Turns raw bytes into hexadecimal or dotted decimal text, the hexadecimal forms through one digit
 * table indexed by half-byte.
 */
#include "LogText.h"

namespace Nolva {

namespace {

const char kDigits[] = "0123456789ABCDEF";

} // namespace

std::string hexDump(const std::uint8_t *data, std::size_t length)
{
    std::string text;
    if (!data)
        return text;
    text.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        // The high half comes first: 0x3C looks up 3, then 12, giving "3C".
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
        text += ' ';
    }
    return text;
}

std::string byteToHex(std::uint8_t value)
{
    return {'0', 'x', kDigits[value >> 4], kDigits[value & 0x0F]};
}

void writeVersionTriple(std::ostream &stream, const std::array<std::uint8_t, 3> &version)
{
    // Without the widening, the stream would write each byte as a character.
    stream << unsigned(version[0]) << '.' << unsigned(version[1]) << '.' << unsigned(version[2]);
}

} // namespace Nolva
