#pragma once

#include <tinyxml2.h>

namespace Nolva {

// Reads one condition request into its argument record; the same contract as
// XMLCommandParserInterface.
template <typename Args>
class XMLConditionParserInterface
{
public:
    virtual ~XMLConditionParserInterface() = default;
    virtual bool parse(const tinyxml2::XMLElement *element, Args &args) const = 0;
};

} // namespace Nolva
