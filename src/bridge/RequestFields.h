#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class StructMiddle;

// Reads request fields into command and condition parameters. Each reader changes its output
// only when the request holds the field in the expected form (a single value, or a list for
// readIds) and returns whether it did; a field of the other form counts as absent. Numbers
// follow the atoi rules and keep the low bits of the target's width.
class RequestFields
{
public:
    static bool readU8(const StructMiddle &request, const char *name, uint8_t &out);
    static bool readU16(const StructMiddle &request, const char *name, uint16_t &out);
    static bool readText(const StructMiddle &request, const char *name, std::string &out);
    static bool readIds(const StructMiddle &request, const char *name, std::vector<uint16_t> &out);

    // `text` as a number written as the schedule store writes numbers (and as the library writes
    // an adapter's id): decimal digits without sign, blank or leading zero ("0" itself aside), at
    // most `limit`; none for any other text.
    static std::optional<uint32_t> storedNumber(const std::string &text, uint32_t limit);

    // Copies at most width - 1 bytes of `text` into the fixed field, NUL-terminated, the rest
    // of the field zero.
    static void putText(uint8_t *field, std::size_t width, const std::string &text);
};
