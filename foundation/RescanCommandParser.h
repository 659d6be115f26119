#pragma once

#include "XMLCommandParserInterface.h"

namespace Nolva {

struct RescanArgs
{};

// Rescan, RestoreRAID and CancelRAIDRequest carry no fields: one parser serves all three.
class RescanCommandParser : public XMLCommandParserInterface<RescanArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, RescanArgs &args) const override;
};

using RestoreRAIDArgs = RescanArgs;
using CancelRAIDRequestArgs = RescanArgs;
using RestoreRAIDCommandParser = RescanCommandParser;
using CancelRAIDRequestParser = RescanCommandParser;

} // namespace Nolva
