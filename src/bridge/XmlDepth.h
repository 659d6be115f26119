#pragma once

#include <cstddef>

// Element nesting of an XML text, measured by one pass over the characters: no recursion, no
// allocation, so that a hostile text is measured safely before a recursive parser sees it.
//
// The scan reads markup the way the request parser does: comments up to "-->", CDATA up to
// "]]>", declarations, processing instructions and other "<!" or "<?" markup up to the next
// ">", quoted attribute values as a whole, "/>" closing its own tag. It never counts fewer
// levels than the parser would build; a text that is not well-formed may count more.
namespace XmlDepth {

// The deepest nesting any request of the bridge may have; a request is a few levels deep.
constexpr std::size_t Limit = 64;

// The deepest element nesting of `text` (up to its first NUL); the scan stops as soon as the
// nesting passes `stopAbove`, returning stopAbove + 1. A null text has depth 0.
std::size_t measure(const char *text, std::size_t stopAbove = Limit);

// Whether `text` nests elements deeper than `limit` levels (the root element is level 1).
inline bool exceeds(const char *text, std::size_t limit = Limit)
{
    return measure(text, limit) > limit;
}

} // namespace XmlDepth
