/*
 * Parses one event text, rejects it unless the root is an event, and otherwise reads its class
 * with EvtClass_Undefined as the fallback.
 */
#include "EventClassReader.h"

#include "EnumTypes.h"
#include "XmlAnswerReader.h"

std::optional<int> readEventClass(const QString &eventXml)
{
    XmlAnswerReader reader;
    if (!reader.setContent(eventXml) || !reader.hasChildNodes() ||
        reader.rootTagName() != QLatin1String("Event"))
        return std::nullopt;
    return reader.typedValue<int>(QStringLiteral("Class"), EnumTypes::EvtClass_Undefined);
}
