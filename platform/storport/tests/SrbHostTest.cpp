// The SRB host and the address map behind it: SRB faults, StorPortCompleteRequest, the port's
// time-outs, scatter/gather lists over discontiguous pages and the lookups after changes.
#include "SrbHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Nolva::StorPort::AddressMap;
using Nolva::StorPort::Harness;
using Nolva::StorPort::Routine;
using Nolva::StorPort::SrbHost;

// Requests in the order the port started them. The pointers are borrowed from the SRB host or the
// test, so SetUp empties the list before they can go stale.
std::vector<SCSI_REQUEST_BLOCK *> g_started;
unsigned g_resets = 0;

ULONG findAdapter(PVOID, PVOID, PVOID, char *, PORT_CONFIGURATION_INFORMATION *config, BOOLEAN *)
{
    config->MaximumTransferLength = 64 * 1024;
    // 64 KiB is 16 pages, plus one for a buffer that starts inside a page.
    config->NumberOfPhysicalBreaks = 17;
    return SP_RETURN_FOUND;
}
BOOLEAN initialize(PVOID)
{
    return TRUE;
}
BOOLEAN interrupt(PVOID)
{
    return FALSE;
}
BOOLEAN buildIo(PVOID, PSCSI_REQUEST_BLOCK)
{
    return TRUE;
}
BOOLEAN startIo(PVOID, PSCSI_REQUEST_BLOCK srb)
{
    // Accepts the request without completing it, so it stays outstanding until a test completes it
    // or the port does.
    g_started.push_back(srb);
    return TRUE;
}
BOOLEAN resetBus(PVOID, ULONG)
{
    // Counts the call but completes nothing, so a request that timed out remains held.
    ++g_resets;
    return TRUE;
}
NTSTATUS entry(DRIVER_OBJECT *driver, UNICODE_STRING *path)
{
    HW_INITIALIZATION_DATA init = {};
    init.HwInitializationDataSize = sizeof(init);
    init.HwFindAdapter = &findAdapter;
    init.HwInitialize = &initialize;
    init.HwInterrupt = &interrupt;
    init.HwBuildIo = &buildIo;
    init.HwStartIo = &startIo;
    init.HwResetBus = &resetBus;
    init.DeviceExtensionSize = 64;
    init.SrbExtensionSize = 256;
    return NTSTATUS(StorPortInitialize(driver, path, &init, nullptr));
}

class SrbHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive the fixture, so results of the previous test have to be cleared
        // before the miniport starts.
        g_started.clear();
        g_resets = 0;
        ASSERT_TRUE(harness.start(&entry, false));
    }
    void complete(SCSI_REQUEST_BLOCK *srb)
    {
        StorPortNotification(RequestComplete, harness.deviceExtension(), srb);
    }
    Harness harness;
    // Built from the harness and so declared after it. It exists before SetUp starts the miniport
    // and is destroyed first.
    SrbHost host{harness};
};

TEST_F(SrbHostTest, EachSrbCompletesExactlyOnce)
{
    SrbHost::Request &r = host.create(4096);
    host.setTransfer(r, SrbHost::Op::Read, 10, 1, 0, 8, 8);
    ASSERT_TRUE(host.submit(r));
    ASSERT_EQ(g_started.size(), 1u);
    EXPECT_EQ(host.outstanding(), 1u);
    complete(&r.srb);
    EXPECT_EQ(host.outstanding(), 0u);
    EXPECT_EQ(host.faults(), 0u);
    // The request is no longer outstanding, so completing it again is recorded as a fault and not
    // carried out silently.
    complete(&r.srb);
    ASSERT_EQ(host.faults(), 1u);
    EXPECT_EQ(host.faultLog()[0], "second completion");
    // A block that never went through submit, the other way a completion can be wrong.
    SCSI_REQUEST_BLOCK stranger{};
    complete(&stranger);
    EXPECT_EQ(host.faults(), 2u);
}

TEST_F(SrbHostTest, RequestsStayWithinThePortsLimits)
{
    SrbHost::Request &big = host.create(128 * 1024);
    host.setTransfer(big, SrbHost::Op::Write, 10, 0, 0, 0, 256); // beyond 64 KiB
    EXPECT_FALSE(host.submit(big));
    SrbHost::Request &breaks = host.create(64 * 1024 + 4096, 2048);
    // 128 blocks of 512 bytes from offset 2048 end at 67584, in the 17th page (16 * 4096 = 65536),
    // so both limits are met exactly.
    host.setTransfer(breaks, SrbHost::Op::Write, 10, 0, 0, 0, 128); // 64 KiB over 17 pages
    EXPECT_TRUE(host.withinLimits(breaks));
    SrbHost::Request &more = host.create(64 * 1024, 2048);
    // One block fewer: 65024 bytes from the same offset end at 67072, still in the 17th page.
    host.setTransfer(more, SrbHost::Op::Write, 10, 0, 0, 0, 127);
    EXPECT_TRUE(host.withinLimits(more));
    // The oversized request was refused before reaching startIo, and withinLimits doesn't submit
    // anything.
    EXPECT_TRUE(g_started.empty());
}

TEST_F(SrbHostTest, CompleteRequestCompletesEveryHeldSrbOfTheAddress)
{
    SrbHost::Request &a = host.create();
    SrbHost::Request &b = host.create();
    SrbHost::Request &c = host.create();
    host.setTransfer(a, SrbHost::Op::Read, 10, 1, 0, 0, 1);
    host.setTransfer(b, SrbHost::Op::Read, 10, 2, 0, 0, 1);
    host.setTransfer(c, SrbHost::Op::Read, 10, 1, 1, 0, 1);
    for (SrbHost::Request *r : {&a, &b, &c})
        host.submit(*r);
    // The wildcard LUN takes in both LUNs of target 1, so a and c complete while b on target 2
    // stays held.
    StorPortCompleteRequest(harness.deviceExtension(), 0, 1, SP_UNTAGGED, SRB_STATUS_BUS_RESET);
    EXPECT_EQ(host.outstanding(), 1u);
    EXPECT_EQ(a.srb.SrbStatus, SRB_STATUS_BUS_RESET);
    EXPECT_EQ(c.srb.SrbStatus, SRB_STATUS_BUS_RESET);
    StorPortCompleteRequest(harness.deviceExtension(), SP_UNTAGGED, SP_UNTAGGED, SP_UNTAGGED,
                            SRB_STATUS_NO_DEVICE);
    EXPECT_EQ(host.outstanding(), 0u);
    EXPECT_EQ(b.srb.SrbStatus, SRB_STATUS_NO_DEVICE);
    // The second call matched all addresses but reached just b; completing a or c twice would have
    // counted as a fault.
    EXPECT_EQ(host.faults(), 0u);
}

TEST_F(SrbHostTest, TimeOutsCallResetBusAndRestartTheTimers)
{
    host.setTimeouts(true);
    SrbHost::Request &r = host.create();
    host.setTransfer(r, SrbHost::Op::Read, 10, 0, 0, 0, 1);
    // In seconds, while runFor takes milliseconds. The first run ends at 9999 ms, just short of
    // the limit, and the next at 10001 ms, just past it.
    r.srb.TimeOutValue = 10;
    host.submit(r);
    harness.runFor(9999);
    EXPECT_EQ(g_resets, 0u);
    harness.runFor(2);
    EXPECT_EQ(g_resets, 1u);
    // The request is still held after the reset, so its timer starts over and runs out a second
    // time within these 10 seconds.
    harness.runFor(10000);
    EXPECT_EQ(g_resets, 2u);
    complete(&r.srb);
    // Three more time-out periods pass without a reset, since completion ended the timer.
    harness.runFor(30000);
    EXPECT_EQ(g_resets, 2u);
}

TEST_F(SrbHostTest, ScatterGatherListSplitsAtPagesOfDiscontiguousMemory)
{
    // The second argument is the offset within the first page: 400 bytes in, the 8192-byte
    // transfer splits into 3696 + 4096 + 400.
    SrbHost::Request &r = host.create(3 * 4096, 100 * 4);
    host.setTransfer(r, SrbHost::Op::Write, 10, 0, 0, 0, 16);
    STOR_SCATTER_GATHER_LIST *list =
            StorPortGetScatterGatherList(harness.deviceExtension(), &r.srb);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->NumberOfElements, 3u);
    EXPECT_EQ(list->List[0].Length, 4096u - 400);
    EXPECT_EQ(list->List[1].Length, 4096u);
    EXPECT_EQ(list->List[2].Length, 400u);
    // The first element must not end where the second begins; otherwise the buffer would be
    // contiguous and the test would prove less.
    EXPECT_NE(uint64_t(list->List[0].PhysicalAddress.QuadPart) + list->List[0].Length,
              uint64_t(list->List[1].PhysicalAddress.QuadPart));
    // Calls are numbered from the start of the harness, so the next one is the current count plus
    // one.
    harness.failCall(Routine::GetScatterGatherList,
                     harness.callCount(Routine::GetScatterGatherList) + 1);
    EXPECT_EQ(StorPortGetScatterGatherList(harness.deviceExtension(), &r.srb), nullptr);
}

TEST(AddressMapLookups, FollowMapsAndUnmaps)
{
    AddressMap map;
    // The arrays are adjacent virtually but mapped to separate physical ranges, so a lookup has to
    // pick the right region and not just extend its neighbour.
    static uint8_t memory[3][4096];
    ASSERT_TRUE(map.map(memory[0], 0x10000, 4096));
    ASSERT_TRUE(map.map(memory[1], 0x30000, 4096));
    // The virtual range is free, but 0x30800 falls inside 0x30000 to 0x30FFF, so the physical
    // overlap alone is enough to refuse it.
    EXPECT_FALSE(map.map(memory[2], 0x30800, 4096)); // overlaps physically
    uint64_t physical = 0;
    size_t contiguous = 0;
    ASSERT_TRUE(map.physicalOf(memory[1] + 100, &physical, &contiguous));
    EXPECT_EQ(physical, 0x30064u);
    EXPECT_EQ(contiguous, 4096u - 100);
    EXPECT_EQ(map.virtualOf(0x10010, 16), memory[0] + 16);
    // 0x10FF8 + 16 = 0x11008, eight bytes past the region's end at 0x11000.
    EXPECT_EQ(map.virtualOf(0x10ff8, 16), nullptr); // runs past the region
    // Removing the region has to end lookups in both directions, which the next two checks cover.
    map.unmap(memory[1]);
    EXPECT_FALSE(map.physicalOf(memory[1] + 100, &physical, &contiguous));
    EXPECT_EQ(map.virtualOf(0x30064, 4), nullptr);
    // Zeroed first because the load below fills in two bytes, while the comparison reads all four.
    uint32_t word = 0;
    EXPECT_TRUE(map.storeRelease(0x10004, 0xABCD, 2));
    EXPECT_TRUE(map.loadAcquire(0x10004, &word, 2));
    EXPECT_EQ(word, 0xABCDu);
    EXPECT_FALSE(map.loadAcquire(0x10005, &word, 2)); // unaligned
    // The unaligned load is the one fault. Failed lookups and the refused mapping don't count.
    EXPECT_EQ(map.dmaFaults(), 1u);
}

} // namespace
