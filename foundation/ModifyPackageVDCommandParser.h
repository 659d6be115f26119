/*
 * Joins a record of two integers, both 0 until read, to the command parser that fills it.
 */
#pragma once

#include "XMLCommandParserInterface.h"

namespace Nolva {

struct ModifyPackageVDArgs
{
    int ID = 0;
    int RAID = 0;
};

class ModifyPackageVDCommandParser : public XMLCommandParserInterface<ModifyPackageVDArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, ModifyPackageVDArgs &args) const override;
};

} // namespace Nolva
