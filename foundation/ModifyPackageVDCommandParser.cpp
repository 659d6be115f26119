/*
 * Reads ID and then RAID as integers; RAID keeps the caller's value when ID is missing.
 */
#include "ModifyPackageVDCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool ModifyPackageVDCommandParser::parse(const tinyxml2::XMLElement *element,
                                         ModifyPackageVDArgs &args) const
{
    return readIntChild(element, "ID", args.ID) && readIntChild(element, "RAID", args.RAID);
}

} // namespace Nolva
