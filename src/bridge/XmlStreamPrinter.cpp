#include "XmlStreamPrinter.h"

#include "Utf8Text.h"

#include <algorithm>
#include <cctype>

namespace {

// What the escaper does with a byte met outside a run of plain text.
enum ByteClass : unsigned char {
    PlainByte,   // printed as it is
    EscapedByte, // & < > " ' and the bytes below 0x20
    LeadByte,    // 0x80 and above: printed as it is inside a well-formed UTF-8 sequence
};

constexpr auto byteClasses = [] {
    struct Table
    {
        ByteClass of[256] = {};
    } table;
    for (int byte = 0; byte < 0x20; ++byte)
        table.of[byte] = EscapedByte;
    for (const char markup : {'&', '<', '>', '"', '\''})
        table.of[static_cast<unsigned char>(markup)] = EscapedByte;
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

// Length of the hexadecimal character reference ("&#x", one to six hexadecimal digits, ";")
// that starts at `at`, or 0 when none does; `code` is the character it names. Only a complete
// reference passes unescaped: anything else after "&#x" could carry markup into the document
// or leave it not well-formed.
std::size_t hexReferenceLength(std::string_view text, std::size_t at, long &code)
{
    if (text.compare(at, 3, "&#x") != 0)
        return 0;
    std::size_t end = at + 3;
    const std::size_t limit = std::min(text.size(), at + 3 + 6);
    code = 0;
    while (end < limit && std::isxdigit(static_cast<unsigned char>(text[end]))) {
        const char digit = text[end];
        code = code * 16 + (std::isdigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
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
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        for (;;) {
            while (end < size && classOf(text[end]) == PlainByte)
                ++end;
            if (end == size || classOf(text[end]) != LeadByte)
                break;
            std::size_t length = 0;
            const long code = decodeUtf8(bytes + end, size - end, length);
            if (code < 0 || !isXmlCharacter(code))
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
            std::size_t length = 0;
            const long code = decodeUtf8(bytes + i, size - i, length);
            escaped(Replacement);
            i += code < 0 ? 1 : length;
            continue;
        }
        switch (byte) {
        case '&': {
            long code = 0;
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
