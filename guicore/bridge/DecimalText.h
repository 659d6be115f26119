#pragma once

#include <optional>

namespace Nolva {

// Reads text by strtol's rules in base 10: leading white space and a sign allowed, trailing
// characters ignored. No value for a null text, a text without digits or a number outside int.
std::optional<int> parseDecimalInt(const char *text);

} // namespace Nolva
