#pragma once

#include "TelemetryUtils.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Telemetry {

// Cuts stream payloads into the rows they are stored as: one per element of the payload's array
// (or per member value of its object, in member order), each the element's text as
// TelemetryUtils::JsonCodec writes it. A payload that does not parse, or parses to neither an
// array nor an object, has no rows. One thread at a time.
class StreamRows
{
public:
    StreamRows();
    ~StreamRows();
    StreamRows(const StreamRows &) = delete;
    StreamRows &operator=(const StreamRows &) = delete;

    // Appends the rows of `payload` to `rows`. A payload that is already written text (a
    // compact array, as the processors hand it over) is cut without being parsed; any other is
    // parsed and each element written. Same rows either way.
    void append(const std::string &payload, std::vector<std::string> &rows);

    // The cut alone: true, with views into `payload` appended to `elements`, when `payload` is
    // an array whose every element's text is exactly what JsonCodec writes for it (white space
    // only around the elements). False, with `elements` unchanged, for every other text:
    // malformed, commented, an object, or in any form the writer would change (white space in
    // an element, members out of order or repeated, reals, leading zeros, "-0", escapes the
    // writer spells otherwise, raw control or non-ASCII bytes, nesting past 64 levels).
    static bool cutWritten(std::string_view payload, std::vector<std::string_view> &elements);

private:
    std::unique_ptr<TelemetryUtils::JsonCodec> m_json; // made for the first payload to parse
};

} // namespace Telemetry
