#include "SerialKey.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// One listing of a sequence: the enclosures attached, each as its serial's bytes and its token,
// and the keys the book gives them.
struct Listing
{
    std::vector<std::pair<std::string, std::string>> attached;
    std::vector<std::string> keys;
};

struct Sequence
{
    const char *what;
    Nolva::Platform::SerialKeyBook::Identity identity;
    std::vector<Listing> listings;
};

constexpr auto BySerial = Nolva::Platform::SerialKeyBook::Identity::Serial;
constexpr auto ByToken = Nolva::Platform::SerialKeyBook::Identity::Token;

const Sequence kSequences[] = {
        {"a padded serial keeps its key when the bare one arrives; back beside it, its exact key",
         BySerial,
         {{{{"NVPAD0001 ", "0"}}, {"NVPAD0001"}},
          {{{"NVPAD0001 ", "0"}, {"NVPAD0001", "1"}}, {"NVPAD0001", "NVPAD0001" FFFD " (#2)"}},
          {{{"NVPAD0001", "0"}}, {"NVPAD0001" FFFD " (#2)"}},
          {{{"NVPAD0001", "0"}, {"NVPAD0001 ", "1"}},
           {"NVPAD0001" FFFD " (#2)", "NVPAD0001" FFFD " (U+0020)"}}}},
        {"the bare one of a padded pair leaving leaves the padded one its exact key",
         BySerial,
         {{{{"NV12T24C0021", "0"}, {"NV12T24C0021 ", "1"}},
           {"NV12T24C0021", "NV12T24C0021" FFFD " (U+0020)"}},
          {{{"NV12T24C0021 ", "0"}}, {"NV12T24C0021" FFFD " (U+0020)"}},
          {{{"NV12T24C0021 ", "0"}, {"NV12T24C0021", "1"}},
           {"NV12T24C0021" FFFD " (U+0020)", "NV12T24C0021"}}}},
        {"identical twins that stay at their places keep their keys; one leaving makes the other "
         "new",
         BySerial,
         {{{{"NVSAME0001", "0"}, {"NVSAME0001", "1"}}, {"NVSAME0001", "NVSAME0001" FFFD " (#2)"}},
          {{{"NVSAME0001", "0"}, {"NVSAME0001", "1"}}, {"NVSAME0001", "NVSAME0001" FFFD " (#2)"}},
          {{{"NVSAME0001", "0"}}, {"NVSAME0001" FFFD " (#3)"}},
          {{{"NVSAME0001", "0"}}, {"NVSAME0001" FFFD " (#3)"}},
          {{{"NVSAME0001", "0"}, {"NVSAME0001", "1"}},
           {"NVSAME0001" FFFD " (#4)", "NVSAME0001" FFFD " (#5)"}}}},
        {"a triple losing its middle one: the two left are new",
         BySerial,
         {{{{"T", "0"}, {"T", "1"}, {"T", "2"}}, {"T", "T" FFFD " (#2)", "T" FFFD " (#3)"}},
          {{{"T", "0"}, {"T", "1"}}, {"T" FFFD " (#4)", "T" FFFD " (#5)"}}}},
        {"twins renumbered are new; a serial of its own keeps its key at another place",
         BySerial,
         {{{{"U", "0"}, {"T", "1"}, {"T", "2"}}, {"U", "T", "T" FFFD " (#2)"}},
          {{{"T", "0"}, {"T", "1"}, {"U", "2"}}, {"T" FFFD " (#3)", "T" FFFD " (#4)", "U"}}}},
        {"two without a serial, one leaving, then all leaving and one coming back",
         BySerial,
         {{{{"", "0"}, {"", "1"}}, {FFFD " (#1)", FFFD " (#2)"}},
          {{{"", "0"}}, {FFFD " (#3)"}},
          {{}, {}},
          {{{"", "0"}}, {FFFD " (#4)"}}}},
        {"enclosures known by their token keep their keys beside arrivals and departures",
         ByToken,
         {{{{"NV1", "a"}, {"NV1", "b"}}, {"NV1", "NV1" FFFD " (#2)"}},
          {{{"NV1", "b"}}, {"NV1" FFFD " (#2)"}},
          {{{"NV1", "b"}, {"NV1", "c"}}, {"NV1" FFFD " (#2)", "NV1"}},
          {{{"NV1", "c"}, {"NV1", "d"}}, {"NV1", "NV1" FFFD " (#3)"}}}},
};

// Every key a sequence gives: a key held in one listing and listed again names the enclosure
// that held it.
TEST(SerialKeyTest, AKeyStaysWithItsEnclosureAcrossListings)
{
    for (const Sequence &sequence : kSequences) {
        Nolva::Platform::SerialKeyBook book(sequence.identity);
        std::size_t step = 0;
        for (const Listing &listing : sequence.listings) {
            std::vector<Nolva::Platform::SerialKeyBook::Entry> entries;
            for (const auto &[serial, token] : listing.attached) {
                const SerialForms forms = formsOf(serial);
                entries.push_back(
                        {forms, sequence.identity == BySerial ? forms.exact : "family", token});
            }
            EXPECT_EQ(book.list(entries), listing.keys) << sequence.what << ", listing " << step;
            ++step;
        }
    }
}

// serialForms gives a serial's two forms as the bytes' forms are given, and serialValuesOfKey
// reads every key and exact key back to the serial's values, with the ones it marks; a text that
// neither rule writes reads as none.
TEST(SerialKeyTest, AKeyReadsBackAsTheSerialItWasWrittenFor)
{
    using Nolva::Platform::serialValuesOfKey;
    const std::vector<std::string> serials = {
            "NV1",        " NV1\r", "NV3\x01",      "\t",       "",           "  ",
            "A\xc3\xa9 ", "\xffX",  "\xef\xbf\xbd", "NV1 (#2)", "a (U+0020)", "\xf0\x9f\x98\x80"};
    for (const std::string &serial : serials) {
        const std::u32string codes = Nolva::Platform::serialCodesOfBytes(serial);
        const SerialForms forms = Nolva::Platform::serialForms(codes);
        EXPECT_EQ(forms.key, formsOf(serial).key) << serial;
        EXPECT_EQ(forms.exact, formsOf(serial).exact) << serial;
        for (const std::string &key : {forms.exact, Nolva::Platform::serialKey(codes)}) {
            const auto values = serialValuesOfKey(key);
            ASSERT_TRUE(values) << key;
            std::u32string read;
            std::string marked;
            for (const Nolva::Platform::SerialKeyValue &value : *values) {
                read.push_back(value.value);
                marked += value.marked ? '1' : '0';
            }
            EXPECT_EQ(read, codes) << key;
            EXPECT_EQ(std::count(marked.begin(), marked.end(), '1'),
                      std::count(key.begin(), key.end(), '\xbd'))
                    << key;
        }
    }
    for (const char *text :
         {"NV" FFFD "1", "NV" FFFD "1 (U+0001 U+0002)", "NV" FFFD "1 (U+00e9)",
          "NV" FFFD "1 (0001)", "NV" FFFD "1 (U+123456789)", "NV" FFFD "1 (U+001)",
          "NV" FFFD "1 (U+00001)", "NV" FFFD "1 (U+0041)", "NV1 (U+0020)" FFFD,
          "NV" FFFD " 1 (U+0020)", "NV1\r", "NV\x01", "\xff", "NV1" FFFD " (#2)"})
        EXPECT_FALSE(serialValuesOfKey(text)) << text;
}

} // namespace
