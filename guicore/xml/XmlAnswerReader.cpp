/*
 * Turns an answer's text into a DOM tree and looks field values up in it. A text goes through the
 * depth check, then the DOM parser; when either refuses it, the reader keeps an empty document and
 * the refusal path works out a reason for the log. The text and tree sit in one shared data
 * object, while the lookups are static and work only on the nodes they are given. The memory of
 * logged refusals is shared by all readers and guarded by a mutex.
 */
#include "XmlAnswerReader.h"

#include "Log.h"
#include "XmlDepthLimit.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedData>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// Refused answers already logged, newest last: an answer read again and again (every poll of a
// broken list) is logged once. Bounded, so a long run keeps no history of its answers.
constexpr std::size_t kRememberedRefusals = 64;

// The root element's name (empty when the text has none) and why the text was refused.
std::pair<QString, QString> describeRefusal(const QString &text)
{
    // The stream scan comes first, so the DOM parse at the end is reached only by a text within
    // the depth bound.
    QXmlStreamReader reader(text);
    QString root;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (root.isEmpty())
                root = reader.name().toString();
            // With a bound of 64, the 64th nested start tag still passes and the 65th returns
            // here.
            if (++depth > XmlDepthLimit::maxDepth)
                return {root, QStringLiteral("nested deeper than %1 levels")
                                      .arg(XmlDepthLimit::maxDepth)};
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return {root, QStringLiteral("%1 (line %2, column %3)")
                              .arg(reader.errorString())
                              .arg(reader.lineNumber())
                              .arg(reader.columnNumber())};
    // The stream reader accepted the whole text, so the refusal came from the DOM; parsing again
    // is how its message and position are obtained.
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    document.setContent(text, false, &message, &line, &column);
    return {root, QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column)};
}

// A text with no markup at all is no answer (the Bridge front's empty answer); any other text
// the reader refuses is logged once.
void logRefusal(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    // Hash and length stand for the text, so no answer content is kept in memory.
    const std::pair<uint, int> key{qHash(text), text.size()};
    {
        // The inner block releases the lock before the slower parsing and logging below.
        static QMutex mutex;
        static std::deque<std::pair<uint, int>> logged;
        QMutexLocker lock(&mutex);
        if (std::find(logged.begin(), logged.end(), key) != logged.end())
            return;
        // Recorded before the reason is worked out, so another thread refusing the same text
        // meanwhile returns early. The 65th entry pushes out the oldest, which would be logged
        // again if it came back.
        logged.push_back(key);
        if (logged.size() > kRememberedRefusals)
            logged.pop_front();
    }
    const auto [root, reason] = describeRefusal(text);
    if (root.isEmpty())
        logWarning() << "XmlAnswerReader: refused an answer without a root element: " << reason;
    else
        logWarning() << "XmlAnswerReader: refused an answer \"" << root << "\": " << reason;
}

} // namespace

class XmlAnswerReaderData : public QSharedData
{
public:
    // Kept even when parsing fails, so text() still returns a refused answer.
    QString text;
    QDomDocument document;
};

// Allocates the data at once, so the other methods can use d without a null check.
XmlAnswerReader::XmlAnswerReader()
    : d(new XmlAnswerReaderData)
{}

XmlAnswerReader::XmlAnswerReader(const QString &text)
    : d(new XmlAnswerReaderData)
{
    setContent(text);
}

// Defaulted here because the shared pointer needs the complete XmlAnswerReaderData type to copy
// and delete it.
XmlAnswerReader::XmlAnswerReader(const XmlAnswerReader &other) = default;
XmlAnswerReader &XmlAnswerReader::operator=(const XmlAnswerReader &other) = default;
XmlAnswerReader::~XmlAnswerReader() = default;

bool XmlAnswerReader::setContent(const QString &text)
{
    // Non-const access through d detaches first, so readers sharing the old data keep their text
    // and tree.
    d->text = text;
    // A fresh document: QDomDocument copies share one tree, so detaching must not reuse it.
    d->document = QDomDocument();
    if (XmlDepthLimit::accepts(text) && d->document.setContent(text, false))
        return true;
    // Qt keeps the part read before the error; an unparsable answer has no root at all.
    d->document = QDomDocument();
    logRefusal(text);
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

// Empty for a refused text, since the document element is then null.
QString XmlAnswerReader::rootTagName() const
{
    return d->document.documentElement().tagName();
}

// A null node for a refused text, so the lookups that start from it find nothing.
QDomNode XmlAnswerReader::rootFirstChild() const
{
    return d->document.documentElement().firstChild();
}

QStringList XmlAnswerReader::splitElements(const QString &xml, const QString &tagName)
{
    if (xml.isEmpty() || tagName.isEmpty())
        return {};
    QDomDocument document;
    if (!XmlDepthLimit::accepts(xml) || !document.setContent(xml, false)) {
        logRefusal(xml);
        return {};
    }
    QStringList result;
    QString saved;
    QTextStream stream(&saved);
    // Document order without recursion; a matching element's subtree is not entered.
    const QDomNode root = document.documentElement();
    // Example: root a holds b, which holds another b, and then c. Searching for b saves the outer
    // b whole, moves on to c, climbs back to a and stops with one entry.
    QDomNode node = root;
    while (!node.isNull()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == tagName) {
            element.save(stream, 4);
            stream.flush();
            result.append(saved);
            // Emptied after each match so that every entry holds one element alone.
            saved.clear();
            stream.seek(0);
        } else if (node.hasChildNodes()) {
            // The child must be tested itself before the walk moves on, hence the continue.
            node = node.firstChild();
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling, but not above the root, so nodes
        // after the root element are not visited.
        while (node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == root)
            break;
        node = node.nextSibling();
    }
    return result;
}

// The first character that is not white space decides: " -5" gives true, "RAID_10" and blank text
// give false.
bool XmlAnswerReader::looksNumeric(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    }
    return false;
}

QVariant XmlAnswerReader::findValue(const QDomNode &start, const QString &tagName,
                                    Qt::CaseSensitivity cs)
{
    for (QDomNode node = start; !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        // An element without text still gives a valid variant holding an empty string; typedValue
        // relies on this to tell an empty element from a missing one.
        if (!element.isNull() && element.tagName().compare(tagName, cs) == 0)
            return QVariant(element.text());
    }
    return {};
}

// Several matching lists are joined: one list with item 1 followed by another with item 2 gives 1,
// 2.
QVariantList XmlAnswerReader::findValueList(const QDomNode &start, const QString &listTag,
                                            const QString &itemTag, Qt::CaseSensitivity cs)
{
    QVariantList result;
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
