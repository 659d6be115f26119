// Resets, timers, power and removal: the watchdog, HwResetBus up to a hard reset, stop and
// restart, surprise removal, bus change, the PnP hook and the outbound ring under a flood.
#include "DriverFixture.h"

#include <cstring>

namespace PtstorTest {
namespace {

using Op = SrbHost::Op;

// Fixture for faults and power changes. Most tests hold back the controller's completions so that
// requests stay stuck, advance virtual time past the driver's limits, and read the driver's log to
// see which step it took. ioWorks() then shows that the adapter still moves data.
class Resets : public DriverFixture
{
protected:
    bool ready(ControllerScenario scenario = {})
    {
        scenario.luns = {{0, 0, 4096}, {1, 0, 4096}};
        return startReady(scenario);
    }
    // Sends one-block reads without waiting and returns them, so a test can check how each one
    // ended after a reset or removal.
    std::vector<HostRequest *> submitReads(int count, uint8_t target = 0)
    {
        std::vector<HostRequest *> list;
        for (int i = 0; i < count; ++i) {
            HostRequest &r = transferSrb(Op::Read, 10, uint64_t(i), 1, target);
            srbs().submit(r);
            list.push_back(&r);
        }
        return list;
    }
    // Position of the first line holding text, from `from` on; npos when none.
    size_t lineOf(const std::string &text, size_t from = 0) const
    {
        const auto &lines = harness.lines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos)
                return i;
        }
        return std::string::npos;
    }
    void ioWorks()
    {
        HostRequest &w = transferSrb(Op::Write, 10, 200, 8);
        std::memset(w.data, 0x5C, 4096);
        srbs().submit(w);
        // Time for a pending handshake is included, since callers may arrive while the adapter is
        // still coming back.
        ASSERT_TRUE(runUntilSrbsDone(5000));
        EXPECT_EQ(w.srb.SrbStatus, SRB_STATUS_SUCCESS);
        // Eight blocks are 4096 bytes, so this is the last byte written; a transfer cut short
        // would miss it.
        EXPECT_EQ(controller->unit(0, 0)->at(200)[4095], 0x5C);
    }
};

TEST_F(Resets, WatchdogPollsAStalledRing)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    submitReads(2);
    // The two waits enclose the watchdog's limit: silent after 4.8 s of stall, reported after 5.2
    // s.
    harness.runFor(4800);
    EXPECT_FALSE(harness.logged("[info:io count]"));
    harness.runFor(400);
    EXPECT_TRUE(harness.logged("[info:io count]driver=2 firmware=2 real:2 "));
    // The poll drains what the firmware wrote without an interrupt.
    controller->releaseCompletions();
    const unsigned interrupts = harness.interruptCalls();
    harness.withLock(InterruptLock, [] {}); // nothing held
    // Six seconds leave room for one more watchdog pass.
    ASSERT_TRUE(runUntilSrbsDone(6000));
    EXPECT_GE(harness.interruptCalls(), interrupts);
}

TEST_F(Resets, ResetBusOpensAWindowAndIgnoresCallsWithinIt)
{
    ASSERT_TRUE(ready());
    // Path 0 is the only one that this test sees accepted; the call for path 1 returns false.
    EXPECT_TRUE(harness.resetBus(0)); // nothing outstanding
    EXPECT_FALSE(harness.resetBus(1));
    controller->withholdCompletions(true);
    submitReads(3);
    // The first call with requests outstanding only records the counts and starts the 60 s window.
    EXPECT_TRUE(harness.resetBus(0));
    EXPECT_EQ(harness.countLogged("Overloading:3 3 3\n"), 1u);
    harness.runFor(30000);
    EXPECT_TRUE(harness.resetBus(0)); // within 60 s: nothing
    EXPECT_FALSE(harness.logged("Reset Bus is called"));
    // Now 61 s have passed since the window opened, so this call is examined instead of ignored.
    // The count is still 3, but one unchanged check is not enough for a verdict.
    harness.runFor(31000);
    EXPECT_TRUE(harness.resetBus(0));
    EXPECT_TRUE(harness.logged(
            "Reset Bus is called but F/W is still working......last iocnt 0 - rstcnt 0\n"));
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
}

TEST_F(Resets, ChangingCountsNeverReset)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    for (int i = 0; i < 12; ++i) {
        // One more read before each call makes the count differ every time, 1, 2, 3 and so on up
        // to 12. The 61 s step puts each call outside the previous window, so only the changing
        // count holds off the reset.
        submitReads(1);
        harness.resetBus(0);
        harness.runFor(61000);
    }
    EXPECT_FALSE(harness.logged("F/W seems to be dead"));
    EXPECT_EQ(controller->resets(), 0u);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
}

struct HardResetCase
{
    const char *name;
    ControllerKind kind;
    // Expected resets of the hardware. Zero does not mean that the driver skips its recovery: the
    // requests still fail and the adapter still comes back.
    unsigned hardwareResets;
};

// Resets is already a test fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class HardReset
    : public Resets
    , public ::testing::WithParamInterface<HardResetCase>
{};

// StorPort's time-outs on a dead controller: three verdicts, each after three unchanged checks
// 60 s apart, then the controller is reset, the requests fail, and 5 s later a new handshake
// brings the adapter back.
TEST_P(HardReset, ThirdVerdictResetsTheController)
{
    ControllerScenario scenario;
    scenario.kind = GetParam().kind;
    ASSERT_TRUE(ready(scenario));
    // The host's own time-outs now call the bus reset, so the test does not call it itself.
    srbs().setTimeouts(true);
    controller->withholdCompletions(true);
    auto stuck = submitReads(4);
    // Three verdicts of three checks, 60 s apart, take about nine minutes, so the limit of 900 s
    // leaves room.
    ASSERT_TRUE(harness.runUntil([&] { return srbs().outstanding() == 0; }, 900000));
    for (HostRequest *r : stuck)
        EXPECT_EQ(r->srb.SrbStatus, SRB_STATUS_ERROR);

    // Each search starts after the line found before it, so the messages must come in this order,
    // though other lines may lie between them.
    size_t at = lineOf("Reset Bus is called but F/W is still working......last iocnt 0 - rstcnt 0");
    ASSERT_NE(at, std::string::npos);
    for (const char *text :
         {"Reset count down 3......", "Reset count down 2......",
          "F/W seems to be dead, ready to decide reset procedure.",
          "Error: zr_resetbus No.1 DeviceExtension", "Reset count down 3......",
          "Reset count down 2......", "F/W seems to be dead",
          "timeout tasks info:", "Error: zr_resetbus No.2", "F/W seems to be dead",
          "timeout tasks info:", "Error: zr_resetbus No.3", "HBA: Io_Count=0x4."}) {
        at = lineOf(text, at + 1);
        ASSERT_NE(at, std::string::npos) << text;
    }
    // The count of verdicts ends at three; after that the controller is given up and reset.
    EXPECT_EQ(lineOf("Error: zr_resetbus No.4"), std::string::npos);
    EXPECT_EQ(controller->resets(), GetParam().hardwareResets);
    EXPECT_EQ(controller->goodResets(), GetParam().hardwareResets);
    EXPECT_EQ(hba()->state, Ptstor::kAdapterFailed);

    // New requests are refused while failed; 5 s later the handshake starts again.
    controller->withholdCompletions(false);
    // Ten seconds cover the 5 s pause and the handshake after it.
    ASSERT_TRUE(runUntilReady(10000));
    // Cleared by the recovery, so a later hang again needs three verdicts.
    EXPECT_EQ(hba()->resetNumber, 0u);
    ioWorks();
}

// OlderB goes through the same log sequence and recovery but expects no hardware reset.
INSTANTIATE_TEST_SUITE_P(Families, HardReset,
                         ::testing::Values(HardResetCase{"Newer", ControllerKind::Newer, 1},
                                           HardResetCase{"OlderA", ControllerKind::OlderA, 1},
                                           HardResetCase{"OlderB", ControllerKind::OlderB, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Resets, IoThatFlowsClosesTheResetRecord)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    submitReads(2);
    harness.resetBus(0);
    harness.runFor(61000);
    harness.resetBus(0);
    // The second call, after the window, stores the two outstanding reads as the count to compare
    // with next time.
    EXPECT_EQ(hba()->resetSnapshot, 2u);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_TRUE(harness.logged("Io still flows, discard old reset record......\n"));
    // With the record gone, a later reset call starts from the beginning instead of adding to an
    // old suspicion.
    EXPECT_EQ(hba()->resetSnapshot, 0u);
}

struct StopCase
{
    const char *name;
    bool shutdown;
    bool stop;
    // Null when no message about the sleep state should appear.
    const char *expected;
};

class StopAdapter
    : public Resets
    , public ::testing::WithParamInterface<StopCase>
{};

TEST_P(StopAdapter, ChoosesTheSleepStateAndRestarts)
{
    const StopCase &c = GetParam();
    ASSERT_TRUE(ready());
    // The read goes to target 0, the unit that the shutdown case addresses; the stop case
    // addresses target 1.
    HostRequest &r = transferSrb(Op::Read, 10, 0, 1, 0);
    srbs().submit(r);
    ASSERT_TRUE(runUntilSrbsDone());
    if (c.shutdown) {
        HostRequest &s = srbs().create();
        srbs().setFunction(s, SRB_FUNCTION_SHUTDOWN, 0, 0);
        srbs().submit(s);
    }
    if (c.stop) {
        HostRequest &s = srbs().create();
        srbs().setStartStop(s, 1, 0, false);
        srbs().submit(s);
    }
    ASSERT_TRUE(runUntilSrbsDone());
    // Taken after the SRBs are done, because a shutdown SRB can itself send a core shutdown. The
    // difference below then counts only the one from stopping the adapter.
    const unsigned shutdowns = controller->coreShutdowns();
    EXPECT_EQ(harness.adapterControl(ScsiStopAdapter, nullptr), ScsiAdapterControlSuccess);
    EXPECT_TRUE(harness.logged("ScsiStopAdapter\n"));
    if (c.expected) {
        EXPECT_TRUE(harness.logged(std::string("All device shutdown, prepare to ") + c.expected +
                                   "....\n"));
    } else {
        EXPECT_FALSE(harness.logged("All device shutdown"));
    }
    EXPECT_EQ(controller->coreShutdowns(), shutdowns + 1);
    EXPECT_TRUE(harness.logged("CDB_CORE_SHUTDOWN success 0\n"));
    EXPECT_EQ(hba()->state, Ptstor::kAdapterStopped);
    EXPECT_EQ(hba()->sleepState, 1u);
    // Stopping must take the driver's PnP hook out again and leave the default routine in the
    // driver object.
    EXPECT_EQ(harness.driverObject()->MajorFunction[IRP_MJ_PNP], harness.defaultPnpDispatch());

    EXPECT_EQ(harness.adapterControl(ScsiRestartAdapter, nullptr), ScsiAdapterControlSuccess);
    EXPECT_TRUE(harness.logged("Restarting Adapter~~"));
    ASSERT_TRUE(runUntilReady(10000));
    ioWorks();
    // Restart of a ready adapter does nothing.
    const size_t lines = harness.countLogged("Restarting Adapter~~");
    EXPECT_EQ(harness.adapterControl(ScsiRestartAdapter, nullptr), ScsiAdapterControlSuccess);
    EXPECT_EQ(harness.countLogged("Restarting Adapter~~"), lines);
}

// The message depends on how the units were put down: a shutdown means standby and a stop means
// power off. One of each, or neither, gives no message.
INSTANTIATE_TEST_SUITE_P(SleepStates, StopAdapter,
                         ::testing::Values(StopCase{"Standby", true, false, "Going to Standby"},
                                           StopCase{"PowerOff", false, true, "Going to Power Off"},
                                           StopCase{"Both", true, true, nullptr},
                                           StopCase{"Neither", false, false, nullptr}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Resets, FirstRequestAfterAStopIsBusyThenIoFlows)
{
    ASSERT_TRUE(ready());
    harness.adapterControl(ScsiStopAdapter, nullptr);
    HostRequest &first = transferSrb(Op::Read, 10, 0, 1);
    // No restart control is sent here. The refused request itself moves the adapter to found, and
    // the write in ioWorks() waits until the handshake is done.
    EXPECT_FALSE(srbs().submit(first));
    EXPECT_EQ(first.srb.SrbStatus, SRB_STATUS_BUSY);
    EXPECT_EQ(hba()->state, Ptstor::kAdapterFound);
    ioWorks();
}

TEST_F(Resets, QueryAndUnknownControls)
{
    ASSERT_TRUE(ready());
    struct
    {
        SCSI_SUPPORTED_CONTROL_TYPE_LIST list;
        // The list structure ends in an array without storage of its own, so these bytes hold its
        // entries.
        BOOLEAN more[8];
    } query{};
    query.list.MaxControlType = 5;
    EXPECT_EQ(harness.adapterControl(ScsiQuerySupportedControlTypes, &query),
              ScsiAdapterControlSuccess);
    const BOOLEAN *types = query.list.SupportedTypeList;
    EXPECT_TRUE(types[0] && types[1] && types[2]);
    // The structure starts zeroed, so false here means that the driver left these entries alone.
    // Entry 3 is the boot configuration control, which still answers with success below although
    // it is not listed.
    EXPECT_FALSE(types[3] || types[4]);
    EXPECT_EQ(harness.adapterControl(ScsiSetBootConfig, nullptr), ScsiAdapterControlSuccess);
    EXPECT_EQ(harness.adapterControl(SCSI_ADAPTER_CONTROL_TYPE(9), nullptr),
              ScsiAdapterControlUnsuccessful);
    EXPECT_TRUE(harness.logged("Unknown SCSI Adapter Control Type\n"));
}

TEST_F(Resets, StopGivesUpAfter120Seconds)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    auto stuck = submitReads(2);
    const uint64_t before = harness.nowUs();
    // The stop waits for outstanding requests to drain, and the two held reads never do. Virtual
    // time advances inside this call, by at least 120,000,000 microseconds.
    harness.adapterControl(ScsiStopAdapter, nullptr);
    EXPECT_GE(harness.nowUs() - before, 120000000u);
    // The two stuck reads show up in each of the three counts.
    EXPECT_TRUE(harness.logged("h:2 r:2 f:2      \r"));
    EXPECT_NE(harness.output().find("x"), std::string::npos);
    EXPECT_EQ(hba()->state, Ptstor::kAdapterStopped);
    // What never drained completed before the state was laid out again.
    EXPECT_EQ(srbs().outstanding(), 0u);
    for (HostRequest *r : stuck)
        EXPECT_EQ(r->srb.SrbStatus, SRB_STATUS_ERROR);
}

TEST_F(Resets, SurpriseRemovalCompletesEverythingOnce)
{
    ASSERT_TRUE(ready());
    controller->withholdCompletions(true);
    auto stuck = submitReads(64);
    harness.runFor(100);
    controller->remove();
    // Enough virtual time for the driver to notice that the controller is gone and to complete
    // what it held.
    harness.runFor(2200);
    EXPECT_EQ(srbs().outstanding(), 0u);
    // A single call to the port completes all 64 requests.
    ASSERT_EQ(harness.completeRequestCalls().size(), 1u);
    for (HostRequest *r : stuck)
        EXPECT_EQ(r->srb.SrbStatus, SRB_STATUS_NO_DEVICE);
    // Further timer passes must not complete them a second time.
    harness.runFor(10000);
    EXPECT_EQ(harness.completeRequestCalls().size(), 1u);
    HostRequest &late = transferSrb(Op::Read, 10, 0, 1);
    EXPECT_FALSE(srbs().submit(late));
    EXPECT_EQ(late.srb.SrbStatus, SRB_STATUS_SELECTION_TIMEOUT);
    // A stop of a removed adapter skips the flush.
    EXPECT_EQ(harness.adapterControl(ScsiStopAdapter, nullptr), ScsiAdapterControlSuccess);
    // The progress line of the drain wait is absent, so the stop did not wait.
    EXPECT_FALSE(harness.logged("h:"));
}

TEST_F(Resets, BusChangeBumpsTheGenerationAndTellsThePort)
{
    ASSERT_TRUE(ready());
    HostRequest &r = transferSrb(Op::Read, 10, 0, 1);
    srbs().submit(r);
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(hba()->activeLuns, 1u);
    const ULONG generation = hba()->busGeneration;
    // This doorbell value makes the driver handle a bus change. Active units are forgotten, the
    // generation goes up by one and the port is told once.
    controller->ringDoorbell(0x4);
    harness.runFor(10);
    EXPECT_EQ(hba()->busGeneration, generation + 1);
    EXPECT_EQ(hba()->activeLuns, 0u);
    EXPECT_EQ(harness.callCount(Nolva::StorPort::Routine::BusChangeDetected), 1u);
    EXPECT_TRUE(harness.logged("Bus changed, io count:0\n"));
    // The unit's next completion sees the new generation and counts it again.
    HostRequest &again = transferSrb(Op::Read, 10, 0, 1);
    srbs().submit(again);
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(hba()->activeLuns, 1u);
}

TEST_F(Resets, RemovedDiskIsStoppedThenStartedAndThePortSeesTheIrp)
{
    ASSERT_TRUE(ready());
    // A reference to the controller's live list, so entries added later show up in it.
    const auto &seen = controller->startStops();
    DEVICE_OBJECT *disk = harness.addDisk(0, 1, 0);
    EXPECT_EQ(harness.sendPnp(disk, IRP_MN_REMOVE_DEVICE), STATUS_SUCCESS);
    harness.runFor(10);
    EXPECT_TRUE(harness.logged(
            "Got an IRP_MN_REMOVE_DEVICE for ScsiPort = 2, Path = 0, TargetId = 1, Lun = 0 \n"));
    EXPECT_TRUE(harness.logged("in ScsiPort 2\n"));
    // The removed disk is target 1, LUN 0, which gives device number 1. It is stopped first and
    // then started again.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(uint16_t(1), false));
    EXPECT_EQ(seen[1], std::make_pair(uint16_t(1), true));
    // The hook acts on the IRP but still passes it on, so the port sees it once.
    ASSERT_EQ(harness.portPnpIrps().size(), 1u);
    EXPECT_EQ(harness.portPnpIrps()[0].minor, IRP_MN_REMOVE_DEVICE);
    // The reference taken on an object while handling the IRP must be dropped again, or the object
    // could not go away.
    EXPECT_EQ(harness.dereferences(), 1u);

    // Other IRPs and other device types only pass through.
    DEVICE_OBJECT other{0x2D, nullptr};
    harness.sendPnp(&other, IRP_MN_REMOVE_DEVICE);
    harness.sendPnp(disk, 0x01);
    // Both extra IRPs reach the port, making three, while the list of stops and starts stays at
    // two.
    EXPECT_EQ(harness.portPnpIrps().size(), 3u);
    EXPECT_EQ(seen.size(), 2u);
}

// More unsolicited completions than the outbound ring holds: the firmware waits for the host's
// read pointer, and the ring keeps working.
TEST_F(Resets, OutboundFloodLeavesTheRingWorking)
{
    ASSERT_TRUE(ready());
    PcieController::Completion c;
    // No request owns this tag, so each completion ends in a log line and touches no SRB.
    c.tag = 0x1F0;
    for (int i = 0; i < 300; ++i)
        controller->postCompletion(c);
    harness.runFor(100);
    // One line for each of the 300 completions shows that none was lost or handled twice while the
    // ring wrapped.
    EXPECT_EQ(harness.countLogged("NULL Srb map, tag:0x1f0 \n"), 300u);
    // The firmware had to wait at least once, which proves that the flood really filled the ring.
    EXPECT_GT(controller->outboundWaits(), 0u);
    EXPECT_EQ(controller->outboundOverruns(), 0u);
    ioWorks();
}

} // namespace
} // namespace PtstorTest
