#include "XmlAnswerReader.h"

#include <QDomNodeList>
#include <QSharedData>
#include <QTextStream>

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

XmlAnswerReader::XmlAnswerReader(const XmlAnswerReader &other) = default;
XmlAnswerReader &XmlAnswerReader::operator=(const XmlAnswerReader &other) = default;
XmlAnswerReader::~XmlAnswerReader() = default;

bool XmlAnswerReader::setContent(const QString &text)
{
    d->text = text;
    // A fresh document: QDomDocument copies share one tree, so detaching must not reuse it.
    d->document = QDomDocument();
    if (d->document.setContent(text, false))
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

QDomNode XmlAnswerReader::rootFirstChild() const
{
    return d->document.documentElement().firstChild();
}

QStringList XmlAnswerReader::splitElements(const QString &xml, const QString &tagName)
{
    if (xml.isEmpty() || tagName.isEmpty())
        return {};
    QDomDocument document;
    if (!document.setContent(xml, false))
        return {};
    const QDomNodeList elements = document.elementsByTagName(tagName);
    const int count = elements.size();
    QStringList result;
    result.reserve(count);
    QString saved;
    QTextStream stream(&saved);
    for (int i = 0; i < count; ++i) {
        elements.at(i).save(stream, 4);
        stream.flush();
        result.append(saved);
        saved.clear();
        stream.seek(0);
    }
    return result;
}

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
