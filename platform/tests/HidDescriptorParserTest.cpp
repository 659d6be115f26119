/*
 * Runs hand-written report descriptors through the parser and compares the usage and report
 * lengths it returns with expected values, or checks that it returns nothing for a malformed one.
 * A table of named cases feeds two tests: one compares results, the other parses the prefixes of
 * the same bytes and ignores the outcome. A further test builds its bytes in loops to probe the
 * limits on nesting and pushes.
 */
#include "HidDescriptorParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Nolva::Platform::HidCaps;
using Nolva::Platform::parseHidReportDescriptor;

namespace {

struct DescriptorCase
{
    std::string name;
    std::vector<uint8_t> bytes;
    // Holds nullopt where the parser must reject the bytes.
    std::optional<HidCaps> expected;
};

std::optional<HidCaps> parse(const std::vector<uint8_t> &bytes)
{
    return parseHidReportDescriptor(bytes.data(), bytes.size());
}

// Lengths are in bytes and count one byte ahead of the data, even without report ids: 64 feature
// bytes are expected as 65, while 0 means no report of that kind. Bits are rounded up to whole
// bytes, so 5 output bits give 1 + 1 = 2. With several ids the longest report counts: features of
// 8 and 32 bytes give 33.
HidCaps caps(uint16_t page, uint16_t usage, uint16_t in, uint16_t out, uint16_t feature,
             bool numbered)
{
    return HidCaps{page, usage, in, out, feature, numbered};
}

// Among the rejected cases, ReportBeyond16Bits declares 65535 feature bytes; with the extra
// leading byte that makes 65536, one more than a uint16_t length can hold.
const std::vector<DescriptorCase> &cases()
{
    // clang-format off
    static const std::vector<DescriptorCase> table = {
        {"UnnumberedFeature64",
         {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,   // vendor page, usage 1, application
          0x75, 0x08, 0x95, 0x40, 0x09, 0x02, 0xB1, 0x02, // 64 feature bytes
          0xC0},
         caps(0xFF00, 1, 0, 0, 65, false)},
        {"NumberedIdsOfDifferentSizes",
         {0x06, 0xA0, 0xFF, 0x09, 0x05, 0xA1, 0x01,
          0x85, 0x01, 0x75, 0x08, 0x95, 0x08, 0xB1, 0x02, // id 1: 8 feature bytes
          0x85, 0x02, 0x95, 0x20, 0xB1, 0x02,             // id 2: 32 feature bytes
          0x85, 0x03, 0x95, 0x10, 0x81, 0x02,             // id 3: 16 input bytes
          0x85, 0x04, 0x75, 0x01, 0x95, 0x05, 0x91, 0x02, // id 4: 5 output bits
          0xC0},
         caps(0xFFA0, 5, 17, 2, 33, true)},
        {"BootKeyboard",
         {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00,
          0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01,
          0x95, 0x05, 0x75, 0x01, 0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01,
          0x75, 0x03, 0x91, 0x01, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07,
          0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0},
         caps(0x0001, 6, 9, 2, 0, false)},
        {"PushPopAndNestedCollections",
         {0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0xA4, 0x75, 0x10, 0x95, 0x02, 0xA1, 0x02, 0x81,
          0x02, 0xC0, 0xB4, 0xC0},
         caps(0x000C, 1, 5, 0, 0, false)},
        {"Empty", {}, std::nullopt},
        {"TruncatedItem", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75}, std::nullopt},
        {"TruncatedFourByteItem", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x27, 0x01}, std::nullopt},
        {"EndWithoutCollection", {0x05, 0x01, 0xC0}, std::nullopt},
        {"UnclosedCollection", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01}, std::nullopt},
        {"ReportIdZero", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x00, 0xC0}, std::nullopt},
        {"PopWithoutPush", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0xB4, 0xC0}, std::nullopt},
        {"NoCollection", {0x05, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}, std::nullopt},
        {"SizeTimesCountOverflow",
         {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF,
          0xFF, 0xFF, 0x81, 0x02, 0xC0},
         std::nullopt},
        {"ReportBeyond16Bits",
         {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x75, 0x08, 0x96, 0xFF, 0xFF, 0xB1, 0x02, 0xC0},
         std::nullopt},
        {"LongItemTruncated", {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0xFE, 0x10, 0x01}, std::nullopt},
    };
    // clang-format on
    return table;
}

} // namespace

TEST(HidDescriptorParser, Table)
{
    for (const DescriptorCase &c : cases()) {
        SCOPED_TRACE(c.name);
        const auto parsed = parse(c.bytes);
        // A mismatch here ends the whole test, because the comparisons below dereference both
        // optionals.
        ASSERT_EQ(c.expected.has_value(), parsed.has_value());
        if (!parsed)
            continue;
        EXPECT_EQ(c.expected->usagePage, parsed->usagePage);
        EXPECT_EQ(c.expected->usage, parsed->usage);
        EXPECT_EQ(c.expected->inputReportLength, parsed->inputReportLength);
        EXPECT_EQ(c.expected->outputReportLength, parsed->outputReportLength);
        EXPECT_EQ(c.expected->featureReportLength, parsed->featureReportLength);
        EXPECT_EQ(c.expected->numbered, parsed->numbered);
    }
}

TEST(HidDescriptorParser, NestingAndPushStackAreBounded)
{
    // The page and usage take the first four bytes, so the collections start at offset 4.
    std::vector<uint8_t> deep = {0x05, 0x01, 0x09, 0x06};
    for (int i = 0; i < 33; ++i)
        deep.insert(deep.end(), {0xA1, 0x00});
    for (int i = 0; i < 33; ++i)
        deep.push_back(0xC0);
    // 33 collections, properly closed, are one level too many.
    EXPECT_FALSE(parse(deep));
    // Dropping the first two-byte collection item and one end item leaves 32 balanced levels, so
    // depth is the only thing that changed.
    deep.erase(deep.begin() + 4, deep.begin() + 6);
    deep.pop_back();
    EXPECT_TRUE(parse(deep)) << "32 levels are allowed";

    std::vector<uint8_t> pushes = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01};
    pushes.insert(pushes.end(), 17, 0xA4);
    pushes.push_back(0xC0);
    EXPECT_FALSE(parse(pushes));
}

TEST(HidDescriptorParser, EveryPrefixOfAValidDescriptorIsSafe)
{
    // The bound is inclusive, so the full descriptor and the zero-length input are parsed too.
    // Results are ignored, since a cut may fall inside an item or between two.
    for (const DescriptorCase &c : cases()) {
        for (size_t n = 0; n <= c.bytes.size(); ++n)
            parseHidReportDescriptor(c.bytes.data(), n);
    }
    // A null pointer must be rejected even when the size claims there are bytes.
    EXPECT_FALSE(parseHidReportDescriptor(nullptr, 10));
}
