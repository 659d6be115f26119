/*
 * Converts decimal text to an int and keeps a failed read apart from a real zero.
 */
#include "DecimalText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Nolva {

std::optional<int> parseDecimalInt(const char *text)
{
    if (!text)
        return std::nullopt;
    char *end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace Nolva
