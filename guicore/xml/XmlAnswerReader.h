#pragma once

#include <QDomDocument>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <limits>
#include <optional>
#include <type_traits>

class XmlAnswerReaderData;

// Reads a bridge answer document through Qt's DOM (no namespace processing). An implicitly
// shared value: copying shares, setting new content detaches. Every text passes XmlDepthLimit
// before the DOM sees it: a deeper text reads as one that does not parse.
//
// A text that does not parse is refused whole, never mended, and never silently: the first time
// a given answer is refused (by setContent, the constructor or splitElements) a warning names its
// root element and the reason. Empty or blank texts are no answer and are not logged. Any thread.
//
// Field reads start at a node and look at it and its following siblings, never at descendants.
// typedValue gives the default when the element is missing, and the zero value of T when its
// text is empty or does not convert with QVariant's rules (so "1" and "true" read as true).
// Integer and enumeration types read decimal text (surrounding white space and a "+" allowed)
// and never wrap: a number outside T's range (for an enumeration, its underlying type's) does
// not convert either. An enumeration also reads its key names ("RAID_10").
class XmlAnswerReader
{
public:
    XmlAnswerReader();
    explicit XmlAnswerReader(const QString &text);
    XmlAnswerReader(const XmlAnswerReader &other);
    XmlAnswerReader &operator=(const XmlAnswerReader &other);
    ~XmlAnswerReader();

    // Keeps the text and parses it; a text that does not parse, or nests deeper than
    // XmlDepthLimit::maxDepth, leaves an empty document.
    bool setContent(const QString &text);
    QString text() const;
    bool hasChildNodes() const;
    QDomElement documentElement() const;
    QString rootTagName() const;
    QDomNode rootFirstChild() const;

    // Every element named tagName, at any depth and in document order, saved by the DOM with an
    // indent of 4 per level; empty when either argument is empty or the text does not parse (or
    // nests too deep). An element named tagName inside another one is part of its ancestor's
    // text, never a part of its own, so the parts never add up to more than the document.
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

    // An element's text as typedValue converts it.
    template <typename T>
    static T fromText(const QString &text)
    {
        return convert<T>(QVariant(text));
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
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return integerFromText<T>(value.toString()).value_or(T{});
        } else if constexpr (std::is_enum_v<T>) {
            const QString text = value.toString();
            if (looksNumeric(text)) {
                const auto number = integerFromText<std::underlying_type_t<T>>(text);
                return number ? static_cast<T>(*number) : T{};
            }
        }
        QVariant converted = value;
        if (converted.convert(qMetaTypeId<T>()))
            return converted.value<T>();
        return T{};
    }

    // The decimal number of the text when it lies within T's range; QString's rules for the
    // text itself (surrounding white space, a sign).
    template <typename T>
    static std::optional<T> integerFromText(const QString &text)
    {
        bool ok = false;
        if constexpr (std::is_signed_v<T>) {
            const qlonglong number = text.toLongLong(&ok);
            if (ok && number >= qlonglong(std::numeric_limits<T>::min()) &&
                number <= qlonglong(std::numeric_limits<T>::max()))
                return T(number);
        } else {
            const qulonglong number = text.toULongLong(&ok);
            if (ok && number <= qulonglong(std::numeric_limits<T>::max()))
                return T(number);
        }
        return std::nullopt;
    }

    // Whether the text, white space aside, starts like a number (a digit or a sign): such a text
    // is never an enumeration key.
    static bool looksNumeric(const QString &text);

    QSharedDataPointer<XmlAnswerReaderData> d;
};
