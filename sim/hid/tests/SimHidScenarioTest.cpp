/*
 * Checks how the "hid" section of a scenario becomes devices on a SimHidBus, and how bad input is
 * refused. Inline JSON goes through parse() into SimHidScenario::load, and the tests then look at
 * the result, the error text and what the bus enumerates. File and raw text input go through
 * loadFile and loadText instead.
 */
#include "SimHidScenario.h"
#include "SimHidBus.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <memory>

using namespace Nolva::Sim;

namespace {

Json::Value parse(const std::string &text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string error;
    // A failure here is recorded but does not stop the test, since the fatal ASSERT macros need a
    // function returning void.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &error)) << error;
    return value;
}

} // namespace

TEST(SimHidScenario, LoadsDevicesInOrder)
{
    SimHidBus bus;
    std::string error;
    ASSERT_TRUE(SimHidScenario::load(parse(R"({"hid": [
        {"path": "/sim/hid/composite&mi_00#1", "vendorId": 4660, "productId": "0x5678",
         "version": 256, "serialNumber": "A1", "manufacturer": "Maker", "product": "Box",
         "indexedStrings": {"4": "four"}, "interfaceNumber": 0,
         "descriptor": "06 00 FF 09 01 A1 01 75 08 95 40 B1 02 C0", "responder": "echo"},
        {"path": "/sim/hid/unplugged", "plugged": false,
         "responder": {"scripted": ["00 01", "00 02"]}}
    ]})"),
                                     bus, error))
            << error;

    const auto records = bus.enumerate();
    // Fatal on a mismatch, because the lines below index records[0].
    ASSERT_EQ(1u, records.size()) << "the unplugged one is not listed";
    EXPECT_EQ("/sim/hid/composite&mi_00#1", records[0].path);
    // 4660 in decimal is 0x1234, while productId is given as hex text, so both notations are
    // covered.
    EXPECT_EQ(0x1234, records[0].attributes.vendorId);
    EXPECT_EQ(0x5678, records[0].attributes.productId);
    EXPECT_EQ(256, records[0].attributes.version);
    EXPECT_EQ("A1", records[0].serialNumber.value_or(""));
    EXPECT_EQ(0, records[0].interfaceNumber);
    // The descriptor declares 0x40 fields of 8 bits, which is 64 bytes, plus one for the report
    // ID: 65.
    EXPECT_EQ(65, records[0].caps->featureReportLength);
    // Plugging by path succeeds only if the load registered the device despite "plugged": false.
    EXPECT_TRUE(bus.plug("/sim/hid/unplugged"));
    EXPECT_EQ(2u, bus.enumerate().size());
}

TEST(SimHidScenario, RejectsBadSectionsWhole)
{
    const struct
    {
        const char *json;
        const char *message;
    } table[] = {
            {R"({"hid": {}})", "\"hid\" is not an array"},
            {R"({"hid": [{"vendorId": 1}]})", "a device needs a \"path\" text"},
            {R"({"hid": [{"path": "/sim/hid/x", "descriptor": "0G"}]})",
             "\"descriptor\" is not hex text"},
            {R"({"hid": [{"path": "/sim/hid/x", "descriptor": "0"}]})",
             "\"descriptor\" is not hex text"},
            {R"({"hid": [{"path": "/sim/hid/x", "vendorId": 70000}]})",
             "\"vendorId\" is out of range"},
            {R"({"hid": [{"path": "/sim/hid/x", "responder": "magic"}]})", "unknown \"responder\""},
            {R"({"hid": [{"path": "short"}]})", "bad or repeated path \"short\""},
            {R"({"hid": [{"path": "/sim/hid/x"}, {"path": "/sim/hid/x"}]})",
             "bad or repeated path \"/sim/hid/x\""},
    };
    for (const auto &row : table) {
        // A fresh bus for each row keeps the emptiness check below independent of earlier rows. In
        // the repeated path row the first device is valid, yet it must not remain either.
        SimHidBus bus;
        std::string error;
        EXPECT_FALSE(SimHidScenario::load(parse(row.json), bus, error)) << row.json;
        EXPECT_EQ(row.message, error);
        EXPECT_TRUE(bus.enumerate().empty()) << "nothing added: " << row.json;
    }
    SimHidBus bus;
    std::string error;
    // A scenario without a "hid" key loads successfully.
    EXPECT_TRUE(SimHidScenario::load(parse(R"({"adapters": []})"), bus, error));
    EXPECT_FALSE(SimHidScenario::loadFile("/nonexistent/scenario.json", bus, error));
    const std::string broken = ::testing::TempDir() + "/broken.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadFile reads it.
    std::ofstream(broken) << "{\"hid\": [";
    EXPECT_FALSE(SimHidScenario::loadFile(broken, bus, error));
    // Drops the message of earlier failures, so the last check proves that loadText set its own.
    error.clear();
    EXPECT_FALSE(SimHidScenario::loadText(std::string(5000, '['), bus, error))
            << "nesting beyond the JSON library's limit is refused, not thrown";
    EXPECT_FALSE(error.empty());
}
