/*
 * Checks driver pieces that work without a running controller: the private control handler, debug
 * output, the timer wheel and the event message table. The control and message tests pass plain
 * data in and inspect the result. The debug and timer tests also own a Harness, which supplies the
 * clock, captures the output and counts port driver calls, and they reset the driver state they
 * share before each test.
 */
#include "DebugPrint.h"
#include "DriverFixture.h"
#include "MessageTable.h"
#include "PrivateControl.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace PtstorTest {
namespace {

// ---- private control codes ----

struct ControlCase
{
    const char *name;
    uint32_t transferLength; // 0: header + Length
    uint32_t headerLength;
    const char *signature;
    uint32_t code;
    uint32_t length;
    // 0 means accepted and 4 refused, matching PrivateControlResult::status.
    uint8_t expected;
};

class PrivateControlTable : public ::testing::TestWithParam<ControlCase>
{};

TEST_P(PrivateControlTable, AcceptsOnlyWellFormedBlocks)
{
    const ControlCase &p = GetParam();
    uint8_t buffer[64];
    std::memset(buffer, 0xCC, sizeof(buffer));
    SRB_IO_CONTROL header{};
    header.HeaderLength = p.headerLength;
    // The signature field holds eight bytes and no terminator, so every signature in the table is
    // exactly eight characters long.
    std::memcpy(header.Signature, p.signature, 8);
    header.ControlCode = p.code;
    // A marker value: if it is still there afterwards, the handler did not write to the header.
    header.ReturnCode = 0x55;
    header.Length = p.length;
    std::memcpy(buffer, &header, sizeof(header));
    buffer[28] = 0x03; // target 3
    buffer[29] = 0x01; // LUN 1
    SCSI_REQUEST_BLOCK srb{};
    srb.Function = SRB_FUNCTION_IO_CONTROL;
    srb.DataBuffer = buffer;
    // By default the buffer size agrees with the header, for example 28 + 4 = 32. Cases with their
    // own transferLength make the two disagree.
    srb.DataTransferLength = p.transferLength ? p.transferLength : 28 + p.length;

    const Ptstor::PrivateControlResult result = Ptstor::HandlePrivateControl(&srb);
    EXPECT_EQ(result.status, p.expected);
    SRB_IO_CONTROL after;
    std::memcpy(&after, buffer, sizeof(after));
    // Only an accepted query answers in the buffer, with a zero return code and 0x7F in the first
    // data byte. An accepted stop leaves the block as it was and reports through the result
    // instead.
    if (p.expected == 0 && p.code == Ptstor::kControlQueryTarget) {
        EXPECT_EQ(after.ReturnCode, 0u);
        EXPECT_EQ(buffer[28], 0x7F);
    } else {
        EXPECT_EQ(after.ReturnCode, 0x55u); // nothing written
        EXPECT_EQ(buffer[28], 0x03);
    }
    EXPECT_EQ(result.stopDisk, p.expected == 0 && p.code == Ptstor::kControlStopDisk);
    if (result.stopDisk) {
        // The LUN is the high byte and the target the low byte: 1 << 8 | 3.
        EXPECT_EQ(result.deviceId, 0x0103);
    }
}

// A query needs one data byte, but a stop is refused with one, since target and LUN take two.
// LengthPastBuffer claims 4 data bytes where 30 - 28 leaves 2. HugeLength guards the bounds check
// against overflow: 28 + 0xFFFFFFF0 wraps to 12 in 32 bits, which would seem to fit into 32.
INSTANTIATE_TEST_SUITE_P(
        Controls, PrivateControlTable,
        ::testing::Values(ControlCase{"QueryTarget", 0, 28, "zr47xxsg", 0x4E400, 4, 0},
                          ControlCase{"QueryTargetOneByte", 0, 28, "zr47xxsg", 0x4E400, 1, 0},
                          ControlCase{"QueryTargetNoData", 0, 28, "zr47xxsg", 0x4E400, 0, 4},
                          ControlCase{"StopDisk", 0, 28, "zr47xxsg", 0x4E410, 4, 0},
                          ControlCase{"StopDiskOneByte", 0, 28, "zr47xxsg", 0x4E410, 1, 4},
                          ControlCase{"WrongSignature", 0, 28, "zr47xxsh", 0x4E400, 4, 4},
                          ControlCase{"WrongHeaderLength", 0, 32, "zr47xxsg", 0x4E400, 4, 4},
                          ControlCase{"LengthPastBuffer", 30, 28, "zr47xxsg", 0x4E410, 4, 4},
                          ControlCase{"HugeLength", 32, 28, "zr47xxsg", 0x4E410, 0xFFFFFFF0u, 4},
                          ControlCase{"ShortBuffer", 20, 28, "zr47xxsg", 0x4E400, 1, 4},
                          ControlCase{"OtherCode", 0, 28, "zr47xxsg", 0x4E420, 4, 4}),
        [](const auto &info) { return std::string(info.param.name); });

TEST(PrivateControl, DriversOwnStopBlockIsAccepted)
{
    uint8_t block[Ptstor::kControlBlockSize];
    // Ties the builder to the handler: a change to the block layout in one of them must be made in
    // the other. Target 9 and LUN 1 come back as 0x0109.
    Ptstor::FillStopDiskControl(block, 9, 1);
    SRB_IO_CONTROL header;
    std::memcpy(&header, block, sizeof(header));
    EXPECT_EQ(header.HeaderLength, 28u);
    EXPECT_EQ(header.Timeout, 60u);
    EXPECT_EQ(header.Length, 4u);
    SCSI_REQUEST_BLOCK srb{};
    srb.DataBuffer = block;
    srb.DataTransferLength = sizeof(block);
    const auto result = Ptstor::HandlePrivateControl(&srb);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.stopDisk);
    EXPECT_EQ(result.deviceId, 0x0109);
}

TEST(PrivateControl, NoBufferIsInvalid)
{
    SCSI_REQUEST_BLOCK srb{};
    // The length looks plausible on purpose, so the handler has to refuse because of the null
    // pointer, before it reads a header.
    srb.DataTransferLength = 64;
    EXPECT_EQ(Ptstor::HandlePrivateControl(&srb).status, 4);
}

// ---- DebugPrint ----

class DebugOutput : public ::testing::Test
{
protected:
    // The driver globals outlive a test. Resetting them makes the first message of each test carry
    // the time prefix again.
    void SetUp() override { Ptstor::g_driver = Ptstor::DriverGlobals{}; }
    Harness harness;
};

TEST_F(DebugOutput, FirstMessageCarriesTheTimePrefix)
{
    Ptstor::DebugPrint(nullptr, "first %d\n", 1);
    Ptstor::DebugPrint(nullptr, "second\n");
    // The prefix counts in units of 10 ms, so 30 ms shows as 3. The second message has none
    // because no time has passed since the first.
    harness.stall(30000); // 30 ms
    Ptstor::DebugPrint(nullptr, "third\n");
    ASSERT_EQ(harness.lines().size(), 3u);
    EXPECT_EQ(harness.lines()[0], "00000000:first 1");
    EXPECT_EQ(harness.lines()[1], "second");
    EXPECT_EQ(harness.lines()[2], "00000003:third");
}

TEST_F(DebugOutput, LongArgumentIsCutAtTheBuffer)
{
    const std::string longText(1000, 'x');
    Ptstor::DebugPrint(nullptr, "value %s\n", longText.c_str());
    // The limit covers the prefix too: 9 characters of prefix, 6 of "value " and 240 of the
    // argument make 255.
    ASSERT_EQ(harness.output().size(), 255u);
    EXPECT_EQ(harness.output().substr(0, 15), "00000000:value ");
}

TEST_F(DebugOutput, FormatsOf128CharactersAreDropped)
{
    // With the line break these become 127 and 128 characters. The limit applies to the format
    // string, so 127 is the longest that still prints.
    const std::string kept(126, 'a');
    const std::string dropped(127, 'b');
    Ptstor::DebugPrint(nullptr, "%s", (kept + "\n").c_str());
    Ptstor::DebugPrint(nullptr, (kept + "\n").c_str());
    Ptstor::DebugPrint(nullptr, (dropped + "\n").c_str());
    ASSERT_EQ(harness.lines().size(), 2u);
    EXPECT_FALSE(harness.logged("b"));
}

// ---- timer wheel ----

class Timers : public ::testing::Test
{
protected:
    // The extension is laid over raw zeroed memory instead of being constructed, and the deleter
    // uses free to match calloc. The wheel starts at time 0 with 256 free slots.
    void SetUp() override
    {
        const size_t size = Ptstor::DeviceExtensionSize(1);
        memory.reset(static_cast<uint8_t *>(std::calloc(1, size)));
        hba = reinterpret_cast<Ptstor::HbaExtension *>(memory.get());
        Ptstor::TimerWheelReset(hba, 256);
    }
    struct Free
    {
        void operator()(uint8_t *p) const { std::free(p); }
    };
    // Timer callback: the context is the test's vector, and the argument is stored so that a test
    // can tell which timer fired.
    static void fired(PVOID context, ULONG_PTR argument)
    {
        static_cast<std::vector<uint64_t> *>(context)->push_back(argument);
    }
    Harness harness;
    std::unique_ptr<uint8_t, Free> memory;
    Ptstor::HbaExtension *hba = nullptr;
    std::vector<uint64_t> firedAt;
};

TEST_F(Timers, DelaysRoundUpToTheNextTickAfter)
{
    struct Case
    {
        ULONG delay;
        uint64_t due;
    };
    // From time 0, due is (delay / 200 + 1) * 200 in whole ticks. An exact multiple moves on to
    // the following tick: 199 gives 200, but 200 gives 400.
    for (const Case c : {Case{0, 200}, Case{199, 200}, Case{200, 400}, Case{500, 600},
                         Case{2000, 2200}, Case{5000, 5200}}) {
        const USHORT slot = Ptstor::AddTimer(hba, c.delay, &fired, &firedAt, c.delay);
        ASSERT_NE(slot, Ptstor::TimerWheel::kFull);
        EXPECT_EQ(hba->timerSlots[slot].due, c.due) << c.delay;
    }
}

TEST_F(Timers, FiveHundredMillisecondsFireAtTheThirdTick)
{
    Ptstor::AddTimer(hba, 500, &fired, &firedAt, 42);
    for (int tick = 1; tick <= 3; ++tick) {
        Ptstor::TimerTick(hba);
        EXPECT_EQ(firedAt.size(), tick == 3 ? 1u : 0u) << tick;
    }
    EXPECT_EQ(firedAt.front(), 42u);
    // A fired timer gives its slot back, so the wheel is entirely free again. Each of the three
    // ticks also re-arms the port timer once, which accounts for the three calls.
    EXPECT_EQ(hba->timers.freeCount, 256);
    EXPECT_EQ(harness.callCount(Nolva::StorPort::Routine::RequestTimerCall), 3u);
}

TEST_F(Timers, FullWheelAnswersFFFF)
{
    // Uses up all 256 slots without a tick in between, so the next request has to be refused with
    // the marker value rather than a slot number.
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(Ptstor::AddTimer(hba, 200, &fired, &firedAt, 0), Ptstor::TimerWheel::kFull);
    EXPECT_EQ(Ptstor::AddTimer(hba, 200, &fired, &firedAt, 0), Ptstor::TimerWheel::kFull);
}

TEST_F(Timers, StopFlagHaltsTicksAndRearming)
{
    Ptstor::AddTimer(hba, 0, &fired, &firedAt, 0);
    // The timer is due at the first tick, so it would fire if the flag were ignored. The tick must
    // return before it advances the time, runs callbacks or requests the next timer.
    hba->timers.stop = 1;
    Ptstor::TimerTick(hba);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(hba->timers.now, 0u);
    EXPECT_EQ(harness.callCount(Nolva::StorPort::Routine::RequestTimerCall), 0u);
}

// ---- message table ----

ULONG messageId(ULONG severity, ULONG facility, ULONG code)
{
    // Layout of a Windows event id: severity in bits 30 and 31, the customer bit 29, the facility
    // from bit 16 and the code in the low 16 bits. Severity 3, facility 1, code 0 gives
    // 0xE0010000.
    return severity << 30 | 1u << 29 | facility << 16 | code;
}

// Linear search that returns null for an id not in the table, which the caller must check before
// it compares the text.
const char *textOf(ULONG id)
{
    for (ULONG i = 0; i < Ptstor::kMessageCount; ++i) {
        if (Ptstor::kMessageTable[i].id == id)
            return Ptstor::kMessageTable[i].text;
    }
    return nullptr;
}

TEST(MessageTable, ListedEntries)
{
    struct Case
    {
        ULONG severity, facility, code;
        const char *text;
    };
    // A sample across the facilities. Texts are compared exactly, including odd spacing and
    // punctuation. Inserts such as %2 and %3 are placeholders that are filled in when the event is
    // displayed.
    const Case cases[] = {
            {1, 0, 0x0, "SMART has been enabled on adapter %2.\r\n"},
            {3, 0, 0xFFFF, "The adapter is unplugged.\r\n"},
            {3, 1, 0x0, "Virtual disk %2 is offline.\r\n"},
            {1, 1, 0x64,
             "Consistency check on virtual disk %2 found inconsistent LBA. "
             "LBA.low=0x%4, LBA.high=0x%3.\r\n"},
            {1, 1, 0x14, "Consistency check on virtual disk %2 started.\r\n"},
            {2, 1, 0x18, "Consistency check on virtual disk %2 aborted.\r\n"},
            {1, 1, 0x1A, "Consistency check on virtual disk %2 is %3 % done.\r\n"},
            {1, 1, 0x1C, "Consistency check on virtual disk %2 auto paused.\r\n"},
            {1, 1, 0x4E, "Rebuild disk on virtual disk %2 is auto paused.\r\n"},
            {1, 1, 0x3A, "Background initialization on virtual disk %2 auto paused.\r\n"},
            {1, 1, 0x31, "SYS_EVT_ID_LD_INIT_QUICK_RESERVED\r\n"},
            {1, 1, 0x59, "SYS_EVT_ID_LD_INIT_MIGRATION_RESERVED\r\n"},
            {1, 1, 0x63, "Copy back on virtual disk %2 is auto resumed.\r\n"},
            {2, 1, 0x5E, "Copy back on virtual disk %2 aborted.\r\n"},
            {1, 2, 0x24,
             "Command [0x%3] on physical disk %2 failed. Sense key=0x%4, ASC=0x%5, "
             "ASCQ=0x%6.\r\n"},
            {3, 2, 0x8, "Physical disk %2 is plugged out.\r\n"},
            {2, 5, 0x0, "MDD has error.\r\n"},
            {1, 7, 0xF,
             "SAS/SATA mixing not supported in enclosure: Physical disk %s disabled.\r\n"},
            {2, 8, 0x22, "Enclosure %2 Temperature sensor %3 differential detected.\r\n"},
            {1, 9, 0x1D, "Battery capacity back to normal, VD is safe to use write back mode.\r\n"},
            {2, 10, 0x19, "Flash image's header and data corrupted.\r\n"},
            {3, 11, 0x3, "Unable to recover cache data due to configuration mismatch .\r\n"},
            {3, 12, 0xC, "Reassign write operation on %2 is %3.\r\n"},
            {2, 13, 0x1, "Array %2 is deleted.\r\n"},
    };
    for (const Case &c : cases) {
        const char *text = textOf(messageId(c.severity, c.facility, c.code));
        ASSERT_NE(text, nullptr) << c.text;
        EXPECT_STREQ(text, c.text);
    }
}

TEST(MessageTable, IdsAreUniqueAndTextsEndWithALineBreak)
{
    std::set<ULONG> ids;
    for (ULONG i = 0; i < Ptstor::kMessageCount; ++i) {
        const Ptstor::MessageEntry &m = Ptstor::kMessageTable[i];
        // The mask drops the top four bits, severity included, so two entries that differ in
        // severity alone count as duplicates.
        EXPECT_TRUE(ids.insert(m.id & 0x0FFFFFFF).second) << std::hex << m.id;
        EXPECT_EQ(m.id & (1u << 29), 1u << 29);
        EXPECT_GE(m.id >> 30, 1u);
        const std::string text = m.text;
        // Needs a text of at least two characters: for a shorter one the start position wraps to a
        // huge value and substr throws, which fails the test.
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}

} // namespace
} // namespace PtstorTest
