/*
 * Checks the client's helper functions against exact expected values: endpoint URLs, upload
 * envelopes, log lines, text conversion, JSON reading, the store's path and the machine GUID. The
 * tests use no server and call the helpers directly. Some helpers depend on process-wide settings,
 * namely the system clock, the log sink and the database directory. A test that replaces the clock
 * has to put it back, because the replacement refers to a local variable.
 */
#include "ClientState.h"
#include "TelemetryUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace TelemetryTest;
using Telemetry::ClientEvent;

namespace {

// Malformed text gives a null value and no exception, so a typing error in a test's JSON shows up
// in a later comparison.
Json::Value parse(const std::string &text)
{
    return TelemetryUtils::parseJson(text);
}

// The mask drops the file type and keeps the permission and special bits: a directory with st_mode
// 040700 gives 0700. If stat() fails, the check is recorded as failed and the zeroed structure
// gives 0.
mode_t modeOf(const std::string &path)
{
    struct stat st
    {};
    EXPECT_EQ(0, stat(path.c_str(), &st)) << path;
    return st.st_mode & 07777;
}

} // namespace

TEST(TelemetryUtils, EndpointUrls)
{
    const std::string prod = TelemetryUtils::productionDomainSuffix();
    const std::string test = TelemetryUtils::testDomainSuffix();
    struct Case
    {
        bool stream;
        const char *type;
        const char *environment;
        std::string url;
    };
    // The rows pin three rules. The environment's case does not matter; names other than prod
    // become part of the host and take the test suffix. The type is lower-cased in the path. WQT
    // becomes "structured" in standard mode, but stays "wqt" in stream mode.
    const Case cases[] = {
            {false, "boss", "prod",
             "https://datacollection" + prod + "/datacollection/rest/v1/noauth/boss"},
            {false, "BOSS", "PROD",
             "https://datacollection" + prod + "/datacollection/rest/v1/noauth/boss"},
            {false, "test_data", "prod",
             "https://datacollection" + prod + "/datacollection/rest/v1/noauth/test_data"},
            {false, "WQT", "prod",
             "https://datacollection" + prod + "/datacollection/rest/v1/noauth/structured"},
            {false, "WQT", "staging",
             "https://datacollection.staging" + test + "/datacollection/rest/v1/noauth/structured"},
            {false, "test_data", "Dogfood",
             "https://datacollection.dogfood" + test + "/datacollection/rest/v1/noauth/test_data"},
            {true, "WQT", "prod", "https://telemetry" + prod + "/rest/v1/wqt/records"},
            {true, "WQT", "PROD", "https://telemetry" + prod + "/rest/v1/wqt/records"},
            {true, "BOSS", "staging", "https://telemetry.staging" + test + "/rest/v1/boss/records"},
            {true, "test_data", "dogfood",
             "https://telemetry.dogfood" + test + "/rest/v1/test_data/records"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.url, TelemetryUtils::buildEndpointUrl(c.stream, c.type, c.environment))
                << c.type << " " << c.environment << " " << c.stream;
    EXPECT_NE(std::string::npos, prod.find(".example"));
    EXPECT_NE(std::string::npos, test.find(".example"));
}

TEST(TelemetryUtils, EnvelopesAtPinnedClock)
{
    // The clock moves on by one at each reading, so the stamps below show how often it is read:
    // once for a standard envelope (...123, then ...124) and once per element in stream mode
    // (...125 and ...126).
    std::uint64_t now = 1700000000123;
    TelemetryUtils::setSystemClock([&now] { return now++; });

    // A client_id among the optional headers wins over the argument, the number 7 becomes the
    // string "7", and members come out in sorted order. The non-ASCII letter is written as an
    // escape.
    ClientEvent standard = ClientEvent::build(parse(R"([{"b":0.1,"a":[1,2]},{"x":"\u00e9"}])"),
                                              parse(R"({"client_id":"over","k":7})"));
    EXPECT_EQ(R"({"header":{"client_id":"over","k":"7","request_ts":1700000000123,)"
              R"("request_type":"WqT"},"payload":[{"a":[1,2],"b":0.1},{"x":"\u00e9"}]})",
              TelemetryUtils::buildEnvelope(standard, false, " id\t", "WqT"));

    // A payload that is a single object is wrapped in an array, the long fraction is written with
    // fewer digits than it was given, and the line break after the client id is trimmed.
    ClientEvent plain = ClientEvent::build(parse(R"({"v":0.333333333333333333})"), Json::Value());
    EXPECT_EQ(R"({"header":{"client_id":"id","request_ts":1700000000124,"request_type":"WQT"},)"
              R"("payload":[{"v":0.333333333333333}]})",
              TelemetryUtils::buildEnvelope(plain, false, "id\n", "WQT"));

    // In stream mode the element's own client_id "old" is replaced by the argument, the reverse of
    // what the standard header does.
    ClientEvent stream = ClientEvent::build(parse(R"([{"a":1,"client_id":"old"},{"b":2}])"),
                                            parse(R"({"ignored":"x"})"));
    // The stream envelope is built from the payload alone, so null headers must not disturb it.
    stream.optionalHeaders = Json::Value();
    EXPECT_EQ(R"({"payload":[{"a":1,"client_id":"id","request_ts":1700000000125},)"
              R"({"b":2,"client_id":"id","request_ts":1700000000126}]})",
              TelemetryUtils::buildEnvelope(stream, true, "  id ", "WQT"));

    // A bare 5 cannot take a client_id member. Building the event accepts it, and the exception
    // comes when the envelope is made.
    const ClientEvent number = ClientEvent::build(parse("[{\"a\":1},5]"), Json::Value());
    EXPECT_THROW(TelemetryUtils::buildEnvelope(number, true, "id", "WQT"), Json::LogicError);
    // The installed clock holds a reference to now, so it has to go before this function returns.
    TelemetryUtils::setSystemClock(nullptr);
}

// Pins the line format: a newline is added unless the text already ends in one, an empty text
// stays empty, and a line has at most 4095 characters.
TEST(TelemetryUtils, DebugLogLines)
{
    // No capture exists yet, so this line must vanish; the count of six below does not include it.
    TelemetryUtils::debugLog("dropped without a sink %d", 1);

    LogCapture log;
    TelemetryUtils::debugLog("a %d", 1);
    TelemetryUtils::debugLog("b\n");
    TelemetryUtils::debugLog("%s", "");
    // Text from outside goes in as an argument, not as the format, so its percent signs must come
    // out unchanged.
    const std::string outside = "%s%n%x";
    TelemetryUtils::debugLog("body - %s", outside.c_str());
    // These two lines sit on either side of the limit: 4094 characters and the newline make 4095
    // and fit, while 5000 characters are cut to 4095 and lose the newline.
    TelemetryUtils::debugLog("%s", std::string(4094, 'x').c_str());
    TelemetryUtils::debugLog("%s", std::string(5000, 'y').c_str());

    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(6u, lines.size());
    EXPECT_EQ("a 1\n", lines[0]);
    EXPECT_EQ("b\n", lines[1]);
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ("body - %s%n%x\n", lines[3]);
    EXPECT_EQ(std::string(4094, 'x') + "\n", lines[4]);
    EXPECT_EQ(std::string(4095, 'y'), lines[5]);
}

// For broken UTF-8 the expected text has one replacement for each bad byte: 0xff, 0xc0, 0xaf, 0xe2
// and 0x82 give five, with the intact "a" after the first.
TEST(TelemetryUtils, TextHelpers)
{
    EXPECT_EQ("", TelemetryUtils::trim(" \t\r\n "));
    EXPECT_EQ("a b", TelemetryUtils::trim("\v a b \f"));

    // The four characters need one, two, three and four bytes in UTF-8, ten in total, so each
    // sequence length is converted in both directions.
    const std::wstring wide = L"a\u00e9\u20ac\U0001F600";
    EXPECT_EQ("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", TelemetryUtils::toUtf8(wide));
    EXPECT_EQ(wide, TelemetryUtils::fromUtf8(TelemetryUtils::toUtf8(wide)));
    // Broken, overlong and truncated sequences become U+FFFD, never a read past the end.
    EXPECT_EQ(L"\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD", TelemetryUtils::fromUtf8("\xff"
                                                                           "a"
                                                                           "\xc0\xaf"
                                                                           "\xe2\x82"));

    EXPECT_TRUE(TelemetryUtils::isValidJson(R"({"a":[1]})"));
    EXPECT_FALSE(TelemetryUtils::isValidJson(R"({"a":)"));
    EXPECT_TRUE(TelemetryUtils::parseJson("{oops").isNull());
}

// The JSON reader refuses nesting past its limit of 1000 levels: such a text is invalid, whatever
// its depth, and never an exception.
TEST(TelemetryUtils, DeepJsonIsInvalid)
{
    struct Case
    {
        std::size_t levels;
        bool objects;
        bool valid;
    };
    // The edge lies between 999 levels, accepted, and 1000, refused. The 100000-level texts show
    // that far deeper nesting gets the same plain refusal. Both functions are asked, since they
    // have to agree on what is valid.
    const Case cases[] = {{999, false, true},   {999, true, true},   {1000, false, false},
                          {1001, false, false}, {1001, true, false}, {100000, false, false},
                          {100000, true, false}};
    for (const Case &c : cases) {
        const std::string text = nestedJson(c.levels, c.objects);
        EXPECT_EQ(c.valid, TelemetryUtils::isValidJson(text)) << c.levels << " " << c.objects;
        EXPECT_EQ(c.valid, !TelemetryUtils::parseJson(text).isNull())
                << c.levels << " " << c.objects;
    }
}

// Asking for the path also creates the missing directories, and those checked are open to the
// owner alone (0700).
TEST(TelemetryUtils, DatabaseFilePath)
{
    LogCapture log;
    const std::string root = testFolder() + "/a/b";
    Telemetry::setDatabaseDirectory(root);
    EXPECT_EQ(root + "/Telemetry/WQT.db", TelemetryUtils::databaseFilePath("WQT"));
    EXPECT_EQ(0700u, modeOf(root + "/Telemetry"));
    EXPECT_EQ(0700u, modeOf(testFolder() + "/a"));
    EXPECT_EQ(root + "/Telemetry/x-y_9.db", TelemetryUtils::databaseFilePath("x-y_9"));

    // The name becomes part of a file path, so separators, dots and overlong names are refused;
    // "../WQT" would otherwise leave the store's folder.
    for (const std::string &bad :
         std::vector<std::string>{"../WQT", "a/b", "a.b", std::string(65, 'a')}) {
        // Written out with try and catch because the message is compared as well as the type.
        try {
            TelemetryUtils::databaseFilePath(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ("Can not create the DB Directory", e.what());
        }
    }

    // A regular file stands where a directory is needed, so creating the folder below it fails.
    // The cause goes to the log, and the caller gets the exception.
    std::ofstream(testFolder() + "/file") << "x";
    Telemetry::setDatabaseDirectory(testFolder() + "/file");
    EXPECT_THROW(TelemetryUtils::databaseFilePath("WQT"), std::runtime_error);
    EXPECT_TRUE(log.contains("Can't create the database file on path - '" + testFolder() +
                             "/file/Telemetry'. Error occured"));
    Telemetry::setDatabaseDirectory("");
    EXPECT_THROW(TelemetryUtils::databaseFilePath("WQT"), std::runtime_error);
}

TEST(TelemetryUtils, MachineGuidIsKeyedGuidOrEmpty)
{
    const std::string guid = TelemetryUtils::machineGuid();
    if (guid.empty())
        GTEST_SKIP() << "this host has no machine id";
    // The usual GUID form has 32 hexadecimal digits and 4 hyphens, 36 characters.
    EXPECT_EQ(36u, guid.size());
    std::ifstream file("/etc/machine-id");
    std::string raw;
    file >> raw;
    if (!raw.empty()) {
        // The start of the raw machine id must not appear in the GUID, which would show that the
        // id was passed on as it is.
        EXPECT_EQ(std::string::npos, guid.find(raw.substr(0, 8)));
    }
}
