/*
 * Checks the rules for configuration values and the conversion of an event's payload and headers.
 * ConfigKeyDefinition keeps a table of the keys a configuration may set; a definition's check
 * turns a supplied value into the one to store, so bad input ends in a usable value, not an error.
 * initialConfiguration gives the values a new client starts with, including some that no
 * configuration may change. ClientEvent::build brings payload and headers into the form the client
 * works with.
 */
#include "ClientEvent.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryUtils.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <iterator>
#include <utility>

using Telemetry::ClientEvent;
using Telemetry::ConfigKeyDefinition;

namespace {

Json::Value checked(const std::string &suffix, const Json::Value &supplied)
{
    // at() throws for a key without a definition, so a mistyped suffix fails the test instead of
    // adding an entry.
    return ConfigKeyDefinition::definitions()
            .at("com.brennox.telemetry.client." + suffix)
            .check(supplied);
}

Json::Value parse(const char *text)
{
    return TelemetryUtils::parseJson(text);
}

} // namespace

TEST(ConfigKeyDefinition, TwentyAcceptedKeysWithoutIdentityKeys)
{
    const auto &definitions = ConfigKeyDefinition::definitions();
    EXPECT_EQ(20u, definitions.size());
    // These three are part of a client's configuration but have no definition, which is why
    // initialize reports them as errors when they are supplied.
    for (const char *absent : {"client_id", "request_type", "file.retry.max"})
        EXPECT_EQ(0u, definitions.count(std::string("com.brennox.telemetry.client.") + absent));
}

TEST(ConfigKeyDefinition, NewClientStartsWithEveryDefault)
{
    const Json::Value c = ConfigKeyDefinition::initialConfiguration("id", "WQT");
    const std::pair<const char *, Json::Value> expected[] = {
            {"client_id", "id"},
            {"request_type", "WQT"},
            {"enabled", true},
            {"environment", "test"},
            {"processorMode", "periodic_batched"},
            {"ascapable.processor.queue.size", 500},
            {"batched.event.size", 100},
            {"periodic.interval.milliseconds", 900000},
            {"volume.batch.threshold", 100},
            {"num.threads", 4},
            {"event.retry.max", 5},
            {"retry.failed.threshold", 100},
            {"retry.failed.interval", 600000},
            {"network.retry.max", 3},
            {"network.retry.factor", 1.5},
            {"kinesis", false},
            {"database.directory.path", ""},
            {"log.level", "info"},
            {"log.file.count.max", "10"},
            {"log.file.size.max", "26214400"},
            {"sendOverCellular", true},
            {"file.retry.max", "5"},
    };
    // The size check catches a default that is missing from the table above. The 22 entries fit
    // the 20 accepted keys less module_version, plus the three keys that cannot be supplied.
    EXPECT_EQ(std::size(expected), c.size());
    for (const auto &[suffix, value] : expected) {
        const Json::Value &stored = c[std::string("com.brennox.telemetry.client.") + suffix];
        EXPECT_EQ(value, stored) << suffix;
        // The types matter to readers of the configuration: the log limits and file.retry.max are
        // texts, while num.threads is a number.
        EXPECT_EQ(value.type(), stored.type()) << suffix;
    }
    EXPECT_FALSE(c.isMember("com.brennox.telemetry.client.module_version"));
}

TEST(ConfigKeyDefinition, ValueChecks)
{
    struct Case
    {
        const char *key;
        Json::Value supplied;
        Json::Value stored;
    };
    // A wrong type or a number below the range gives the default, a number above the range gives
    // the limit: for num.threads 0 becomes 4, for volume.batch.threshold 501 becomes 500. Whole
    // reals count as integers, so 2.0 becomes 2, but 2.5 and 5e9, which exceeds 32 bits, fall back
    // to 4. Booleans and numbers do not stand in for each other, and texts such as "8" are not
    // parsed.
    const Case cases[] = {
            {"num.threads", 0, 4},
            {"num.threads", -3, 4},
            {"num.threads", "8", 4},
            {"num.threads", 7, 7},
            {"num.threads", 2.0, 2},
            {"num.threads", 2.5, 4},
            {"num.threads", 5e9, 4},
            {"num.threads", true, 4},
            {"batched.event.size", 1000, 500},
            {"batched.event.size", 500, 500},
            {"volume.batch.threshold", 0, 100},
            {"volume.batch.threshold", 501, 500},
            {"periodic.interval.milliseconds", 1000000, 1000000},
            {"environment", "", "test"},
            {"environment", 5, "test"},
            {"environment", "PROD", "PROD"},
            {"module_version", Json::Value(Json::nullValue), ""},
            {"network.retry.factor", 2, 2.0},
            {"network.retry.factor", "2", 1.5},
            {"enabled", false, false},
            {"enabled", 0, true},
            {"kinesis", "true", false},
            {"log.file.count.max", 10, "10"},
    };
    for (const Case &c : cases) {
        const Json::Value stored = checked(c.key, c.supplied);
        EXPECT_EQ(c.stored, stored) << c.key << " = " << c.supplied.toStyledString();
        EXPECT_EQ(c.stored.type(), stored.type()) << c.key;
    }
}

TEST(ClientEvent, PayloadBecomesArrayAndHeadersBecomeTexts)
{
    // A lone object is wrapped into an array of one element, so later steps deal with arrays only.
    // Absent headers stay null.
    const ClientEvent single = ClientEvent::build(parse(R"({"a":1})"), Json::Value());
    ASSERT_TRUE(single.payload.isArray());
    EXPECT_EQ(1u, single.payload.size());
    EXPECT_EQ(1, single.payload[0]["a"].asInt());
    EXPECT_TRUE(single.optionalHeaders.isNull());

    const ClientEvent many = ClientEvent::build(
            parse(R"([{"a":1},{"b":2}])"), parse(R"({"n":3,"t":true,"z":null,"r":2.5,"s":"x"})"));
    EXPECT_EQ(2u, many.payload.size());
    // Header values all become texts: 3 gives "3", true gives "true" and null gives an empty text.
    EXPECT_EQ(parse(R"({"n":"3","t":"true","z":"","r":"2.5","s":"x"})"), many.optionalHeaders);

    // A null payload is not wrapped, as that would yield an array of one null. It stays
    // recognisable as empty, just like the empty array below.
    EXPECT_TRUE(ClientEvent::build(Json::Value(), Json::Value()).payload.isNull());
    EXPECT_EQ(0u, ClientEvent::build(parse("[]"), Json::Value()).payload.size());
}

TEST(ClientEvent, HeaderThatIsNoScalarIsAJsonError)
{
    // Arrays and objects have no text form in jsoncpp, whose conversion throws. Callers of build
    // must be ready for this exception.
    EXPECT_THROW(ClientEvent::build(parse("[1]"), parse(R"({"h":[1]})")), Json::LogicError);
    EXPECT_THROW(ClientEvent::build(parse("[1]"), parse(R"({"h":{"x":1}})")), Json::LogicError);
}
