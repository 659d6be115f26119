#pragma once

#include "BridgeText.h"
#include "SingleTypeParser.h"

#include <cstdint>
#include <type_traits>

// Unsigned decimal parser of 8 to 64 bits. Reading follows the saturating atoi rules of
// readDecimal32 (readDecimal64 for 64 bits) and keeps the low bits of the result, so "300"
// reads as 44 in 8 bits and "-1" as 65535 in 16. Printing is plain unsigned decimal.
template <typename T>
class DecimalParser final : public SingleTypeParser<T>
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= 8);

public:
    void toText(T value) override
    {
        this->m_value = value;
        if constexpr (sizeof(T) == 8)
            this->m_text = std::to_string(uint64_t(value));
        else
            this->m_text = std::to_string(uint32_t(value));
        this->m_textValid = true;
    }

    void fromText(const char *text) override
    {
        this->m_text = text ? text : "";
        this->m_parsed = true;
        this->m_textValid = true;
        if constexpr (sizeof(T) == 8)
            this->m_value = static_cast<T>(readDecimal64(text));
        else
            this->m_value = static_cast<T>(readDecimal32(text));
    }
};

using U8Parser = DecimalParser<uint8_t>;
using U16Parser = DecimalParser<uint16_t>;
using U32Parser = DecimalParser<uint32_t>;
using U64Parser = DecimalParser<uint64_t>;
