/*
 * Checks how enclosures get their keys from the serials they report, in two layers: plain
 * functions that turn serials into keys and back, and a book that gives keys from one listing to
 * the next. Tables pair each list of enclosures with the keys expected for it, by position. The
 * tests of the book feed one instance step by step, since what it answers depends on the listings,
 * rescans, repeated reads and changes it was told of before; reordering a table's steps therefore
 * changes the expected keys. Later tests play trails against a separate record of which enclosure
 * is which, and check that the book does not grow.
 */
#include "SerialKeyBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Nolva::Platform::SerialForms;
using Holds = Nolva::Platform::SerialKeyBook::Holds;

// The forms of a serial as a controller reports it, in bytes: the key leaves blanks out at the
// ends, the exact key does not.
SerialForms formsOf(const std::string &bytes)
{
    // For " NV2\r" the two loops end at begin 1 and end 4, so the key is made of "NV2" while the
    // exact key still sees all five bytes. The cast to unsigned char keeps bytes above 0x7f from
    // being passed on as negative values where char is signed.
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    while (begin < end &&
           Nolva::Platform::isSerialEndBlank(static_cast<unsigned char>(bytes[begin])))
        ++begin;
    // Stopping at begin matters for a serial of blanks alone: the first loop has already moved
    // begin up to the end, this one does not run, and the key is made of an empty string.
    while (end > begin &&
           Nolva::Platform::isSerialEndBlank(static_cast<unsigned char>(bytes[end - 1])))
        --end;
    return {Nolva::Platform::serialKeyOfBytes(bytes.substr(begin, end - begin)),
            Nolva::Platform::exactSerialKeyOfBytes(bytes)};
}

// The UTF-8 bytes of U+FFFD, as a macro so that the literals around it join into one at compile
// time. Keeping it a literal of its own also ends the hex escape: in FFFD "1" the digit is not
// read as part of \xbd.
#define FFFD "\xef\xbf\xbd"

// The two lists run side by side: listed[i] is the key expected for serials[i]. They are compared
// as whole vectors, so a row needs as many keys as serials.
struct Case
{
    const char *what;
    std::vector<std::string> serials;
    std::vector<std::string> listed;
};

// A marked key names its blanks or control characters in brackets, in the order of the marks. Twin
// places count from 2 where the first of the serial has the key without a place, and from 1 for an
// empty serial, which has no such key. In the last row the serial contains U+FFFD itself; its key
// ends in (U+FFFD), which keeps it apart from the real twin key of "NV1".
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
        // The forms of all serials are collected before any key is asked for, because a key
        // depends on its neighbours: " NV2\r" alone is listed as NV2, but "NV1\r" beside "NV1" is
        // listed under its exact key.
        std::vector<SerialForms> forms;
        for (const std::string &serial : c.serials)
            forms.push_back(formsOf(serial));
        const std::vector<std::string> listed = Nolva::Platform::listedSerialKeys(forms);
        EXPECT_EQ(listed, c.listed) << c.what;
        // Uniqueness is checked apart from the expected list, so a row that itself expected the
        // same key twice would still fail. The set drops duplicates, and its size then falls below
        // that of the list.
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size())
                << c.what;
    }
}

TEST(SerialKeyTest, ATwinMarkIsFoundOnlyAsTwinSerialKeyWritesIt)
{
    using Nolva::Platform::twinMarkAt;
    using Nolva::Platform::twinSerialKey;
    // The result is the offset where the mark begins, which is the length of the key before it: 3
    // for "NV1", whatever the number of digits in the place, and 0 for an empty key, where the
    // mark is the whole text.
    EXPECT_EQ(twinMarkAt(twinSerialKey("NV1", 12)), std::optional<std::size_t>(3));
    EXPECT_EQ(twinMarkAt(twinSerialKey("", 1)), std::optional<std::size_t>(0));
    // Near misses: no mark at all, the brackets without U+FFFD, a place with a leading zero, a
    // place without digits, a code in the place's stead, and a lone bracket too short to hold a
    // mark.
    for (const std::string &none :
         {std::string("NV1"), std::string("NV1 (#2)"), std::string("NV1" FFFD " (#02)"),
          std::string("NV1" FFFD " (#)"), std::string("NV1" FFFD " (U+0020)"), std::string(")")})
        EXPECT_EQ(twinMarkAt(none), std::nullopt) << none;
}

// One enclosure of a listing: its serial's bytes, its token and what it holds (none where
// `holds` is empty): `holds` besides its disks' serials, and those.
struct Attached
{
    std::string serial;
    // In the BySerial rows this is the place number, which a rescan may hand to another enclosure;
    // in the ByToken rows it is a letter that stays with one enclosure.
    std::string token;
    // Empty means that nothing was read, so these rows cannot express an enclosure that was read
    // and found to hold nothing; the trails further down do that with Holds("").
    std::string holds = {};
    // Taken into account only when `holds` is not empty. They let a twin be known again after some
    // disks changed: {d1, d2} followed by {d1, d3} keeps its key in the table below, while {d3}
    // followed by {d4} shares nothing and gets a new one.
    std::set<std::string> disks = {};
};

// One listing of a sequence: the enclosures attached, the keys the book gives them, and whether
// a rescan came before it.
struct Listing
{
    std::vector<Attached> attached;
    // One key for each entry of `attached`, in the same order. A listing with both lists empty
    // stands for every enclosure having left, after which a plain key can be given again in some
    // rows.
    std::vector<std::string> keys;
    bool rescanned = false;
};

// The listings of a sequence go to one book in order, so the keys expected in a listing presume
// those before it. Twin places once given stay used up: a listing added in the middle can shift
// the numbers after it.
struct Sequence
{
    const char *what;
    Nolva::Platform::SerialKeyBook::Identity identity;
    std::vector<Listing> listings;
};

constexpr auto BySerial = Nolva::Platform::SerialKeyBook::Identity::Serial;
constexpr auto ByToken = Nolva::Platform::SerialKeyBook::Identity::Token;

// A trace of the identical twins row: two NVSAME0001 holding "x" get the plain key and #2. After a
// rescan only one is left, and nothing tells which, so it gets #3 rather than either old key. When
// a second arrives with another rescan, the two again cannot be told apart and get #4 and #5.
// Where the holds differ, as in the row that swaps "a" and "b", each key follows its holds to the
// other place instead.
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
         {{{{"NVSAME0001", "0", "x"}, {"NVSAME0001", "1", "x"}},
           {"NVSAME0001", "NVSAME0001" FFFD " (#2)"}},
          {{{"NVSAME0001", "0", "x"}, {"NVSAME0001", "1", "x"}},
           {"NVSAME0001", "NVSAME0001" FFFD " (#2)"}},
          {{{"NVSAME0001", "0", "x"}}, {"NVSAME0001" FFFD " (#3)"}, true},
          {{{"NVSAME0001", "0", "x"}}, {"NVSAME0001" FFFD " (#3)"}},
          {{{"NVSAME0001", "0", "x"}, {"NVSAME0001", "1", "x"}},
           {"NVSAME0001" FFFD " (#4)", "NVSAME0001" FFFD " (#5)"},
           true}}},
        {"a triple losing its middle one: the two left are new",
         BySerial,
         {{{{"T", "0", "x"}, {"T", "1", "x"}, {"T", "2", "x"}},
           {"T", "T" FFFD " (#2)", "T" FFFD " (#3)"}},
          {{{"T", "0", "x"}, {"T", "1", "x"}}, {"T" FFFD " (#4)", "T" FFFD " (#5)"}, true}}},
        {"twins whose holds are unknown are held through a renumbering, each under the key of its "
         "place; a serial of its own keeps its key at another place",
         BySerial,
         {{{{"U", "0"}, {"T", "1"}, {"T", "2"}}, {"U", "T", "T" FFFD " (#2)"}},
          {{{"T", "0"}, {"T", "1"}, {"U", "2"}}, {"T" FFFD " (#2)", "T", "U"}, true}}},
        {"two without a serial, one leaving: the other is held; all leaving and one coming back: "
         "new",
         BySerial,
         {{{{"", "0"}, {"", "1"}}, {FFFD " (#1)", FFFD " (#2)"}},
          {{{"", "0"}}, {FFFD " (#1)"}, true},
          {{}, {}, true},
          {{{"", "0"}}, {FFFD " (#3)"}, true}}},
        {"twins told apart by what they hold keep their keys through a rescan that swaps them",
         BySerial,
         {{{{"T", "0", "a"}, {"T", "1", "b"}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "b"}, {"T", "1", "a"}}, {"T" FFFD " (#2)", "T"}, true}}},
        {"a twin swapped for another at its number: the newcomer is new, its twin keeps its key",
         BySerial,
         {{{{"T", "0", "a"}, {"T", "1", "b"}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "a"}, {"T", "1", "c"}}, {"T", "T" FFFD " (#3)"}, true},
          {{{"T", "0", "d"}, {"T", "1", "c"}}, {"T" FFFD " (#4)", "T" FFFD " (#3)"}, true}}},
        {"one of three leaving while another arrives: the two staying keep their keys",
         BySerial,
         {{{{"T", "0", "a"}, {"T", "1", "b"}, {"T", "2", "c"}},
           {"T", "T" FFFD " (#2)", "T" FFFD " (#3)"}},
          {{{"T", "0", "b"}, {"T", "1", "c"}, {"T", "2", "d"}},
           {"T" FFFD " (#2)", "T" FFFD " (#3)", "T" FFFD " (#4)"},
           true}}},
        {"twins alike in what they hold: unchanged through a rescan, all new when one leaves",
         BySerial,
         {{{{"T", "0", "x"}, {"T", "1", "x"}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "x"}, {"T", "1", "x"}}, {"T", "T" FFFD " (#2)"}, true},
          {{{"T", "0", "x"}}, {"T" FFFD " (#3)"}, true}}},
        {"a read that keeps failing: the key is held, not given, and comes back only to the "
         "enclosure it was last known by; what was read keeps its key meanwhile",
         BySerial,
         {{{{"T", "0", "a"}, {"T", "1", "b"}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "a"}, {"T", "1"}}, {"T", "T" FFFD " (#2)"}, true},
          {{{"T", "0"}, {"T", "1", "a"}}, {"T" FFFD " (#2)", "T"}, true},
          {{{"T", "0", "b"}, {"T", "1", "a"}}, {"T" FFFD " (#2)", "T"}, true},
          {{{"T", "0", "a"}, {"T", "1"}, {"T", "2", "c"}},
           {"T", "T" FFFD " (#2)", "T" FFFD " (#3)"},
           true},
          {{{"T", "0", "a"}, {"T", "1", "d"}, {"T", "2", "c"}},
           {"T", "T" FFFD " (#4)", "T" FFFD " (#3)"},
           true}}},
        {"never read, never proof: one read at last after it never was is new",
         BySerial,
         {{{{"T", "0"}, {"T", "1", "b"}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0"}, {"T", "1", "b"}}, {"T", "T" FFFD " (#2)"}, true},
          {{{"T", "0", "a"}, {"T", "1", "b"}}, {"T" FFFD " (#3)", "T" FFFD " (#2)"}, true}}},
        {"an enclosure alone of its serial joined by a twin in a rescan: both new",
         BySerial,
         {{{{"T", "0"}}, {"T"}},
          {{{"T", "0", "a"}, {"T", "1", "b"}}, {"T" FFFD " (#2)", "T" FFFD " (#3)"}, true}}},
        {"serials of their own keep their keys through a rescan that renumbers them",
         BySerial,
         {{{{"U", "0"}, {"V", "1"}, {"", "2", "s"}}, {"U", "V", FFFD " (#1)"}},
          {{{"", "0", "s"}, {"V", "1"}, {"U", "2"}}, {FFFD " (#1)", "V", "U"}, true}}},
        {"one without a serial swapped for another at its number is new",
         BySerial,
         {{{{"U", "0"}, {"", "1", "s"}}, {"U", FFFD " (#1)"}},
          {{{"U", "0"}, {"", "1", "t"}}, {"U", FFFD " (#2)"}, true}}},
        {"an enclosure alone of its serial, its holds known, keeps its key when a twin joins it",
         BySerial,
         {{{{"T", "0", "a"}}, {"T"}},
          {{{"T", "0", "b"}, {"T", "1", "a"}}, {"T" FFFD " (#2)", "T"}, true}}},
        {"a plain key comes back only to the one of two newcomers that holds what it held",
         BySerial,
         {{{{"T", "0", "a"}}, {"T"}},
          {{}, {}, true},
          {{{"T", "0", "b"}, {"T", "1", "a"}}, {"T" FFFD " (#2)", "T"}, true}}},
        {"a plain key comes back to neither of two newcomers whose holds are unknown",
         BySerial,
         {{{{"T", "0", "a"}}, {"T"}},
          {{}, {}, true},
          {{{"T", "0"}, {"T", "1"}}, {"T" FFFD " (#2)", "T" FFFD " (#3)"}, true}}},
        {"twins alike in what they hold keep their keys, in their places' order, however they "
         "are renumbered",
         BySerial,
         {{{{"T", "0", "x"}, {"U", "1"}, {"T", "2", "x"}}, {"T", "U", "T" FFFD " (#2)"}},
          {{{"T", "0", "x"}, {"T", "1", "x"}, {"U", "2"}}, {"T", "T" FFFD " (#2)", "U"}, true}}},
        {"a twin keeps its key through a disk replaced, taken out or put in, where no other fits; "
         "one disk of one alone is too little to go by",
         BySerial,
         {{{{"T", "0", "a", {"d1", "d2"}}, {"T", "1", "a", {"e1", "e2"}}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "a", {"e1", "e2"}}, {"T", "1", "a", {"d1", "d3"}}},
           {"T" FFFD " (#2)", "T"},
           true},
          {{{"T", "0", "a", {"e1", "e2"}}, {"T", "1", "a", {"d3"}}}, {"T" FFFD " (#2)", "T"}, true},
          {{{"T", "0", "a", {"e1", "e2", "e3"}}, {"T", "1", "a", {"d3"}}},
           {"T" FFFD " (#2)", "T"},
           true},
          {{{"T", "0", "a", {"e1", "e2", "e3"}}, {"T", "1", "a", {"d4"}}},
           {"T" FFFD " (#2)", "T" FFFD " (#3)"},
           true}}},
        {"a disk replaced where two newcomers could be the one that changed: neither is",
         BySerial,
         {{{{"T", "0", "a", {"d1", "d2"}}, {"T", "1", "a", {"e1", "e2"}}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "a", {"d1", "d3"}},
            {"T", "1", "a", {"d2", "d4"}},
            {"T", "2", "a", {"e1", "e2"}}},
           {"T" FFFD " (#3)", "T" FFFD " (#4)", "T" FFFD " (#2)"},
           true}}},
        {"a disk replaced while the rest changed too, or a disk moved from one twin to the other: "
         "new",
         BySerial,
         {{{{"T", "0", "a", {"d1", "d2"}}, {"T", "1", "a", {"e1", "e2"}}}, {"T", "T" FFFD " (#2)"}},
          {{{"T", "0", "b", {"d1", "d3"}}, {"T", "1", "a", {"e1", "d2"}}},
           {"T" FFFD " (#3)", "T" FFFD " (#4)"},
           true}}},
        {"one without a serial, alone, keeps its key through a replaced disk",
         BySerial,
         {{{{"", "0", "s", {"d1", "d2"}}}, {FFFD " (#1)"}},
          {{{"", "0", "s", {"d1", "d3"}}}, {FFFD " (#1)"}, true},
          {{{"", "0", "s", {"d1", "d3"}}}, {FFFD " (#1)"}, true}}},
        {"enclosures known by their token keep their keys beside arrivals and departures",
         ByToken,
         {{{{"NV1", "a"}, {"NV1", "b"}}, {"NV1", "NV1" FFFD " (#2)"}},
          {{{"NV1", "b"}}, {"NV1" FFFD " (#2)"}},
          {{{"NV1", "b"}, {"NV1", "c"}}, {"NV1" FFFD " (#2)", "NV1" FFFD " (#3)"}},
          {{{"NV1", "c"}, {"NV1", "d"}}, {"NV1" FFFD " (#3)", "NV1" FFFD " (#4)"}}}},
        {"a plain key comes back by token to its serial's one newcomer, only where no other of its "
         "serial is attached (that one may be its owner)",
         ByToken,
         {{{{"NV1", "a"}}, {"NV1"}},
          {{{"NV1", "b"}, {"NV1", "c"}}, {"NV1" FFFD " (#2)", "NV1" FFFD " (#3)"}},
          {{{"NV1", "c"}}, {"NV1" FFFD " (#3)"}},
          {{{"NV1", "c"}, {"NV1", "d"}}, {"NV1" FFFD " (#3)", "NV1" FFFD " (#4)"}},
          {{}, {}},
          {{{"NV1", "e"}}, {"NV1"}}}},
};

// Every key a sequence gives: a key held in one listing and listed again names the enclosure
// that held it.
TEST(SerialKeyTest, AKeyStaysWithItsEnclosureAcrossListings)
{
    for (const Sequence &sequence : kSequences) {
        // One book lives through the whole sequence and a new one starts the next, so used-up
        // places and remembered owners carry over between listings but not between rows.
        Nolva::Platform::SerialKeyBook book(sequence.identity);
        std::size_t step = 0;
        for (const Listing &listing : sequence.listings) {
            std::vector<Nolva::Platform::SerialKeyBook::Entry> entries;
            for (const Attached &attached : listing.attached) {
                const SerialForms forms = formsOf(attached.serial);
                // By token, all entries share one constant here, and the token rows also use a
                // single serial, so the token is all that tells their enclosures apart. By serial,
                // the exact form takes this place and keeps differently padded serials apart.
                entries.push_back({forms, sequence.identity == BySerial ? forms.exact : "family",
                                   attached.token});
                // Left unset, the holds count as unread, which is not the same as being read and
                // found different: two twins without holds swap keys with their places in one row
                // above, while a twin whose holds changed from "b" to "c" is new.
                if (!attached.holds.empty())
                    entries.back().holds = Holds{attached.holds, attached.disks};
            }
            // Has to come before list(): it tells the book that the places of the listing before
            // may since have been renumbered, and the keys expected below rest on that.
            if (listing.rescanned)
                book.rescanned();
            EXPECT_EQ(book.list(entries).keys, listing.keys)
                    << sequence.what << ", listing " << step;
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
    // A mix of plain text, blanks at the ends and alone, a control character, an empty serial,
    // multibyte characters, a byte that is not valid UTF-8, U+FFFD itself, and texts that look
    // like the endings a key can have.
    const std::vector<std::string> serials = {
            "NV1",        " NV1\r", "NV3\x01",      "\t",       "",           "  ",
            "A\xc3\xa9 ", "\xffX",  "\xef\xbf\xbd", "NV1 (#2)", "a (U+0020)", "\xf0\x9f\x98\x80"};
    for (const std::string &serial : serials) {
        const std::u32string codes = Nolva::Platform::serialCodesOfBytes(serial);
        const SerialForms forms = Nolva::Platform::serialForms(codes);
        EXPECT_EQ(forms.key, formsOf(serial).key) << serial;
        EXPECT_EQ(forms.exact, formsOf(serial).exact) << serial;
        // serialKey gets the codes with their end blanks still on, so both keys must read back to
        // the whole serial. forms.key is left out because it has already lost those blanks: "
        // NV1\r" could not be recovered from it.
        for (const std::string &key : {forms.exact, Nolva::Platform::serialKey(codes)}) {
            const auto values = serialValuesOfKey(key);
            // An assertion rather than an expectation, because the optional is dereferenced right
            // below. An empty serial must still give a value here, one with no entries, as opposed
            // to no value.
            ASSERT_TRUE(values) << key;
            std::u32string read;
            std::string marked;
            for (const Nolva::Platform::SerialKeyValue &value : *values) {
                read.push_back(value.value);
                marked += value.marked ? '1' : '0';
            }
            EXPECT_EQ(read, codes) << key;
            // Each mark in the key is a U+FFFD, counted here by its last byte, and must match one
            // marked value. This holds as long as the serials above have no other character with
            // the byte BD in its encoding; U+00BD (C2 BD), for one, could upset the count.
            EXPECT_EQ(std::count(marked.begin(), marked.end(), '1'),
                      std::count(key.begin(), key.end(), '\xbd'))
                    << key;
        }
    }
    // Among the texts refused are a mark without a code, one mark with two codes, lowercase or
    // missing or surplus digits, a code for the ordinary letter U+0041, codes written before the
    // mark, and a raw control character. The twin key at the end is refused too, since its mark
    // carries a place and not a code.
    for (const char *text :
         {"NV" FFFD "1", "NV" FFFD "1 (U+0001 U+0002)", "NV" FFFD "1 (U+00e9)",
          "NV" FFFD "1 (0001)", "NV" FFFD "1 (U+123456789)", "NV" FFFD "1 (U+001)",
          "NV" FFFD "1 (U+00001)", "NV" FFFD "1 (U+0041)", "NV1 (U+0020)" FFFD,
          "NV" FFFD " 1 (U+0020)", "NV1\r", "NV\x01", "\xff", "NV1" FFFD " (#2)"})
        EXPECT_FALSE(serialValuesOfKey(text)) << text;
}

// The book asks what every enclosure holds when it is first listed, so that it is known before a
// twin arrives, and later for all but one that is alone of its exact serial under a plain key
// with its holds known; never by token.
TEST(SerialKeyTest, TheBookAsksWhatEnclosuresHoldButOfOneAloneUnderItsPlainKey)
{
    using Nolva::Platform::SerialKeyBook;
    // The index serves as the token and also makes the holds, so "T" at 0 and "T" at 2 hold "h0"
    // and "h2" and can be told apart.
    const auto entries = [](const std::vector<std::string> &serials) {
        std::vector<SerialKeyBook::Entry> made;
        for (std::size_t at = 0; at < serials.size(); ++at) {
            const SerialForms forms = formsOf(serials[at]);
            made.push_back({forms, forms.exact, std::to_string(at), "h" + std::to_string(at)});
        }
        return made;
    };
    SerialKeyBook book(BySerial);
    // Nothing has been listed yet, so each entry is a newcomer and is asked about, the ones alone
    // of their serial included.
    EXPECT_EQ(book.needsHolds(entries({"T", "U", "T", "T ", ""})),
              (std::vector<bool>{true, true, true, true, true}));
    // Only from this call on does the book know these enclosures; the answers expected next depend
    // on it.
    book.list(entries({"T", "U", "T", "V", ""}));
    // By index: 0 and 2 are twins, 4 has no serial and so no plain key, and 5 was not in the
    // listing before, so these are asked about. 1 and 3 are alone under plain keys with their
    // holds known, and need no further read.
    EXPECT_EQ(book.needsHolds(entries({"T", "U", "T", "V", "", "W"})),
              (std::vector<bool>{true, false, true, false, true, true}))
            << "twins, one without a serial and a newcomer are asked";
    std::vector<SerialKeyBook::Entry> unknown = entries({"U"});
    // This "U" is alone under a plain key, just like the one at index 1 above that was not asked
    // about; the missing holds are the one difference that turns the answer to true.
    unknown.front().holds.reset();
    SerialKeyBook unread(BySerial);
    unread.list(unknown);
    EXPECT_EQ(unread.needsHolds(unknown), std::vector<bool>{true}) << "holds not read yet";
    SerialKeyBook byToken(ByToken);
    // Even newcomers that are twins are not asked about here, because the token alone tells them
    // apart.
    EXPECT_EQ(byToken.needsHolds(entries({"T", "T"})), (std::vector<bool>{false, false}));
}

// Twins that hold the same are listed as alike once a rescan may have swapped them, and stay so
// while they stay attached; the user's own change to one of them (changed()) tells them apart,
// and from then on each is known by what it holds.
TEST(SerialKeyTest, TwinsAlikeStaySoUntilTheUsersOwnChangeTellsThemApart)
{
    using Nolva::Platform::SerialKeyBook;
    // Both entries share serial and exact serial and sit at the fixed places 0 and 1, so the
    // arguments are the only thing that can tell one from the other.
    const auto twins = [](const char *first, const char *second) {
        return std::vector<SerialKeyBook::Entry>{{{"T", "T"}, "T", "0", std::string(first)},
                                                 {{"T", "T"}, "T", "1", std::string(second)}};
    };
    const std::vector<std::string> keys = {"T", "T" FFFD " (#2)"};
    SerialKeyBook book(BySerial);
    SerialKeyBook::Listing listing = book.list(twins("x", "x"));
    EXPECT_EQ(listing.keys, keys);
    EXPECT_EQ(listing.alike, (std::vector<bool>{false, false})) << "no rescan yet";
    book.rescanned();
    // The entries are the same as before; the rescan alone makes them alike, since after it the
    // two could have changed places without anything to show for it.
    listing = book.list(twins("x", "x"));
    EXPECT_EQ(listing.keys, keys);
    EXPECT_EQ(listing.alike, (std::vector<bool>{true, true}));
    // No rescan comes before this listing, so the flags can only have been carried over from the
    // one before.
    listing = book.list(twins("x", "x"));
    EXPECT_EQ(listing.alike, (std::vector<bool>{true, true})) << "alike for their whole stay";
    EXPECT_TRUE(book.isAlike(keys[1]));

    // Changing one of the two clears the flag on both: once #2 holds "y", the one still holding
    // "x" is known as well.
    book.changed(keys[1], std::string("y"));
    EXPECT_FALSE(book.isAlike(keys[0]));
    EXPECT_FALSE(book.isAlike(keys[1]));
    book.rescanned();
    // The place that held "x" now reads "y", so #2 moves to the front and the plain key to the
    // second place. Before changed() the book could not have told such a swap from no swap at all.
    listing = book.list(twins("y", "x"));
    EXPECT_EQ(listing.keys, (std::vector<std::string>{keys[1], keys[0]})) << "swapped";
    EXPECT_EQ(listing.alike, (std::vector<bool>{false, false}));
}

// The trails on which the book once broke its rule, fed as the library feeds it: each listing
// with the enclosures at their places (an id each, and what each reads: a fact none where its
// read fails), a read again of given places before a rescan, and the program's own command on
// an enclosure, told with what it read back. Checked against the trail's truth: a key listed
// unmarked names the enclosure it was first given to, or (the stated limit) one that reads
// whole what that one last read under it once it is gone; and, at the end, who has which
// key.
struct Place
{
    // Known to the test alone: it is not handed to the book, and serves to check whether the
    // book's keys followed the right enclosure.
    int id;
    Holds read;
};

// Whatever the order of the fields, a step runs as command, repeated reads, rescan, then listing.
// The first two concern the places of the step before, and the last takes in `places`.
struct TrailStep
{
    bool rescan;
    std::vector<Place> places;
    // What the places of the last listing read before the rescan (readAgain), in their order.
    std::vector<Holds> again = {};
    // The program's own command on the enclosure `commandOn` before this step, and what it
    // read back there.
    int commandOn = -1;
    // Left at its default, the command is reported with nothing read back, which is how a failed
    // read after a command is played.
    Holds commandRead = {};
};

struct Trail
{
    const char *what;
    std::vector<TrailStep> steps;
    // At the end: each id -> the first-listed id whose key it has (-1: a key of its own, new),
    // and whether that key is unmarked.
    std::vector<std::tuple<int, int, bool>> end;
};

// Each flag set to false drops that fact, as if its read had failed: readBut(Holds("C20"), true,
// true, false) still has its alias and arrays but leaves the disks unknown. The argument is a
// copy, so the caller's value keeps its facts.
Holds readBut(Holds whole, bool alias, bool arrays, bool disks)
{
    if (!alias)
        whole.alias.reset();
    if (!arrays)
        whole.arrays.reset();
    if (!disks)
        whole.disks.reset();
    return whole;
}

// Stands for an enclosure none of whose reads succeeded. It is not the same as Holds(""), which
// was read and proved empty and so counts as evidence.
const Holds kNothing;

// A trace of the replaced-disk trail: 1 and 2 start with the plain key and #2. After the rescan,
// place 0 holds the unreadable 9, and 1 has moved to place 2 with d1 and d3. Matching by d1 first
// returns the plain key to 1; going by place first would have given it to 9. The end expects 1 and
// 2 under their old keys but marked, and 9 under a new, unmarked one.
const Trail kTrails[] = {
        {"a twin holding what a held enclosure was known by arrives: it does not take the held "
         "one's key unmarked",
         {{false, {{1, Holds("", {"d1", "d2"})}, {2, Holds("")}}},
          {true, {{1, Holds("", {"d1", "d2"})}, {2, readBut(Holds(""), true, false, true)}}},
          {true,
           {{1, Holds("", {"d1", "d2"})},
            {3, Holds("")},
            {2, readBut(Holds(""), true, false, true)}}}},
         {{1, 1, true}}},
        {"the program's own command whose read back fails: the key is no longer known by what "
         "it held, and its twin holding that does not take it",
         {{false, {{1, Holds("Depot", {}, {"Media"})}, {3, kNothing}}},
          {false, {{1, kNothing}, {3, kNothing}}},
          {true, {{3, Holds("Depot", {}, {"Media"})}, {1, kNothing}}, {}, 1, kNothing}},
         {}},
        {"a disk never read is evidence of nothing: a copy's key with a disk replaced does not go "
         "to the enclosure whose disks could not be read",
         {{false, {{0, Holds("X", {"x1"})}, {20, readBut(Holds("C20"), true, true, false)}}},
          {true,
           {{0, Holds("X", {"x1"})},
            {20, readBut(Holds("C20"), true, true, false)},
            {21, Holds("C20", {"a", "b"})}}},
          {true,
           {{0, Holds("X", {"x1"})},
            {20, readBut(Holds("C20"), true, true, false)},
            {21, Holds("C20", {"a", "c"})}}},
          {true, {{20, Holds("C20", {"a", "b"})}, {0, Holds("X", {"x1"})}}}},
         {{0, 0, true}, {20, -1, true}}},
        {"the replaced-disk match comes before an unreadable newcomer at the twin's old place "
         "takes its key",
         {{false, {{1, Holds("a", {"d1", "d2"})}, {2, Holds("a", {"e1", "e2"})}}},
          {true, {{9, kNothing}, {2, Holds("a", {"e1", "e2"})}, {1, Holds("a", {"d1", "d3"})}}}},
         {{1, 1, false}, {2, 2, false}, {9, -1, true}}},
        {"twins renumbered while every read fails get their own keys back once read whole, read "
         "again at their old places before the rescan",
         {{false, {{1, Holds("a")}, {2, Holds("b")}}},
          {true, {{2, kNothing}, {1, kNothing}}},
          {true, {{2, Holds("b")}, {1, Holds("a")}}, {Holds("b"), Holds("a")}}},
         {{1, 1, true}, {2, 2, true}}},
        {"twins renumbered while every read fails get their own keys back once read whole, with "
         "no rescan",
         {{false, {{1, Holds("a")}, {2, Holds("b")}}},
          {true, {{2, kNothing}, {1, kNothing}}},
          {false, {{2, Holds("b")}, {1, Holds("a")}}}},
         {{1, 1, true}, {2, 2, true}}},
};

TEST(SerialKeyTest, TheBookKeepsItsRuleOnTheTrailsThatOnceBrokeIt)
{
    using Nolva::Platform::SerialKeyBook;
    for (const Trail &trail : kTrails) {
        SerialKeyBook book(BySerial);
        // Each key -> the enclosure it names and what that one last read whole under it; each
        // id -> its first key.
        std::map<std::string, int> givenTo;
        // Filled only from whole reads, so a partly failed read neither replaces what is known of
        // a key nor counts as a match for it.
        std::map<std::string, Holds> lastRead;
        std::map<int, std::string> firstKey;
        std::vector<Place> last;
        SerialKeyBook::Listing listing;
        std::size_t index = 0;
        for (const TrailStep &step : trail.steps) {
            // `listing` and `last` still describe the step before and share their indexes, which
            // is how the enclosure's id leads to its key. In the first step `last` is empty, so a
            // command there would reach nothing.
            if (step.commandOn >= 0) {
                for (std::size_t at = 0; at < last.size(); ++at) {
                    if (last[at].id == step.commandOn)
                        book.changed(listing.keys[at], step.commandRead);
                }
            }
            if (step.rescan) {
                // Only the keys the book names as unknown are read again, and only as far as
                // `again` has values, so a step that leaves it empty reads nothing again.
                for (const std::string &key : book.unknownHolds()) {
                    for (std::size_t at = 0; at < last.size() && at < step.again.size(); ++at) {
                        if (listing.keys[at] == key)
                            book.readAgain(key, step.again[at]);
                    }
                }
                // Comes after the repeated reads because those belong to the old places; the keys
                // they are told under are the ones of the listing before the rescan.
                book.rescanned();
            }
            std::vector<SerialKeyBook::Entry> entries;
            for (std::size_t at = 0; at < step.places.size(); ++at) {
                // All entries share one serial and carry just their place as a token, so within a
                // trail only places and what was read can tell them apart.
                entries.push_back({{"NVB", "NVB"}, "NVB", std::to_string(at)});
                entries.back().holds = step.places[at].read;
            }
            listing = book.list(entries);
            for (std::size_t at = 0; at < step.places.size(); ++at) {
                const int id = step.places[at].id;
                const std::string &key = listing.keys[at];
                // emplace leaves an existing entry alone, so the first enclosure seen under a key
                // stays its owner, and the line below likewise keeps the first key of each id.
                givenTo.emplace(key, id);
                firstKey.emplace(id, key);
                const bool ownerAttached =
                        std::any_of(step.places.begin(), step.places.end(),
                                    [&](const Place &place) { return place.id == givenTo[key]; });
                const auto read = lastRead.find(key);
                // A key that the book flags as alike or held is one it does not vouch for, so a
                // wrong owner is accepted there; the strict check applies to unmarked keys.
                const bool marked = listing.alike[at] || listing.held[at];
                // Ownership passes on only when the old owner is not in this listing and the
                // newcomer reads exactly what that owner last read whole. With the owner still
                // attached, the same reading is no excuse and the check below fails.
                if (!marked && givenTo[key] != id && !ownerAttached && read != lastRead.end() &&
                    read->second == step.places[at].read)
                    givenTo[key] = id;
                EXPECT_TRUE(marked || givenTo[key] == id)
                        << trail.what << ", listing " << index << ": the key given to "
                        << givenTo[key] << " is listed unmarked on " << id;
                // Done after the check, so that an enclosure is compared with what was read in
                // earlier listings and not with its own reading from this one. A reading by anyone
                // but the owner is not recorded.
                if (givenTo[key] == id && step.places[at].read.whole())
                    lastRead[key] = step.places[at].read;
            }
            last = step.places;
            ++index;
        }
        for (const auto &[id, keyOf, unmarked] : trail.end) {
            // An id named in `end` has to be attached in the last listing, since for one that is
            // not there nothing is compared.
            for (std::size_t at = 0; at < last.size(); ++at) {
                if (last[at].id != id)
                    continue;
                // With an id given, the key must be the first one that id ever had, so that id
                // must occur in the trail. With -1, it is enough that the key belongs to this
                // enclosure according to the record kept above.
                if (keyOf >= 0)
                    EXPECT_EQ(listing.keys[at], firstKey[keyOf]) << trail.what << ": " << id;
                else
                    EXPECT_EQ(givenTo[listing.keys[at]], id) << trail.what << ": " << id;
                EXPECT_EQ(!listing.alike[at] && !listing.held[at], unmarked)
                        << trail.what << ": " << id;
            }
        }
    }
}

// A source's own key with a twin mark is a token: the book gives such an entry a twin key of its
// own making, never the source's text nor a plain key, and a text once given names no other
// entry, whichever source lists it later.
TEST(SerialKeyTest, ATwinKeyFromBelowIsATokenNeverPassedOn)
{
    using Nolva::Platform::SerialKeyBook;
    SerialKeyBook hub(ByToken);
    // Splits a source's key into its base and the place it asks for, with 0 where there is no
    // mark. The token joins owner and full text, so "K" from source 0 and "K" from source 1 are
    // two enclosures, while the same source's key is recognised in later listings.
    const auto entry = [](const char *owner, const char *familyKey) {
        const auto mark = Nolva::Platform::readTwinMark(familyKey);
        const std::string base = mark ? mark->key : familyKey;
        return SerialKeyBook::Entry{{base, base},
                                    owner,
                                    std::string(owner) + familyKey,
                                    std::nullopt,
                                    mark ? mark->place : 0};
    };
    const std::string twin2 = "K" FFFD " (#2)";
    const std::string twin5 = "K" FFFD " (#5)";
    EXPECT_EQ(hub.list({entry("0", "K"), entry("0", twin2.c_str())}).keys,
              (std::vector<std::string>{"K", twin2}))
            << "a source's place that is free is kept";
    // The twin at place 2 is left out here so that it has departed before the next listing, which
    // then must skip 2 and give 3.
    EXPECT_EQ(hub.list({entry("0", "K")}).keys, std::vector<std::string>{"K"});
    EXPECT_EQ(hub.list({entry("0", "K"), entry("1", "K")}).keys,
              (std::vector<std::string>{"K", "K" FFFD " (#3)"}))
            << "the place of the twin that left is not given again";
    EXPECT_EQ(hub.list({entry("0", "K"), entry("1", "K"), entry("1", twin2.c_str())}).keys,
              (std::vector<std::string>{"K", "K" FFFD " (#3)", "K" FFFD " (#4)"}))
            << "another source's twin at a place given before";
    // Places 2 to 4 have been given by now. The entry asking for 2 goes first and gets 5, the next
    // unused place; the one asking for 5 then finds it taken and gets 6. The keys are still
    // returned in the order of the entries.
    EXPECT_EQ(
            hub.list({entry("0", "K"), entry("2", twin5.c_str()), entry("2", twin2.c_str())}).keys,
            (std::vector<std::string>{"K", "K" FFFD " (#6)", "K" FFFD " (#5)"}))
            << "the lower place first, each above every place given";
}

// However often twins come and go, the book remembers the same: the owners of the plain keys,
// each exact key's next twin place and what is attached; each listing lets the departed twin
// keys go for good, and a twin place is never given twice.
TEST(SerialKeyTest, TheBookStaysAsLargeHoweverOftenTwinsComeAndGo)
{
    using Nolva::Platform::SerialKeyBook;
    SerialKeyBook book(BySerial);
    const auto entry = [](const char *place, const std::string &holds) {
        SerialKeyBook::Entry made{{"T", "T"}, "T", place};
        made.holds = holds;
        return made;
    };
    std::vector<SerialKeyBook::Entry> attached = {entry("0", "h0"), entry("1", "h1")};
    std::vector<std::string> keys = book.list(attached).keys;
    // Collects each key given so far, starting with the plain key and #2, so that a repeat shows
    // up as a failed insert below.
    std::set<std::string> given(keys.begin(), keys.end());
    std::size_t sizeAfterTen = 0;
    for (int cycle = 0; cycle < 2000; ++cycle) {
        // The two places take turns: even cycles replace the enclosure at place 0, odd ones that
        // at place 1, so each twin in time becomes the one leaving.
        const std::size_t at = cycle % 2;
        const std::string leaving = keys[at];
        const std::string staying = keys[1 - at];
        // The number grows with each cycle, starting at "h2" after the initial "h0" and "h1", so a
        // newcomer never holds what an earlier enclosure held and cannot be taken for it.
        attached[at].holds = "h" + std::to_string(cycle + 2);
        book.rescanned();
        const SerialKeyBook::Listing listing = book.list(attached);
        keys = listing.keys;
        // In cycle 0 the key leaving is the plain one, in later cycles a twin key; with its twin
        // still attached, neither may come back.
        ASSERT_FALSE(book.mayNameAgain(leaving)) << cycle;
        ASSERT_TRUE(given.insert(keys[at]).second) << keys[at] << " given twice";
        ASSERT_EQ(keys[1 - at], staying) << "the one staying keeps its key";
        // Taken after the tenth replacement and compared once all 2000 are done, so growth of even
        // one entry per cycle would show.
        if (cycle == 9)
            sizeAfterTen = book.size();
    }
    EXPECT_EQ(book.size(), sizeAfterTen);
    // Places 1 and 2 are used at the start and cycle n gives n + 3, so the last cycle, 1999, gives
    // 2002. Being odd, it replaced the second enclosure, which is why the key is found at the
    // back.
    EXPECT_EQ(keys.back(), "T" FFFD " (#2002)");
}

} // namespace
