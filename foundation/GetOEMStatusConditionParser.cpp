/*
 * Reads OEMType and then OEMValue as integers; the second is not tried when the first is missing.
 */
#include "GetOEMStatusConditionParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool GetOEMStatusConditionParser::parse(const tinyxml2::XMLElement *element,
                                        GetOEMStatusArgs &args) const
{
    return readIntChild(element, "OEMType", args.OEMType) &&
           readIntChild(element, "OEMValue", args.OEMValue);
}

} // namespace Nolva
