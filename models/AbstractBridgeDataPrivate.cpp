/*
 * Common ground for record privates: a type and version header for the stored form, opening an XML
 * element by name, and reading its fields as cleaned values. Storing is refused by default until a
 * subclass overrides serialize and deserialize.
 */
#include "AbstractBridgeDataPrivate.h"

#include "Log.h"

namespace Models {

AbstractBridgeDataPrivate::~AbstractBridgeDataPrivate() = default;

bool AbstractBridgeDataPrivate::serialize(QDataStream &) const
{
    return false;
}

bool AbstractBridgeDataPrivate::deserialize(QDataStream &)
{
    return false;
}

AbstractBridgeDataPrivate::Header AbstractBridgeDataPrivate::readHeader(QDataStream &stream)
{
    Header header;
    stream >> header.typeId;
    if (stream.status() != QDataStream::Ok)
        return {};
    stream >> header.version;
    // Version 0 marks one that could not be read; acceptHeader then refuses the record without the
    // version warning.
    if (stream.status() != QDataStream::Ok)
        header.version = 0;
    return header;
}

bool AbstractBridgeDataPrivate::writeHeader(const QString &typeId, QDataStream &stream) const
{
    stream << typeId << version;
    return stream.status() != QDataStream::WriteFailed;
}

bool AbstractBridgeDataPrivate::acceptHeader(QDataStream &stream, const QString &typeId,
                                             const char *privateName) const
{
    const Header header = readHeader(stream);
    if (header.typeId == typeId && header.version == version)
        return true;
    // Only the right type with another readable version is worth a warning; a different type is
    // refused without one.
    if (header.typeId == typeId && header.version != 0) {
        logWarning() << privateName
                     << "::deserialize Can't find deserialization implementation for "
                     << header.version << " version!";
    }
    // setStatus acts only on a stream whose status is Ok.
    stream.resetStatus();
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

bool AbstractBridgeDataPrivate::openElement(const QString &xml, const QString &elementName,
                                            XmlAnswerReader &reader)
{
    // The order matters: the root name is compared only once the text has parsed.
    return reader.setContent(xml) && reader.hasChildNodes() && reader.rootTagName() == elementName;
}

std::optional<ElementFields> AbstractBridgeDataPrivate::readElement(const QString &xml,
                                                                    const QString &elementName)
{
    // The DOM is used only when this first read gives nothing; its parse then decides, and logs a
    // text it refuses.
    if (std::optional<ElementFields> fields = ElementFields::read(xml, elementName))
        return fields;
    XmlAnswerReader reader;
    if (!openElement(xml, elementName, reader))
        return std::nullopt;
    return ElementFields(reader.documentElement());
}

QString AbstractBridgeDataPrivate::trimmedText(const ElementFields &fields, const char *tag)
{
    return value<QString>(fields, tag, QString()).trimmed();
}

// Any text except blank, "0" and "false" in any letter case counts as true, so "2" and "no" do
// too.
bool AbstractBridgeDataPrivate::boolValue(const ElementFields &fields, const char *tag)
{
    const QString text = trimmedText(fields, tag);
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QStringList AbstractBridgeDataPrivate::trimmedList(const ElementFields &fields, const char *listTag,
                                                   const char *itemTag)
{
    QStringList result = list<QString>(fields, listTag, itemTag);
    // Blank items stay as empty strings, so the positions in the list do not shift.
    for (QString &text : result)
        text = text.trimmed();
    return result;
}

qulonglong AbstractBridgeDataPrivate::byteSize(const ElementFields &fields, const char *tag)
{
    // Multiplies by 1024: a field of 4 gives 4096. Values from 2 to the power 54 upwards lose
    // their top bits.
    return value<qulonglong>(fields, tag, 0) << 10;
}

} // namespace Models
