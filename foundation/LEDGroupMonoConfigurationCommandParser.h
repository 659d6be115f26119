/*
 * Joins a record of three bytes, which start at 0, to the command parser that fills it from the
 * children of a request element.
 */
#pragma once

#include "XMLCommandParserInterface.h"

#include <cstdint>

namespace Nolva {

struct LEDGroupMonoConfigurationArgs
{
    std::uint8_t ID = 0;
    std::uint8_t Intensity = 0;
    std::uint8_t Blink = 0;
};

class LEDGroupMonoConfigurationCommandParser
    : public XMLCommandParserInterface<LEDGroupMonoConfigurationArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element,
               LEDGroupMonoConfigurationArgs &args) const override;
};

} // namespace Nolva
