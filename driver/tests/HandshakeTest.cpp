/*
 * Runs the driver through its handshake with simulated firmware and checks both ends: the driver's
 * message unit and what the controller recorded. One group of tests covers success, for different
 * controller kinds, modes and capability pages, and goes on to send real requests with the
 * negotiated sizes. The other makes the firmware misbehave through a ControllerScenario, with bad
 * checksums, wrong signatures, unusable limits or silence, and expects a restart, a refusal or a
 * timeout. The scenario is fixed before the controller is attached, and time passes only while the
 * harness runs, so the millisecond bounds are part of each expectation.
 */
#include "DriverFixture.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace PtstorTest {
namespace {

class HandshakeEndToEnd
    : public DriverFixture
    , public ::testing::WithParamInterface<std::tuple<ControllerKind, bool>>
{};

TEST_P(HandshakeEndToEnd, ReachesReadyAndFirmwareAcceptsPages)
{
    const auto [kind, dump] = GetParam();
    ControllerScenario scenario;
    scenario.kind = kind;
    // Two hours in units of 100 ns. It must be set before the start, because the host sends its
    // local time during the handshake; the expected seconds below include the same 7200.
    harness.setLocalTimeOffset(2 * 3600 * 10'000'000LL);
    ASSERT_TRUE(startReady(scenario, dump));

    Ptstor::HbaExtension *h = hba();
    const Ptstor::MessageUnit &mu = h->mu;
    EXPECT_EQ(mu.handshakeState, Ptstor::kHandshakeDone);
    EXPECT_TRUE(controller->handshakeComplete());
    EXPECT_EQ(controller->pagesAccepted(), 0x1Cu);
    EXPECT_TRUE(controller->pageErrors().empty()) << controller->pageErrors().front();
    EXPECT_EQ(controller->signatureMismatches(), 0u);

    // The extension sits above 4 GiB: every high half must reach the firmware.
    ASSERT_GT(mu.pagePhysical >> 32, 0u);
    EXPECT_EQ(controller->pageAddress(), mu.pagePhysical);
    const auto &info = controller->hostInfo();
    EXPECT_EQ(info.hostType, dump ? 5 : 2);
    EXPECT_EQ(info.constant, 8);
    EXPECT_EQ(info.version[0], Ptstor::kVersionMajor);
    EXPECT_EQ(info.version[3], Ptstor::kVersionBuild);
    EXPECT_EQ(info.hostTag, 0x56781234u);
    const uint64_t expectedSeconds = 1797206400ull + 2 * 3600;
    EXPECT_GE(info.localSeconds, expectedSeconds);
    // The minute of slack allows for the time the handshake itself takes.
    EXPECT_LT(info.localSeconds, expectedSeconds + 60);
    const auto &list = controller->commandList();
    EXPECT_EQ(list.inboundRing, mu.inboundRingPhysical);
    // OlderB is given an address four bytes below the ring, which is where the outbound shadow
    // lies; the check on outboundShadow further down ties the two together.
    EXPECT_EQ(list.outboundRing, kind == ControllerKind::OlderB ? mu.outboundRingPhysical - 4
                                                                : mu.outboundRingPhysical);
    EXPECT_EQ(controller->ringDepth(), dump ? 2u : 256u);
    // The exponents stand for the ring depths checked just above: 2 to the 8th is 256 and 2 to the
    // 1st is 2.
    EXPECT_EQ(list.depth22, dump ? 1 : 8); // capability bit 14: the exponent

    // The shadows: the inbound one holds n, the outbound one (where it has base registers) sits
    // at the address given to them.
    EXPECT_EQ(*reinterpret_cast<volatile uint32_t *>(mu.inboundShadow), mu.depth);
    if (kind == ControllerKind::OlderB) {
        EXPECT_EQ(mu.outboundShadow + 4, mu.outboundRing);
    }

    // Message word first, then the doorbell; every write fenced.
    const auto &log = harness.registerLog();
    const uint32_t doorbell = kind == ControllerKind::Newer ? 0x10460 : 0x20400;
    const uint32_t message0 = kind == ControllerKind::Newer ? 0x10400 : 0x20430;
    size_t rings = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].kind != RegisterAccess::Write || log[i].offset != doorbell)
            continue;
        ++rings;
        // The entry before the doorbell is the fence of the message write, so the message word
        // itself is two back. The assertion keeps that index from wrapping below zero.
        ASSERT_GE(i, 2u);
        EXPECT_EQ(log[i - 2].offset, message0);
        EXPECT_EQ(log[i - 2].value >> 16, 1u);
    }
    // Without this count the loop would also pass if the doorbell had never been rung.
    EXPECT_GE(rings, 6u);
    EXPECT_TRUE(everyWriteFenced());
    EXPECT_EQ(harness.callCount(Nolva::StorPort::Routine::Resume), 1u);

    const std::string mode = dump ? "dump" : "normal";
    EXPECT_TRUE(harness.logged("We are running at " + mode + " mode.\n"));
    EXPECT_TRUE(harness.logged("Support static source mode!!!\n"));
    const std::string stars(46, '*');
    EXPECT_TRUE(harness.logged(stars + "\n"));
    EXPECT_TRUE(harness.logged("ptstor.sys (2.9.0.12) compiled at "));
    // Exactly two lines of stars are expected, which the plain logged() check above cannot tell
    // from one.
    EXPECT_EQ(harness.countLogged(stars + "\n"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandshakeEndToEnd,
                         ::testing::Combine(::testing::Values(ControllerKind::OlderA,
                                                              ControllerKind::OlderB,
                                                              ControllerKind::Newer),
                                            ::testing::Bool()));

class Handshake : public DriverFixture
{};

TEST_F(Handshake, NormalModeLogAndCapabilities)
{
    ControllerScenario scenario;
    // Bit 14 makes the depth field an exponent, and bits 4 to 7 are switched on as well. The
    // result must show up unchanged as 0x40F0 in the extension.
    scenario.capability = 0x4000 | 0xF0;
    scenario.keepSourceModeBit15 = true;
    ASSERT_TRUE(startReady(scenario));
    // These strings have to match the driver's log output letter for letter, spelling included.
    for (const char *line :
         {"We are running at normal mode.\n", "zrFindAdapter: max_transfer_size = 256 KB\n",
          "set_port_configuration_information: NumberOfPhysicalBreaks 64\n",
          "zr_findadapter ret=1, max_io=256\n", "Support compact sg!!\n", "Support PRD in host\n",
          "Support Dynamic Source mode\n", "Support RCC\n", "Support dynamtic source mode!!!\n"})
        EXPECT_TRUE(harness.logged(line)) << line;
    EXPECT_EQ(hba()->capability, 0x40F0);
    EXPECT_EQ(hba()->combineMaxSingle, 65536u);
}

TEST_F(Handshake, WatchStopsOneCallAfterTheHandshake)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    // One more call is allowed, since a watch call may already be scheduled when the adapter
    // becomes ready. Twenty seconds without further calls show that it does not schedule itself
    // again.
    const size_t atReady = harness.countLogged("mu_check_handshake ");
    harness.runFor(20000);
    EXPECT_LE(harness.countLogged("mu_check_handshake "), atReady + 1);
    EXPECT_EQ(hba()->mu.watchState, 0u);
    EXPECT_FALSE(harness.logged("Warning! Handshake timeout"));
}

// The fields up to capability are what the firmware offers on page one; the next four are what the
// driver must make of them and report back. depthByte is an exponent when capability has bit 14
// and the plain depth otherwise.
struct PageCase
{
    const char *name;
    uint32_t maxTransfer;
    uint8_t inExp, outExp, depthField;
    uint16_t capability;
    uint32_t depth, inboundExponent, outboundExponent, depthByte;
    ControllerKind kind = ControllerKind::Newer;
};

class PageOne
    : public DriverFixture
    , public ::testing::WithParamInterface<PageCase>
{};

TEST_P(PageOne, AppliedAndReportedOnPageFour)
{
    const PageCase &p = GetParam();
    ControllerScenario scenario;
    scenario.kind = p.kind;
    scenario.maxTransferSize = p.maxTransfer;
    scenario.inboundExponent = p.inExp;
    scenario.outboundExponent = p.outExp;
    scenario.depthField = p.depthField;
    scenario.capability = p.capability;
    ASSERT_TRUE(startReady(scenario));
    const Ptstor::MessageUnit &mu = hba()->mu;
    EXPECT_EQ(mu.depth, p.depth);
    EXPECT_EQ(mu.inboundExponent, p.inboundExponent);
    EXPECT_EQ(mu.outboundExponent, p.outboundExponent);
    EXPECT_EQ(controller->commandList().depth22, p.depthByte);
    EXPECT_EQ(controller->commandList().inboundExponent, p.inboundExponent);
    EXPECT_EQ(controller->commandList().outboundExponent, p.outboundExponent);
    EXPECT_EQ(controller->ringDepth(), p.depth);
    // A ring entry holds 4 << exponent bytes, less 32 for the header, at 16 bytes an element:
    // exponent 9 gives (2048 - 32) / 16 = 126 and exponent 8 gives 62.
    EXPECT_EQ(mu.sgPerFrame, ((4u << p.inboundExponent) - 32) / 16);

    // The ring works at what was negotiated.
    Request &w = transfer(true, 0, 1);
    submit({&w});
    ASSERT_TRUE(harness.runUntil([] { return completed().size() == 1; }, 1000));
    EXPECT_EQ(w.srb.ScsiStatus, 0);

    // So do the operating system's requests, whose buffers lie on pages apart in physical
    // memory: from one element to as many as the port was told a request may have; each frame
    // is one the controller takes, and the data arrive.
    EXPECT_GE(mu.sgPerFrame, hba()->sgElements);
    // The offset places the buffer within its first page. Nine blocks at 4092 are 4608 bytes: 4 on
    // the first page, 4096 on the second and 508 on the third, hence 3 elements. The last two
    // sizes are whole pages, 32 and 64 of them.
    const struct
    {
        uint32_t blocks;
        size_t offset;
        unsigned elements;
    } sizes[] = {{1, 0, 1}, {3, 4096 - 4, 2}, {9, 4096 - 4, 3}, {256, 0, 32}, {512, 0, 64}};
    // Starts past block 0, which the request above wrote, and moves on by each size, so no
    // comparison can pass on data left by an earlier write.
    uint64_t lba = 8;
    for (const auto &size : sizes) {
        // The older kind is limited to 32 elements and therefore skips the 64-element size.
        if (size.elements > hba()->sgElements)
            continue;
        SCOPED_TRACE(std::to_string(size.blocks) + " blocks in " + std::to_string(size.elements) +
                     " elements");
        // Taken before each size, so that a rejected frame is reported against the size that
        // caused it.
        const unsigned errors = controller->frameErrors();
        HostRequest &r = transferSrb(SrbHost::Op::Write, 10, lba, size.blocks, 0, 0, size.offset);
        for (uint32_t i = 0; i < r.srb.DataTransferLength; ++i)
            r.data[i] = uint8_t(i * 7 + size.blocks);
        ASSERT_TRUE(srbs().submit(r));
        ASSERT_TRUE(runUntilSrbsDone());
        EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_SUCCESS);
        EXPECT_EQ(controller->frameErrors(), errors);
        // Compares against the simulated unit's own storage, so the data must have gone through
        // the scatter list to the right blocks.
        EXPECT_EQ(std::memcmp(controller->unit(0, 0)->at(lba), r.data, size.blocks * 512), 0);
        lba += size.blocks;
    }
}

// With bit 14 set, a depth field of 5 means 32 entries; without it, 16 means 16. ExponentZero
// starts from a depth of 1, is raised to the floor of 2 and is reported as exponent 1. Inbound
// exponents of 0, 2 and 7 all rise to 9 on the newer kind, while OlderA stops at 8. The outbound
// floor is 3.
INSTANTIATE_TEST_SUITE_P(
        Pages, PageOne,
        ::testing::Values(PageCase{"Defaults", 1u << 20, 9, 4, 8, 0x4000, 256, 9, 4, 8},
                          PageCase{"ExponentDepth", 1u << 20, 9, 4, 5, 0x4000, 32, 9, 4, 5},
                          PageCase{"PlainDepth", 1u << 20, 7, 3, 16, 0, 16, 9, 3, 16},
                          PageCase{"ZerosRaisedToFloors", 1u << 20, 0, 0, 0, 0, 2, 9, 3, 2},
                          PageCase{"ExponentZero", 1u << 20, 2, 1, 0, 0x4000, 2, 9, 3, 1},
                          // 32 entries per request: frames of 544 bytes fit entries of 1024.
                          PageCase{"OlderFamilyTakesWhatHoldsItsFrames", 1u << 20, 8, 4, 8, 0x4000,
                                   256, 8, 4, 8, ControllerKind::OlderA},
                          PageCase{"OlderFamilyZerosRaisedToFloors", 1u << 20, 0, 0, 0, 0, 2, 8, 3,
                                   2, ControllerKind::OlderA}),
        [](const auto &info) { return std::string(info.param.name); });

// A capability page whose limits leave nothing to work with: the controller of an all-zero page
// cannot take a request, address a device or move a block. The page is refused: the adapter
// never becomes ready, the watch fails it at its next call, and no frame reaches the controller.
struct LimitsCase
{
    const char *name;
    uint16_t maxDevices, maxOutstanding;
    uint32_t maxTransfer;
    uint8_t inExp, outExp, depthField;
    uint16_t capability;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LimitsCase &c, std::ostream *out)
{
    *out << c.name;
}

class AbsurdLimits
    : public DriverFixture
    , public ::testing::WithParamInterface<LimitsCase>
{};

TEST_P(AbsurdLimits, PageIsRefusedAndTheAdapterNeverStarts)
{
    const LimitsCase &c = GetParam();
    ControllerScenario scenario;
    scenario.maxDevices = c.maxDevices;
    scenario.maxOutstanding = c.maxOutstanding;
    scenario.maxTransferSize = c.maxTransfer;
    scenario.inboundExponent = c.inExp;
    scenario.outboundExponent = c.outExp;
    scenario.depthField = c.depthField;
    scenario.capability = c.capability;
    attach(scenario);
    ASSERT_TRUE(start());
    EXPECT_FALSE(runUntilReady(5000));
    EXPECT_TRUE(harness.logged("Page 1 has limits no adapter can work with!!\n"));
    EXPECT_EQ(controller->pagesAccepted(), 0u);

    // Exactly once: unlike a bad checksum, which is logged again on every restart, refused limits
    // do not lead to another attempt.
    EXPECT_EQ(harness.countLogged("Page 1 has limits no adapter can work with!!\n"), 1u);

    // Sent while the adapter is not ready, to prove that a waiting request is still completed once
    // the adapter fails and is not left hanging. The controller must never see it.
    Request &w = transfer(true, 0, 64, 8);
    submit({&w});
    ASSERT_TRUE(harness.runUntil([&] { return hba()->state == Ptstor::kAdapterFailed; }, 1000));
    EXPECT_EQ(hba()->mu.handshakeState, Ptstor::kHandshakeFailed);
    ASSERT_TRUE(harness.runUntil([] { return completed().size() == 1; }, 5000));
    EXPECT_EQ(controller->entriesIn(), 0u);
    EXPECT_EQ(controller->frameErrors(), 0u);
}

// Apart from AllZeros, each row breaks a single limit and keeps working values for the rest, so
// each check is tested alone. 511 is one byte short of a block.
INSTANTIATE_TEST_SUITE_P(
        Pages, AbsurdLimits,
        ::testing::Values(LimitsCase{"AllZeros", 0, 0, 0, 0, 0, 0, 0},
                          LimitsCase{"NoDevice", 0, 256, 1u << 20, 9, 4, 8, 0x4000},
                          LimitsCase{"NoOutstandingRequest", 128, 0, 1u << 20, 9, 4, 8, 0x4000},
                          LimitsCase{"TransferBelowOneBlock", 128, 256, 511, 9, 4, 8, 0x4000}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(Handshake, LowerTransferSizeIsTaken)
{
    ControllerScenario scenario;
    // Half of the 256 KB that discovery sets by default (64 elements of 4096 bytes), so the page
    // must lower the value already in the extension.
    scenario.maxTransferSize = 128 * 1024;
    ASSERT_TRUE(startReady(scenario));
    EXPECT_EQ(hba()->maxTransferSize, 128u * 1024);
    EXPECT_TRUE(harness.logged(
            "mu_hs_process_page: change hba_ptr->max_transfer_size from 256 KB to 128 KB\n"));
}

// The ring is 128-aligned, so the page crosses 512 KiB only by ending on the boundary.
TEST_F(Handshake, PageEndingOnA512KiBBoundaryMovesUp)
{
    // The extension starts at 0x1'0007'FF80, 128 bytes below a multiple of 512 KiB. The ring keeps
    // that address and only the page moves up to the boundary.
    attach(ControllerScenario{}, 0x1'0008'0000ull - 128);
    ASSERT_TRUE(start());
    const Ptstor::MessageUnit &mu = hba()->mu;
    EXPECT_EQ(mu.inboundRingPhysical, 0x1'0008'0000ull - 128);
    EXPECT_EQ(mu.pagePhysical, 0x1'0008'0000ull);
    ASSERT_TRUE(runUntilReady());
    // The firmware must be told the moved address, not the start of the ring.
    EXPECT_EQ(controller->pageAddress(), 0x1'0008'0000ull);
    EXPECT_TRUE(controller->pageErrors().empty());
}

TEST_F(Handshake, PageInsideABoundaryStays)
{
    // One 128-byte step lower than in the test above, the page ends before the boundary and can
    // share the ring's address.
    attach(ControllerScenario{}, 0x1'0008'0000ull - 256);
    ASSERT_TRUE(start());
    EXPECT_EQ(hba()->mu.pagePhysical, hba()->mu.inboundRingPhysical);
}

TEST_F(Handshake, BadChecksumOnceRestartsThenSucceeds)
{
    ControllerScenario scenario;
    scenario.checksum = ControllerScenario::Checksum::OnceBad;
    ASSERT_TRUE(startReady(scenario));
    // One message means the second attempt received a good page and no further restart followed.
    EXPECT_EQ(harness.countLogged("Page 1 has bad checksum!!\n"), 1u);
}

TEST_F(Handshake, BadChecksumAlwaysNeverReady)
{
    ControllerScenario scenario;
    scenario.checksum = ControllerScenario::Checksum::AlwaysBad;
    attach(scenario);
    ASSERT_TRUE(start());
    EXPECT_FALSE(runUntilReady(5000));
    // More than one message shows that the driver keeps starting over and does not give up after
    // the first bad page.
    EXPECT_GT(harness.countLogged("Page 1 has bad checksum!!\n"), 1u);
    EXPECT_EQ(controller->pagesAccepted(), 0u);
}

TEST_F(Handshake, StatusOtherThanOneRestarts)
{
    ControllerScenario scenario;
    scenario.badStatusAtState = 4;
    ASSERT_TRUE(startReady(scenario));
    const auto &states = controller->hostStates();
    const auto firstFour = std::find(states.begin(), states.end(), 4u);
    ASSERT_NE(firstFour, states.end());
    // The search begins at the first 4 because state 2 also occurs on the way up; only a 2 after
    // the 4 proves a restart.
    EXPECT_NE(std::find(firstFour, states.end(), 2u), states.end()); // started over
}

TEST_F(Handshake, WrongSignatureIsRefused)
{
    ControllerScenario scenario;
    // The controller expects a signature one bit away from the one the driver sends, so the
    // refusal comes from the firmware's side and is counted there.
    scenario.hostSignature = Ptstor::kHostSignature ^ 1;
    attach(scenario);
    ASSERT_TRUE(start());
    EXPECT_FALSE(runUntilReady(2000));
    EXPECT_GT(controller->signatureMismatches(), 0u);
}

TEST_F(Handshake, SilentFirmwareWarnsThenFails)
{
    ControllerScenario scenario;
    scenario.silentFromStart = true;
    attach(scenario);
    ASSERT_TRUE(start());
    // Long enough for the warning but not for giving up: after 20 s the adapter must not yet be
    // marked as failed.
    harness.runFor(20000);
    EXPECT_TRUE(harness.logged("mu_check_handshake 500, state 2\n"));
    EXPECT_TRUE(harness.logged("Warning! Handshake timeout, check register first : HBA Reg 0x0\n"));
    EXPECT_TRUE(harness.logged("No interrupt\n"));
    EXPECT_NE(hba()->state, Ptstor::kAdapterFailed);

    // The failure itself comes much later, hence the bound of 400 s. The 3 s run afterwards gives
    // the driver time to log its count of requests sent.
    ASSERT_TRUE(harness.runUntil([&] { return hba()->state == Ptstor::kAdapterFailed; }, 400000));
    EXPECT_EQ(hba()->mu.handshakeState, Ptstor::kHandshakeFailed);
    EXPECT_EQ(hba()->mu.watchState, 4u);
    harness.runFor(3000);
    EXPECT_TRUE(harness.logged("There is 0 io sent.\n"));
}

TEST_F(Handshake, FirmwareSilentMidwayNeverReady)
{
    ControllerScenario scenario;
    scenario.silentFromState = 5;
    attach(scenario);
    ASSERT_TRUE(start());
    EXPECT_FALSE(runUntilReady(15000));
    EXPECT_TRUE(harness.logged("Warning! Handshake timeout"));
    // After 15 s the handshake has been warned about but is still open, neither done nor failed.
    EXPECT_EQ(hba()->mu.handshakeState, Ptstor::kHandshakeStarted);
}

} // namespace
} // namespace PtstorTest

namespace PtstorTest {
namespace {

// With interrupts held off the line never rises; after 10 s the watch finds the firmware's
// doorbell in the cause register and hands each round to the DPC.
TEST_F(Handshake, WatchIssuesTheDpcForAPendingDoorbell)
{
    attach(ControllerScenario{});
    // The steps are run one by one instead of through start(), because interruptsHeldOff must be
    // set after findAdapter has set up the extension and before initialization begins the
    // handshake.
    ASSERT_EQ(harness.runDriverEntry(&DriverEntry, false), STATUS_SUCCESS);
    ASSERT_EQ(harness.findAdapter(), SP_RETURN_FOUND);
    hba()->interruptsHeldOff = TRUE;
    ASSERT_TRUE(harness.initializeAdapter());
    // Needs more than the default bound of 20 s, as the watch steps in only after 10 s and then
    // has to carry every round.
    ASSERT_TRUE(runUntilReady(60000));
    EXPECT_TRUE(harness.logged("HS isr Reg 0x1\n"));
    EXPECT_FALSE(harness.logged("No Doorbell sent"));
    // No interrupt call together with some DPC calls shows that the watch alone moved the
    // handshake forward.
    EXPECT_EQ(harness.interruptCalls(), 0u);
    EXPECT_GT(harness.dpcCalls(), 0u);
}

} // namespace
} // namespace PtstorTest
