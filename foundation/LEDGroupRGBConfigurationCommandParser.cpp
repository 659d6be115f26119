/*
 * Fills an LED group record in two stages. The eight header bytes go straight into the caller's
 * record, so a failure there keeps those already read. The colour table is collected in local
 * arrays and handed over only when the whole table was read. A false result therefore leaves
 * ColorTable and White as they were.
 */
#include "LEDGroupRGBConfigurationCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool LEDGroupRGBConfigurationCommandParser::parse(const tinyxml2::XMLElement *element,
                                                  LEDGroupRGBConfigurationArgs &args) const
{
    if (!(readUInt8Child(element, "ID", args.ID) &&
          readUInt8Child(element, "SequenceType", args.SequenceType) &&
          readUInt8Child(element, "GlobalBrightness", args.GlobalBrightness) &&
          readUInt8Child(element, "ColorQuantity", args.ColorQuantity) &&
          readUInt8Child(element, "HighDelayValue", args.HighDelayValue) &&
          readUInt8Child(element, "LowDelayValue", args.LowDelayValue) &&
          readUInt8Child(element, "RampUpValue", args.RampUpValue) &&
          readUInt8Child(element, "RampDownValue", args.RampDownValue)))
        return false;

    const tinyxml2::XMLElement *table = element->FirstChildElement("ColorTable");
    if (!table)
        return false;

    // Both arrays start zeroed, so a table without entries is accepted and gives all zeros.
    std::array<LEDGroupRGBConfigurationArgs::Color, 8> colors{};
    std::array<std::uint8_t, 8> white{};
    for (const tinyxml2::XMLElement *entry = table->FirstChildElement("RGBI"); entry;
         entry = entry->NextSiblingElement("RGBI")) {
        std::uint8_t id = 0;
        LEDGroupRGBConfigurationArgs::Color color;
        if (!(readUInt8Child(entry, "ID", id) && readUInt8Child(entry, "R", color.R) &&
              readUInt8Child(entry, "G", color.G) && readUInt8Child(entry, "B", color.B) &&
              readUInt8Child(entry, "Intensity", color.Intensity)))
            return false;
        // The check must come before the index is formed: ID 1 goes to slot 0 and ID 8 to slot 7.
        // An ID text that is no number reads as 0 and is refused here.
        if (id < 1 || id > 8)
            return false;
        colors[id - 1] = color;
        // White is optional, so a failed read does not end the parse and the slot keeps what it
        // held, 0 at first.
        std::uint8_t whiteValue = 0;
        if (readUInt8Child(entry, "White", whiteValue))
            white[id - 1] = whiteValue;
    }
    args.ColorTable = colors;
    args.White = white;
    return true;
}

} // namespace Nolva
