/*
 * Holds the buzzer's fields and the parser that fills them.
 */
#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "BuzzerBridgeData.h"

namespace Models {

class BuzzerBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    bool parseXml(const QString &xml) override;

    // The cast is valid only while q points to a BuzzerBridgeData.
    BuzzerBridgeData *record() const { return static_cast<BuzzerBridgeData *>(q); }

    int adapterID = -1;
    bool ringStatus = false;
};

} // namespace Models
