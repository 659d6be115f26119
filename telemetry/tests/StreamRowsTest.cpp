/*
 * Checks that cutting a JSON payload into its elements as text gives the same rows as parsing it
 * and writing each element again. The parsed rows serve as the reference, and a separate probe
 * tells whether the fast cut accepted the text, since the rows alone cannot show which way was
 * taken. The cases cover payloads in the writer's form, valid ones in other forms, malformed ones
 * and systematically damaged ones.
 */
#include "StreamRows.h"
#include "TelemetryUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Telemetry::StreamRows;

namespace {

// The rows as the store made them by parsing every payload: each element written alone.
std::vector<std::string> parsedRows(const std::string &payload)
{
    static TelemetryUtils::JsonCodec json;
    std::vector<std::string> rows;
    const Json::Value parsed = json.parse(payload);
    // A bare value such as 5 gives no rows, and neither does a failed parse. Iterating an object
    // visits its member values, so the keys are lost.
    if (parsed.isArray() || parsed.isObject()) {
        for (const Json::Value &element : parsed)
            rows.push_back(json.write(element));
    }
    return rows;
}

std::vector<std::string> cutRows(const std::string &payload)
{
    static StreamRows cutter;
    std::vector<std::string> rows;
    cutter.append(payload, rows);
    return rows;
}

bool isCut(const std::string &payload)
{
    // The views point into payload and are valid only as long as it is; only the verdict leaves
    // this function.
    std::vector<std::string_view> elements;
    return StreamRows::cutWritten(payload, elements);
}

std::string nested(int depth, const std::string &inner)
{
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Payloads in the writer's own form, as the processors hand them over.
const std::vector<std::string> &writtenPayloads()
{
    static const std::vector<std::string> payloads = {
            R"([{"action":"ArrayCreated","index":0,"raid_level":5}])",
            R"([])",
            R"([{"":0,"a":{},"a0":[],"b":[[1,-2],"x",true,false,null]},7,"s",null])",
            "[\"q\\\"b\\\\s\\b\\f\\n\\r\\t\\u0001\\u001f\\u0000\\u00e9\\u20ac\\ud83d\\ude00\x7f"
            " ~\"]",
            R"([123456789012345678,-123456789012345678,0,-1])",
            R"([{"B":1,"a":{"x":[{"y":{}}]},"ab":2}])",
            nested(64, "1"),
    };
    return payloads;
}

} // namespace

TEST(StreamRows, WrittenPayloadsAreCutIntoTheRowsTheWriterMakes)
{
    for (const std::string &payload : writtenPayloads()) {
        EXPECT_TRUE(isCut(payload)) << payload;
        EXPECT_EQ(parsedRows(payload), cutRows(payload)) << payload;
    }
    // White space around the elements is the reader's only; the elements are unchanged.
    const std::string spaced = " \t[ {\"a\":1} ,\r\n2 ]\n ";
    EXPECT_TRUE(isCut(spaced));
    EXPECT_EQ((std::vector<std::string>{R"({"a":1})", "2"}), cutRows(spaced));
}

TEST(StreamRows, PayloadsInAnotherFormAreParsedAndGiveTheSameRows)
{
    // Several entries sit just past a limit of the cut: 65 levels instead of 64, a 19-digit
    // integer instead of 18. Others need rewriting: [{"b":1,"a":2}] must give the row
    // {"a":2,"b":1}, which copying the text would get wrong.
    const std::vector<std::string> payloads = {
            R"({"b":1,"a":2})",
            R"([{"b":1,"a":2}])",
            R"([{"a":1,"a":2}])",
            R"([{"ab":1,"a":2}])",
            R"([{"a" : 1}])",
            R"([{"a":1 }])",
            R"([[1, 2]])",
            R"([1.5,1e2,2E1,-0,01,1234567890123456789,18446744073709551616])",
            R"(["\/","\u0041","\u00E9","\u0008","\u000a","\ud83d","\ude00","\ud83d\u0041"])",
            "[\"\xc3\xa9\",\"\x01\",\"\x7f\"]",
            R"([{"a\n":1,"a":2}])",
            R"([1,])",
            R"([1] trailing)",
            R"(/*c*/[1])",
            R"([1 /*c*/])",
            R"([1]//c)",
            "\xef\xbb\xbf[1]",
            nested(65, "1"),
            nested(1001, "1"),
            "5",
            R"("text")",
            "[-]",
            "[+1]",
    };
    for (const std::string &payload : payloads) {
        EXPECT_FALSE(isCut(payload)) << payload;
        EXPECT_EQ(parsedRows(payload), cutRows(payload)) << payload;
    }
}

TEST(StreamRows, MalformedPayloadsHaveNoRows)
{
    const std::vector<std::string> payloads = {
            "",
            "   ",
            "[",
            R"([{"a":1})",
            R"([{"a":}])",
            R"([{"a" 1}])",
            "[{a:1}]",
            R"(["abc])",
            "[tru]",
            "[1 2]",
            R"([{"a":1}})",
            "not json",
            R"(["\x"])",
            R"(["\u12"])",
            "[.5]",
            "[1-2]",
            "[1,,2]",
            "]",
            std::string("[1\0]", 4),
    };
    for (const std::string &payload : payloads) {
        // Refusing the cut is not enough: the parsing that follows must also add no rows, not even
        // for elements before the error.
        EXPECT_FALSE(isCut(payload)) << payload;
        EXPECT_EQ(std::vector<std::string>(), parsedRows(payload)) << payload;
        EXPECT_EQ(std::vector<std::string>(), cutRows(payload)) << payload;
    }
}

// Every truncation, every dropped byte and a set of replaced bytes of the written payloads:
// the cut either refuses the text or gives exactly the parsed rows.
TEST(StreamRows, DamagedPayloadsGiveTheParsedRows)
{
    // The explicit length of 21 covers the literal, and the NUL is appended to make 22
    // replacements. Each byte position thus yields 24 texts: one truncation, one with the byte
    // dropped and 22 changed. For the 129 bytes of nested(64, "1") that is 3096 texts.
    const std::string replacements = std::string(" \"\\,:{}[]0-9aAeu./\x01\x7f\xc3", 21) + '\0';
    for (const std::string &payload : writtenPayloads()) {
        std::vector<std::string> damaged;
        for (std::size_t i = 0; i < payload.size(); ++i) {
            damaged.push_back(payload.substr(0, i));
            damaged.push_back(payload.substr(0, i) + payload.substr(i + 1));
            for (char c : replacements) {
                std::string changed = payload;
                changed[i] = c;
                damaged.push_back(changed);
            }
        }
        for (const std::string &text : damaged)
            ASSERT_EQ(parsedRows(text), cutRows(text)) << text;
    }
}
