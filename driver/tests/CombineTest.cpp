// Request combining with "Settings" bit 0: the merge stage, the vendor stage (capability bit 7)
// and their limits.
#include "Combine.h"
#include "DriverFixture.h"

#include <cstring>

namespace PtstorTest {
namespace {

using Op = SrbHost::Op;
using Fault = PcieController::Fault;

// Starts the driver with combining switched on and writes data that can be computed again from the
// start block, so reads are checked without keeping copies.
class Combining : public DriverFixture
{
protected:
    bool ready(ControllerScenario scenario = {})
    {
        harness.setRegistryDword(kParametersKey, u"Settings", 1);
        // A lone unit of 2048 blocks is enlarged, because tests here write as far as block 60007.
        // Any other set of units is kept.
        if (scenario.luns.size() == 1 && scenario.luns[0].blocks == 2048)
            scenario.luns = {{0, 0, 65536}};
        return startReady(scenario);
    }
    // Submits without waiting, so that tests can pile up requests. The reference stays useful for
    // checking the status later.
    HostRequest &write(uint64_t lba, uint32_t blocks, size_t offset = 0, unsigned cdb = 10)
    {
        HostRequest &w = transferSrb(Op::Write, cdb, lba, blocks, 0, 0, offset);
        for (size_t i = 0; i < size_t(blocks) * 512; ++i)
            w.data[i] = uint8_t((lba * 512 + i) * 7 + (lba >> 32) + 1);
        srbs().submit(w);
        return w;
    }
    // Reads back with a 16-byte CDB, which also reaches blocks beyond 2^32, and runs every open
    // request to its end, so completions must no longer be withheld. The pattern takes the high
    // half of the start block for the whole range: a range crossing 2^32 must be read from the
    // block where its write began.
    bool expectData(uint64_t lba, uint32_t blocks)
    {
        HostRequest &r = transferSrb(Op::Read, 16, lba, blocks);
        srbs().submit(r);
        if (!runUntilSrbsDone())
            return false;
        for (size_t i = 0; i < size_t(blocks) * 512; ++i) {
            if (r.data[i] != uint8_t((lba * 512 + i) * 7 + (lba >> 32) + 1))
                return false;
        }
        return true;
    }
};

// ---- decoding ----

struct DecodeCase
{
    std::vector<uint8_t> cdb;
    bool known;
    // Compared only when known is true.
    uint64_t lba, count;
};

TEST(CombineDecode, CdbFormsByOpcode)
{
    // In the first row the top three bits of byte 1 are dropped, giving 0x1F1234, and a length
    // byte of 0 decodes as 0 rather than 256. In the 0x88 row the 1 in byte 5 is worth 2^32. The
    // last two opcodes carry no block range and must be refused.
    const DecodeCase cases[] = {
            {{0x08, 0xFF, 0x12, 0x34, 0x00}, true, 0x1F1234, 0},
            {{0x0A, 0x01, 0x00, 0x10, 0x08}, true, 0x10010, 8},
            {{0x28, 0, 0x01, 0x02, 0x03, 0x04, 0, 0x01, 0x00}, true, 0x01020304, 256},
            {{0x2A, 0, 0, 0, 0, 0x10, 0, 0, 0x08}, true, 0x10, 8},
            {{0x2F, 0, 0, 0, 0, 0x10, 0, 0, 0x01}, true, 0x10, 1},
            {{0xA8, 0, 0, 0, 1, 0, 0, 1, 0, 0}, true, 0x100, 0x10000},
            {{0xAA, 0, 0, 0, 0, 5, 0, 0, 0, 9}, true, 5, 9},
            {{0x88, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 8}, true, 1ull << 32, 8},
            {{0x8A, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0, 0, 1, 0},
             true,
             0x123456789ABCDEF0ull,
             256},
            {{0x8F, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1}, true, 7, 1},
            {{0x35}, false, 0, 0},
            {{0x1B}, false, 0, 0},
    };
    for (const DecodeCase &c : cases) {
        // The rows are shorter than a CDB, so the rest must be zero.
        UCHAR cdb[16] = {};
        std::memcpy(cdb, c.cdb.data(), c.cdb.size());
        ULONG64 lba = 0, count = 0;
        EXPECT_EQ(Ptstor::DecodeCdb(cdb, &lba, &count), c.known) << std::hex << int(cdb[0]);
        if (c.known) {
            EXPECT_EQ(lba, c.lba) << std::hex << int(cdb[0]);
            EXPECT_EQ(count, c.count) << std::hex << int(cdb[0]);
        }
    }
}

// ---- the merge stage ----

TEST_F(Combining, ThirtyOneWritesPassAndTheThirtySecondMerges)
{
    ASSERT_TRUE(ready());
    // Held completions keep the outstanding count growing, which is what brings the merge stage
    // in.
    controller->withholdCompletions(true);
    for (int i = 0; i < 31; ++i)
        write(uint64_t(i) * 8, 8);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 31u);
    // Follows directly on the last block written, so it can start a record.
    write(31 * 8, 8);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 31u); // held in a merge record
    ASSERT_NE(hba()->combine.devices[0].merge, nullptr);
    // 31 more fill the record to 131072 bytes, and it goes at once.
    for (int i = 32; i < 63; ++i)
        write(uint64_t(i) * 8, 8);
    harness.runFor(1);
    // The 31 single writes plus one merged frame that carries 32 requests of 4096 bytes.
    EXPECT_EQ(controller->entriesIn(), 32u);
    EXPECT_EQ(hba()->combine.mergedFrames, 1u);
    EXPECT_EQ(hba()->combine.mergedBytes, 131072u);
    EXPECT_EQ(hba()->combine.devices[0].merge, nullptr);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    // 63 x 8 = 504 blocks, read as four ranges of 126.
    for (uint64_t lba = 0; lba < 63 * 8; lba += 126)
        EXPECT_TRUE(expectData(lba, lba + 126 <= 63 * 8 ? 126 : uint32_t(63 * 8 - lba))) << lba;
    // Nothing is held once the device is idle.
    EXPECT_EQ(hba()->combine.devices[0].outstanding, 0u);
    EXPECT_EQ(hba()->combine.devices[0].merge, nullptr);
}

TEST_F(Combining, ADirectionSwitchSendsTheMergeAndIsNotMerged)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    // 31 go straight through and three are held.
    for (int i = 0; i < 34; ++i)
        write(uint64_t(i) * 8, 8);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 31u);
    // The read starts at block 272, right where the writes end, so the direction alone keeps it
    // out of the merge.
    HostRequest &r = transferSrb(Op::Read, 10, 34 * 8, 8);
    srbs().submit(r);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 33u); // the merge of three, then the read alone
    EXPECT_EQ(hba()->combine.devices[0].direction, 1u);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_TRUE(expectData(0, 34 * 8));
}

TEST_F(Combining, AFailedMergeIsResubmittedRequestByRequest)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    for (int i = 0; i < 31; ++i)
        write(uint64_t(i) * 8, 8);
    harness.runFor(1);
    // Armed after the 31 writes have been taken in, so that it is the merge that meets it.
    controller->injectFault({Fault::CheckCondition, 0, 3, 0x11, 0});
    std::vector<HostRequest *> merged;
    for (int i = 31; i < 35; ++i)
        merged.push_back(&write(uint64_t(i) * 8, 8));
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    for (HostRequest *r : merged)
        EXPECT_EQ(r->srb.SrbStatus, SRB_STATUS_SUCCESS);
    // 31 single writes, the merge that failed, and its four requests sent again one by one.
    EXPECT_EQ(controller->entriesIn(), 31u + 1 + 4);
    EXPECT_EQ(hba()->combine.devices[0].run, 0u);
    EXPECT_TRUE(expectData(0, 35 * 8));
}

// A merge never holds more entries than a frame: 126 at 2048 bytes, 62 when page 1 lowers the
// inbound entry to 1024 bytes (which an adapter of the older family, whose requests have at
// most 32 entries, takes).
struct LimitCase
{
    // The entry size is 4 << exponent: 2048 bytes for 9 and 1024 bytes for 8.
    uint8_t exponent;
    unsigned frames;   // merged frames: 126 + 1 alone, or 62 + 62 + 3
    // A request sent alone is not counted, hence 126 for the first case and 62 + 62 + 3 = 127 for
    // the second.
    unsigned requests; // requests in them
    ControllerKind kind;
};

class MergeLimit
    : public Combining
    , public ::testing::WithParamInterface<LimitCase>
{};

TEST_P(MergeLimit, SingleEntryWritesStopAtTheFrame)
{
    ControllerScenario scenario;
    scenario.kind = GetParam().kind;
    scenario.inboundExponent = GetParam().exponent;
    ASSERT_TRUE(ready(scenario));
    // Confirms that the driver took over the entry size, since the expected limits rest on it.
    ASSERT_EQ(hba()->mu.inboundEntrySize, 4u << GetParam().exponent);
    controller->withholdCompletions(true);
    // The first 31 pass unmerged, which leaves 127 one-block writes for the merge stage, one more
    // than the larger frame holds.
    for (int i = 0; i < 31 + 127; ++i)
        write(uint64_t(i), 1);
    harness.runFor(1);
    EXPECT_EQ(controller->frameErrors(), 0u);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(hba()->combine.mergedFrames, GetParam().frames);
    EXPECT_EQ(hba()->combine.mergedRequests, GetParam().requests);
    EXPECT_TRUE(expectData(0, 31 + 127));
}

INSTANTIATE_TEST_SUITE_P(EntrySizes, MergeLimit,
                         ::testing::Values(LimitCase{9, 1, 126, ControllerKind::Newer},
                                           LimitCase{8, 3, 127, ControllerKind::OlderA}),
                         [](const auto &info) {
                             // Test names must be unique, so a new case needs an exponent of its
                             // own or another name.
                             return "Exponent" + std::to_string(info.param.exponent);
                         });

// ---- the vendor stage ----

TEST_F(Combining, NonSequentialWritesJoinOneVendorCommand)
{
    ControllerScenario scenario;
    // Contains 0x80, the bit 7 that turns the vendor stage on.
    scenario.capability = 0x4080;
    ASSERT_TRUE(ready(scenario));
    controller->withholdCompletions(true);
    // Goes out at once on the idle device and keeps it busy, so that the following writes are
    // held.
    write(5000, 8);
    // Neither adjacent nor in order, so the writes do not form one sequential run.
    for (uint64_t lba : {100u, 900u, 40u, 3000u})
        write(lba, 8);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 1u); // four held in the vendor record
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    // The four held writes travel as one command with one descriptor each; the first write is not
    // among them.
    EXPECT_EQ(controller->vendorFrames(), 1u);
    EXPECT_EQ(controller->vendorDescriptors(), 4u);
    for (uint64_t lba : {100u, 900u, 40u, 3000u, 5000u})
        EXPECT_TRUE(expectData(lba, 8)) << lba;
}

TEST_F(Combining, AVendorCommandOfOneRequestIsNeverSent)
{
    ControllerScenario scenario;
    scenario.capability = 0x4080;
    ASSERT_TRUE(ready(scenario));
    controller->withholdCompletions(true);
    write(5000, 8);
    // The only request in the record when the first write completes.
    write(100, 8);
    harness.runFor(1);
    EXPECT_EQ(controller->entriesIn(), 1u);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(controller->vendorFrames(), 0u);
    // Both writes arrive as ordinary entries of their own.
    EXPECT_EQ(controller->entriesIn(), 2u);
    EXPECT_TRUE(expectData(100, 8));
}

// Entries stop short of the parameter list at offset 1024: a request that would cross it goes
// on its own.
TEST_F(Combining, VendorEntriesNeverReachTheParameterList)
{
    ControllerScenario scenario;
    scenario.capability = 0x4080;
    ASSERT_TRUE(ready(scenario));
    controller->withholdCompletions(true);
    // Occupies the device so that the next four are collected.
    write(60000, 8);
    const uint64_t lbas[] = {1000, 3000, 200, 9000};
    for (uint64_t lba : lbas) {
        // 2048 + 61440 bytes span 15.5 pages of 4096, which takes 16 entries.
        HostRequest &w = write(lba, 120, 2048); // 60 KiB from mid-page: 16 entries
        EXPECT_EQ(static_cast<Ptstor::RequestContext *>(w.srb.SrbExtension)->frame.sgCount, 16u);
    }
    harness.runFor(1);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(controller->frameErrors(), 0u);
    EXPECT_EQ(controller->vendorFrames(), 1u);
    // Three requests use 48 entries; the fourth would add 16 more, so it is sent separately.
    EXPECT_EQ(controller->vendorDescriptors(), 3u);
    for (uint64_t lba : lbas)
        EXPECT_TRUE(expectData(lba, 120)) << lba;
}

// A descriptor holds the LBA's low 32 bits: requests reaching 2^32 are sent alone.
TEST_F(Combining, VendorStageKeepsRequestsAt4GiBlocksApart)
{
    ControllerScenario scenario;
    scenario.capability = 0x4080;
    // Sparse, because 2^40 blocks are needed to reach past 2^32.
    scenario.luns = {{0, 0, 1ull << 40, ControllerScenario::Lun::Sparse}};
    ASSERT_TRUE(ready(scenario));
    controller->withholdCompletions(true);
    const uint64_t high = 1ull << 32;
    write(7, 8, 0, 16);
    // The first ends exactly at 2^32, the second crosses it and the next two lie beyond it. Cut to
    // 32 bits, those two would land on blocks 100 and 8.
    const uint64_t lbas[] = {high - 8, high - 4, high + 100, 2 * high + 8, 300};
    for (uint64_t lba : lbas)
        write(lba, 8, 0, 16);
    harness.runFor(1);
    controller->withholdCompletions(false);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(controller->frameErrors(), 0u);
    // Only four blocks, because the write at high - 4 covers the other four.
    EXPECT_TRUE(expectData(high - 8, 4));
    // The casts give the list a single element type, without which it would not compile.
    for (uint64_t lba : {high - 4, high + 100, 2 * high + 8, uint64_t(300), uint64_t(7)})
        EXPECT_TRUE(expectData(lba, 8)) << lba;
    // Nothing reached block 100 or 8 of the low 4 GiB blocks.
    HostRequest &low = transferSrb(Op::Read, 16, 100, 1);
    srbs().submit(low);
    ASSERT_TRUE(runUntilSrbsDone());
    // A write for high + 100 that went astray would leave 2 in this byte: 0 x 7 + 1 + 1.
    EXPECT_EQ(low.data[0], 0);
}

} // namespace
} // namespace PtstorTest
