#include "XmlStreamPrinter.h"

#include <algorithm>
#include <cctype>

namespace {

// Length of the hexadecimal character reference ("&#x" hex digits ";") that starts at `at`, or
// 0 when none does. Only a complete reference passes unescaped: anything else after "&#x"
// could carry markup into the document or leave it not well-formed.
std::size_t hexReferenceLength(std::string_view text, std::size_t at)
{
    if (text.compare(at, 3, "&#x") != 0)
        return 0;
    std::size_t end = at + 3;
    const std::size_t limit = std::min(text.size(), at + 3 + 6);
    while (end < limit && std::isxdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == at + 3 || end >= text.size() || text[end] != ';')
        return 0;
    return end + 1 - at;
}

bool needsEscape(unsigned char byte)
{
    return byte < 32 || byte == '&' || byte == '<' || byte == '>' || byte == '"' || byte == '\'';
}

// Calls `plain(run)` for each run of bytes that print as they are and `escaped(piece)` for
// each piece that replaces or passes through a byte that does not.
template <typename Plain, typename Escaped>
void escape(std::string_view text, Plain plain, Escaped escaped)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        while (end < size && !needsEscape(static_cast<unsigned char>(text[end])))
            ++end;
        if (end != i)
            plain(text.substr(i, end - i));
        i = end;
        if (i == size)
            break;

        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
        case '&':
            if (const std::size_t length = hexReferenceLength(text, i)) {
                plain(text.substr(i, length));
                i += length;
                continue;
            }
            escaped("&amp;");
            break;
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
        default: {
            const char reference[] = {'&', '#', 'x', hexDigits[byte >> 4], hexDigits[byte & 0x0F],
                                      ';'};
            escaped(std::string_view(reference, sizeof reference));
        }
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
