/*
 * Fills the record from XML through the same helpers as the setters, with the same change signals.
 */
#include "BuzzerBridgeDataPrivate.h"

namespace Models {

bool BuzzerBridgeDataPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    // When the element cannot be opened, both fields keep their earlier values.
    if (!openElement(xml, QStringLiteral("Buzzer"), reader))
        return false;
    const ElementFields n(reader.documentElement());
    BuzzerBridgeData *r = record();
    assign(r, adapterID, value<int>(n, "AdapterID", -1), &BuzzerBridgeData::adapterIDChanged);
    assignAndSignal(r, ringStatus, boolValue(n, "RingStatus"),
                    &BuzzerBridgeData::ringStatusChanged);
    return true;
}

} // namespace Models
