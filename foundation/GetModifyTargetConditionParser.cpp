/*
 * Fills the record from two integer children, ID before RAID, so a missing ID leaves RAID at the
 * caller's value.
 */
#include "GetModifyTargetConditionParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool GetModifyTargetConditionParser::parse(const tinyxml2::XMLElement *element,
                                           GetModifyTargetArgs &args) const
{
    return readIntChild(element, "ID", args.ID) && readIntChild(element, "RAID", args.RAID);
}

} // namespace Nolva
