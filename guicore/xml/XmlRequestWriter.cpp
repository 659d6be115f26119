/*
 * Writes typed field values as XML text elements. writeDocument opens the root element and hands
 * its stream writer to a callback, which can add fields with writeValue and writeList. Both choose
 * the text form by the variant's metatype id, and enumerations are found by searching id tables
 * built from a single type list. Apart from those tables, which are filled once, no state is kept
 * between calls.
 */
#include "XmlRequestWriter.h"

#include "EnumTypes.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSequentialIterable>
#include <QStringList>
#include <QTime>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace XmlRequestWriter {

namespace {

// Carries a pack of types and no data; passing an instance lets enumIds and enumListIds deduce the
// pack.
template <typename... Enums>
struct EnumList
{};

using AllEnums =
        EnumList<EnumTypes::AdapterLinkType, EnumTypes::BGAControlType, EnumTypes::BGAStatusType,
                 EnumTypes::CheckType, EnumTypes::DeviceType, EnumTypes::ErrorType,
                 EnumTypes::EvtClassType, EnumTypes::EvtSeverityType, EnumTypes::FileType,
                 EnumTypes::InitType, EnumTypes::OEMType, EnumTypes::OEMValueType,
                 EnumTypes::PDBGAType, EnumTypes::PDCacheType, EnumTypes::PDFeatureType,
                 EnumTypes::PDStatusType, EnumTypes::RAIDType, EnumTypes::RoundingSchemeType,
                 EnumTypes::ScheduleStatusType, EnumTypes::ScheduleType, EnumTypes::StripeSizeType,
                 EnumTypes::SubDeviceType, EnumTypes::VDBGAType, EnumTypes::VDCacheType,
                 EnumTypes::VDStatusType>;

// Expands to one id per type, in list order.
template <typename... Enums>
std::array<int, sizeof...(Enums)> enumIds(EnumList<Enums...>)
{
    return {qMetaTypeId<Enums>()...};
}

template <typename... Enums>
std::array<int, sizeof...(Enums)> enumListIds(EnumList<Enums...>)
{
    return {qMetaTypeId<QList<Enums>>()...};
}

template <std::size_t N>
bool contains(const std::array<int, N> &ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

bool isEnumValue(const QVariant &value)
{
    // Built on the first call, because qMetaTypeId gives these ids only at run time.
    static const auto ids = enumIds(AllEnums());
    // Adding or removing an enumeration in AllEnums must change this number too.
    static_assert(std::tuple_size<decltype(ids)>::value == 25, "the 25 EnumTypes enumerations");
    // Built-in types have ids below QMetaType::User, so they skip the table search.
    return value.userType() >= QMetaType::User && contains(ids, value.userType());
}

bool isEnumList(const QVariant &value)
{
    static const auto ids = enumListIds(AllEnums());
    return value.userType() >= QMetaType::User && contains(ids, value.userType());
}

int enumToInt(const QVariant &value)
{
    if (!isEnumValue(value) || !value.canConvert<int>())
        return -1;
    bool ok = false;
    const int number = value.toInt(&ok);
    // canConvert looks at the types only; a conversion that then fails gives 0, unlike the -1 for
    // a value of the wrong kind.
    return ok ? number : 0;
}

QList<int> enumListToInts(const QVariant &value)
{
    QList<int> numbers;
    if (!isEnumList(value))
        return numbers;
    // The iterable walks a list of any of the enumerations without naming its type; each item
    // arrives as a variant that enumToInt can recognise.
    const QSequentialIterable items = value.value<QSequentialIterable>();
    for (const QVariant &item : items)
        numbers.append(enumToInt(item));
    return numbers;
}

bool writeValue(QXmlStreamWriter &writer, const QString &elementName, const QVariant &value)
{
    // Tested before the switch because run-time ids cannot be case labels; an enumeration would
    // otherwise end in the default branch.
    if (isEnumValue(value)) {
        writer.writeTextElement(elementName, QString::number(enumToInt(value)));
        return true;
    }
    QString text;
    switch (value.userType()) {
    case QMetaType::Bool:
        // QVariant's own text for a bool would be "true" or "false".
        text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        text = value.toString();
        break;
    case QMetaType::QDate:
        text = value.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::QTime:
        text = value.toTime().toString(Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        text = value.toDateTime().date().toString(Qt::ISODate);
        break;
    default:
        // Leaves before the writer is touched, so the caller can try another form for the same
        // field.
        return false;
    }
    // writeTextElement escapes markup characters, so the text is passed as it is.
    writer.writeTextElement(elementName, text);
    return true;
}

void writeIntList(const QVariant &value, const QString &listName, const QString &itemName,
                  QXmlStreamWriter &writer)
{
    if (listName.isEmpty() || itemName.isEmpty())
        return;
    // A variant that does not convert to QList<int> reads as an empty list and so also writes the
    // single empty item.
    const QList<int> numbers = value.value<QList<int>>();
    writer.writeStartElement(listName);
    if (numbers.isEmpty())
        writer.writeTextElement(itemName, QString());
    for (const int number : numbers)
        writer.writeTextElement(itemName, QString::number(number));
    writer.writeEndElement();
}

// The kinds differ when empty: an empty QStringList or enumeration list writes a list element
// without items, while an empty QList<int> writes one empty item. Only the QList<int> case checks
// the names.
bool writeList(QXmlStreamWriter &writer, const QString &listName, const QString &itemName,
               const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList) {
        writer.writeStartElement(listName);
        for (const QString &item : value.toStringList())
            writer.writeTextElement(itemName, item);
        writer.writeEndElement();
        return true;
    }
    if (isEnumList(value)) {
        writer.writeStartElement(listName);
        for (const int number : enumListToInts(value))
            writer.writeTextElement(itemName, QString::number(number));
        writer.writeEndElement();
        return true;
    }
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        writeIntList(value, listName, itemName, writer);
        // True means the kind was recognised, even if an empty name made writeIntList write
        // nothing.
        return true;
    }
    return false;
}

QString writeDocument(const QString &rootName,
                      const std::function<void(QXmlStreamWriter &)> &writeFields)
{
    QString document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(false);
    writer.writeStartElement(rootName);
    // Calling an empty std::function would throw; skipping it leaves just the root. The callback
    // must close every element it opens, because the end call below closes the innermost open one.
    if (writeFields)
        writeFields(writer);
    writer.writeEndElement();
    return document;
}

void logInvalidFields(const QString &className)
{
    // noquote prints the message without surrounding quotes or escapes.
    qCritical().noquote() << QStringLiteral(
                                     "One or more internal fields are empty... Please, check all "
                                     "variables for %1!")
                                     .arg(className);
}

} // namespace XmlRequestWriter
