/*
 * Reads three byte values in a fixed order; the && chain ends at the first missing child, so the
 * fields after it keep the caller's values.
 */
#include "LEDGroupMonoConfigurationCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool LEDGroupMonoConfigurationCommandParser::parse(const tinyxml2::XMLElement *element,
                                                   LEDGroupMonoConfigurationArgs &args) const
{
    return readUInt8Child(element, "ID", args.ID) &&
           readUInt8Child(element, "Intensity", args.Intensity) &&
           readUInt8Child(element, "Blink", args.Blink);
}

} // namespace Nolva
