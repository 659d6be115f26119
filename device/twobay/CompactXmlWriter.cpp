/*
 * Builds an XML document by appending to one string. A start tag from open is left without its end
 * until the next call shows whether a child follows: startChild then adds ">", while close turns
 * it into "/>". Names passed to close are not checked, so callers must pair open and close
 * themselves.
 */
#include "CompactXmlWriter.h"

#include "WideText.h"
#include "XmlNodeHelpers.h"

#include <charconv>

namespace Nolva {

namespace {

// The bytes xmlSafeText passes through unchanged.
bool isPlainAscii(unsigned char byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r';
}

// Room for the documents of one enclosure without growing.
constexpr std::size_t kInitialCapacity = 512;

} // namespace

CompactXmlWriter::CompactXmlWriter()
{
    m_text.reserve(kInitialCapacity);
}

void CompactXmlWriter::open(const char *name)
{
    startChild();
    m_text += '<';
    m_text += name;
    m_pendingOpen = true;
}

void CompactXmlWriter::close(const char *name)
{
    if (m_pendingOpen) {
        m_text += "/>";
        m_pendingOpen = false;
        return;
    }
    closeTag(name);
}

void CompactXmlWriter::text(const char *name, const std::string &value)
{
    openTag(name);
    bool plain = true;
    // One unusual byte sends the whole value through xmlSafeText; plain values skip that call.
    for (char byte : value) {
        if (!isPlainAscii(static_cast<unsigned char>(byte))) {
            plain = false;
            break;
        }
    }
    escaped(plain ? value : xmlSafeText(value));
    closeTag(name);
}

void CompactXmlWriter::wideText(const char *name, const std::wstring &value)
{
    text(name, wideToUtf8(value));
}

template <typename Integer>
void CompactXmlWriter::integer(const char *name, Integer value)
{
    // Enough for 64-bit values, which need at most 20 characters, sign included, so the result of
    // to_chars needs no error check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    openTag(name);
    m_text.append(digits, end);
    closeTag(name);
}

void CompactXmlWriter::number(const char *name, std::int64_t value)
{
    integer(name, value);
}

void CompactXmlWriter::unsignedNumber(const char *name, std::uint64_t value)
{
    integer(name, value);
}

void CompactXmlWriter::numberList(const char *name, const char *itemName,
                                  const std::vector<int> &values)
{
    open(name);
    for (int value : values)
        number(itemName, value);
    close(name);
}

void CompactXmlWriter::zeros(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        number(name, 0);
}

std::string CompactXmlWriter::take()
{
    std::string text;
    // Swapping leaves the member surely empty, which a move would not promise; resetting the flag
    // makes the writer ready for a new document.
    text.swap(m_text);
    m_pendingOpen = false;
    return text;
}

void CompactXmlWriter::startChild()
{
    if (m_pendingOpen) {
        m_text += '>';
        m_pendingOpen = false;
    }
}

// Leaves m_pendingOpen false, so an empty text still gets a separate end tag instead of "/>".
void CompactXmlWriter::openTag(const char *name)
{
    startChild();
    m_text += '<';
    m_text += name;
    m_text += '>';
}

void CompactXmlWriter::closeTag(const char *name)
{
    m_text += "</";
    m_text += name;
    m_text += '>';
}

void CompactXmlWriter::escaped(const std::string &value)
{
    // Start of the run not yet copied: for "a<b" the loop appends "a" and "&lt;", and the final
    // append adds "b".
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char *entity = nullptr;
        switch (value[i]) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        default:
            continue;
        }
        m_text.append(value, start, i - start);
        m_text += entity;
        start = i + 1;
    }
    m_text.append(value, start, std::string::npos);
}

} // namespace Nolva
