#pragma once

#include "ElementFields.h"
#include "XmlAnswerReader.h"

#include <QDataStream>
#include <QDomNode>
#include <QString>

#include <optional>

namespace Models {

class AbstractBridgeData;

// Base of the records' privates: the q-pointer, the stored-form version and the last XML text,
// with the reading, change and header rules that every record shares.
class AbstractBridgeDataPrivate
{
public:
    struct Header
    {
        QString typeId;
        qint32 version = 0;
    };

    AbstractBridgeDataPrivate() = default;
    virtual ~AbstractBridgeDataPrivate();
    AbstractBridgeDataPrivate(const AbstractBridgeDataPrivate &) = delete;
    AbstractBridgeDataPrivate &operator=(const AbstractBridgeDataPrivate &) = delete;

    virtual bool parseXml(const QString &xml) = 0;
    virtual bool serialize(QDataStream &stream) const;
    virtual bool deserialize(QDataStream &stream);

    // (empty, 0) when the type identifier cannot be read; version 0 when the stream ends inside
    // the version.
    static Header readHeader(QDataStream &stream);
    bool writeHeader(const QString &typeId, QDataStream &stream) const;

    AbstractBridgeData *q = nullptr;
    const qint32 version = 1;
    QString rawXml;

    // Reads a stored header and tells whether the fields of this record's version follow. A
    // header of another record kind or of version 0 fails silently; another version logs
    // "<privateName>::deserialize Can't find deserialization implementation for <n> version!".
    // On failure the stream status is ReadCorruptData.
    bool acceptHeader(QDataStream &stream, const QString &typeId, const char *privateName) const;

    // Parses the text of one element into reader. False for a text that is not well-formed or
    // whose document element has another name (letter case counts). The fields are then read
    // from ElementFields of reader.documentElement(); an element without children has none.
    static bool openElement(const QString &xml, const QString &elementName,
                            XmlAnswerReader &reader);

    // The fields of the element xml holds, read in one pass (ElementFields::read), or else by
    // openElement and its DOM; nothing when openElement refuses the text.
    static std::optional<ElementFields> readElement(const QString &xml, const QString &elementName);

    template <typename T>
    static T value(const ElementFields &fields, const char *tag, const T &defaultValue)
    {
        QString text;
        if (!fields.text(QLatin1String(tag), &text))
            return defaultValue;
        return XmlAnswerReader::fromText<T>(text);
    }
    static QString trimmedText(const ElementFields &fields, const char *tag);
    // False for a missing element, an empty text, "0" or "false" in any letter case (surrounding
    // white space removed), true otherwise.
    static bool boolValue(const ElementFields &fields, const char *tag);
    // A size element carries 1024-byte units; the result is bytes (64-bit, wrapping).
    static qulonglong byteSize(const ElementFields &fields, const char *tag);
    // The items of every list element of that name, in document order.
    template <typename T>
    static QList<T> list(const ElementFields &fields, const char *listTag, const char *itemTag)
    {
        QList<T> result;
        for (const QString &item : fields.items(QLatin1String(listTag), QLatin1String(itemTag)))
            result.append(XmlAnswerReader::fromText<T>(item));
        return result;
    }
    static QStringList trimmedList(const ElementFields &fields, const char *listTag,
                                   const char *itemTag);

    // Compare, assign and signal.
    template <typename Object, typename T>
    static void assign(Object *object, T &field, const T &newValue, void (Object::*changed)())
    {
        if (field == newValue)
            return;
        field = newValue;
        (object->*changed)();
    }
    // Assign and signal, changed or not.
    template <typename Object, typename T>
    static void assignAndSignal(Object *object, T &field, const T &newValue,
                                void (Object::*changed)())
    {
        field = newValue;
        (object->*changed)();
    }
};

} // namespace Models
