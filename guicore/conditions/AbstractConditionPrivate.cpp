/*
 * Guards the writing of a condition's request with its own isValid().
 */
#include "AbstractConditionPrivate.h"

namespace Conditions {

AbstractConditionPrivate::~AbstractConditionPrivate() = default;

QString
AbstractConditionPrivate::writeRequest(const QString &rootName,
                                       const std::function<void(QXmlStreamWriter &)> &writeFields,
                                       InvalidFields invalidFields) const
{
    // The check comes first, so writeFields never runs on invalid fields and may rely on what
    // isValid() has tested.
    if (!isValid()) {
        if (invalidFields == InvalidFields::Log)
            XmlRequestWriter::logInvalidFields(rootName);
        return {};
    }
    return XmlRequestWriter::writeDocument(rootName, writeFields);
}

} // namespace Conditions
