/*
 * Sends XML command and condition requests through the two executors to an adapter on a simulated
 * enclosure, then checks the status or answer text and, for commands, what reached the enclosure.
 * The fixture brings the adapter to the ready state and counts packets in the enclosure's log,
 * which lets a test show that a refused request sent nothing. Tests of the unready state either
 * skip the cache reset or pass a null adapter.
 */
#include "AbstractHIDLegendCommandExecutor.h"
#include "AbstractHIDLegendConditionExecutor.h"
#include "AdapterFixture.h"

#include <optional>
#include <string>

using namespace Nolva;

namespace {

class HIDLegendExecutorTest : public AdapterTest
{
protected:
    // The enclosure has to be plugged before the adapter is made. Waiting on the reset's result
    // means that the start-up exchanges it covers are over before a test counts packets. A failed
    // ASSERT ends this helper only, not the test that called it.
    void ready(Sim::SimHidLegendSetup setup = defaultSetup())
    {
        plug(std::move(setup));
        make();
        ASSERT_TRUE(adapter->startMinimalCacheReset().get());
        ASSERT_TRUE(adapter->isAvailable());
        ASSERT_TRUE(adapter->isMinConfigurationValid());
    }

    // Packets the enclosure received, but the event function's: the adapter's one-second tick
    // reads events (and sends refused subscriptions again) on its own.
    std::size_t packetCount() const
    {
        // Without a plugged enclosure the count is 0.
        if (!enclosure)
            return 0;
        std::size_t count = 0;
        // A packet starting with 1, 8 adds nothing, one starting with 1, 10 adds one. Packets
        // shorter than two bytes are counted too.
        for (const auto &packet : enclosure->packets())
            count += packet.size() >= 2 && packet[0] == 1 && packet[1] == 8 ? 0 : 1;
        return count;
    }
    // Requests of one protocol function the enclosure received.
    std::size_t sentFunction(std::uint8_t function) const
    {
        std::size_t count = 0;
        // The opposite filter to packetCount: only packets starting with 1 and the given function
        // count. It needs a plugged enclosure.
        for (const auto &packet : enclosure->packets())
            count += packet.size() >= 2 && packet[0] == 1 && packet[1] == function ? 1 : 0;
        return count;
    }

    // The executors get the adapter with each call, so one instance can serve a ready, an unready
    // and a null adapter within a test.
    AbstractHIDLegendCommandExecutor commands;
    AbstractHIDLegendConditionExecutor conditions;
};

// Holds the full set of fields. The refusal table sends the same request without SyncSpeed and
// gets status 7 for it.
const char *const kAdapterConfig =
        "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>Vault</Alias><AutoRebuild>0</AutoRebuild>"
        "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed>"
        "<RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed>"
        "</AdapterConfig>";
// OEMType 8 is accepted with ID 0 and value 0; the refusal table shows that a 1 in either of them
// answers 7.
const char *const kLowPower = "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType>"
                              "<OEMValue>0</OEMValue></OEMCommand>";

// The colour table has one entry whatever colours says, so rgbRequest(1, 9) announces nine colours
// but carries one.
std::string rgbRequest(int sequenceType, int colours)
{
    return "<LEDGroupRGBConfiguration><ID>1</ID><SequenceType>" + std::to_string(sequenceType) +
           "</SequenceType><GlobalBrightness>50</GlobalBrightness><ColorQuantity>" +
           std::to_string(colours) +
           "</ColorQuantity><HighDelayValue>1</HighDelayValue><LowDelayValue>1</LowDelayValue>"
           "<RampUpValue>1</RampUpValue><RampDownValue>1</RampDownValue><ColorTable><RGBI><ID>1"
           "</ID><R>255</R><G>0</G><B>0</B><Intensity>100</Intensity></RGBI></ColorTable>"
           "</LEDGroupRGBConfiguration>";
}

} // namespace

// Statuses of requests that a ready enclosure refuses before any exchange: nothing is sent.
TEST_F(HIDLegendExecutorTest, RefusedCommandsAnswerTheirStatusWithoutContactingTheEnclosure)
{
    ready();
    // The table below stores plain char pointers into these strings, so they have to be named
    // objects that outlive the loop.
    const std::string rgbTooMany = rgbRequest(1, 9);
    const std::string rgbNoSequence = rgbRequest(0, 1);
    const struct
    {
        // The statuses fall into groups: 6 for a null, empty, broken or unknown request and for
        // the LED integration row, 7 for a missing or unaccepted field, 5 for LED groups with an
        // unaccepted ID or RGB value, and 0 for a rescan or a cancel, which succeed without
        // sending anything.
        const char *request;
        std::uint8_t status;
    } cases[] = {
            {nullptr, 6},
            {"", 6},
            {"<Broken", 6},
            {"<Foo/>", 6},
            {"<Rescan/>", 0},
            {"<AdapterConfig><AlarmOn>0</AlarmOn><Alias>X</Alias><AutoRebuild>0</AutoRebuild>"
             "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1"
             "</MigrateSpeed><RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll>"
             "</AdapterConfig>",
             7},
            {"<ModifyPackageVD><ID>2</ID><RAID>1</RAID></ModifyPackageVD>", 7},
            {"<ModifyPackageVD><ID>1</ID></ModifyPackageVD>", 7},
            {"<CancelRAIDRequest/>", 0},
            {"<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>",
             7},
            {"<OEMCommand><OEMID>1</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>",
             7},
            {"<LEDGroupMonoConfiguration><ID>0</ID><Intensity>10</Intensity><Blink>0</Blink>"
             "</LEDGroupMonoConfiguration>",
             5},
            {"<LEDGroupMonoConfiguration><ID>1</ID><Intensity>10</Intensity>"
             "</LEDGroupMonoConfiguration>",
             7},
            {rgbTooMany.c_str(), 5},
            {rgbNoSequence.c_str(), 5},
            {"<LEDIntegration><Included>1</Included><Intensity>5</Intensity></LEDIntegration>", 6},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.request ? row.request : "(null)");
        // Counted anew for each row, so that a packet sent by one request is not blamed on the
        // next. The adapter's own event reads may fall in between, which is why packetCount leaves
        // them out.
        const std::size_t before = packetCount();
        EXPECT_EQ(row.status, commands.execute(adapter, row.request));
        EXPECT_EQ(before, packetCount());
    }
}

TEST_F(HIDLegendExecutorTest, AdapterThatIsNotReadyAnswers13AfterTheFieldsParse)
{
    plug();
    make(); // minimum configuration not read yet
    // The fields of these requests are acceptable, so readiness alone decides. The cancel request
    // answers 0 on a ready adapter but 13 here.
    const char *const requests[] = {
            kAdapterConfig,
            "<CancelRAIDRequest/>",
            "<ModifyPackageVD><ID>1</ID><RAID>1</RAID></ModifyPackageVD>",
            kLowPower,
            "<RestoreRAID/>",
            "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>1</Intensity><Blink>0</Blink>"
            "</LEDGroupMonoConfiguration>",
            "<LEDIntegration><Included>0</Included><Intensity>5</Intensity></LEDIntegration>",
    };
    for (const char *request : requests) {
        SCOPED_TRACE(request);
        EXPECT_EQ(13, commands.execute(adapter, request));
        // A null adapter is answered like one that is not ready.
        EXPECT_EQ(13, commands.execute(nullptr, request));
    }
    // Rescan is the exception that needs no adapter at all.
    EXPECT_EQ(0, commands.execute(nullptr, "<Rescan/>"));
    // Package VD 2 is refused with 7, not 13, although there is no adapter.
    EXPECT_EQ(7, commands.execute(nullptr, "<ModifyPackageVD><ID>2</ID><RAID>1</RAID>"
                                           "</ModifyPackageVD>"))
            << "the fields are checked first";
}

TEST_F(HIDLegendExecutorTest, CommandsReachTheEnclosure)
{
    ready();
    EXPECT_EQ(0, commands.execute(adapter, kAdapterConfig));
    // Read back from the enclosure, not from the adapter's cache, to show that the write arrived.
    EXPECT_EQ("Vault", enclosure->alias());

    // Feature 3 gates the low-power command. While it is off the answer is 19 and no function 10
    // packet leaves; switching it on again lets the identical request through.
    priv->features[3] = false;
    EXPECT_EQ(19, commands.execute(adapter, kLowPower));
    EXPECT_EQ(0u, sentFunction(10));
    priv->features[3] = true;
    EXPECT_EQ(0, commands.execute(adapter, kLowPower));
    // Exactly one packet: the refused attempt left nothing behind and the accepted one was not
    // repeated.
    EXPECT_EQ(1u, sentFunction(10));

    // RAID 5 maps to the unusable mode 15, which no enclosure accepts.
    EXPECT_EQ(6, commands.execute(adapter, "<ModifyPackageVD><ID>1</ID><RAID>5</RAID>"
                                           "</ModifyPackageVD>"));
    // The array keeps its mode after the refusal.
    EXPECT_EQ(1, enclosure->raidMode());
}

TEST_F(HIDLegendExecutorTest, ModifyTargetListsPresentDisksAndTheirCapacities)
{
    // An encrypted disk (state 3) is present but counts no capacity.
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        Sim::SimHidLegendSetup setup = defaultSetup();
        if (encrypted)
            setup.bays[1].state = 3;
        // The second pass plugs another enclosure while the fixture still exists, so each pass
        // uses its own device path.
        plug(setup, encrypted ? "/sim/hid/encrypted" : "/sim/hid/plain");
        make();
        ASSERT_TRUE(adapter->startMinimalCacheReset().get());
        // Makes sure that the state set in the simulation reached the adapter's cache; otherwise
        // both passes would test the same case.
        ASSERT_EQ(encrypted ? 3 : 0, adapter->allHddStates().at(1));
        ASSERT_TRUE(adapter->isRaidModeChangeAllowed(3));
        // RAID 255 in the request stands for the adapter's mode 3, which is why the capacities
        // below are asked for with 3.
        const auto answer = conditions.execute(
                adapter, "<GetModifyTarget><ID>1</ID><RAID>255</RAID></GetModifyTarget>");
        // Only the listed capacity drops to 0 for the encrypted disk. Its ID 2, bay index 1 plus
        // one, stays in the disk list.
        const std::uint64_t second = encrypted ? 0 : adapter->hddCapacityKiB(1, true);
        // The numbers come from the adapter itself, so this compares the choice of values and the
        // layout of the answer, not the capacity arithmetic.
        const std::string expected =
                "<GetModifyTarget><Acceptable>1</Acceptable><Available>" +
                std::to_string(adapter->availableCapacity(3, true)) + "</Available><Backup>" +
                std::to_string(adapter->backupCapacity(3, true)) +
                "</Backup><Unused>0</Unused><Disks><ID>1</ID><ID>2</ID></Disks><Capacity><ID>" +
                std::to_string(adapter->hddCapacityKiB(0, true)) + "</ID><ID>" +
                std::to_string(second) + "</ID></Capacity></GetModifyTarget>";
        EXPECT_EQ(expected, answer.value_or("(none)"));
        // Pins one absolute value: 1953125000 KiB times 1024 is 2,000,000,000,000 bytes.
        EXPECT_EQ(1953125000u, adapter->hddCapacityKiB(0, true));
    }
}

TEST_F(HIDLegendExecutorTest, ConditionAnswersForRefusedOrUnreadyRequests)
{
    ready();
    // A request that is understood but not acceptable gets the full document with zeros. A missing
    // field or an adapter that is not ready gets the bare element instead.
    const std::string refused = "<GetModifyTarget><Acceptable>0</Acceptable><Available>0"
                                "</Available><Backup>0</Backup><Unused>0</Unused><Disks/>"
                                "<Capacity/></GetModifyTarget>";
    const struct
    {
        // False passes a null adapter in place of the ready one.
        bool ready;
        const char *request;
        // No value means that the executor gives no answer at all, as for an unknown root element
        // or a broken, empty or null request.
        std::optional<std::string> answer;
    } cases[] = {
            {true, "<GetModifyTarget><ID>1</ID><RAID>5</RAID></GetModifyTarget>", refused},
            {true, "<GetModifyTarget><ID>2</ID><RAID>1</RAID></GetModifyTarget>", refused},
            {true, "<GetModifyTarget><ID>1</ID></GetModifyTarget>", "<GetModifyTarget/>"},
            {false, "<GetModifyTarget><ID>1</ID><RAID>1</RAID></GetModifyTarget>",
             "<GetModifyTarget/>"},
            {true, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus><OEMType>8</OEMType><OEMID>0</OEMID><OEMValue>0</OEMValue>"
             "</GetOEMStatus>"},
            {false, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
             "<GetOEMStatus/>"},
            {true, "<GetOEMStatus><OEMType>8</OEMType></GetOEMStatus>", "<GetOEMStatus/>"},
            {true, "<Foo/>", std::nullopt},
            {true, "<Broken", std::nullopt},
            {true, "", std::nullopt},
            {true, nullptr, std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.request ? row.request : "(null)");
        // Comparing the optionals keeps "no answer" apart from an empty string.
        EXPECT_EQ(row.answer, conditions.execute(row.ready ? adapter : nullptr, row.request));
    }
}

TEST_F(HIDLegendExecutorTest, OEMStatusReportsLowPowerOnlyForTheLowPowerRequest)
{
    Sim::SimHidLegendSetup setup = defaultSetup();
    // Set before the enclosure is plugged, so that the start-up read already finds low power.
    setup.powerMode = 1;
    ready(setup);
    ASSERT_EQ(1, adapter->powerMode());
    // The answer's OEMID carries the result, 1 for low power, while OEMValue echoes the request.
    EXPECT_EQ("<GetOEMStatus><OEMType>8</OEMType><OEMID>1</OEMID><OEMValue>0</OEMValue>"
              "</GetOEMStatus>",
              conditions.execute(adapter, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0"
                                          "</OEMValue></GetOEMStatus>"));
    // The enclosure is still in low power, but a request with value 1 does not ask for it and gets
    // 0.
    EXPECT_EQ("<GetOEMStatus><OEMType>8</OEMType><OEMID>0</OEMID><OEMValue>1</OEMValue>"
              "</GetOEMStatus>",
              conditions.execute(adapter, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>1"
                                          "</OEMValue></GetOEMStatus>"));
}
