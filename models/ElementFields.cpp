#include "ElementFields.h"

#include "XmlAnswerReader.h"
#include "XmlDepthLimit.h"

#include <QXmlStreamReader>

#include <array>
#include <cstdint>

namespace Models {

ElementFields::ElementFields(const QDomElement &element)
    : m_document(element.ownerDocument())
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (!m_first.contains(tag))
            m_first.insert(tag, child);
    }
}

namespace {

// White space in QChar's sense only, which QString::simplified() empties: Qt's DOM drops every
// chunk of text between markup that holds nothing else, not only XML white space.
bool spacesOnly(const QStringRef &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool xmlSpacesOnly(const QStringRef &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The end of the reference that starts at c (on its '&'), or nullptr when it is not one of the
// forms both readers read alike: a predefined entity, or a decimal or lower-case hexadecimal
// character reference without white space, of a character XML holds below U+10000 (the DOM
// keeps the low 16 bits of a reference above: "&#x10032;" reads as "2").
const QChar *referenceEnd(const QChar *c, const QChar *end)
{
    static const QLatin1String predefined[] = {QLatin1String("amp;"), QLatin1String("lt;"),
                                               QLatin1String("gt;"), QLatin1String("quot;"),
                                               QLatin1String("apos;")};
    ++c;
    if (c != end && *c != QLatin1Char('#')) {
        for (const QLatin1String &name : predefined) {
            if (end - c >= name.size() &&
                QStringView(c, name.size()).compare(name, Qt::CaseSensitive) == 0)
                return c + name.size();
        }
        return nullptr;
    }
    if (c == end || ++c == end)
        return nullptr;
    const bool hex = *c == QLatin1Char('x');
    if (hex)
        ++c;
    char32_t value = 0;
    int digits = 0;
    for (; c != end && *c != QLatin1Char(';'); ++c, ++digits) {
        const char16_t u = c->unicode();
        int digit = -1;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (hex && u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (hex && u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        // Seven digits hold every character; more are no character XML holds.
        if (digit < 0 || digits == 7)
            return nullptr;
        value = value * (hex ? 16 : 10) + char32_t(digit);
    }
    if (c == end || digits == 0 || value > 0xFFFF || !xmlChar(value))
        return nullptr;
    return c + 1;
}

// Whether c is a character XML holds, with its low surrogate when it is a high one; the end of
// the character when so, nullptr otherwise.
const QChar *xmlCharEnd(const QChar *c, const QChar *end)
{
    const char16_t u = c->unicode();
    if (u < 0x20)
        return u == '\t' || u == '\n' ? c + 1 : nullptr;
    if (QChar::isHighSurrogate(u))
        return c + 1 != end && (c + 1)->isLowSurrogate() ? c + 2 : nullptr;
    if (QChar::isLowSurrogate(u) || u == 0xFFFE || u == 0xFFFF)
        return nullptr;
    return c + 1;
}

// The ASCII characters readAlike looks at, in text and in a tag: the controls, '&', '<' and,
// in a tag, '>' and the quotes.
constexpr std::uint8_t inText = 1;
constexpr std::uint8_t inATag = 2;
constexpr std::array<std::uint8_t, 0x80> asciiLook = [] {
    std::array<std::uint8_t, 0x80> look{};
    for (int c = 0; c < 0x20; ++c)
        look[c] = inText | inATag;
    look['&'] = inText | inATag;
    look['<'] = inText;
    look['>'] = inATag;
    look['"'] = inATag;
    look['\''] = inATag;
    return look;
}();

// Whether both of Qt's readers read the characters of xml alike, the markup's structure aside.
// Not so for a carriage return (the DOM keeps a written one in text, the stream reader folds
// line ends), for a character XML cannot hold (the stream reader drops a NUL after ']', the DOM
// keeps control characters), for a reference written otherwise than referenceEnd takes (the
// stream reader reads "&#x" followed by a no-break space and "41;" as "A", the DOM refuses it)
// nor for a character beyond ASCII in a tag outside its quoted values (the stream reader takes
// names the DOM refuses, a middle dot for one). In a CDATA section, a comment or a processing
// instruction '&' is a character like any other.
bool readAlike(const QString &xml)
{
    static const QLatin1String sections[][2] = {
            {QLatin1String("<![CDATA["), QLatin1String("]]>")},
            {QLatin1String("<!--"), QLatin1String("-->")},
            {QLatin1String("<?"), QLatin1String("?>")},
    };
    const QChar *const end = xml.constData() + xml.size();
    bool inTag = false;
    char16_t quote = 0;
    const QChar *c = xml.constData();
    while (c != end) {
        // The characters that need no look in the current place: most of any text.
        const std::uint8_t place = inTag ? inATag : inText;
        while (c != end && c->unicode() < 0x80 && !(asciiLook[c->unicode()] & place))
            ++c;
        if (c == end)
            break;
        const char16_t u = c->unicode();
        if (u == '&') {
            c = referenceEnd(c, end);
            if (!c)
                return false;
        } else if (u == '<' && !inTag) {
            const QStringView rest(c, end - c);
            const QLatin1String *section = nullptr;
            if (rest.size() > 1 && (rest[1] == QLatin1Char('!') || rest[1] == QLatin1Char('?'))) {
                for (const QLatin1String *candidate : sections) {
                    if (rest.startsWith(candidate[0]))
                        section = candidate;
                }
            }
            if (!section) {
                inTag = true;
                ++c;
                continue;
            }
            const qsizetype close = rest.indexOf(section[1], section[0].size());
            if (close < 0)
                return false;
            const QChar *const sectionEnd = c + close + section[1].size();
            for (c += section[0].size(); c != sectionEnd;) {
                c = xmlCharEnd(c, end);
                if (!c)
                    return false;
            }
        } else {
            if (inTag && quote == 0) {
                if (u == '"' || u == '\'')
                    quote = u;
                else if (u == '>')
                    inTag = false;
                else if (u >= 0x80)
                    return false;
            } else if (inTag && u == quote) {
                quote = 0;
            }
            c = xmlCharEnd(c, end);
            if (!c)
                return false;
        }
    }
    return true;
}

// Whether both readers take the name alike: ASCII letters, digits, '_', '-' and '.', starting
// with a letter or '_', with at most one ':' between two such parts. The stream reader takes
// names the DOM refuses (a middle dot, '$', '@', '~' or DEL, for some).
bool plainName(const QStringRef &name)
{
    bool partStart = true;
    bool colon = false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
        if (letter || (!partStart && ((u >= '0' && u <= '9') || u == '-' || u == '.'))) {
            partStart = false;
        } else if (u == ':' && !partStart && !colon) {
            partStart = colon = true;
        } else {
            return false;
        }
    }
    return !partStart;
}

// Whether plainName takes the names of every attribute of the start tag the reader is on, and
// the prefix of every namespace it declares.
bool plainAttributeNames(const QXmlStreamReader &reader)
{
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (!plainName(attribute.qualifiedName()))
            return false;
    }
    for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
        if (!declaration.prefix().isEmpty() && !plainName(declaration.prefix()))
            return false;
    }
    return true;
}

// One stream pass over xml with the refusals both readers share: a text whose characters, names
// (of elements, attributes, namespace prefixes and instruction targets) or references the DOM
// reads otherwise (readAlike, plainName), nesting past the bound, a DTD or
// an entity reference (declared entities read differently in the DOM: the full reader decides),
// text of Unicode spaces only between markup (the DOM drops it, the stream reader keeps it: the
// one pass does not guess which chunks are the DOM's), a reader error, an unbalanced end.
// onStart(reader, depth) is called for each start tag and may refuse the text; onEnd(depth) for
// each end tag, at the depth of its element; onText(reader, depth) for each text node the DOM
// keeps (XML white space only text is dropped, a CDATA section stays); onInstruction(reader,
// depth) for each processing instruction, at the depth of the element that holds it. True when
// the text was read whole.
template <typename Start, typename End, typename Text, typename Instruction>
bool scan(const QString &xml, Start onStart, End onEnd, Text onText, Instruction onInstruction)
{
    if (!readAlike(xml))
        return false;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XmlDepthLimit::maxDepth || !plainName(reader.qualifiedName()) ||
                !plainAttributeNames(reader) || !onStart(reader, depth))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            onEnd(depth);
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !spacesOnly(reader.text()))
                onText(reader, depth);
            else if (!xmlSpacesOnly(reader.text()))
                return false;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!plainName(reader.processingInstructionTarget()))
                return false;
            onInstruction(reader, depth);
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            break;
        }
    }
    return !reader.hasError() && depth == 0;
}

} // namespace

std::optional<ElementFields> ElementFields::read(const QString &xml, const QString &elementName)
{
    ElementFields fields;
    // Tag names repeat from one list item to the next: the last one is shared.
    QString lastItemTag;
    const bool whole = scan(
            xml,
            [&](const QXmlStreamReader &reader, int depth) {
                if (depth == 1)
                    return reader.qualifiedName() == elementName;
                if (depth == 2) {
                    fields.m_children.append({reader.qualifiedName().toString(), QString(), {}});
                } else if (depth == 3) {
                    if (reader.qualifiedName() != lastItemTag)
                        lastItemTag = reader.qualifiedName().toString();
                    fields.m_children.last().items.append({lastItemTag, QString()});
                }
                return true;
            },
            [](int) {},
            [&](const QXmlStreamReader &reader, int depth) {
                if (depth < 2)
                    return;
                fields.m_children.last().text += reader.text();
                if (depth >= 3)
                    fields.m_children.last().items.last().second += reader.text();
            },
            [&](const QXmlStreamReader &reader, int depth) {
                // The DOM lists an instruction among its element's child nodes under its target.
                if (depth == 2)
                    fields.m_children.last().items.append(
                            {reader.processingInstructionTarget().toString(), QString()});
            });
    if (!whole)
        return std::nullopt;
    for (int i = 0; i < fields.m_children.size(); ++i) {
        if (!fields.m_firstChild.contains(fields.m_children.at(i).tag))
            fields.m_firstChild.insert(fields.m_children.at(i).tag, i);
    }
    return fields;
}

std::optional<QVector<ElementFields::ChildText>>
ElementFields::childTexts(const QString &xml, const QString &elementName, const QString &childTag)
{
    if (xml.contains(QLatin1String("xmlns")))
        return std::nullopt;
    QVector<ChildText> texts;
    // The depth of the open element named elementName (0: none), and of the child being read.
    int elementDepth = 0;
    int childDepth = 0;
    const bool whole = scan(
            xml,
            [&](const QXmlStreamReader &reader, int depth) {
                if (elementDepth == 0 && reader.qualifiedName() == elementName) {
                    elementDepth = depth;
                    texts.append(ChildText());
                } else if (elementDepth != 0 && depth == elementDepth + 1 && !texts.last().found &&
                           reader.qualifiedName() == childTag) {
                    childDepth = depth;
                    texts.last().found = true;
                }
                return true;
            },
            [&](int depth) {
                if (depth == childDepth)
                    childDepth = 0;
                if (depth == elementDepth)
                    elementDepth = 0;
            },
            [&](const QXmlStreamReader &reader, int) {
                if (childDepth != 0)
                    texts.last().text += reader.text();
            },
            [](const QXmlStreamReader &, int) {});
    if (!whole)
        return std::nullopt;
    return texts;
}

bool ElementFields::text(const QString &tag, QString *text) const
{
    if (!m_document.isNull()) {
        const auto found = m_first.constFind(tag);
        if (found == m_first.constEnd())
            return false;
        if (text)
            *text = found->text();
        return true;
    }
    const auto found = m_firstChild.constFind(tag);
    if (found == m_firstChild.constEnd())
        return false;
    if (text)
        *text = m_children.at(found.value()).text;
    return true;
}

QStringList ElementFields::items(const QString &listTag, const QString &itemTag) const
{
    QStringList result;
    if (!m_document.isNull()) {
        for (const QVariant &item :
             XmlAnswerReader::findValueList(m_first.value(listTag), listTag, itemTag))
            result.append(item.toString());
        return result;
    }
    const auto first = m_firstChild.constFind(listTag);
    if (first == m_firstChild.constEnd())
        return result;
    for (int i = first.value(); i < m_children.size(); ++i) {
        const Child &child = m_children.at(i);
        if (child.tag != listTag)
            continue;
        for (const auto &item : child.items) {
            if (item.first == itemTag)
                result.append(item.second);
        }
    }
    return result;
}

} // namespace Models
