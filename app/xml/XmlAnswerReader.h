#pragma once

#include <QDomDocument>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class XmlAnswerReaderData;

// Reads a bridge answer document through Qt's DOM (no namespace processing). An implicitly
// shared value: copying shares, setting new content detaches.
//
// Field reads start at a node and look at it and its following siblings, never at descendants.
// typedValue gives the default when the element is missing, and the zero value of T when its
// text is empty or does not convert with QVariant's rules (so "1" and "true" read as true).
class XmlAnswerReader
{
public:
    XmlAnswerReader();
    explicit XmlAnswerReader(const QString &text);
    XmlAnswerReader(const XmlAnswerReader &other);
    XmlAnswerReader &operator=(const XmlAnswerReader &other);
    ~XmlAnswerReader();

    // Keeps the text and parses it; a text that does not parse leaves an empty document.
    bool setContent(const QString &text);
    QString text() const;
    bool hasChildNodes() const;
    QDomElement documentElement() const;
    QString rootTagName() const;
    QDomNode rootFirstChild() const;

    // Every element named tagName, at any depth and in document order, saved by the DOM with an
    // indent of 4 per level (a nested element keeps the indent of its depth); empty when either
    // argument is empty or the text does not parse.
    static QStringList splitElements(const QString &xml, const QString &tagName);

    // The text of the first element named tagName among start and its following siblings;
    // invalid when there is none.
    static QVariant findValue(const QDomNode &start, const QString &tagName,
                              Qt::CaseSensitivity cs = Qt::CaseSensitive);
    // The texts of the itemTag children of every listTag element among start and its
    // following siblings, in document order.
    static QVariantList findValueList(const QDomNode &start, const QString &listTag,
                                      const QString &itemTag,
                                      Qt::CaseSensitivity cs = Qt::CaseSensitive);

    template <typename T>
    static T typedValue(const QDomNode &start, const QString &tagName, const T &defaultValue,
                        Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        const QVariant value = findValue(start, tagName, cs);
        if (!value.isValid())
            return defaultValue;
        return convert<T>(value);
    }

    template <typename T>
    T typedValue(const QString &tagName, const T &defaultValue,
                 Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return typedValue<T>(rootFirstChild(), tagName, defaultValue, cs);
    }

    template <typename T>
    static QList<T> typedList(const QDomNode &start, const QString &listTag, const QString &itemTag,
                              Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        QList<T> result;
        for (const QVariant &item : findValueList(start, listTag, itemTag, cs))
            result.append(convert<T>(item));
        return result;
    }

    template <typename T>
    QList<T> typedList(const QString &listTag, const QString &itemTag,
                       Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return typedList<T>(rootFirstChild(), listTag, itemTag, cs);
    }

private:
    template <typename T>
    static T convert(const QVariant &value)
    {
        if (value.userType() == qMetaTypeId<T>())
            return value.value<T>();
        QVariant converted = value;
        if (converted.convert(qMetaTypeId<T>()))
            return converted.value<T>();
        return T{};
    }

    QSharedDataPointer<XmlAnswerReaderData> d;
};
