/*
 * Checks the user-space host with a tiny miniport and a one-register device. A fixture attaches
 * the device, and starting the harness runs the driver entry, which registers callbacks that map
 * the register and acknowledge interrupts. Running virtual time then makes the device raise its
 * line, and the tests read the outcome from the device, the register log and the call counters.
 * The callbacks are free functions, so they share the mapped base and the claim switch through
 * globals. Further tests cover the address map, registry queries and scatter/gather lists.
 */
#include "Harness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Nolva::StorPort::Harness;
using Nolva::StorPort::PciDevice;
using Nolva::StorPort::Routine;

// A device with one register (offset 0): its line is up from raiseAt until the register is
// written; an unclaimed device keeps it up.
class FakeDevice : public PciDevice
{
public:
    uint32_t readRegister(unsigned, uint32_t offset) override { return offset == 0 ? value : 0; }
    void writeRegister(unsigned, uint32_t offset, uint32_t v) override
    {
        if (offset == 0) {
            value = v;
            // Any write to the register acknowledges the interrupt, whatever the value. This is
            // what ends the interrupt when the miniport claims it.
            line = false;
        }
    }
    bool interruptLine() const override { return line; }
    // Once the line has been raised there is nothing left to schedule. Returning raiseAt again
    // would name a time already past.
    uint64_t nextEventUs() const override { return raised ? kNoEvent : raiseAt; }
    void advanceTo(uint64_t nowUs) override
    {
        // The raised flag, not line, guards this. After the acknowledgement nowUs is still beyond
        // raiseAt, so testing line would raise the interrupt again.
        if (!raised && nowUs >= raiseAt) {
            raised = true;
            line = true;
        }
    }
    uint32_t value = 0;
    uint64_t raiseAt = 5000;
    bool raised = false;
    bool line = false;
};

FakeDevice *g_device;
PUCHAR g_base;
bool g_claim = true;

ULONG findAdapter(PVOID, PVOID, PVOID, char *, PORT_CONFIGURATION_INFORMATION *config, BOOLEAN *)
{
    ACCESS_RANGE &range = config->AccessRanges[0];
    // The device extension is passed as null throughout this miniport, which keeps its state in
    // globals.
    if (!StorPortValidateRange(nullptr, PCIBus, 0, range.RangeStart, range.RangeLength, FALSE))
        return SP_RETURN_ERROR;
    g_base = static_cast<PUCHAR>(
            StorPortGetDeviceBase(nullptr, PCIBus, 0, range.RangeStart, range.RangeLength, FALSE));
    return g_base ? SP_RETURN_FOUND : SP_RETURN_ERROR;
}
BOOLEAN initialize(PVOID)
{
    return TRUE;
}
BOOLEAN interrupt(PVOID)
{
    // Returning before the register write leaves the line up, which produces the storm one of the
    // tests needs.
    if (!g_claim)
        return FALSE;
    StorPortWriteRegisterUlong(nullptr, reinterpret_cast<PULONG>(g_base), 1);
    // Adds a fence to the register log after the write, giving the log test a fixed order to
    // check.
    KeMemoryBarrier();
    return TRUE;
}
NTSTATUS entry(DRIVER_OBJECT *driver, UNICODE_STRING *path)
{
    HW_INITIALIZATION_DATA init = {};
    init.HwInitializationDataSize = sizeof(init);
    init.HwFindAdapter = &findAdapter;
    init.HwInitialize = &initialize;
    init.HwInterrupt = &interrupt;
    init.DeviceExtensionSize = 64;
    // Matches the single address range that SetUp gives the device; findAdapter reads
    // AccessRanges[0].
    init.NumberOfAccessRanges = 1;
    return NTSTATUS(StorPortInitialize(driver, path, &init, nullptr));
}

class HarnessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_device = &device;
        // The storm test clears this global, so it is set again before each test of the fixture.
        g_claim = true;
        harness.attachDevice(&device, nullptr, {{0xE000'0000ull, 0x1000}});
    }
    // Declared before the harness, so it is destroyed after it; the harness was given a pointer to
    // it.
    FakeDevice device;
    Harness harness;
};

TEST_F(HarnessTest, InterruptRunsAtTheDevicesTimeAndIsLogged)
{
    ASSERT_TRUE(harness.start(&entry, false));
    // The argument is in milliseconds: 10 moves the clock to 10000 us, past the device's 5000 us,
    // so the interrupt falls inside this run.
    harness.runFor(10);
    EXPECT_EQ(harness.interruptCalls(), 1u);
    EXPECT_EQ(device.value, 1u);
    EXPECT_EQ(harness.nowUs(), 10000u);
    ASSERT_EQ(harness.registerLog().size(), 2u);
    EXPECT_EQ(harness.registerLog()[0].kind, Nolva::StorPort::RegisterAccess::Write);
    EXPECT_EQ(harness.registerLog()[1].kind, Nolva::StorPort::RegisterAccess::Fence);
    EXPECT_FALSE(harness.guardTripped());
}

TEST_F(HarnessTest, UnclaimedInterruptStormTripsTheGuard)
{
    g_claim = false;
    ASSERT_TRUE(harness.start(&entry, false));
    harness.runFor(10);
    EXPECT_TRUE(harness.guardTripped());
    // With the line never dropping, the interrupt repeats at one moment and the run stops there
    // instead of reaching 10 ms.
    EXPECT_LT(harness.nowUs(), 10000u);
}

TEST_F(HarnessTest, RegistersAreReachableOnlyThroughTheAccessors)
{
    ASSERT_TRUE(harness.start(&entry, false));
    // The store runs in a child process that has to die, so the test itself survives the fault.
    EXPECT_DEATH(
            {
                volatile uint32_t *p = reinterpret_cast<volatile uint32_t *>(g_base);
                *p = 1;
            },
            "");
}

TEST_F(HarnessTest, FailedRoutineAnswersFailure)
{
    harness.failCall(Routine::ValidateRange);
    ASSERT_EQ(harness.runDriverEntry(&entry, false), STATUS_SUCCESS);
    EXPECT_EQ(harness.findAdapter(), SP_RETURN_ERROR);
    EXPECT_EQ(harness.findAdapter(), SP_RETURN_FOUND); // only the first call fails
    // The call that was made to fail is counted as well.
    EXPECT_EQ(harness.callCount(Routine::ValidateRange), 2u);
}

TEST(AddressMap, DmaOutsideTheMapIsAFault)
{
    Nolva::StorPort::AddressMap map;
    uint8_t memory[64] = {};
    ASSERT_TRUE(map.map(memory, 0x1000, sizeof(memory)));
    EXPECT_FALSE(map.map(memory + 8, 0x9000, 8)); // overlaps virtually
    uint8_t data[16];
    std::memset(data, 0xAB, sizeof(data));
    // Ends exactly at the region's end, 48 + 16 = 64, which is still inside.
    EXPECT_TRUE(map.write(0x1000 + 48, data, 16));
    EXPECT_EQ(memory[63], 0xAB);
    EXPECT_FALSE(map.write(0x1000 + 56, data, 16)); // runs past the end
    // Covers 0x0FF8 to 0x0FFF, the eight bytes just below the region.
    EXPECT_FALSE(map.read(0x0FF8, data, 8));
    // The two refused transfers count as faults; the refused mapping above does not.
    EXPECT_EQ(map.dmaFaults(), 2u);
    uint64_t physical = 0;
    size_t contiguous = 0;
    ASSERT_TRUE(map.physicalOf(memory + 10, &physical, &contiguous));
    EXPECT_EQ(physical, 0x100Au);
    // Bytes left from the address to the region's end: 64 - 10 = 54.
    EXPECT_EQ(contiguous, 54u);
}

TEST(Registry, DirectDwordQuery)
{
    Harness harness;
    harness.setRegistryDword(u"\\Key", u"Present", 7);
    harness.setRegistryValue(u"\\Key", u"Text", {REG_SZ, {'a', 0}});
    ULONG present = 0, text = 99, absent = 99, fallback = 5;
    auto query = [&](const char16_t *name, ULONG *out) {
        RTL_QUERY_REGISTRY_TABLE table[2] = {};
        table[0].Flags = RTL_QUERY_REGISTRY_DIRECT | RTL_QUERY_REGISTRY_TYPECHECK;
        table[0].Name = name;
        table[0].EntryContext = out;
        table[0].DefaultType = REG_DWORD << RTL_QUERY_REGISTRY_TYPECHECK_SHIFT | REG_DWORD;
        table[0].DefaultData = &fallback;
        table[0].DefaultLength = sizeof(fallback);
        // The path is spelled differently from the stored key, and so is the first value name, so
        // these queries also check that lookups ignore case.
        return RtlQueryRegistryValues(RTL_REGISTRY_ABSOLUTE | RTL_REGISTRY_OPTIONAL, u"\\key",
                                      table, nullptr, nullptr);
    };
    EXPECT_EQ(query(u"present", &present), STATUS_SUCCESS);
    EXPECT_EQ(present, 7u);
    EXPECT_EQ(query(u"Text", &text), STATUS_OBJECT_TYPE_MISMATCH);
    // A mismatch leaves the output untouched, neither converted nor replaced by the default.
    EXPECT_EQ(text, 99u);
    EXPECT_EQ(query(u"Absent", &absent), STATUS_SUCCESS);
    // A missing value isn't an error here: the default of 5 is stored and the call succeeds.
    EXPECT_EQ(absent, 5u);
}

} // namespace

namespace {

TEST(ScatterGather, SrbBufferSplitsAtPages)
{
    Harness harness;
    // The physical base lies 0x800 into a page. Adding the 0x100 below starts the transfer at
    // 0x900, leaving 0x1000 - 0x900 = 0x700 bytes in that page.
    Harness::DmaBuffer buffer = harness.allocateDma(3 * 4096, 0x3'0000'0800ull);
    SCSI_REQUEST_BLOCK srb{};
    srb.DataBuffer = buffer.data + 0x100;
    srb.DataTransferLength = 8192;
    STOR_SCATTER_GATHER_LIST *list = StorPortGetScatterGatherList(nullptr, &srb);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->NumberOfElements, 3u);
    EXPECT_EQ(uint64_t(list->List[0].PhysicalAddress.QuadPart), 0x3'0000'0900ull);
    EXPECT_EQ(list->List[0].Length, 0x700u);
    EXPECT_EQ(list->List[1].Length, 4096u);
    // 8192 - 1792 - 4096 = 2304 bytes. The memory is physically contiguous, yet the list is still
    // cut at each page.
    EXPECT_EQ(list->List[2].Length, 8192u - 0x700 - 4096);

    uint8_t unmapped[16];
    srb.DataBuffer = unmapped;
    srb.DataTransferLength = sizeof(unmapped);
    EXPECT_EQ(StorPortGetScatterGatherList(nullptr, &srb), nullptr);
}

} // namespace
