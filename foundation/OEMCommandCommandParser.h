/*
 * Joins a record of three integers, all 0 until read, to the command parser that fills it.
 */
#pragma once

#include "XMLCommandParserInterface.h"

namespace Nolva {

struct OEMCommandArgs
{
    int OEMID = 0;
    int OEMType = 0;
    int OEMValue = 0;
};

class OEMCommandCommandParser : public XMLCommandParserInterface<OEMCommandArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, OEMCommandArgs &args) const override;
};

} // namespace Nolva
