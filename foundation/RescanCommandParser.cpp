/*
 * Accepts a request whenever its element exists, as there are no fields to read.
 */
#include "RescanCommandParser.h"

namespace Nolva {

bool RescanCommandParser::parse(const tinyxml2::XMLElement *element, RescanArgs &) const
{
    return element != nullptr;
}

} // namespace Nolva
