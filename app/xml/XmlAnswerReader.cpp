/*
 * Parses an answer into a DOM tree and looks up element texts in it. setContent fills the shared
 * data with the text and its tree, the accessors hand out nodes of that tree, and the static
 * finders walk from such a node along its siblings. The header's typed reads convert what the
 * finders return. splitElements stands apart: it parses its own document and cuts it into pieces
 * of text.
 */
#include "XmlAnswerReader.h"

#include "XmlDepthLimit.h"

#include <QSharedData>
#include <QTextStream>

// Cloned by QSharedDataPointer on the first non-const access while shared. The clone copies the
// QDomDocument handle, not the tree behind it.
class XmlAnswerReaderData : public QSharedData
{
public:
    QString text;
    QDomDocument document;
};

XmlAnswerReader::XmlAnswerReader()
    : d(new XmlAnswerReaderData)
{}

XmlAnswerReader::XmlAnswerReader(const QString &text)
    : d(new XmlAnswerReaderData)
{
    setContent(text);
}

// Defaulted here and not in the header, where XmlAnswerReaderData is only declared: the shared
// pointer needs the complete type to copy or delete it.
XmlAnswerReader::XmlAnswerReader(const XmlAnswerReader &other) = default;
XmlAnswerReader &XmlAnswerReader::operator=(const XmlAnswerReader &other) = default;
XmlAnswerReader::~XmlAnswerReader() = default;

bool XmlAnswerReader::setContent(const QString &text)
{
    // Stored before parsing, so text() gives back the input even when it is refused. This first
    // write also detaches from other copies.
    d->text = text;
    // A fresh document: QDomDocument copies share one tree, so detaching must not reuse it.
    d->document = QDomDocument();
    // The depth check comes first, so a text it refuses never reaches the parser.
    if (XmlDepthLimit::accepts(text) && d->document.setContent(text, false))
        return true;
    // Qt keeps the part read before the error; an unparsable answer has no root at all.
    d->document = QDomDocument();
    return false;
}

QString XmlAnswerReader::text() const
{
    return d->text;
}

bool XmlAnswerReader::hasChildNodes() const
{
    return d->document.hasChildNodes();
}

QDomElement XmlAnswerReader::documentElement() const
{
    return d->document.documentElement();
}

QString XmlAnswerReader::rootTagName() const
{
    return d->document.documentElement().tagName();
}

// The starting node of the header's member reads. It is null without a root or children, and the
// finders then find nothing.
QDomNode XmlAnswerReader::rootFirstChild() const
{
    return d->document.documentElement().firstChild();
}

QStringList XmlAnswerReader::splitElements(const QString &xml, const QString &tagName)
{
    if (xml.isEmpty() || tagName.isEmpty() || !XmlDepthLimit::accepts(xml))
        return {};
    QDomDocument document;
    if (!document.setContent(xml, false))
        return {};
    QStringList result;
    QString saved;
    QTextStream stream(&saved);
    // Document order without recursion; a matching element's subtree is not entered.
    const QDomNode root = document.documentElement();
    QDomNode node = root;
    while (!node.isNull()) {
        const QDomElement element = node.toElement();
        // A match is saved whole, so an element of the same name inside it stays part of that
        // piece and gets none of its own.
        if (!element.isNull() && element.tagName() == tagName) {
            element.save(stream, 4);
            stream.flush();
            result.append(saved);
            // One string and one stream serve all matches; without this reset a piece would also
            // hold the ones before it.
            saved.clear();
            stream.seek(0);
        } else if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        // Climbs until a node has a next sibling. After the last element of a nested group this
        // leads up to the root, which ends the walk; the root's own siblings are never visited.
        while (node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == root)
            break;
        node = node.nextSibling();
    }
    return result;
}

bool XmlAnswerReader::looksNumeric(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    }
    return false;
}

// The first match wins, even with empty text: that gives a valid QVariant, and only a missing
// element gives an invalid one.
QVariant XmlAnswerReader::findValue(const QDomNode &start, const QString &tagName,
                                    Qt::CaseSensitivity cs)
{
    for (QDomNode node = start; !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName().compare(tagName, cs) == 0)
            return QVariant(element.text());
    }
    return {};
}

QVariantList XmlAnswerReader::findValueList(const QDomNode &start, const QString &listTag,
                                            const QString &itemTag, Qt::CaseSensitivity cs)
{
    QVariantList result;
    // Does not stop at the first list, so several elements named listTag add to the same result.
    // Items are looked for one level down only.
    for (QDomNode node = start; !node.isNull(); node = node.nextSibling()) {
        const QDomElement list = node.toElement();
        if (list.isNull() || list.tagName().compare(listTag, cs) != 0)
            continue;
        for (QDomNode item = list.firstChild(); !item.isNull(); item = item.nextSibling()) {
            if (item.nodeName().compare(itemTag, cs) == 0)
                result.append(QVariant(item.toElement().text()));
        }
    }
    return result;
}
