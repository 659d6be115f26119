#pragma once

#include "XmlRequestWriter.h"

#include <QString>

#include <functional>

class QXmlStreamWriter;

namespace Conditions {

class AbstractCondition;

// State of a condition; each concrete condition's private part adds its request and result
// fields.
class AbstractConditionPrivate
{
public:
    virtual ~AbstractConditionPrivate();
    // The request document, or an empty text when invalid.
    virtual QString requestXml() const = 0;
    virtual bool isValid() const = 0;
    // Reads the answer into the result fields and emits their change signals; false, with
    // nothing changed, when the answer's root is not the condition's name.
    virtual bool parseAnswer(const QString &answer) = 0;

    AbstractCondition *q_ptr = nullptr;

protected:
    enum class InvalidFields { Log, Silent };

    // The document named rootName when isValid(); otherwise an empty text, after the
    // invalid-fields message naming rootName unless silent.
    QString writeRequest(const QString &rootName,
                         const std::function<void(QXmlStreamWriter &)> &writeFields,
                         InvalidFields invalidFields = InvalidFields::Log) const;
};

} // namespace Conditions
