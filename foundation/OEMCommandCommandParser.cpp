/*
 * Reads OEMID, OEMType and OEMValue as integers in that order and stops at the first one missing.
 */
#include "OEMCommandCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool OEMCommandCommandParser::parse(const tinyxml2::XMLElement *element, OEMCommandArgs &args) const
{
    return readIntChild(element, "OEMID", args.OEMID) &&
           readIntChild(element, "OEMType", args.OEMType) &&
           readIntChild(element, "OEMValue", args.OEMValue);
}

} // namespace Nolva
