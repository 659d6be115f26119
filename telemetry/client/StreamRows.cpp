#include "StreamRows.h"

#include <json/value.h>

namespace Telemetry {

namespace {

// Deeper texts are left to the parser, whose own limit (1000 levels) then applies.
constexpr int MaxDepth = 64;

// Recognises JSON text that the writer would reproduce byte for byte. Every check refuses
// rather than guesses: a refused text is parsed and written instead, with the same result.
class WrittenText
{
public:
    explicit WrittenText(std::string_view text)
        : m_text(text)
    {}

    bool rootArray(std::vector<std::string_view> &elements)
    {
        skipSpaces();
        if (!take('['))
            return false;
        skipSpaces();
        if (!take(']')) {
            for (;;) {
                const std::size_t start = m_pos;
                if (!value(1))
                    return false;
                elements.push_back(m_text.substr(start, m_pos - start));
                skipSpaces();
                if (take(']'))
                    break;
                if (!take(','))
                    return false;
                skipSpaces();
            }
        }
        skipSpaces();
        return m_pos == m_text.size();
    }

private:
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }

    bool take(char c)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    // The reader's white space.
    void skipSpaces()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }

    bool value(int depth)
    {
        switch (peek()) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return integer();
        }
    }

    // Members in the writer's order: byte order of the names, a shorter name before the longer
    // name it begins; a repeated name is refused (the parser keeps only the last).
    bool object(int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++m_pos;
        if (take('}'))
            return true;
        std::string_view previous;
        for (bool first = true;; first = false) {
            std::string_view name;
            if (peek() != '"' || !string(&name) || name.data() == nullptr)
                return false;
            if (!first && !(previous < name))
                return false;
            previous = name;
            if (!take(':') || !value(depth))
                return false;
            if (take('}'))
                return true;
            if (!take(','))
                return false;
        }
    }

    bool array(int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++m_pos;
        if (take(']'))
            return true;
        for (;;) {
            if (!value(depth))
                return false;
            if (take(']'))
                return true;
            if (!take(','))
                return false;
        }
    }

    bool literal(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    // Integers of at most 18 digits, which the reader keeps as integers and the writer spells
    // back unchanged.
    bool integer()
    {
        const bool negative = take('-');
        if (peek() == '0')
            return !negative && take('0') && !isDigit(peek());
        int digits = 0;
        while (isDigit(peek()) && digits <= 18) {
            ++m_pos;
            ++digits;
        }
        return digits >= 1 && digits <= 18 && peek() != '.' && peek() != 'e' && peek() != 'E';
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Four lower-case hexadecimal digits, as the writer spells them.
    bool hex4(unsigned &code)
    {
        if (m_text.size() - m_pos < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos + static_cast<std::size_t>(i)];
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else
                return false;
            code = code * 16 + digit;
        }
        m_pos += 4;
        return true;
    }

    // The writer keeps printable ASCII (and DEL) as it is, spells '"', '\\' and five controls
    // with their short escapes, every other control and every character past ASCII as \u
    // escapes (a surrogate pair past the first plane). `plain`, when given, receives the
    // content if it holds no escape, and a null view otherwise.
    bool string(std::string_view *plain)
    {
        ++m_pos;
        const std::size_t start = m_pos;
        bool escaped = false;
        while (m_pos < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                if (plain)
                    *plain = escaped ? std::string_view() : m_text.substr(start, m_pos - start);
                ++m_pos;
                return true;
            }
            if (c < 0x20 || c >= 0x80)
                return false;
            ++m_pos;
            if (c != '\\')
                continue;
            escaped = true;
            switch (peek()) {
            case '"':
            case '\\':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++m_pos;
                break;
            case 'u':
                ++m_pos;
                if (!unicodeEscape())
                    return false;
                break;
            default:
                return false;
            }
        }
        return false;
    }

    bool unicodeEscape()
    {
        unsigned code = 0;
        if (!hex4(code))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (!take('\\') || !take('u') || !hex4(low))
                return false;
            return low >= 0xDC00 && low <= 0xDFFF;
        }
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0x80)
            return true;
        return code < 0x20 && code != '\b' && code != '\f' && code != '\n' && code != '\r' &&
               code != '\t';
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

StreamRows::StreamRows() = default;

StreamRows::~StreamRows() = default;

bool StreamRows::cutWritten(std::string_view payload, std::vector<std::string_view> &elements)
{
    const std::size_t before = elements.size();
    if (WrittenText(payload).rootArray(elements))
        return true;
    elements.resize(before);
    return false;
}

void StreamRows::append(const std::string &payload, std::vector<std::string> &rows)
{
    std::vector<std::string_view> elements;
    if (cutWritten(payload, elements)) {
        for (std::string_view element : elements)
            rows.emplace_back(element);
        return;
    }
    if (!m_json)
        m_json = std::make_unique<TelemetryUtils::JsonCodec>();
    const Json::Value parsed = m_json->parse(payload);
    if (parsed.isArray() || parsed.isObject()) {
        for (const Json::Value &element : parsed)
            rows.push_back(m_json->write(element));
    }
}

} // namespace Telemetry
