/*
 * Checks how text and raw bytes become values and back: decimal numbers at four widths, dotted
 * version texts, and serial fields cut out of fixed-size byte arrays. Most tests walk a table of
 * inputs and expected results and call the parser or function afresh for every row, so rows do not
 * affect one another. The last test goes further: it turns a field into a key, prints that key as
 * XML and has two different readers return it.
 */
#include "BridgeText.h"
#include "DecimalParser.h"
#include "XmlStreamPrinter.h"

#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

struct ReadCase
{
    const char *text;
    uint8_t u8;
    uint16_t u16;
    uint32_t u32;
    uint64_t u64;
};

TEST(DecimalParserTest, ReadsWithSaturatingAtoiRulesAndKeepsTheLowBits)
{
    // The number is first clamped to a signed range, 64 bits wide for U64Parser and 32 bits for
    // the narrower parsers, and then cut to the low bits. So 300 gives 300 - 256 = 44 in 8 bits,
    // while 4294967295 clamps to 2147483647, whose low 8 and 16 bits are all ones. -2147483649
    // clamps to -2147483648, whose low 16 bits are zero.
    const ReadCase cases[] = {
            {"0", 0, 0, 0, 0},
            {"300", 44, 300, 300, 300},
            {"-1", 255, 65535, 4294967295u, UINT64_MAX},
            {"70000", 112, 4464, 70000, 70000},
            {"4294967295", 255, 65535, 2147483647, 4294967295u},
            {"-2147483649", 0, 0, 2147483648u, 18446744071562067967u},
            {"99999999999999999999999", 255, 65535, 2147483647, INT64_MAX},
            {"-9223372036854775809", 0, 0, 2147483648u, 9223372036854775808u},
            {"18446744073709551615", 255, 65535, 2147483647, INT64_MAX},
            {" \t\n+12abc", 12, 12, 12, 12},
            {"- 5", 0, 0, 0, 0},
            {"abc", 0, 0, 0, 0},
            {"", 0, 0, 0, 0},
            {"0x1F", 0, 0, 0, 0},
            {"007", 7, 7, 7, 7},
    };
    for (const ReadCase &c : cases) {
        U8Parser p8;
        U16Parser p16;
        U32Parser p32;
        U64Parser p64;
        p8.fromText(c.text);
        p16.fromText(c.text);
        p32.fromText(c.text);
        p64.fromText(c.text);
        EXPECT_EQ(p8.value(), c.u8) << c.text;
        EXPECT_EQ(p16.value(), c.u16) << c.text;
        EXPECT_EQ(p32.value(), c.u32) << c.text;
        EXPECT_EQ(p64.value(), c.u64) << c.text;
        // True even for "abc" and the empty text, which read as 0: it tells that a text was given,
        // not that it held a number.
        EXPECT_TRUE(p8.parsed());
        EXPECT_EQ(p8.text(), c.text) << "the read text is kept as given";
    }
}

TEST(DecimalParserTest, PrintsUnsignedDecimal)
{
    U8Parser p8;
    p8.toText(255);
    EXPECT_EQ(p8.text(), "255");
    U16Parser p16;
    p16.toText(65535);
    EXPECT_EQ(p16.text(), "65535");
    U32Parser p32;
    p32.toText(4294967295u);
    EXPECT_EQ(p32.text(), "4294967295");
    U64Parser p64;
    p64.toText(UINT64_MAX);
    EXPECT_EQ(p64.text(), "18446744073709551615");
    // Printing a value does not count as having parsed one.
    EXPECT_FALSE(p64.parsed());
}

TEST(DecimalParserTest, TextIsMadeFromTheValueWhenNoneWasSet)
{
    U32Parser parser;
    EXPECT_EQ(parser.text(), "0");
    // A null text reads as 0 but counts as set, so text() now gives an empty string instead of
    // making "0" from the value.
    parser.fromText(nullptr);
    EXPECT_EQ(parser.value(), 0u);
    EXPECT_EQ(parser.text(), "");
}

TEST(BridgeTextTest, VersionTexts)
{
    const uint8_t v8[] = {1, 0, 12, 7};
    EXPECT_EQ(versionText8(v8), "1.0.12.7");
    // Parts are little-endian and unsigned: the bytes 0x02, 0x01 make 0x0102 = 258.
    const uint8_t v16[] = {0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x0A, 0x00};
    EXPECT_EQ(versionText16(v16), "258.0.65535.10");
    const uint8_t v32[] = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 1, 0, 9, 0, 0, 0};
    EXPECT_EQ(versionText32(v32), "4294967295.1.65536.9");
}

TEST(BridgeTextTest, TrimLeadingBlanks)
{
    // Only spaces are dropped at the front, a tab stays, and the first zero byte ends the text.
    // Rows with an embedded zero pass an explicit length, since a plain literal would stop there.
    const struct
    {
        std::string field;
        std::string text;
    } cases[] = {
            {std::string("  SN 42\0junk", 12), "SN 42"},
            {"\t tab", "\t tab"},
            {"   ", ""},
            {std::string("\0abc", 4), ""},
            {"FULLFIELD", "FULLFIELD"},
            {" \xE9t\xE9", "\xE9t\xE9"},
    };
    for (const auto &c : cases) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(c.field.data());
        EXPECT_EQ(trimLeadingBlanks(bytes, c.field.size()), c.text) << c.field;
    }
    const uint8_t field[] = {' ', 'a', 'b', 'c'};
    EXPECT_EQ(trimLeadingBlanks(field, 3), "ab") << "reads no further than the field";
}

TEST(BridgeTextTest, AdapterSerialLosesTheWhiteSpaceAtBothEnds)
{
    // The field is cut at the first zero byte before its end is trimmed, so the blank ahead of
    // "\0junk" goes too, while the blank inside "NV 42" stays. Byte 0xA0 is not white space here:
    // it is replaced by U+FFFD and listed after the text as 0xDC00 + 0xA0 = U+DCA0.
    const struct
    {
        std::string field;
        std::string text;
    } cases[] = {
            {"NV8T23A00117  ", "NV8T23A00117"},
            {std::string(" NV 42 \0junk ", 13), "NV 42"},
            {"\t\r\n\v\fNV\f\v\n\r\t", "NV"},
            {"   ", ""},
            {std::string("NV\0   ", 6), "NV"},
            {"FULLFIELD", "FULLFIELD"},
            {"\xA0NV\xA0", "\xEF\xBF\xBDNV\xEF\xBF\xBD (U+DCA0 U+DCA0)"},
    };
    for (const auto &c : cases) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(c.field.data());
        EXPECT_EQ(adapterSerial(bytes, c.field.size()), c.text) << c.field;
    }
    const uint8_t field[] = {'a', 'b', ' ', 'c'};
    EXPECT_EQ(adapterSerial(field, 3), "ab") << "reads no further than the field";
}

// The form rows stored before schedules kept the adapter answer's serial: the field's own bytes,
// trimmed, each outside printable ASCII as "?", whatever text adapterSerial makes of them.
TEST(BridgeTextTest, EarlierScheduleSerialIsTheTrimmedFieldWithQuestionMarks)
{
    const struct
    {
        std::string field;
        std::string text;
    } cases[] = {
            {"NV8T23A00117", "NV8T23A00117"}, {std::string(" NV\x07TWIN\r\n\0junk", 15), "NV?TWIN"},
            {"NV\xC3\xA9TWIN", "NV??TWIN"},   {"NV\xFFTWIN\x7F", "NV?TWIN?"},
            {"NV?TWIN", "NV?TWIN"},           {"\t\v", ""},
    };
    for (const auto &c : cases) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(c.field.data());
        EXPECT_EQ(earlierScheduleSerial(bytes, c.field.size()), c.text) << c.field;
    }
}

// The serial as the answers print it and as a reader (tinyxml2 for the hub, Qt for the program)
// reads it back from a printed record.
std::string printedAndRead(const std::string &serial, bool byQt)
{
    std::string answer;
    {
        XmlStreamPrinter printer(answer);
        printer.openElement("Serial");
        // printedVerbatim has to run before the text is printed; the round trip covers both steps
        // together.
        printer.text(printedVerbatim(serial));
        printer.closeElement("Serial");
    }
    if (byQt) {
        QXmlStreamReader reader(QString::fromStdString(answer));
        reader.readNextStartElement();
        const QString text = reader.readElementText();
        // Checked after the element is read, so an error met on the way gives "(refused)", which
        // matches none of the expected keys.
        return reader.hasError() ? "(refused)" : text.toStdString();
    }
    // Entities are decoded and white space is preserved, so that blanks in a serial are compared
    // as they were printed.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS)
        return "(refused)";
    // GetText returns null for an element without text.
    const char *text = document.RootElement()->GetText();
    return text ? text : "";
}

// Each serial field gives one key, which two serials never share and which the printed answers
// carry unchanged through either reader: a carriage return, a control byte, a byte outside
// UTF-8 (counted as U+DC00 plus the byte) and a U+FFFD are marked with their values, and a
// character reference is printed as the text it is.
TEST(BridgeTextTest, AdapterSerialIsOneKeyPerSerialThatReadersKeep)
{
    const std::string mark = "\xEF\xBF\xBD";
    // The list of values at the end keeps keys apart: the bytes 0x01 and 0x02 both turn into the
    // same mark, but end in (U+0001) and (U+0002). A genuine U+FFFD is listed as well, so it
    // cannot pass for a replaced byte. In "\r\n" only the carriage return is marked, because XML
    // readers fold that pair into a single line feed.
    const struct
    {
        std::string field;
        std::string key;
    } cases[] = {
            {"NV8T23A00117", "NV8T23A00117"},
            {"NV CR01", "NV CR01"},
            {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
            {"A&B<C>\"'", "A&B<C>\"'"},
            {"NV&#x41;", "NV&#x41;"},
            {"NV&#xD;", "NV&#xD;"},
            {"NV\rCR01", "NV" + mark + "CR01 (U+000D)"},
            {"NV\nCR01", "NV\nCR01"},
            {"NV\r\nCR01", "NV" + mark + "\nCR01 (U+000D)"},
            {"NV\tCR01", "NV\tCR01"},
            {"NV\x01TWIN", "NV" + mark + "TWIN (U+0001)"},
            {"NV\x02TWIN", "NV" + mark + "TWIN (U+0002)"},
            {"NV\x7FTWIN", "NV\x7FTWIN"},
            {"NV\xFFTWIN", "NV" + mark + "TWIN (U+DCFF)"},
            {"NV\xFETWIN", "NV" + mark + "TWIN (U+DCFE)"},
            {"NV\xC3TWIN", "NV" + mark + "TWIN (U+DCC3)"},
            {"NV\xED\xA0\x80", "NV" + mark + mark + mark + " (U+DCED U+DCA0 U+DC80)"},
            {"NV\xEF\xBF\xBETWIN", "NV" + mark + "TWIN (U+FFFE)"},
            {"NV" + mark + "TWIN", "NV" + mark + "TWIN (U+FFFD)"},
            // The key of a native enclosure whose serial is "H\x01", spelled by a controller.
            {"H" + mark + " (U+0001)", "H" + mark + " (U+0001) (U+FFFD)"},
    };
    // Lives across all rows, so a key equal to that of any earlier row makes insert report false.
    std::set<std::string> keys;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const auto *bytes = reinterpret_cast<const uint8_t *>(c.field.data());
        const std::string key = adapterSerial(bytes, c.field.size());
        EXPECT_EQ(key, c.key);
        EXPECT_TRUE(keys.insert(key).second) << "two serials share the key " << key;
        EXPECT_EQ(printedAndRead(key, false), key);
        EXPECT_EQ(printedAndRead(key, true), key);
    }
}

} // namespace
