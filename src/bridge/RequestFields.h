#pragma once

#include <cstddef>
#include <cstdint>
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

    // Copies at most width - 1 bytes of `text` into the fixed field, NUL-terminated, the rest
    // of the field zero.
    static void putText(uint8_t *field, std::size_t width, const std::string &text);
};
