/*
 * Declares the settings an adapter configuration command carries and the parser that fills them
 * from its XML element.
 */
#pragma once

#include "XMLCommandParserInterface.h"

#include <string>

namespace Nolva {

struct AdapterConfigArgs
{
    // Until parse succeeds, flags are off and speeds are -1.
    bool AlarmOn = false;
    std::string Alias;
    bool AutoRebuild = false;
    int DiskCheckSpeed = -1;
    int InitSpeed = -1;
    int MigrateSpeed = -1;
    int RebuildSpeed = -1;
    bool SMARTPoll = false;
    int SyncSpeed = -1;
};

class AdapterConfigCommandParser : public XMLCommandParserInterface<AdapterConfigArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, AdapterConfigArgs &args) const override;
};

} // namespace Nolva
