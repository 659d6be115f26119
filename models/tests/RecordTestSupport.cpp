/*
 * Loads fixture texts and turns an object's Qt properties into a name-to-text map, with show
 * rendering each value, so tests can compare whole records.
 */
#include "RecordTestSupport.h"

#include <QFile>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace RecordTest {

QString fixture(const QString &name)
{
    QFile file(QStringLiteral(NOLVA_MODELS_FIXTURES "/") + name);
    // An unreadable file gives an empty text, which surfaces in the caller as a failed parse.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString show(const QVariant &value)
{
    const int type = value.userType();
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    // A string is excluded by type, so it cannot be taken for a list; items render recursively.
    if (type != QMetaType::QString && value.canConvert<QVariantList>()) {
        QStringList items;
        for (const QVariant &item : value.value<QSequentialIterable>())
            items.append(show(item));
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

std::map<std::string, QString> properties(const QObject &object)
{
    std::map<std::string, QString> result;
    const QMetaObject *meta = object.metaObject();
    // Starting after QObject's own properties leaves out objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        result[property.name()] = show(property.read(&object));
    }
    return result;
}

} // namespace RecordTest
