/*
 * Runs the driver's inbound and outbound message rings against a simulated controller. A test
 * describes the controller in a ControllerScenario, brings the adapter up with startReady, builds
 * requests with transfer and hands them over with submit. The harness then advances the simulation
 * until the completions arrive, and the test compares what the driver holds (ring depth, tags,
 * in-flight count, queues) with what the controller counted and wrote. Scenario fields take effect
 * through startReady, so they are filled in first, while faults, withheld completions and removal
 * are applied to the running controller. Tests that call ring or queue functions directly do so
 * under the StartIo lock.
 */
#include "DriverFixture.h"

#include <cstring>
#include <tuple>

namespace PtstorTest {
namespace {

class Rings : public DriverFixture
{
protected:
    // The completed list grows over the whole test, so a second wait must name the running total:
    // RoundTrip waits for 1 after the write and for 2 after the read. False means the bound ran
    // out first.
    bool runUntilCompleted(size_t count, uint64_t boundMs = 1000)
    {
        return harness.runUntil([count] { return completed().size() >= count; }, boundMs);
    }
    size_t writes(uint32_t offset) const { return writesTo(offset).size(); }
};

// The controller kind indexes the name array by its integer value, so the names must stay in the
// order of the enumerators. A new kind needs a name here before it is used as a parameter.
std::string roundTripName(const ::testing::TestParamInfo<std::tuple<ControllerKind, bool>> &info)
{
    static const char *kinds[] = {"OlderA", "OlderB", "Newer", "SecondVendor"};
    return std::string(kinds[int(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Compact" : "Standard");
}

class RoundTrip
    : public Rings
    , public ::testing::WithParamInterface<std::tuple<ControllerKind, bool>>
{};

TEST_P(RoundTrip, DataReachesTheLunAndComesBack)
{
    const auto [kind, compact] = GetParam();
    ControllerScenario scenario;
    scenario.kind = kind;
    // The two values differ in 0x10 alone, the compact scatter-gather capability. The check after
    // startReady confirms that the driver took the form this case is meant to cover.
    scenario.capability = compact ? 0x4010 : 0x4000;
    ASSERT_TRUE(startReady(scenario));
    ASSERT_EQ(bool(hba()->capability & Ptstor::kCapabilityCompactSg), compact);

    Request &w = transfer(true, 100, 16, 4);
    // The cast wraps modulo 256, so byte 0 is 3, byte 1 is 10 and byte 37 is 262 - 256 = 6.
    for (size_t i = 0; i < w.data.size; ++i)
        w.data.data[i] = uint8_t(i * 7 + 3);
    submit({&w});
    ASSERT_TRUE(runUntilCompleted(1));
    EXPECT_EQ(w.srb.ScsiStatus, 0);
    EXPECT_EQ(w.record->transferCount, 16u * 512);

    Request &r = transfer(false, 100, 16, 3);
    submit({&r});
    ASSERT_TRUE(runUntilCompleted(2));
    EXPECT_EQ(r.srb.ScsiStatus, 0);
    EXPECT_EQ(std::memcmp(r.data.data, w.data.data, w.data.size), 0);
    // Looks at the unit's own storage as well. A write and a read that went to the same wrong
    // block would still agree with each other in the check above.
    EXPECT_EQ(std::memcmp(controller->unit(0, 0)->at(100), w.data.data, w.data.size), 0);
    // With both requests done, nothing may stay accounted for: the counters return to zero and the
    // tag pool is full again. A leak here would shrink the usable queue with each request.
    EXPECT_EQ(hba()->inFlight, 0u);
    EXPECT_EQ(hba()->mu.outstanding, 0u);
    EXPECT_EQ(hba()->tags.count, Ptstor::TagPool::kTags);
    // Two requests cost one inbound and one outbound entry each, hence 2 and 2.
    EXPECT_EQ(controller->entriesIn(), 2u);
    EXPECT_EQ(controller->entriesOut(), 2u);
    EXPECT_EQ(controller->outboundOverruns(), 0u);

    // The firmware's outbound write pointer reached the shadow the driver told it about.
    const uint32_t shadow = *reinterpret_cast<volatile uint32_t *>(hba()->mu.outboundShadow);
    EXPECT_EQ(shadow, hba()->mu.outboundReadPointer);
    if (kind == ControllerKind::OlderB) {
        EXPECT_TRUE(writesTo(0x5B0).empty()); // no outbound-shadow base registers
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndSgForms, RoundTrip,
                         ::testing::Combine(::testing::Values(ControllerKind::OlderA,
                                                              ControllerKind::OlderB,
                                                              ControllerKind::Newer),
                                            ::testing::Bool()),
                         roundTripName);

// Crash-dump mode: no DPC, a ring of two, and the interrupt routine does the work.
TEST_F(Rings, DumpModeCompletesInTheInterruptRoutine)
{
    ASSERT_TRUE(startReady(ControllerScenario{}, true));
    ASSERT_EQ(hba()->mu.depth, 2u);
    ASSERT_FALSE(hba()->hasDpc);
    // Three requests against a ring of two, so one must wait until an earlier one has made room.
    // The completion path therefore has to send waiting requests too, without a DPC to help.
    std::vector<Request *> three;
    for (int i = 0; i < 3; ++i)
        three.push_back(&transfer(false, uint32_t(i), 1));
    submit(three);
    ASSERT_TRUE(runUntilCompleted(3));
    EXPECT_EQ(harness.dpcCalls(), 0u);
    for (Request *r : three)
        EXPECT_EQ(r->srb.ScsiStatus, 0);
}

TEST_F(Rings, OneRegisterWritePerBatchEachWay)
{
    ControllerScenario scenario;
    // The delay lets the whole batch be posted before completions come back, which is what makes a
    // single drain for 32 entries possible.
    scenario.completionLatencyUs = 100;
    ASSERT_TRUE(startReady(scenario));
    std::vector<Request *> batch;
    for (int i = 0; i < 32; ++i)
        batch.push_back(&transfer(false, uint32_t(i), 1));
    // Startup writes these registers as well. Clearing the log makes the counts below cover this
    // batch alone.
    harness.clearRegisterLog();
    submit(batch);
    EXPECT_EQ(writes(0x4018), 1u); // inbound write pointer
    ASSERT_TRUE(runUntilCompleted(32));
    EXPECT_EQ(writes(0x4070), 1u); // outbound read pointer: one drain for the whole batch
    EXPECT_TRUE(everyWriteFenced());
}

TEST_F(Rings, FullAtDepthUntilTheFirmwareRefills)
{
    ControllerScenario scenario;
    scenario.depthField = 2; // exponent: n = 4
    // Without refills the ring offers its initial four credits and no more, so completions alone
    // must not let the fifth request out.
    scenario.refill = ControllerScenario::Refill::Never;
    ASSERT_TRUE(startReady(scenario));
    ASSERT_EQ(hba()->mu.depth, 4u);

    std::vector<Request *> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(&transfer(false, uint32_t(i), 1));
    submit(five);
    EXPECT_EQ(hba()->mu.outstanding, 4u);
    EXPECT_EQ(hba()->ready.count, 1u);
    EXPECT_EQ(*reinterpret_cast<volatile uint32_t *>(hba()->mu.inboundShadow), 0xFFFu);
    ASSERT_TRUE(runUntilCompleted(4));
    // Gives a fifth request that was sent by mistake the time to complete and be noticed.
    harness.runFor(10);
    EXPECT_EQ(completed().size(), 4u); // the fifth waits: no credits
    EXPECT_EQ(hba()->ready.count, 1u);

    controller->refillCredits();
    // The test triggers the send itself after granting credits, and takes the StartIo lock because
    // SendPending works on the ready queue and the inbound ring.
    harness.withLock(StartIoLock, [&] { Ptstor::SendPending(hba(), 0); });
    ASSERT_TRUE(runUntilCompleted(5));
    EXPECT_EQ(five[4]->srb.ScsiStatus, 0);
}

TEST_F(Rings, RefillAfterCompletionsLetsTheQueueFlow)
{
    ControllerScenario scenario;
    scenario.depthField = 2;
    // Twelve requests are three times the depth of 4, so the queue empties only if returned
    // credits keep it moving. A missed refill shows as a timeout at the wait.
    scenario.refill = ControllerScenario::Refill::AfterCompletions;
    scenario.refillAfter = 2;
    ASSERT_TRUE(startReady(scenario));
    std::vector<Request *> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(&transfer(false, uint32_t(i), 1));
    submit(many);
    ASSERT_TRUE(runUntilCompleted(12, 2000));
    for (Request *r : many)
        EXPECT_EQ(r->srb.ScsiStatus, 0);
}

// Capability bit 3: the first use of slot 0 takes entry 0, every later wrap takes entry n.
TEST_F(Rings, SpareSlotOnBothRings)
{
    ControllerScenario scenario;
    scenario.depthField = 2;
    scenario.capability = 0x4008;
    ASSERT_TRUE(startReady(scenario));
    const uint32_t n = hba()->mu.depth;
    // One request at a time makes request i use slot i % n. With n = 4, requests 0, 4 and 8 land
    // on slot 0: the first must be found in entry 0, the other two in the spare entry behind the
    // ring.
    for (uint32_t i = 0; i < 3 * n; ++i) {
        Request &r = transfer(false, i, 1);
        submit({&r});
        ASSERT_TRUE(runUntilCompleted(i + 1)) << i;
        EXPECT_EQ(r.srb.ScsiStatus, 0);
        const auto *entry0 = hba()->mu.inboundRing;
        const auto *spare = hba()->mu.inboundRing + n * 16;
        uint64_t frame0 = 0, frameSpare = 0;
        // The first eight bytes of an inbound entry hold the physical address of the request's
        // frame, which shows which entry the driver filled.
        std::memcpy(&frame0, entry0, 8);
        std::memcpy(&frameSpare, spare, 8);
        if (i == 0) {
            EXPECT_EQ(frame0, r.record->framePhysical);
        }
        if (i == n || i == 2 * n) {
            EXPECT_EQ(frameSpare, r.record->framePhysical);
        }
    }
    EXPECT_EQ(controller->outboundOverruns(), 0u);
    EXPECT_EQ(hba()->mu.wrapFlags, 3u);
}

TEST_F(Rings, SpareSlotSurvivesADrainOfAnEmptyRing)
{
    ControllerScenario scenario;
    scenario.depthField = 2;
    scenario.capability = 0x4008;
    ASSERT_TRUE(startReady(scenario));
    // A drain that finds nothing at slot 0 must not count as its first use.
    harness.withLock(StartIoLock, [&] { Ptstor::MuDrainCompletions(&hba()->mu); });
    // The first completion goes to entry 0. Had the empty drain counted as a first use, the driver
    // would look for it in the spare entry and this wait would time out.
    Request &r = transfer(false, 0, 1);
    submit({&r});
    ASSERT_TRUE(runUntilCompleted(1));
}

// One row of the status table: the fault the controller answers with, the internal status the
// driver must report, and whether sense data must reach the request's buffer. The fault lists its
// kind, SCSI status, sense key and ASC in that order.
struct StatusCase
{
    const char *name;
    PcieController::Fault fault;
    uint8_t expected;
    bool senseCopied;
};

class FirmwareStatus
    : public Rings
    , public ::testing::WithParamInterface<StatusCase>
{};

TEST_P(FirmwareStatus, MapsToInternalStatus)
{
    const StatusCase &p = GetParam();
    ASSERT_TRUE(startReady(ControllerScenario{}));
    // The fault is set before the submit so that it meets this request.
    controller->injectFault(p.fault);
    Request &r = transfer(false, 0, 2);
    submit({&r});
    ASSERT_TRUE(runUntilCompleted(1));
    EXPECT_EQ(r.srb.ScsiStatus, p.expected);
    // Byte 0 is the response code (0x70, fixed format), byte 2 the sense key and byte 12 the ASC.
    // Comparing the combined result with the flag also checks the cases where no sense may be
    // copied; byte 0 tells those apart when key and ASC are zero.
    EXPECT_EQ(r.sense[12] == p.fault.asc && r.sense[2] == p.fault.key && r.sense[0] == 0x70,
              p.senseCopied);
    EXPECT_EQ(r.record->transferCount, 0u);
}

using Fault = PcieController::Fault;
// Sense key 5 is split by ASC: 0x24 gives 16, while 0x20 gives the invalid-request status. Status
// 7 has no mapping, so the request completes with the status it was built with.
INSTANTIATE_TEST_SUITE_P(
        Statuses, FirmwareStatus,
        ::testing::Values(
                StatusCase{"Busy", {Fault::Status, 8}, Ptstor::kStatusBusy, false},
                StatusCase{"NoDevice",
                           {Fault::CheckCondition, 0, 4, 0x05},
                           Ptstor::kStatusNoDevice,
                           true},
                StatusCase{"Key5Asc24", {Fault::CheckCondition, 0, 5, 0x24}, 16, true},
                StatusCase{"Key5Other",
                           {Fault::CheckCondition, 0, 5, 0x20},
                           Ptstor::kStatusInvalidRequest,
                           true},
                StatusCase{"Key9", {Fault::CheckCondition, 0, 9, 0x11}, Ptstor::kStatusError, true},
                StatusCase{"OtherKey", {Fault::CheckCondition, 0, 3, 0x11}, 16, true},
                StatusCase{"UnknownStatusLeavesBuilt",
                           {Fault::Status, 7},
                           Ptstor::kStatusBuilt,
                           false}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(Rings, SenseCopyIsBoundedBySenseBufferAndEntry)
{
    ControllerScenario scenario;
    scenario.outboundExponent = 3; // 32-byte entries: 24 bytes of sense
    ASSERT_TRUE(startReady(scenario));
    controller->injectFault({Fault::CheckCondition, 0, 3, 0x11});
    Request &r = transfer(false, 0, 1);
    // The fill value makes untouched bytes visible. Of the two bounds, 10 and 24, the smaller
    // applies: byte 9 is overwritten with zero and byte 10 keeps 0xEE.
    std::memset(r.sense, 0xEE, sizeof(r.sense));
    r.srb.SenseInfoBufferLength = 10;
    submit({&r});
    ASSERT_TRUE(runUntilCompleted(1));
    EXPECT_EQ(r.sense[0], 0x70);
    EXPECT_EQ(r.sense[9], 0);
    EXPECT_EQ(r.sense[10], 0xEE);
    EXPECT_EQ(r.srb.ScsiStatus, 16);
}

TEST_F(Rings, SimulatorSenseIsBoundedByWhatTheCompletionHolds)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    // Tag 0x1F4 is 500, which no request holds here. The driver must still consume the entry and
    // report it.
    PcieController::Completion c = PcieController::checkCondition(0x1F4, 3, 0x11, 0);
    c.senseLength = 200; // more than the completion's 32 bytes of sense
    controller->postCompletion(c);
    harness.runFor(10);
    EXPECT_EQ(controller->entriesOut(), 1u);
    EXPECT_TRUE(harness.logged("NULL Srb map, tag:0x1f4 \n"));
}

TEST_F(Rings, ImpossibleTagsAreSkippedWithTheirMessages)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    Request &victim = transfer(false, 0, 1);
    // The record says tag 7 while the map files it under 5, so a completion for tag 5 finds a
    // record that does not match.
    victim.record->tag = 7;
    hba()->tagMap[5] = victim.record; // a map entry whose record has moved on

    PcieController::Completion c;
    // Three different refusals: 600 lies beyond the tag range, 0x1F4 (500) is in range but has no
    // map entry, and 5 has the mismatched one.
    for (uint16_t tag : {uint16_t(600), uint16_t(0x1F4), uint16_t(5)}) {
        c.tag = tag;
        controller->postCompletion(c);
    }
    const uint32_t tagsBefore = hba()->tags.count;
    // Taking a tag after the count was saved leaves one fewer, so ending at the saved count means
    // that the three completions returned exactly one tag between them.
    hba()->tags.take(); // make room so the returned tag shows
    harness.runFor(10);
    EXPECT_TRUE(harness.logged("tag too big 600\n"));
    EXPECT_TRUE(harness.logged("NULL Srb map, tag:0x1f4 \n"));
    EXPECT_TRUE(harness.logged("Invalid Srb map 5 Cdb:\n"));
    // The dump shows 16 bytes: 28 is READ(10), and the 01 in byte 8 is the low byte of its block
    // count.
    EXPECT_TRUE(harness.logged("28 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 "));
    EXPECT_EQ(hba()->tags.count, tagsBefore);
    EXPECT_TRUE(completed().empty());
    hba()->tagMap[5] = nullptr;
}

TEST_F(Rings, OutboundErrorIsLogged)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    controller->raiseOutboundError();
    harness.runFor(10);
    EXPECT_TRUE(harness.logged("MU OUTB ERROR:2\n"));
}

TEST_F(Rings, DoorbellBitsAreRecorded)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    controller->ringDoorbell(0xE);
    harness.runFor(10);
    // The mask ignores other doorbell bits that may have been recorded since startup. The dropped
    // interrupt line shows that the cause was acknowledged.
    EXPECT_EQ(hba()->accumulatedDoorbell & 0xE, 0xEu);
    EXPECT_FALSE(controller->interruptLine());
}

TEST_F(Rings, WithheldCompletionsArriveWhenReleased)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    controller->withholdCompletions(true);
    Request &r = transfer(false, 0, 1);
    submit({&r});
    harness.runFor(1000);
    EXPECT_TRUE(completed().empty());
    EXPECT_EQ(hba()->inFlight, 1u);
    controller->releaseCompletions();
    ASSERT_TRUE(runUntilCompleted(1));
    EXPECT_EQ(hba()->inFlight, 0u);
}

TEST_F(Rings, DrainAllFlushesPendingAsBusyAndReadyAsError)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    Request &pending = transfer(false, 0, 1);
    Request &ready = transfer(false, 1, 1);
    // The records go straight onto the two queues, so neither has touched the ring. That is why
    // the log reports 0 sent and the controller has seen no inbound entry.
    harness.withLock(StartIoLock, [&] {
        hba()->pending.pushBack(pending.record);
        hba()->ready.pushBack(ready.record);
        Ptstor::DrainAll(hba());
    });
    ASSERT_EQ(completed().size(), 2u);
    EXPECT_EQ(pending.srb.ScsiStatus, Ptstor::kStatusBusy);
    EXPECT_EQ(pending.record->completionStatus, 8);
    EXPECT_EQ(ready.srb.ScsiStatus, Ptstor::kStatusError);
    EXPECT_TRUE(harness.logged("There is 0 io sent.\n"));
    EXPECT_EQ(controller->entriesIn(), 0u);
}

TEST_F(Rings, AllOnesCauseMarksTheAdapterRemoved)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    controller->remove();
    // A removed PCIe device reads as all ones. The interrupt routine must claim the interrupt and
    // mark the adapter removed instead of treating the set bits as work.
    EXPECT_TRUE(harness.fireInterrupt());
    EXPECT_TRUE(hba()->removed);
}

TEST_F(Rings, RemovalCheckFindsAGoneController)
{
    ASSERT_TRUE(startReady(ControllerScenario{}));
    harness.runFor(1); // the DPC that follows the handshake
    // Made-up counts with no requests behind them. The removal path must bring both to zero, as no
    // completion will arrive to do it.
    hba()->outstanding = 3;
    hba()->inFlight = 2;
    controller->remove();
    // No interrupt is fired here, so the removal has to be found by the driver's periodic check.
    harness.runFor(2400);
    EXPECT_TRUE(harness.logged("jaq: Controller is removed\n"));
    EXPECT_TRUE(hba()->removed);
    ASSERT_EQ(harness.completeRequestCalls().size(), 1u);
    EXPECT_EQ(harness.completeRequestCalls()[0].status, SRB_STATUS_NO_DEVICE);
    EXPECT_EQ(hba()->outstanding, 0u);
    EXPECT_EQ(hba()->inFlight, 0u);
    // Further checks run in this time. The removal must be handled once, so the message count
    // stays at 1.
    harness.runFor(4400);
    EXPECT_EQ(harness.countLogged("jaq: Controller is removed\n"), 1u);
}

} // namespace
} // namespace PtstorTest
