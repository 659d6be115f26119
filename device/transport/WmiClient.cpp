/*
 * Parses a small WQL subset and answers it from the host facts. In queryAll the text becomes
 * UTF-8, WqlParser fills a WqlQuery, the facts supply instances or associators, and SELECT results
 * are filtered by the WHERE condition before their non-null properties become rows. The query
 * method narrows those rows to the requested properties. Failures end in an empty result, so a
 * caller cannot tell a malformed query from one without matches.
 */
#include "WmiClient.h"

#include "WideText.h"

#include <cwctype>
#include <sstream>

namespace Nolva {

namespace {

// A query of the understood WQL subset.
struct WqlQuery
{
    bool associators = false;
    std::string className;
    // SELECT: the optional WHERE condition; ASSOCIATORS OF: the object path's key.
    std::string property;
    std::string value;
    bool hasCondition = false;
    std::string resultClass;
};

// Reads the text from left to right; each helper skips leading white space and moves m_pos past
// what it accepts. The position is never reset, so one object serves one parse() call.
class WqlParser
{
public:
    explicit WqlParser(const std::string &text)
        : m_text(text)
    {}

    // Fills the query as it goes, so after a false result it may be half filled and has to be
    // dropped.
    bool parse(WqlQuery &query)
    {
        if (keyword("SELECT")) {
            if (!symbol('*') || !keyword("FROM") || !identifier(query.className))
                return false;
            if (keyword("WHERE")) {
                query.hasCondition = true;
                if (!identifier(query.property) || !symbol('=') || !quoted(query.value))
                    return false;
            }
            return atEnd();
        }
        if (keyword("ASSOCIATORS")) {
            query.associators = query.hasCondition = true;
            std::string resultKey;
            // For ASSOCIATORS OF {Disk.Id='a'} WHERE ResultClass = Part this yields class Disk,
            // property Id, value a and result class Part. The chain stops at the first piece that
            // does not fit.
            return keyword("OF") && symbol('{') && identifier(query.className) && symbol('.') &&
                   identifier(query.property) && symbol('=') && quoted(query.value) &&
                   symbol('}') && keyword("WHERE") && identifier(resultKey) &&
                   upper(resultKey) == "RESULTCLASS" && symbol('=') &&
                   identifier(query.resultClass) && atEnd();
        }
        return false;
    }

    // Folds ASCII letters only, whatever the locale; the bytes of other UTF-8 characters stay as
    // they are and so compare exactly.
    static std::string upper(std::string text)
    {
        for (char &c : text)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return text;
    }

private:
    void skipSpace()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }
    static bool isNameChar(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    }
    bool identifier(std::string &name)
    {
        skipSpace();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
            ++m_pos;
        name = m_text.substr(start, m_pos - start);
        return !name.empty();
    }
    bool keyword(const char *word)
    {
        // A failed match puts the position back, which lets parse() try ASSOCIATORS on the same
        // word after SELECT did not fit. The whole name is compared, so SELECTED is not taken for
        // SELECT.
        const std::size_t saved = m_pos;
        std::string name;
        if (identifier(name) && upper(name) == word)
            return true;
        m_pos = saved;
        return false;
    }
    bool symbol(char c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // A value in single or double quotes; a backslash takes the next character as it is.
    bool quoted(std::string &value)
    {
        skipSpace();
        if (m_pos >= m_text.size() || (m_text[m_pos] != '\'' && m_text[m_pos] != '"'))
            return false;
        const char quote = m_text[m_pos++];
        value.clear();
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == quote)
                return true;
            // The escaped character is taken before the quote test can see it, so 'it\'s' gives
            // it's. A text that ends before the closing quote, or right after a backslash, fails.
            if (c == '\\') {
                if (m_pos >= m_text.size())
                    return false;
                value += m_text[m_pos++];
            } else {
                value += c;
            }
        }
        return false;
    }
    // Anything but white space left over, such as a second condition after AND, makes the whole
    // query fail.
    bool atEnd()
    {
        skipSpace();
        return m_pos == m_text.size();
    }

    // A reference, so the text has to outlive the parser; queryAll keeps it in a local variable.
    const std::string &m_text;
    std::size_t m_pos = 0;
};

// WQL compares texts without regard to case; numbers compare by their decimal text.
bool matches(const Platform::WmiValue &value, const std::string &wanted)
{
    using Type = Platform::WmiValue::Type;
    switch (value.type()) {
    case Type::Text:
        return WqlParser::upper(value.toText()) == WqlParser::upper(wanted);
    // The number is turned into text, so a wanted 07 does not match 7.
    case Type::Int32:
    case Type::Int64:
        return std::to_string(value.toInt64()) == wanted;
    case Type::UInt32:
    case Type::UInt64:
        return std::to_string(value.toUInt64()) == wanted;
    case Type::Bool:
        return WqlParser::upper(wanted) == (value.toBool() ? "TRUE" : "FALSE");
    default:
        return false;
    }
}

// Folds with towupper, which follows the current C locale, unlike WqlParser::upper.
bool sameName(const std::wstring &a, const std::wstring &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(wint_t(a[i])) != std::towupper(wint_t(b[i])))
            return false;
    return true;
}

} // namespace

WmiClient::WmiClient(const std::wstring &nameSpace)
    : WmiClient(nameSpace, Platform::hostFacts())
{}

WmiClient::WmiClient(const std::wstring &nameSpace, std::shared_ptr<Platform::HostFacts> facts)
    : m_nameSpace(nameSpace)
    , m_facts(std::move(facts))
{
    // The pointer is tested before it is used, so null facts leave the client unconnected. The
    // answer is not refreshed later.
    m_connected = !m_nameSpace.empty() && m_facts && m_facts->hasNamespace(wideToUtf8(nameSpace));
}

WmiClient::~WmiClient() = default;

bool WmiClient::isConnected() const
{
    return m_connected;
}

std::vector<WmiRow> WmiClient::queryAll(const std::wstring &wql) const
{
    if (wql.empty() || !m_connected)
        return {};
    const std::string text = wideToUtf8(wql);
    WqlQuery parsed;
    if (!WqlParser(text).parse(parsed))
        return {};
    const std::string nameSpace = wideToUtf8(m_nameSpace);
    const std::vector<Platform::HostObject> objects =
            parsed.associators ? m_facts->associators(nameSpace, parsed.className, parsed.property,
                                                      parsed.value, parsed.resultClass)
                               : m_facts->instances(nameSpace, parsed.className);

    std::vector<WmiRow> rows;
    const std::string property = WqlParser::upper(parsed.property);
    for (const Platform::HostObject &object : objects) {
        // Associators are already chosen by the key handed to the host facts, so only SELECT
        // results are filtered here. An object that lacks the named property is left out.
        if (parsed.hasCondition && !parsed.associators) {
            bool found = false;
            for (const auto &[name, value] : object.properties)
                found = found ||
                        (WqlParser::upper(name) == property && matches(value, parsed.value));
            if (!found)
                continue;
        }
        WmiRow row;
        for (const auto &[name, value] : object.properties)
            if (!value.isNull())
                row.push_back(WmiCell{utf8ToWide(name), value});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<WmiRow> WmiClient::query(const std::wstring &wql,
                                     const std::vector<std::wstring> &properties) const
{
    std::vector<WmiRow> rows;
    for (const WmiRow &all : queryAll(wql)) {
        WmiRow row;
        for (const std::wstring &wanted : properties)
            for (const WmiCell &cell : all)
                if (sameName(cell.name, wanted))
                    row.push_back(cell);
        // Null properties were dropped by queryAll and so count as missing: asking for two
        // properties of which one is null gives one cell against two, and the object is skipped.
        // An empty request gives one empty row per object.
        if (row.size() == properties.size())
            rows.push_back(std::move(row));
    }
    return rows;
}

uint32_t wmiVariantToULong(const WmiVariant &value)
{
    switch (value.type()) {
    case WmiVariant::Type::Int32:
        // A negative value wraps, so -1 becomes 4294967295.
        return uint32_t(value.toInt64());
    case WmiVariant::Type::UInt32:
        return uint32_t(value.toUInt64());
    case WmiVariant::Type::Text: {
        // As a 32-bit unsigned stream read: a number past 32 bits fails (0), a negative one
        // within 32 bits wraps.
        std::wistringstream stream(utf8ToWide(value.toText()));
        unsigned long long number = 0;
        // Fails when no digits follow the white space or the number exceeds 64 bits. Reading stops
        // at the first other character, so "12 MB" gives 12.
        if (!(stream >> number))
            return 0;
        // A minus sign wraps in the 64-bit read: -1 arrives as 2^64 - 1, lies above this limit and
        // gives 4294967295. Both 4294967296 and -4294967296 fall into the rejected range and give
        // 0.
        const unsigned long long negativeLimit = ~0ULL - UINT32_MAX;
        if (number > UINT32_MAX && number <= negativeLimit)
            return 0;
        return uint32_t(number);
    }
    default:
        return 0;
    }
}

std::wstring wmiVariantToWString(const WmiVariant &value)
{
    return value.type() == WmiVariant::Type::Text ? utf8ToWide(value.toText()) : std::wstring();
}

} // namespace Nolva
