#include "XmlStreamPrinter.h"

#include <algorithm>
#include <cctype>

namespace {

// What the escaper does with a byte met outside a run of plain text.
enum ByteClass : unsigned char {
    PlainByte,   // printed as it is
    MarkupByte,  // & < > " '
    ControlByte, // below 0x20
    LeadByte,    // 0x80 and above: printed as it is inside a well-formed UTF-8 sequence
};

constexpr auto byteClasses = [] {
    struct Table
    {
        ByteClass of[256] = {};
    } table;
    for (int byte = 0; byte < 0x20; ++byte)
        table.of[byte] = ControlByte;
    for (const char markup : {'&', '<', '>', '"', '\''})
        table.of[static_cast<unsigned char>(markup)] = MarkupByte;
    for (int byte = 0x80; byte < 0x100; ++byte)
        table.of[byte] = LeadByte;
    return table;
}();

ByteClass classOf(char byte)
{
    return byteClasses.of[static_cast<unsigned char>(byte)];
}

// U+FFFD, which stands for every character XML 1.0 cannot hold.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

bool isXmlCharacter(unsigned long code)
{
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Length of the well-formed UTF-8 sequence that starts at `at` (a byte of 0x80 or above), or 0
// when none does: a stray continuation byte, a lead byte not followed by its continuation bytes,
// an overlong form, a surrogate, a code point above U+10FFFF. `isXml` tells whether the
// sequence is a character XML can hold, which U+FFFE and U+FFFF are not.
std::size_t sequenceLength(std::string_view text, std::size_t at, bool &isXml)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    unsigned long code = 0;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    isXml = code != 0xFFFE && code != 0xFFFF;
    return length;
}

// Length of the hexadecimal character reference ("&#x", one to six hexadecimal digits, ";")
// that starts at `at`, or 0 when none does; `code` is the character it names. Only a complete
// reference passes unescaped: anything else after "&#x" could carry markup into the document
// or leave it not well-formed.
std::size_t hexReferenceLength(std::string_view text, std::size_t at, unsigned long &code)
{
    if (text.compare(at, 3, "&#x") != 0)
        return 0;
    std::size_t end = at + 3;
    const std::size_t limit = std::min(text.size(), at + 3 + 6);
    code = 0;
    while (end < limit && std::isxdigit(static_cast<unsigned char>(text[end]))) {
        const char digit = text[end];
        code = code * 16 + static_cast<unsigned long>(
                                   std::isdigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
        ++end;
    }
    if (end == at + 3 || end >= text.size() || text[end] != ';')
        return 0;
    return end + 1 - at;
}

// Calls `plain(run)` for each run of bytes that print as they are and `escaped(piece)` for
// each piece that replaces or passes through a byte that does not. Every character XML 1.0
// cannot hold, and every reference to one, becomes U+FFFD, so whatever the text holds the
// printed document is well-formed.
template <typename Plain, typename Escaped>
void escape(std::string_view text, Plain plain, Escaped escaped)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        for (;;) {
            while (end < size && classOf(text[end]) == PlainByte)
                ++end;
            if (end == size || classOf(text[end]) != LeadByte)
                break;
            bool isXml = false;
            const std::size_t length = sequenceLength(text, end, isXml);
            if (length == 0 || !isXml)
                break;
            end += length;
        }
        if (end != i)
            plain(text.substr(i, end - i));
        i = end;
        if (i == size)
            break;

        const auto byte = static_cast<unsigned char>(text[i]);
        if (classOf(text[i]) == LeadByte) {
            // U+FFFE or U+FFFF, or a byte outside a well-formed sequence: one U+FFFD each.
            bool isXml = false;
            const std::size_t length = sequenceLength(text, i, isXml);
            escaped(Replacement);
            i += std::max<std::size_t>(length, 1);
            continue;
        }
        switch (byte) {
        case '&': {
            unsigned long code = 0;
            if (const std::size_t length = hexReferenceLength(text, i, code)) {
                if (isXmlCharacter(code))
                    plain(text.substr(i, length));
                else
                    escaped(Replacement);
                i += length;
                continue;
            }
            escaped("&amp;");
            break;
        }
        case '<':
            escaped("&lt;");
            break;
        case '>':
            escaped("&gt;");
            break;
        case '"':
            escaped("&quot;");
            break;
        case '\'':
            escaped("&apos;");
            break;
        case '\t':
        case '\n':
        case '\r': {
            const char reference[] = {'&', '#', 'x', hexDigits[byte >> 4], hexDigits[byte & 0x0F],
                                      ';'};
            escaped(std::string_view(reference, sizeof reference));
            break;
        }
        default: // another control byte
            escaped(Replacement);
        }
        ++i;
    }
}

} // namespace

XmlStreamPrinter::XmlStreamPrinter(std::string &out)
    : m_out(out)
    , m_cursor(out.data() + out.size())
    , m_end(m_cursor)
{}

void XmlStreamPrinter::grow(std::size_t bytes)
{
    // The text grows a chunk at a time (its capacity by doubling), so that only the chunk
    // about to be written is zero-filled first.
    constexpr std::size_t chunk = 1024;
    const std::size_t used = static_cast<std::size_t>(m_cursor - m_out.data());
    m_out.resize(used + std::max(bytes, chunk));
    m_cursor = m_out.data() + used;
    m_end = m_out.data() + m_out.size();
}

void XmlStreamPrinter::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_out.resize(static_cast<std::size_t>(m_cursor - m_out.data()));
}

void XmlStreamPrinter::attribute(std::string_view name, std::string_view value)
{
    room(name.size() + 3);
    *m_cursor++ = ' ';
    copy(name);
    *m_cursor++ = '=';
    *m_cursor++ = '"';
    appendEscaped(value);
    put("\"");
}

void XmlStreamPrinter::appendEscaped(std::string_view text)
{
    const auto write = [this](std::string_view piece) { put(piece); };
    escape(text, write, write);
}

void XmlStreamPrinter::appendEscaped(std::string &out, std::string_view text)
{
    const auto write = [&out](std::string_view piece) { out.append(piece.data(), piece.size()); };
    escape(text, write, write);
}
