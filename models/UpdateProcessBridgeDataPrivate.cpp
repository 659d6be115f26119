/*
 * Fills the progress fields from an XML answer and names the matching change signal for each.
 */
#include "UpdateProcessBridgeDataPrivate.h"

namespace Models {

bool UpdateProcessBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    // Leaves before the first assignment, so an answer that does not open keeps both old values.
    if (!openElement(xml, QStringLiteral("UpdateProcess"), reader))
        return false;
    const ElementFields n(reader.documentElement());
    UpdateProcessBridgeData *r = record();
    assign(r, percentage, value<int>(n, "Percentage", -1),
           &UpdateProcessBridgeData::percentageChanged);
    assign(r, lastRet, value<EnumTypes::ErrorType>(n, "LastRet", EnumTypes::Error_Undefined),
           &UpdateProcessBridgeData::lastRetChanged);
    return true;
}

} // namespace Models
