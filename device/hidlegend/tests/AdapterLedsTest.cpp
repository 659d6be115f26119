/*
 * Checks how an adapter learns which LEDs a device has and how it turns LED settings into
 * requests. A test plugs an enclosure with a chosen LED API, scripts the description answers if it
 * needs special ones, and only then makes the adapter. What was understood is read from the
 * adapter's private fields; what was sent is read from the packets the enclosure recorded. Indexes
 * used on the public side run through the system LEDs first and then through the groups, while the
 * requests carry group ids.
 */
#include "AdapterFixture.h"

#include "LogCapture.h"

#include <algorithm>

using namespace Nolva;
using Bytes = std::vector<uint8_t>;

namespace {

// True when at least one text contains part; used where the number of log lines does not matter.
bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

// Opens up the LED fields in addition to those of the fixture's class; its behaviour is inherited
// unchanged.
class LedAdapterPrivate : public TestAdapterPrivate
{
public:
    using AbstractHIDLegendAdapterPrivate::m_ledCommandVersion;
    using AbstractHIDLegendAdapterPrivate::m_ledGroups;
    using AbstractHIDLegendAdapterPrivate::m_systemLEDs;
    using AbstractHIDLegendAdapterPrivate::m_userLEDs;
    using TestAdapterPrivate::TestAdapterPrivate;
};

// The LED descriptions are read by the constructor: answers chosen by a test are scripted
// before the adapter is made.
class AdapterLedsTest : public AdapterTest
{
protected:
    // Does what make() does, with the class that shows the LED fields. It sets priv as well as
    // leds, so the fixture's pointer does not go stale. The reference lasts until the next call or
    // adapter.reset().
    LedAdapterPrivate &makeLeds()
    {
        adapter.reset();
        HIDLegendAdapterSettings settings;
        settings.clock = &clock;
        settings.seed = 7;
        auto d = std::make_unique<LedAdapterPrivate>(devicePath, false, settings);
        leds = d.get();
        priv = d.get();
        adapter = std::make_shared<AbstractHIDLegendAdapter>(std::move(d));
        return *leds;
    }
    Sim::SimHidLegendSetup withLedApi(uint8_t api)
    {
        Sim::SimHidLegendSetup setup = defaultSetup();
        setup.ledApi = api;
        return setup;
    }
    // Payload of the newest LED setting request, without its three leading bytes. The search runs
    // backwards and passes over other packets, so a poll sent in between does no harm. Empty when
    // no such request was sent.
    Bytes lastSet() const
    {
        const auto packets = enclosure->packets();
        for (auto it = packets.rbegin(); it != packets.rend(); ++it)
            if (it->size() >= 3 && (*it)[1] == 9 && (*it)[2] == 1)
                return Bytes(it->begin() + 3, it->end());
        return {};
    }

    LedAdapterPrivate *leds = nullptr;
};

// The third byte is 2 in these requests, which ask for something; a request that sets LEDs has 1
// there, as lastSet() expects.
const Bytes kVersionRequest = {1, 1, 2, 5};
const Bytes kGroupsRequest = {1, 9, 2, 4};
const Bytes kSystemLedsRequest = {1, 9, 2, 0};

} // namespace

TEST_F(AdapterLedsTest, VersionAnswersDescribeTheLeds)
{
    struct Case
    {
        Bytes answer;
        bool valid;
        std::size_t systemLeds;
        LEDApiVersion userTag;
        const char *error;
    };
    // The first answer reads as version 1.0.5 with two descriptors, 0x15 for the system LED and
    // 0x35 for the user LED. The second announces three groups but brings one descriptor. The last
    // ends before the version is complete. A null error means that the log is not checked for that
    // row.
    const Case cases[] = {
            {{1, 0, 5, 2, 0x15, 0x35}, true, 1, LEDApiVersion::V1, nullptr},
            {{1, 2, 0, 3, 0x10},
             false,
             0,
             LEDApiVersion::NoData,
             "claimLEDCommandVersion: invalid LED group count for API version 1.x.x."},
            {{3, 0, 0},
             false,
             0,
             LEDApiVersion::NoData,
             "claimLEDCommandVersion: unknown LED API major version: 3"},
            {{2, 1}, false, 0, LEDApiVersion::NoData, nullptr},
    };
    int index = 0;
    for (const Case &row : cases) {
        SCOPED_TRACE(index);
        LogCapture log;
        // Devices of earlier rows remain plugged, so each row has its own path.
        plug(withLedApi(2), "/sim/hid/leds" + std::to_string(index++));
        overrides->answer(kVersionRequest, row.answer);
        LedAdapterPrivate &d = makeLeds();
        EXPECT_EQ(row.valid, d.m_ledCommandVersion.valid);
        EXPECT_EQ(row.systemLeds, d.m_systemLEDs.size());
        EXPECT_EQ(row.userTag, d.m_userLEDs.tag);
        if (row.valid) {
            // Versions 1.0.0 to 1.0.9 number their groups from 1.
            EXPECT_EQ(0x15, d.m_systemLEDs[0].descriptor);
            EXPECT_EQ(1, d.m_systemLEDs[0].groupId);
            ASSERT_EQ(1u, d.m_userLEDs.v1.count(2));
            EXPECT_EQ(0x35, d.m_userLEDs.v1.at(2).descriptor);
            EXPECT_TRUE(d.m_ledGroups.empty()) << "API 1 has no group list";
        } else {
            EXPECT_FALSE(adapter->assignMonoConfiguration({10, 1}, 0)) << "every LED refuses";
        }
        // The adapter is gone before the log is read, so it can add no more lines.
        adapter.reset();
        if (row.error) {
            EXPECT_TRUE(containsText(log.texts(LogCapture::Error), row.error));
        }
    }
}

TEST_F(AdapterLedsTest, GroupListIsCheckedAgainstItsLengths)
{
    struct Case
    {
        Bytes answer;
        std::vector<LEDGroup> groups;
        const char *error;
    };
    // The list starts with the number of groups; each has an id, a member count and its members.
    // {1, 4, 2, 7, 8} is one group with id 4 and members 7 and 8, five bytes in all, and one byte
    // less is an error. In the third row the first group is complete but the second breaks off,
    // and the whole list is dropped. A count of 0 is a valid empty list.
    const Case cases[] = {
            {{1, 4, 2, 7, 8}, {{4, {7, 8}}}, nullptr},
            {{1, 4, 2, 7}, {}, "Error answer for command claimGroupsInfo. Need 5 , received 4"},
            {{2, 4, 0, 5}, {}, "Error answer for command claimGroupsInfo. Need 6 , received 4"},
            {{0}, {}, nullptr},
    };
    int index = 0;
    for (const Case &row : cases) {
        SCOPED_TRACE(index);
        LogCapture log;
        plug(withLedApi(2), "/sim/hid/groups" + std::to_string(index++));
        overrides->answer(kGroupsRequest, row.answer);
        LedAdapterPrivate &d = makeLeds();
        // Asserted, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(row.groups.size(), d.m_ledGroups.size());
        for (std::size_t i = 0; i < row.groups.size(); ++i) {
            EXPECT_EQ(row.groups[i].id, d.m_ledGroups[i].id);
            EXPECT_EQ(row.groups[i].members, d.m_ledGroups[i].members);
        }
        adapter.reset();
        if (row.error) {
            EXPECT_TRUE(containsText(log.texts(LogCapture::Error), row.error));
        }
    }
}

TEST_F(AdapterLedsTest, IndexesNameSystemLedsThenGroups)
{
    LogCapture log;
    plug(withLedApi(2));
    // Two system LEDs with the group ids 11 and 12, then three groups 21, 22 and 23. The indexes 0
    // and 1 therefore mean the system LEDs, 2 to 4 the groups, and 5 is the first one out of
    // range.
    overrides->answer(kSystemLedsRequest, {2, 0x10, 11, 0x10, 12});
    overrides->answer(kGroupsRequest, {3, 21, 1, 0, 22, 1, 0, 23, 1, 0});
    makeLeds();

    LEDGroupRGBConfigurationTypeLegend steady;
    steady.sequenceType = 1;
    steady.globalBrightness = 80;
    steady.colours[0] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(adapter->isRGBConfigurationAllowed(steady, 2));
    ASSERT_TRUE(adapter->assignRGBConfiguration(steady, 2));
    // Index 2 less two system LEDs is the first group, id 21. One call sends two requests, and the
    // brightness is the later one.
    EXPECT_EQ((Bytes{7, 21, 1, 80}), lastSet()) << "brightness after the configuration";
    const auto packets = enclosure->packets();
    // lastSet() shows only the brightness, so the configuration before it is looked up among all
    // packets.
    EXPECT_NE(packets.end(), std::find(packets.begin(), packets.end(),
                                       Bytes{1, 9, 1, 6, 21, 1, 0, 1, 2, 3, 4, 5}));
    ASSERT_TRUE(adapter->assignMonoConfiguration({9, 1}, 1));
    // Index 1 is the second system LED, addressed by its group id 12.
    EXPECT_EQ((Bytes{5, 12, 9, 1}), lastSet());

    const struct
    {
        uint8_t index;
        uint8_t sequenceType;
        uint8_t colours;
        bool rgbAllowed;
        bool monoAllowed;
    } cases[] = {
            {0, 1, 1, false, true},  {1, 1, 1, false, true},  {2, 1, 1, true, false},
            {4, 4, 8, true, false},  {4, 4, 9, false, false}, {4, 7, 1, false, false},
            {4, 0, 1, false, false}, {5, 1, 1, false, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.index));
        LEDGroupRGBConfigurationTypeLegend config;
        config.sequenceType = row.sequenceType;
        config.colourCount = row.colours;
        EXPECT_EQ(row.rgbAllowed, adapter->isRGBConfigurationAllowed(config, row.index));
        EXPECT_EQ(row.monoAllowed, adapter->isMonoConfigurationAllowed({}, row.index));
    }

    EXPECT_FALSE(adapter->assignRGBConfiguration(steady, 5));
    EXPECT_FALSE(adapter->assignMonoConfiguration({}, 2));
    adapter.reset();
    const auto errors = log.texts(LogCapture::Error);
    EXPECT_TRUE(containsText(errors, "assignConfiguration [RGB]: out of range idx: 5"));
    EXPECT_TRUE(containsText(errors, "assignConfiguration [Mono]: out of range idx: 2"));
}

TEST_F(AdapterLedsTest, SequenceTypesShapeTheRgbRequest)
{
    plug(withLedApi(2));
    LedAdapterPrivate &d = makeLeds();
    LEDGroupRGBConfigurationTypeLegend c;
    c.flags = 0x40;
    c.highDelay = 200;
    c.lowDelay = 100;
    c.rampUp = 7;
    c.rampDown = 8;
    c.colourCount = 2;
    c.colours[0] = {1, 2, 3, 4, 5};
    c.colours[1] = {11, 12, 13, 14, 15};
    // The colour count is 2, so this third colour must not appear in any request.
    c.colours[2] = {21, 22, 23, 24, 25};
    const struct
    {
        uint8_t type;
        bool result;
        Bytes payload; // empty: nothing sent
    } cases[] = {
            {1, true, {6, 3, 1, 0x40, 1, 2, 3, 4, 5}},
            {2, true, {6, 3, 2, 0x40, 200, 100, 1, 2, 3, 4, 5}},
            {3, true, {6, 3, 3, 0x40, 200, 100, 7, 8, 1, 2, 3, 4, 5, 5, 15}},
            {4, true, {6, 3, 4, 0x40, 200, 7, 2, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15}},
            {5, true, {6, 3, 5, 0x40, 59}}, // (200 + 100 + 7 + 8) modulo 256
            {6, true, {}},
            {0, false, {}},
            {7, false, {}},
            {9, true, {6, 3, 9, 0x40}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.type));
        const std::size_t before = enclosure->packets().size();
        c.sequenceType = row.type;
        EXPECT_EQ(row.result, d.setLEDGroupRGBConfiguration(c, 3, false));
        const auto packets = enclosure->packets();
        if (row.payload.empty()) {
            EXPECT_EQ(before, packets.size());
        } else {
            // Exactly one more packet: a repeated or additional request would fail the row.
            ASSERT_EQ(before + 1, packets.size());
            EXPECT_EQ(row.payload, Bytes(packets.back().begin() + 3, packets.back().end()));
        }
    }
    c.sequenceType = 5;
    c.highDelay = 200;
    c.lowDelay = 100;
    c.rampUp = c.rampDown = 0;
    EXPECT_TRUE(d.setLEDGroupRGBConfiguration(c, 3, false));
    // The delays alone add up to 300, and 300 - 256 = 44.
    EXPECT_EQ((Bytes{6, 3, 5, 0x40, 44}), lastSet());
    c.sequenceType = 4;
    c.colourCount = 9;
    EXPECT_FALSE(d.setLEDGroupRGBConfiguration(c, 3, false)) << "more colours than the record";
}

TEST_F(AdapterLedsTest, GroupOperationsOfApiTwoOnly)
{
    LogCapture log;
    plug(withLedApi(2));
    LedAdapterPrivate &d = makeLeds();
    EXPECT_TRUE(d.setLEDOutputMode(3));
    EXPECT_EQ((Bytes{3, 3}), lastSet());
    const uint8_t id = d.createGroup({4, 5});
    // 255 is the id createGroup() returns when it fails, as it does with API 1 below.
    EXPECT_NE(255, id);
    EXPECT_TRUE(d.setGroupBrightness(id, {1, 90}));
    EXPECT_EQ((LEDGroupBrightness{1, 90}), d.getGroupBrightness(id));
    // The answer has three bytes where two are needed. It is refused as a whole, so the result is
    // {0, 0} and not its first two bytes.
    overrides->answer({1, 9, 2, 7, 9}, {1, 2, 3});
    EXPECT_EQ((LEDGroupBrightness{0, 0}), d.getGroupBrightness(9));

    plug(withLedApi(1), "/sim/hid/ledapi1");
    // This destroys the first adapter, so d must not be used from here on.
    LedAdapterPrivate &v1 = makeLeds();
    EXPECT_FALSE(v1.setLEDOutputMode(3));
    EXPECT_EQ(255, v1.createGroup({4}));
    ASSERT_TRUE(adapter->assignMonoConfiguration({6, 1}, 0));
    // With API 2 the same kind of setting begins with a 5 before the group id, as in {5, 12, 9,
    // 1}.
    EXPECT_EQ((Bytes{1, 6, 1}), lastSet()) << "API 1: the group id first";
    adapter.reset();
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error),
                             "Error answer for command getGroupBrightness. Need 2 , received 3"));
}
