/*
 * Looks up a named field in a parsed request, converts its text and reports whether the field was
 * there. The numeric readers share readNumber and differ in the parser that sets the width, while
 * storedNumber is the strict counterpart that refuses instead of converting.
 */
#include "RequestFields.h"

#include "ArrayField.h"
#include "DecimalParser.h"
#include "SingleField.h"
#include "StructMiddle.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Parser, typename T>
bool readNumber(const StructMiddle &request, const char *name, T &out)
{
    const SingleField *field = request.single(name);
    if (!field)
        return false;
    Parser parser;
    parser.fromText(field->value().c_str());
    out = parser.value();
    return true;
}

} // namespace

bool RequestFields::readU8(const StructMiddle &request, const char *name, uint8_t &out)
{
    return readNumber<U8Parser>(request, name, out);
}

bool RequestFields::readU16(const StructMiddle &request, const char *name, uint16_t &out)
{
    return readNumber<U16Parser>(request, name, out);
}

bool RequestFields::readText(const StructMiddle &request, const char *name, std::string &out)
{
    const SingleField *field = request.single(name);
    if (!field)
        return false;
    out = field->value();
    return true;
}

bool RequestFields::readIds(const StructMiddle &request, const char *name,
                            std::vector<uint16_t> &out)
{
    const ArrayField *field = request.list(name);
    if (!field)
        return false;
    // Cleared only once the list is known to exist: a missing field keeps the caller's ids, an
    // empty list yields an empty vector and true.
    out.clear();
    out.reserve(field->items().size());
    U16Parser parser;
    for (const std::string &item : field->items()) {
        parser.fromText(item.c_str());
        out.push_back(parser.value());
    }
    return true;
}

std::optional<uint32_t> RequestFields::storedNumber(const std::string &text, uint32_t limit)
{
    // Ten digits hold every 32-bit limit; more are above any.
    if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1))
        return std::nullopt;
    // 64 bits wide, so ten digits cannot wrap before the limit check: 9999999999 is compared whole
    // and refused.
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > limit)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

void RequestFields::putText(uint8_t *field, std::size_t width, const std::string &text)
{
    // Needs a width of at least 1, since width - 1 is unsigned. In a field of 8, a ten-character
    // text keeps 7 bytes and the zero from memset ends it.
    const std::size_t length = std::min(text.size(), width - 1);
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), length);
}
