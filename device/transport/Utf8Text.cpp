/*
 * Decodes UTF-8 in one pass: the lead byte sets the expected length and smallest allowed value,
 * continuation bytes add six bits each, and the result is checked before it is appended. Bad input
 * never stops the conversion.
 */
#include "Utf8Text.h"

namespace Nolva {

std::wstring utf8ToWide(const std::string &text)
{
    std::wstring out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, minimum = 0x10000;
        } else {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        size_t used = 1;
        while (used < length && i + used < n &&
               (static_cast<unsigned char>(text[i + used]) & 0xC0) == 0x80) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
            ++used;
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and gives one
        // U+FFFD.
        if (used < length || value < minimum || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF))
            out += L'\uFFFD';
        else
            out += static_cast<wchar_t>(value);
        // Only accepted bytes are skipped, so E2 82 41 gives U+FFFD and then "A".
        i += used;
    }
    return out;
}

} // namespace Nolva
