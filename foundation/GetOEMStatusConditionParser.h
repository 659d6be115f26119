/*
 * Joins a record of two integers, both 0 until read, to the condition parser that fills it.
 */
#pragma once

#include "XMLConditionParserInterface.h"

namespace Nolva {

struct GetOEMStatusArgs
{
    int OEMType = 0;
    int OEMValue = 0;
};

class GetOEMStatusConditionParser : public XMLConditionParserInterface<GetOEMStatusArgs>
{
public:
    bool parse(const tinyxml2::XMLElement *element, GetOEMStatusArgs &args) const override;
};

} // namespace Nolva
