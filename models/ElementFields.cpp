#include "ElementFields.h"

#include "XmlAnswerReader.h"
#include "XmlDepthLimit.h"

#include <QXmlStreamReader>

namespace Models {

ElementFields::ElementFields(const QDomElement &element)
    : m_fromDom(true)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (!m_first.contains(tag))
            m_first.insert(tag, child);
    }
}

namespace {

// XML white space only, whether written or given by character references.
bool whiteSpaceOnly(const QStringRef &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

// One stream pass over xml with the refusals both readers share: nesting past the bound, a DTD
// or an entity reference (declared entities read differently in the DOM: the full reader
// decides), a reader error, an unbalanced end. onStart(reader, depth) is called for each start
// tag and may refuse the text; onEnd(depth) for each end tag, at the depth of its element;
// onText(reader, depth) for each text node the DOM keeps (white space only text is dropped, a
// CDATA section stays). True when the text was read whole.
template <typename Start, typename End, typename Text>
bool scan(const QString &xml, Start onStart, End onEnd, Text onText)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XmlDepthLimit::maxDepth || !onStart(reader, depth))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            onEnd(depth);
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !whiteSpaceOnly(reader.text()))
                onText(reader, depth);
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
    // The DOM keeps a written carriage return in text, the stream reader folds line ends.
    if (xml.contains(QLatin1Char('\r')))
        return std::nullopt;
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
    if (xml.contains(QLatin1Char('\r')) || xml.contains(QLatin1String("xmlns")))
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
                } else if (elementDepth != 0 && depth == elementDepth + 1 &&
                           !texts.last().found && reader.qualifiedName() == childTag) {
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
            });
    if (!whole)
        return std::nullopt;
    return texts;
}

bool ElementFields::text(const QString &tag, QString *text) const
{
    if (m_fromDom) {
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
    if (m_fromDom) {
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
