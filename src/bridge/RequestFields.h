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

    // How a request states a child that takes one value.
    enum class Stated {
        Absent,    // no such child
        Empty,     // the child without content
        Once,      // one text, exactly as the request holds it
        Otherwise, // repeated, a list, or a text the reader changed (StructMiddle::irregular)
    };
    // The child `name` as one value; `out` is set only for Once.
    static Stated readStated(const StructMiddle &request, const char *name, std::string &out);
    // The child `name` as a number written as the schedule store writes numbers (storedNumber);
    // `out` is set only for Once. A child that states no such number, an empty one included,
    // is Otherwise.
    static Stated readStoredNumber(const StructMiddle &request, const char *name, uint32_t limit,
                                   uint32_t &out);
    // `text` as a number written as the schedule store writes numbers: decimal digits without
    // sign, blank or leading zero ("0" itself aside), at most `limit`; none for any other text.
    static std::optional<uint32_t> storedNumber(const std::string &text, uint32_t limit);

    // Copies at most width - 1 bytes of `text` into the fixed field, NUL-terminated, the rest
    // of the field zero.
    static void putText(uint8_t *field, std::size_t width, const std::string &text);
};
