#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QXmlStreamWriter;

// Writes the request documents of the command and condition objects with QXmlStreamWriter:
// one line, no declaration, no formatting. Enumerations of EnumTypes (and their list types)
// are recognised by their metatype ids and written as their integer values.
namespace XmlRequestWriter {

// One text element. A bool writes "1"/"0"; integers, double, QChar, QString and QByteArray
// their text; QDate and QTime their ISO 8601 form; QDateTime only its date; an EnumTypes
// enumeration its integer value. An empty text gives <X></X>, never <X/>. Any other kind
// writes nothing and gives false.
bool writeValue(QXmlStreamWriter &writer, const QString &elementName, const QVariant &value);

// One list element with an item element per value: QStringList, a list of an EnumTypes
// enumeration or QList<int>. Any other kind writes nothing and gives false.
bool writeList(QXmlStreamWriter &writer, const QString &listName, const QString &itemName,
               const QVariant &value);

// The QList<int> case of writeList: nothing when a name is empty; an empty list writes one
// item element with empty content.
void writeIntList(const QVariant &value, const QString &listName, const QString &itemName,
                  QXmlStreamWriter &writer);

bool isEnumValue(const QVariant &value);
bool isEnumList(const QVariant &value);
// -1 when value is no EnumTypes enumeration or cannot convert to int.
int enumToInt(const QVariant &value);
QList<int> enumListToInts(const QVariant &value);

// The whole document: the root element holding what writeFields writes; a root without
// children is written self-closed ("<Rescan/>").
QString writeDocument(const QString &rootName,
                      const std::function<void(QXmlStreamWriter &)> &writeFields);

// The critical message of an object whose required fields are not all set.
void logInvalidFields(const QString &className);

} // namespace XmlRequestWriter
