/*
 * Joins a flag and a byte, false and 0 until read, to the command parser that fills them.
 */
#pragma once

#include "XMLCommandParserInterface.h"

#include <cstdint>

namespace Nolva {

struct LEDIntegrationArgs
{
    bool Included = false;
    std::uint8_t Intensity = 0;
};

class LEDIntegrationCommandParser : public XMLCommandParserInterface<LEDIntegrationArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, LEDIntegrationArgs &args) const override;
};

} // namespace Nolva
