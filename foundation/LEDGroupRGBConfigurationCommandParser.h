#pragma once

#include "XMLCommandParserInterface.h"

#include <array>
#include <cstdint>

namespace Nolva {

// 8 header bytes, 8 colour entries of 4 bytes and 8 White bytes, without padding.
struct LEDGroupRGBConfigurationArgs
{
    struct Color
    {
        std::uint8_t R = 0;
        std::uint8_t G = 0;
        std::uint8_t B = 0;
        std::uint8_t Intensity = 0;
    };

    std::uint8_t ID = 0;
    std::uint8_t SequenceType = 0;
    std::uint8_t GlobalBrightness = 0;
    std::uint8_t ColorQuantity = 0;
    std::uint8_t HighDelayValue = 0;
    std::uint8_t LowDelayValue = 0;
    std::uint8_t RampUpValue = 0;
    std::uint8_t RampDownValue = 0;
    std::array<Color, 8> ColorTable{};
    std::array<std::uint8_t, 8> White{};
};
static_assert(sizeof(LEDGroupRGBConfigurationArgs) == 48, "record layout of 48 bytes");

// Reads the eight header values, then the "ColorTable" element: each "RGBI" entry needs "ID"
// (1 to 8), "R", "G", "B" and "Intensity", and may hold "White"; a later entry with the same ID
// overwrites an earlier one, and IDs not given stay 0.
class LEDGroupRGBConfigurationCommandParser
    : public XMLCommandParserInterface<LEDGroupRGBConfigurationArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element,
               LEDGroupRGBConfigurationArgs &args) const override;
};

} // namespace Nolva
