/*
 * Reads the Included flag and then the Intensity byte; without a usable flag, Intensity is not
 * read.
 */
#include "LEDIntegrationCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool LEDIntegrationCommandParser::parse(const tinyxml2::XMLElement *element,
                                        LEDIntegrationArgs &args) const
{
    return readBoolChild(element, "Included", args.Included) &&
           readUInt8Child(element, "Intensity", args.Intensity);
}

} // namespace Nolva
