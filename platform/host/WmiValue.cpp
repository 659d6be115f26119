/*
 * Reads a value back by its storage alternative, not by its tag, so an Int32 comes out of the
 * int64_t slot and a mismatch gives an empty value instead of throwing.
 */
#include "WmiValue.h"

namespace Nolva::Platform {

namespace {

template <typename T>
const T &valueOr(const std::variant<std::monostate, int64_t, uint64_t, double, bool, std::string,
                                    std::vector<uint8_t>> &storage)
{
    // Static because toText and toBytes return references, which must outlive the call.
    static const T empty{};
    const T *value = std::get_if<T>(&storage);
    return value ? *value : empty;
}

} // namespace

int64_t WmiValue::toInt64() const
{
    return valueOr<int64_t>(m_value);
}

uint64_t WmiValue::toUInt64() const
{
    return valueOr<uint64_t>(m_value);
}

double WmiValue::toReal() const
{
    return valueOr<double>(m_value);
}

bool WmiValue::toBool() const
{
    return valueOr<bool>(m_value);
}

const std::string &WmiValue::toText() const
{
    return valueOr<std::string>(m_value);
}

const std::vector<uint8_t> &WmiValue::toBytes() const
{
    return valueOr<std::vector<uint8_t>>(m_value);
}

} // namespace Nolva::Platform
