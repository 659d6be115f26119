#include "SerialKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Nolva::Platform::SerialForms;

// The forms of a serial as a controller reports it, in bytes: the key leaves blanks out at the
// ends, the exact key does not.
SerialForms formsOf(const std::string &bytes)
{
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    while (begin < end &&
           Nolva::Platform::isSerialEndBlank(static_cast<unsigned char>(bytes[begin])))
        ++begin;
    while (end > begin &&
           Nolva::Platform::isSerialEndBlank(static_cast<unsigned char>(bytes[end - 1])))
        --end;
    return {Nolva::Platform::serialKeyOfBytes(bytes.substr(begin, end - begin)),
            Nolva::Platform::exactSerialKeyOfBytes(bytes)};
}

#define FFFD "\xef\xbf\xbd"

struct Case
{
    const char *what;
    std::vector<std::string> serials;
    std::vector<std::string> listed;
};

const Case kCases[] = {
        {"unique serials keep their keys, padded or not",
         {"NV1", " NV2\r", "NV3\x01"},
         {"NV1", "NV2", "NV3" FFFD " (U+0001)"}},
        {"blanks at an end tell two serials apart",
         {"NV1", "NV1\r", " NV1", "\tNV1", "NV1 "},
         {"NV1", "NV1" FFFD " (U+000D)", FFFD "NV1 (U+0020)", FFFD "NV1 (U+0009)",
          "NV1" FFFD " (U+0020)"}},
        {"identical serials: the first keeps the key, the later ones take their place",
         {"NV1", "NV2", "NV1", "NV1"},
         {"NV1", "NV2", "NV1" FFFD " (#2)", "NV1" FFFD " (#3)"}},
        {"identical padded serials beside the bare one",
         {"NV1 ", "NV1", "NV1 "},
         {"NV1" FFFD " (U+0020)", "NV1", "NV1" FFFD " (U+0020)" FFFD " (#2)"}},
        {"no serial is never a key, alone or not",
         {"", "QNTR2", ""},
         {FFFD " (#1)", "QNTR2", FFFD " (#2)"}},
        {"a blank serial is told from an empty one by its blanks",
         {"  ", ""},
         {FFFD FFFD " (U+0020 U+0020)", FFFD " (#1)"}},
        {"a serial spelled as a made-up key is not one",
         {"NV1" FFFD " (#2)", "NV1", "NV1"},
         {"NV1" FFFD " (#2) (U+FFFD)", "NV1", "NV1" FFFD " (#2)"}},
};

TEST(SerialKeyTest, EnclosuresAttachedTogetherAreListedUnderKeysOfTheirOwn)
{
    for (const Case &c : kCases) {
        std::vector<SerialForms> forms;
        for (const std::string &serial : c.serials)
            forms.push_back(formsOf(serial));
        const std::vector<std::string> listed = Nolva::Platform::listedSerialKeys(forms);
        EXPECT_EQ(listed, c.listed) << c.what;
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size())
                << c.what;
    }
}

TEST(SerialKeyTest, KeysWhereFamiliesMeetAreMadeDistinctInOrder)
{
    const std::vector<std::string> keys = {"A", "B", "A", "A" FFFD " (#2)", "A", "C"};
    const std::vector<std::string> expected = {
            "A", "B", "A" FFFD " (#3)", "A" FFFD " (#2)", "A" FFFD " (#4)", "C"};
    EXPECT_EQ(Nolva::Platform::distinctSerialKeys(keys), expected);
    EXPECT_EQ(Nolva::Platform::distinctSerialKeys({"X", "Y"}),
              (std::vector<std::string>{"X", "Y"}));
}

TEST(SerialKeyTest, ATwinMarkIsFoundOnlyAsTwinSerialKeyWritesIt)
{
    using Nolva::Platform::twinMarkAt;
    using Nolva::Platform::twinSerialKey;
    EXPECT_EQ(twinMarkAt(twinSerialKey("NV1", 12)), std::optional<std::size_t>(3));
    EXPECT_EQ(twinMarkAt(twinSerialKey("", 1)), std::optional<std::size_t>(0));
    for (const std::string &none :
         {std::string("NV1"), std::string("NV1 (#2)"), std::string("NV1" FFFD " (#02)"),
          std::string("NV1" FFFD " (#)"), std::string("NV1" FFFD " (U+0020)"), std::string(")")})
        EXPECT_EQ(twinMarkAt(none), std::nullopt) << none;
}

} // namespace
