#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Nolva::Platform {

// One property value of a host-facts object, tagged with the WMI type it stands for.
// Null is a property without a value; Text is a string value (VT_BSTR) held as UTF-8; Bytes an
// array of unsigned bytes (VT_ARRAY | VT_UI1).
class WmiValue
{
public:
    enum class Type { Null, Int32, UInt32, Int64, UInt64, Real, Bool, Text, Bytes };

    WmiValue() = default;
    static WmiValue int32(int32_t value) { return WmiValue(Type::Int32, int64_t(value)); }
    static WmiValue uint32(uint32_t value) { return WmiValue(Type::UInt32, uint64_t(value)); }
    static WmiValue int64(int64_t value) { return WmiValue(Type::Int64, value); }
    static WmiValue uint64(uint64_t value) { return WmiValue(Type::UInt64, value); }
    static WmiValue real(double value) { return WmiValue(Type::Real, value); }
    static WmiValue boolean(bool value) { return WmiValue(Type::Bool, value); }
    static WmiValue text(std::string value) { return WmiValue(Type::Text, std::move(value)); }
    static WmiValue bytes(std::vector<uint8_t> value)
    {
        return WmiValue(Type::Bytes, std::move(value));
    }

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    // The value of its own type; a value of another type gives 0, false or empty.
    int64_t toInt64() const;   // Int32, Int64
    uint64_t toUInt64() const; // UInt32, UInt64
    double toReal() const;
    bool toBool() const;
    const std::string &toText() const; // UTF-8
    const std::vector<uint8_t> &toBytes() const;

    bool operator==(const WmiValue &other) const
    {
        return m_type == other.m_type && m_value == other.m_value;
    }
    bool operator!=(const WmiValue &other) const { return !(*this == other); }

private:
    using Storage = std::variant<std::monostate, int64_t, uint64_t, double, bool, std::string,
                                 std::vector<uint8_t>>;
    template <typename T>
    WmiValue(Type type, T value)
        : m_type(type)
        , m_value(std::move(value))
    {}

    Type m_type = Type::Null;
    Storage m_value;
};

} // namespace Nolva::Platform
