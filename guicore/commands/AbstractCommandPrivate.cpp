/*
 * Gates the writing of a request on isValid(), so that writeFields is handed on only when the
 * required fields are set.
 */
#include "AbstractCommandPrivate.h"

namespace Commands {

AbstractCommandPrivate::~AbstractCommandPrivate() = default;

QString AbstractCommandPrivate::writeRequest(
        const QString &rootName, const std::function<void(QXmlStreamWriter &)> &writeFields) const
{
    if (!isValid()) {
        XmlRequestWriter::logInvalidFields(rootName);
        return {};
    }
    return XmlRequestWriter::writeDocument(rootName, writeFields);
}

} // namespace Commands
