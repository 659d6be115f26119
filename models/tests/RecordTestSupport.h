#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <ostream>
#include <string>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace RecordTest {

// The text of a fixture file beside the tests.
QString fixture(const QString &name);

// A property value as comparable text: enumerations as their number, lists as "[a, b]".
QString show(const QVariant &value);

// Every property of the object (the stored fields and the derived texts) by name, as text.
std::map<std::string, QString> properties(const QObject &object);

} // namespace RecordTest
