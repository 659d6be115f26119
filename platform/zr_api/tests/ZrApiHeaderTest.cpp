/*
 * Checks the little-endian field helpers, the fixed-width text writer and the OEM header functions
 * on small local buffers, with no controller call. Bytes are compared one by one as well as read
 * back, since a put and get sharing the same wrong byte order would still round-trip.
 */
#include "zr_api.h"

#include <gtest/gtest.h>

#include <array>

using namespace ZrApi;

namespace {

TEST(ZrApiHeader, FieldsAreLittleEndianWithoutSignExtension)
{
    std::array<uint8_t, 24> record{};
    // Each value has its top bit set, as has the low half of the 64-bit one, so a signed widening
    // in a getter would fill higher bits with ones. Offsets 1 and 3 also exercise unaligned
    // access.
    put16(record.data(), 1, 0xFEDC);
    put32(record.data(), 3, 0x89ABCDEFu);
    put64(record.data(), 8, 0xF123456789ABCDEFull);
    EXPECT_EQ(record[1], 0xDC);
    EXPECT_EQ(record[2], 0xFE);
    EXPECT_EQ(record[3], 0xEF);
    EXPECT_EQ(record[6], 0x89);
    EXPECT_EQ(record[8], 0xEF);
    EXPECT_EQ(record[15], 0xF1);
    EXPECT_EQ(get16(record.data(), 1), 0xFEDC);
    EXPECT_EQ(get32(record.data(), 3), 0x89ABCDEFu);
    EXPECT_EQ(get64(record.data(), 8), 0xF123456789ABCDEFull);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[16], 0);
}

TEST(ZrApiHeader, TextFieldsAlwaysEndWithNul)
{
    struct Case
    {
        const char *text;
        const char *stored;
    };
    // Width 4 leaves room for three characters, so "abcd" already loses its last one to the NUL.
    const Case cases[] = {{"", ""}, {"abc", "abc"}, {"abcd", "abc"}, {"abcdefgh", "abc"}};
    for (const Case &c : cases) {
        std::array<uint8_t, 6> record;
        record.fill(0x55);
        putText(record.data(), 1, 4, c.text);
        EXPECT_STREQ(reinterpret_cast<const char *>(record.data() + 1), c.stored);
        EXPECT_EQ(record[0], 0x55);
        EXPECT_EQ(record[4], 0);
        EXPECT_EQ(record[5], 0x55);
    }
}

TEST(ZrApiHeader, OemHeaderIsLengthZeroAndSignature)
{
    std::array<uint8_t, Oem::RecordSize> record;
    // A non-zero fill proves that putHeader clears the record itself, up to byte 71.
    record.fill(0xAA);
    Oem::putHeader(record.data());
    EXPECT_EQ(get16(record.data(), Oem::Length), 72);
    EXPECT_EQ(get16(record.data(), Oem::Reserved), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(record.data() + Oem::Signature), 4),
              Oem::SignatureText);
    EXPECT_EQ(record[Oem::RecordSize - 1], 0);
    EXPECT_TRUE(Oem::hasHeader(record.data()));
    // The length stays 72, so only the signature comparison can refuse the record.
    record[Oem::Signature] ^= 1;
    EXPECT_FALSE(Oem::hasHeader(record.data()));
}

} // namespace
