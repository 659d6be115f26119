#pragma once

#include <tinyxml2.h>

namespace Nolva {

// Reads one command request into its argument record. parse gets the request's root element;
// it returns false for a null element and stops at the first field that is missing or has no
// text, keeping the fields read before it. The caller gives the record its starting values.
template <typename Args>
class XMLCommandParserInterface
{
public:
    virtual ~XMLCommandParserInterface() = default;
    virtual bool parse(const tinyxml2::XMLElement *element, Args &args) const = 0;
};

} // namespace Nolva
