/*
 * Drives the driver's entry point and adapter search against a simulated controller and compares
 * what they leave behind with values worked out in the test. The first table crosses a registry
 * setting, dump mode and the controller kind, then reads the results from the device extension,
 * the port configuration, the register log and the driver's log text. The second table varies PCI
 * ids and makes single port calls fail, and looks mainly at the answer of the search. In both, the
 * device is attached before DriverEntry runs, and DriverEntry runs before findAdapter. No test
 * here starts the handshake.
 */
#include "DriverFixture.h"

#include <tuple>

namespace PtstorTest {
namespace {

// The numeric values matter twice: One to Three are written to the registry as 1 to 3, and every
// value indexes the settings array in name(). A new entry needs its string at the same position
// there.
enum class Setting { Absent, One, Two, Three, Mistyped };

struct DiscoveryCase
{
    Setting setting;
    bool dump;
    ControllerKind kind;
};

// Builds the test name from the three parameters, for instance "TwoDumpOlderA". GoogleTest needs
// unique names made of letters, digits and underscores, and the arrays are indexed by enumerator
// value, so they must keep the enumerators' order.
std::string name(const ::testing::TestParamInfo<std::tuple<Setting, bool, ControllerKind>> &info)
{
    static const char *settings[] = {"Absent", "One", "Two", "Three", "Mistyped"};
    static const char *kinds[] = {"OlderA", "OlderB", "Newer", "SecondVendor"};
    return std::string(settings[int(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Dump" : "Normal") + kinds[int(std::get<2>(info.param))];
}

class DiscoveryTable
    : public DriverFixture
    , public ::testing::WithParamInterface<std::tuple<Setting, bool, ControllerKind>>
{};

TEST_P(DiscoveryTable, LimitsConfigurationAndMemory)
{
    const auto [setting, dump, kind] = GetParam();
    switch (setting) {
    case Setting::Absent:
        break;
    case Setting::One:
    case Setting::Two:
    case Setting::Three:
        harness.setRegistryDword(kParametersKey, u"Settings", uint32_t(setting));
        break;
    case Setting::Mistyped:
        // Four bytes, as long as a DWORD, but typed as a string. The expectations below treat it
        // like Absent, so a driver that looked at the size alone and took the value would fail
        // here.
        harness.setRegistryValue(kParametersKey, u"Settings", {REG_SZ, {'2', 0, 0, 0}});
        break;
    }
    ControllerScenario scenario;
    scenario.kind = kind;
    attach(scenario);
    ASSERT_EQ(harness.runDriverEntry(&DriverEntry, dump), STATUS_SUCCESS);
    ASSERT_EQ(harness.findAdapter(), SP_RETURN_FOUND);

    const bool older = kind == ControllerKind::OlderA || kind == ControllerKind::OlderB;
    // Two and Three give the same large limit, and dump mode overrides the setting. One, Absent
    // and Mistyped all end at 64 elements.
    const bool large = !dump && (setting == Setting::Two || setting == Setting::Three);
    const uint32_t sg = dump ? 16 : large ? 126 : 64;
    // Normal mode allows one 4096-byte page per element: 64 give 262144 bytes and 126 give 516096.
    // Dump mode has a fixed 131072, which is not 16 * 4096.
    const uint32_t transfer = dump ? 131072 : sg * 4096;
    // Only the element count is capped for the older kinds; the transfer size still follows the
    // uncapped sg. OlderA with Two expects 32 elements together with 516096 bytes.
    const uint32_t expectedSg = older && sg > 32 ? 32 : sg;
    const uint32_t maxIo = dump ? 1 : 256;

    Ptstor::HbaExtension *h = hba();
    EXPECT_EQ(h->sgElements, expectedSg);
    EXPECT_EQ(h->maxTransferSize, transfer);
    EXPECT_EQ(h->maxIo, maxIo);
    EXPECT_EQ(h->state, Ptstor::kAdapterFound);
    EXPECT_EQ(h->hostTag, 0x56781234u);
    EXPECT_EQ(h->family == Ptstor::Family::Newer, !older);

    const PORT_CONFIGURATION_INFORMATION &c = harness.portConfig();
    EXPECT_EQ(c.NumberOfPhysicalBreaks, expectedSg);
    EXPECT_EQ(c.MaximumTransferLength, transfer);
    EXPECT_EQ(c.MaximumNumberOfTargets, 128);
    EXPECT_EQ(c.MaximumNumberOfLogicalUnits, 2);
    EXPECT_EQ(c.Dma64BitAddresses, SCSI_DMA64_MINIPORT_FULL64BIT_SUPPORTED);
    EXPECT_EQ(c.CachesData, dump ? FALSE : TRUE);
    EXPECT_EQ(c.SynchronizationModel, StorSynchronizeFullDuplex);
    EXPECT_EQ(c.InterruptSynchronizationMode, InterruptSynchronizePerMessage);
    EXPECT_NE(c.HwMSInterruptRoutine, nullptr);

    const HW_INITIALIZATION_DATA &init = harness.initData();
    EXPECT_EQ(init.DeviceExtensionSize, Ptstor::DeviceExtensionSize(maxIo));
    EXPECT_EQ(init.SrbExtensionSize, 2416u);
    EXPECT_EQ(init.SpecificLuExtensionSize, 120u);
    EXPECT_EQ(init.NumberOfAccessRanges, 6u);
    const uint32_t n = dump ? 2 : 256;
    // Worked through: normal mode needs 256 * 2416 + 25728 + 256 * 80 = 664704 bytes, dump mode
    // 2416 + 25728 + 2 * 80 = 28304.
    EXPECT_EQ(harness.uncachedLength(), maxIo * 2416 + 25728 + n * 80);

    // Interrupts go off first: write 0, read back, write 0 - on the register BAR.
    const auto &log = harness.registerLog();
    // Stops the test before the fixed indexes below could run past the end. Five entries are the
    // two writes, their fences and the read between them.
    ASSERT_GE(log.size(), 5u);
    const uint32_t enable = older ? 0x2020C : 0x1020C;
    EXPECT_EQ(log[0].kind, RegisterAccess::Write);
    EXPECT_EQ(log[0].bar, controller->registerBar());
    EXPECT_EQ(log[0].offset, enable);
    EXPECT_EQ(log[1].kind, RegisterAccess::Fence);
    EXPECT_EQ(log[2].kind, RegisterAccess::Read);
    EXPECT_EQ(log[2].offset, enable);
    EXPECT_EQ(log[3].kind, RegisterAccess::Write);
    EXPECT_TRUE(everyWriteFenced());

    // In dump mode there is no driver object, so the PnP hook can be tested in normal mode only.
    DRIVER_OBJECT *driver = harness.driverObject();
    if (dump) {
        EXPECT_EQ(driver, nullptr);
        EXPECT_TRUE(harness.logged("We are running at dump mode.\n"));
    } else {
        ASSERT_NE(driver, nullptr);
        // The driver must have put its own PnP routine in place of the port's. The call below then
        // shows that this routine still passes the IRP on, exactly once, and returns its status.
        ASSERT_NE(driver->MajorFunction[IRP_MJ_PNP], harness.defaultPnpDispatch());
        IRP irp{};
        irp.Status = STATUS_SUCCESS;
        EXPECT_EQ(driver->MajorFunction[IRP_MJ_PNP](nullptr, &irp), STATUS_SUCCESS);
        EXPECT_EQ(harness.defaultPnpCalls(), 1u);
        EXPECT_TRUE(harness.logged("We are running at normal mode.\n"));
        // The logged size comes from the uncapped sg, at 4 KB an element: 256 KB for 64 and 504 KB
        // for 126, also on the older kinds.
        EXPECT_TRUE(harness.logged("zrFindAdapter: max_transfer_size = " + std::to_string(sg * 4) +
                                   " KB\n"));
    }
    EXPECT_TRUE(harness.logged("set_port_configuration_information: NumberOfPhysicalBreaks " +
                               std::to_string(expectedSg) + "\n"));
    EXPECT_TRUE(harness.logged("zr_findadapter ret=1, max_io=" + std::to_string(maxIo) + "\n"));
}

// Five settings, two modes and four kinds make 40 cases.
INSTANTIATE_TEST_SUITE_P(
        Discovery, DiscoveryTable,
        ::testing::Combine(::testing::Values(Setting::Absent, Setting::One, Setting::Two,
                                             Setting::Three, Setting::Mistyped),
                           ::testing::Bool(),
                           ::testing::Values(ControllerKind::OlderA, ControllerKind::OlderB,
                                             ControllerKind::Newer, ControllerKind::SecondVendor)),
        name);

// Which PCI functions are taken, and what a refused step of discovery answers.
struct ProbeCase
{
    const char *name;
    uint16_t vendor;
    uint16_t device;
    bool configSpace;
    Nolva::StorPort::Routine failing; // Routine::Count: none
    ULONG expected;
    // Which call of the failing routine is refused, counted from 1. RegisterMappingRefused uses 2,
    // so the first GetDeviceBase succeeds and the second fails.
    unsigned failingCall = 1;
};

class ProbeTable
    : public DriverFixture
    , public ::testing::WithParamInterface<ProbeCase>
{};

TEST_P(ProbeTable, FindAdapterAnswer)
{
    const ProbeCase &p = GetParam();
    ControllerScenario scenario;
    scenario.kind = ControllerKind::Newer;
    scenario.vendorId = p.vendor;
    scenario.deviceId = p.device;
    // Done by hand instead of through attach(), which always hands over a configuration space;
    // NoConfigSpace needs a null one.
    controller = std::make_unique<PcieController>(scenario, harness.addressMap());
    const auto config = controller->configSpace();
    harness.attachDevice(controller.get(), p.configSpace ? &config : nullptr, controller->bars());
    // The failure has to be armed before the driver runs, since the calls it hits are made during
    // discovery.
    if (p.failing != Nolva::StorPort::Routine::Count)
        harness.failCall(p.failing, p.failingCall);
    ASSERT_EQ(harness.runDriverEntry(&DriverEntry, false), STATUS_SUCCESS);
    EXPECT_EQ(harness.findAdapter(), p.expected);
    if (p.expected == SP_RETURN_ERROR) {
        // The text stops before the number, so the max_io reported on failure is left open.
        EXPECT_TRUE(harness.logged("zr_findadapter ret=2, max_io="));
        EXPECT_NE(hba()->state, Ptstor::kAdapterFound);
    } else {
        EXPECT_TRUE(harness.logged("zr_findadapter ret=1, max_io=256\n"));
    }
    // An unknown id must be turned down from configuration space alone: the register log stays
    // empty and no ids are kept in the extension.
    if (std::string(p.name) == "UnknownId") {
        EXPECT_TRUE(harness.registerLog().empty()); // no register touched
        EXPECT_EQ(hba()->vendorId, 0);
        EXPECT_EQ(hba()->deviceId, 0);
    }
}

using Nolva::StorPort::Routine;
// SecondVendorAnyDevice pairs a known vendor with an arbitrary device id and NewerIdAnyVendor does
// the reverse, so either half alone must be enough. UnknownId matches on neither. The rows after
// NoConfigSpace each refuse one port call.
INSTANTIATE_TEST_SUITE_P(
        Probe, ProbeTable,
        ::testing::Values(
                ProbeCase{"UnknownId", 0x1234, 0x9999, true, Routine::Count, SP_RETURN_ERROR},
                ProbeCase{"SecondVendorAnyDevice", 0x1E8B, 0x7777, true, Routine::Count,
                          SP_RETURN_FOUND},
                ProbeCase{"NewerIdAnyVendor", 0x4321, 0x8213, true, Routine::Count,
                          SP_RETURN_FOUND},
                ProbeCase{"NoConfigSpace", 0, 0, false, Routine::Count, SP_RETURN_ERROR},
                ProbeCase{"RangeRefused", 0, 0, true, Routine::ValidateRange, SP_RETURN_ERROR},
                ProbeCase{"MappingRefused", 0, 0, true, Routine::GetDeviceBase, SP_RETURN_ERROR},
                ProbeCase{"RegisterMappingRefused", 0, 0, true, Routine::GetDeviceBase,
                          SP_RETURN_ERROR, 2},
                ProbeCase{"NoUncachedExtension", 0, 0, true, Routine::GetUncachedExtension,
                          SP_RETURN_ERROR}),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace PtstorTest
