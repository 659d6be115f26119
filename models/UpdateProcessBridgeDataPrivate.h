/*
 * Holds the progress values behind the public record and declares how an XML answer is read into
 * them.
 */
#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "UpdateProcessBridgeData.h"

namespace Models {

class UpdateProcessBridgeDataPrivate : public AbstractBridgeDataPrivate
{
public:
    bool parseXml(const QString &xml) override;

    UpdateProcessBridgeData *record() const { return static_cast<UpdateProcessBridgeData *>(q); }

    // The starting values equal the fallbacks that parseXml passes for its fields.
    int percentage = -1;
    EnumTypes::ErrorType lastRet = EnumTypes::Error_Undefined;
};

} // namespace Models
