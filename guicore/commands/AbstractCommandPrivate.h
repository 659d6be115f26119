#pragma once

#include "EnumTypes.h"
#include "XmlRequestWriter.h"

#include <QString>
#include <QVariant>

#include <functional>

class QXmlStreamWriter;

namespace Commands {

class AbstractCommand;

// State of a command; each concrete command's private part adds one field per property.
class AbstractCommandPrivate
{
public:
    virtual ~AbstractCommandPrivate();
    // Every required field is set.
    virtual bool isValid() const = 0;
    // The request document, or an empty text when invalid.
    virtual QString toXml() const = 0;

    AbstractCommand *q_ptr = nullptr;
    int answer = EnumTypes::Error_Undefined;

protected:
    // The document named rootName when isValid(); otherwise the invalid-fields message naming
    // rootName and an empty text.
    QString writeRequest(const QString &rootName,
                         const std::function<void(QXmlStreamWriter &)> &writeFields) const;
};

template <typename Enum>
QVariant enumVariant(int value)
{
    return QVariant::fromValue(static_cast<Enum>(value));
}

} // namespace Commands
