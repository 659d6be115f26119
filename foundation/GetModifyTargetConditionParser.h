/*
 * Joins a record of two integers, both 0 until read, to the condition parser that fills it from
 * XML.
 */
#pragma once

#include "XMLConditionParserInterface.h"

namespace Nolva {

struct GetModifyTargetArgs
{
    int ID = 0;
    int RAID = 0;
};

class GetModifyTargetConditionParser : public XMLConditionParserInterface<GetModifyTargetArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, GetModifyTargetArgs &args) const override;
};

} // namespace Nolva
