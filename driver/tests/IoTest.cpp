// I/O submission and completion through the SRB host: frames, statuses, SHUTDOWN, PnP, the
// adapter's states, the scatter/gather list, the queue-depth window and the private stop.
#include "DriverFixture.h"
#include "PrivateControl.h"

#include <cstring>

namespace PtstorTest {
namespace {

using Op = SrbHost::Op;
using Fault = PcieController::Fault;

// Fixture for tests that push SRBs through a simulated host and controller. Tests build a request,
// hand it to srbs(), let virtual time run, then compare the SRB, the unit's blocks and the
// adapter's counters. Some write hba() fields directly to reach states that are hard to provoke.
class Io : public DriverFixture
{
protected:
    bool ready(ControllerScenario scenario = {})
    {
        // A scenario that still has just one 2048-block unit gets two units of 4096 blocks, at
        // targets 0 and 1. A test that sets up different units keeps its own.
        if (scenario.luns.size() == 1 && scenario.luns[0].blocks == 2048)
            scenario.luns = {{0, 0, 4096}, {1, 0, 4096}};
        return startReady(scenario);
    }
    void fill(HostRequest &r, uint8_t seed)
    {
        // 13 is odd, so each 256-byte stretch holds every byte value once, and data shifted by a
        // few bytes no longer compares equal. The seed keeps the patterns of different requests
        // apart.
        for (size_t i = 0; i < r.srb.DataTransferLength; ++i)
            r.data[i] = uint8_t(i * 13 + seed);
    }
    // Runs one SRB to its completion.
    void run(HostRequest &r)
    {
        srbs().submit(r);
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // checks. Tests that expect submit to refuse a request call it directly, because its
        // result is dropped here.
        ASSERT_TRUE(runUntilSrbsDone());
    }
};

// ---- status finishing ----

struct StatusCase
{
    const char *name;
    // The driver's own status code, which FinishStatus turns into the SRB and SCSI status pair
    // below.
    UCHAR internal;
    UCHAR senseLength;
    UCHAR srbStatus;
    UCHAR scsiStatus;
    int senseKey; // -1: no sense written
};

class StatusTable : public ::testing::TestWithParam<StatusCase>
{};

// Calls the finishing step alone, on a stack SRB and record with a null adapter, so no controller
// is involved. It finishes the same record twice to show that the first result holds.
TEST_P(StatusTable, FinishesOnce)
{
    const StatusCase &c = GetParam();
    SCSI_REQUEST_BLOCK srb{};
    UCHAR sense[32];
    // The filler shows which sense bytes were written: a byte that still reads 0xA5 was left
    // alone.
    std::memset(sense, 0xA5, sizeof(sense));
    srb.SenseInfoBuffer = sense;
    srb.SenseInfoBufferLength = c.senseLength;
    // The internal code travels in ScsiStatus itself, and finishing replaces it there with the
    // real SCSI status.
    srb.ScsiStatus = c.internal;
    srb.DataTransferLength = 4096;
    Ptstor::RequestContext record{};
    record.srb = &srb;
    // Smaller than the 4096 requested, so it is visible whether the moved count was copied into
    // the SRB.
    record.transferCount = 1024;
    Ptstor::FinishStatus(nullptr, &record);
    EXPECT_EQ(srb.SrbStatus, c.srbStatus);
    EXPECT_EQ(srb.ScsiStatus, c.scsiStatus);
    if (c.senseKey < 0) {
        EXPECT_EQ(sense[0], 0xA5);
    } else {
        EXPECT_EQ(sense[0], 0xF0);
        // Only the low four bits take the sense key. The filler's upper half stays, so key 2 turns
        // 0xA5 into 0xA2 and key 3 into 0xA3.
        EXPECT_EQ(sense[2], 0xA0 | c.senseKey);
        EXPECT_EQ(sense[7], 11);
        EXPECT_EQ(sense[12], 0);
        EXPECT_EQ(sense[13], 0);
        EXPECT_EQ(sense[14], 0xA5);
    }
    // Only success reports the 1024 bytes moved; with any other code in the table the length stays
    // at 4096.
    EXPECT_EQ(srb.DataTransferLength, c.internal == 0 ? 1024u : 4096u);
    // Once finished, nothing changes it.
    Ptstor::SetInternalStatus(&record, Ptstor::kStatusBusy);
    // The record now carries a busy status, but this second call must leave the SRB as the first
    // one set it.
    Ptstor::FinishStatus(nullptr, &record);
    EXPECT_EQ(srb.SrbStatus, c.srbStatus);
    EXPECT_EQ(srb.ScsiStatus, c.scsiStatus);
}

// The 17 and 18 byte rows sit on either side of the smallest buffer that gets sense. With 18
// bytes, code 1 gives 0x84, which is error 0x04 plus the autosense bit 0x80; with 17 it gives
// plain 0x04. Code 7 sets that bit too but leaves the first sense byte untouched, since it writes
// no sense of its own.
INSTANTIATE_TEST_SUITE_P(Statuses, StatusTable,
                         ::testing::Values(StatusCase{"Success", 0, 18, 0x01, 0, -1},
                                           StatusCase{"NotReady18", 1, 18, 0x84, 2, 2},
                                           StatusCase{"NotReady17", 1, 17, 0x04, 2, -1},
                                           StatusCase{"Medium18", 2, 18, 0x84, 2, 3},
                                           StatusCase{"Busy", 3, 18, 0x05, 0, -1},
                                           StatusCase{"Invalid4", 4, 18, 0x06, 0, -1},
                                           StatusCase{"Invalid5", 5, 18, 0x06, 0, -1},
                                           StatusCase{"NoDevice", 6, 18, 0x0A, 0, -1},
                                           StatusCase{"Sense7With18", 7, 18, 0x84, 2, -1},
                                           StatusCase{"Sense7With17", 7, 17, 0x04, 0, -1},
                                           StatusCase{"CheckCondition", 16, 18, 0x84, 2, -1},
                                           StatusCase{"BusReset", 18, 18, 0x0E, 0x40, -1},
                                           StatusCase{"Error", 8, 18, 0x04, 0, -1},
                                           StatusCase{"FlushedBuilt", 0x80, 18, 0x04, 0, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the I/O path ----

// Every CDB form moves its data to the unit and back through unaligned, discontiguous buffers.
TEST_F(Io, EveryCdbFormRoundTrips)
{
    ASSERT_TRUE(ready());
    // The start moves by 40 after each form, giving 7, 47, 87 and 127. Nine blocks from 7 end at
    // 15, so no form can pass by reading what an earlier one wrote.
    uint64_t lba = 7;
    for (unsigned cdb : {6u, 10u, 12u, 16u}) {
        HostRequest &w = transferSrb(Op::Write, cdb, lba, 9, 0, 0, 3 * 4 + 100);
        fill(w, uint8_t(cdb));
        run(w);
        EXPECT_EQ(w.srb.SrbStatus, SRB_STATUS_SUCCESS) << cdb;
        HostRequest &r = transferSrb(Op::Read, cdb, lba, 9, 0, 0, 4092);
        run(r);
        EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_SUCCESS) << cdb;
        EXPECT_EQ(r.srb.DataTransferLength, 9u * 512);
        EXPECT_EQ(std::memcmp(r.data, w.data, 9 * 512), 0) << cdb;
        // Looking at the unit's blocks as well catches a write and a read that agree with each
        // other but both use the wrong address.
        EXPECT_EQ(std::memcmp(controller->unit(0, 0)->at(lba), w.data, 9 * 512), 0) << cdb;
        lba += 40;
    }
    HostRequest &v = transferSrb(Op::Verify, 16, 0, 8);
    run(v);
    EXPECT_EQ(v.srb.SrbStatus, SRB_STATUS_SUCCESS);
    // Blocks run from 0 to 4095, so the first of these two exists and the second, 4096, does not.
    HostRequest &beyond = transferSrb(Op::Verify, 10, 4095, 2);
    run(beyond);
    EXPECT_EQ(beyond.srb.SrbStatus, SRB_STATUS_INVALID_REQUEST); // key 5, ASC 0x21
    EXPECT_EQ(beyond.sense[12], 0x21);
    // Everything has completed, including the rejected verify, so the count must be back to zero
    // and each tag back in the pool.
    EXPECT_EQ(hba()->outstanding, 0u);
    EXPECT_EQ(hba()->tags.count, Ptstor::TagPool::kTags);
}

// A 6-byte count of 0 moves 256 blocks.
TEST_F(Io, SixByteCountZeroMeans256Blocks)
{
    ASSERT_TRUE(ready());
    // The count field of this CDB is a single byte, so 256 is stored as 0. The Cdb[4] check below
    // confirms that the request really took that form.
    HostRequest &w = transferSrb(Op::Write, 6, 100, 256);
    fill(w, 1);
    run(w);
    EXPECT_EQ(w.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(w.srb.Cdb[4], 0);
    EXPECT_EQ(std::memcmp(controller->unit(0, 0)->at(100), w.data, 256 * 512), 0);
}

TEST_F(Io, CompactScatterGatherIsBuiltAfterTheHandshake)
{
    ControllerScenario scenario;
    scenario.capability = 0x4010;
    // Attaching and starting separately, instead of calling ready(), leaves a gap before the
    // handshake in which a request can be submitted.
    attach(scenario);
    ASSERT_TRUE(start());
    // Before the handshake the list is built in the standard form and marked for rebuilding.
    HostRequest &w = transferSrb(Op::Write, 10, 0, 20, 0, 0, 512);
    fill(w, 9);
    srbs().submit(w);
    // The driver keeps its request record in the SRB extension, so the flag can be read while the
    // request is still waiting.
    auto *record = static_cast<Ptstor::RequestContext *>(w.srb.SrbExtension);
    EXPECT_TRUE(record->flags & Ptstor::kRequestRebuildSg);
    ASSERT_TRUE(runUntilReady());
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(w.srb.SrbStatus, SRB_STATUS_SUCCESS);
    // The 20 blocks only arrive intact if the rebuilt list describes the same memory as the first
    // one.
    EXPECT_EQ(std::memcmp(controller->unit(0, 0)->at(0), w.data, 20 * 512), 0);
}

TEST_F(Io, ShutdownWithOneOrTwoActiveLuns)
{
    ASSERT_TRUE(ready());
    // A unit counts as active once I/O to it has completed. The scenario has two units, but only
    // target 0 has been used, hence a count of 1.
    run(transferSrb(Op::Read, 10, 0, 1, 0, 0));
    EXPECT_EQ(hba()->activeLuns, 1u);
    EXPECT_TRUE(harness.logged("Totally 1 luns discovered!! 128\n"));
    HostRequest &one = srbs().create();
    srbs().setFunction(one, SRB_FUNCTION_SHUTDOWN, 0, 0);
    // Taken after the read, so the difference counts only what the shutdown sends.
    const uint64_t frames = controller->entriesIn();
    run(one);
    EXPECT_EQ(one.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(controller->entriesIn(), frames + 1); // the core shutdown went to the controller
    EXPECT_TRUE(harness.logged("Send shutdown request.\n"));
    EXPECT_EQ(hba()->activeLuns, 0u);
    EXPECT_EQ(hba()->shutdownLuns, 1u);

    // Reading from both units makes target 0 active again after its shutdown. With two active,
    // shutting down target 1 is not the last one and needs no frame.
    run(transferSrb(Op::Read, 10, 0, 1, 0, 0));
    run(transferSrb(Op::Read, 10, 0, 1, 1, 0));
    EXPECT_EQ(hba()->activeLuns, 2u);
    HostRequest &two = srbs().create();
    srbs().setFunction(two, SRB_FUNCTION_SHUTDOWN, 1, 0);
    const uint64_t before = controller->entriesIn();
    run(two);
    EXPECT_EQ(two.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(controller->entriesIn(), before); // completed at once
}

TEST_F(Io, FlushSendsSynchronizeCache)
{
    ASSERT_TRUE(ready());
    // Starts at 0 so that the last check fails if no command reaches the handler.
    uint8_t opcode = 0;
    controller->setCommandHandler(0x35, [&](PcieController &, PcieController::Command &cmd) {
        opcode = cmd.cdb[0];
        PcieController::Completion done;
        // The driver finds the waiting request by its tag, so the answer has to carry the tag of
        // the command.
        done.tag = cmd.tag;
        return done;
    });
    HostRequest &flush = srbs().create();
    srbs().setFunction(flush, SRB_FUNCTION_FLUSH, 0, 0);
    run(flush);
    EXPECT_EQ(flush.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(opcode, 0x35);
}

TEST_F(Io, PnpCapabilitiesMarkDisksRemovableButNotTheController)
{
    ASSERT_TRUE(ready());
    HostRequest &disk = srbs().create();
    // The scenario has no unit at target 3, yet the query succeeds: the driver answers it without
    // asking the controller.
    srbs().setPnp(disk, 3, 0, StorQueryCapabilities);
    run(disk);
    EXPECT_EQ(disk.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(disk.capabilities.Capabilities, STOR_CAPABILITY_REMOVABLE);
    HostRequest &self = srbs().create();
    // Target 0x7F stands for the controller itself, which must not be offered for removal.
    srbs().setPnp(self, 0x7F, 0, StorQueryCapabilities);
    run(self);
    EXPECT_EQ(self.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(self.capabilities.Capabilities, 0u);
    for (auto action :
         {StorStartDevice, StorRemoveDevice, StorStopDevice, StorFilterResourceRequirements}) {
        HostRequest &r = srbs().create();
        srbs().setPnp(r, 1, 0, action);
        run(r);
        EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_SUCCESS) << int(action);
    }
    HostRequest &other = srbs().create();
    srbs().setPnp(other, 1, 0, STOR_PNP_ACTION(0x7));
    run(other);
    EXPECT_EQ(other.srb.SrbStatus, SRB_STATUS_INVALID_REQUEST);
    // None of these requests, nor the handshake in ready(), posted a frame.
    EXPECT_EQ(controller->entriesIn(), 0u);
}

// Requests completed in HwBuildIo before the handshake wait on the pending list; they are never
// posted.
TEST_F(Io, CompletedInBuildIoWaitsForReadyAndIsNeverPosted)
{
    attach(ControllerScenario{});
    ASSERT_TRUE(start());
    HostRequest &pnp = srbs().create();
    srbs().setPnp(pnp, 1, 0, StorStartDevice);
    srbs().submit(pnp);
    // Its result is already decided, but the host does not get it until the adapter is ready.
    EXPECT_EQ(srbs().outstanding(), 1u);
    ASSERT_TRUE(runUntilReady());
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(pnp.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(controller->entriesIn(), 0u);
}

TEST_F(Io, RemovedStoppedAndFailedAdapters)
{
    ASSERT_TRUE(ready());
    // Setting the state by hand avoids a real reset. Each part of this test changes one field and
    // puts back what the next part needs.
    hba()->state = Ptstor::kAdapterFailed;
    HostRequest &failed = transferSrb(Op::Read, 10, 0, 1);
    srbs().submit(failed);
    EXPECT_EQ(srbs().outstanding(), 1u); // waits on the pending list, never posted
    // SendPending works on the pending list, so it is called with the StartIo lock held. The
    // request still ends as invalid although the adapter is ready by then, because its status was
    // fixed when it was built.
    harness.withLock(StartIoLock, [&] {
        hba()->state = Ptstor::kAdapterReady;
        Ptstor::SendPending(hba(), 0);
    });
    ASSERT_TRUE(runUntilSrbsDone());
    EXPECT_EQ(failed.srb.SrbStatus, SRB_STATUS_INVALID_REQUEST);

    hba()->state = Ptstor::kAdapterStopped;
    HostRequest &stopped = transferSrb(Op::Read, 10, 0, 1);
    // The refused request is not lost work: it moves the adapter from stopped to found, from where
    // initialization can begin again.
    EXPECT_FALSE(srbs().submit(stopped));
    EXPECT_EQ(stopped.srb.SrbStatus, SRB_STATUS_BUSY);
    EXPECT_EQ(hba()->state, Ptstor::kAdapterFound);
    EXPECT_TRUE(harness.logged("Enter buildio first!!\n"));
    hba()->state = Ptstor::kAdapterReady;

    hba()->removed = TRUE;
    HostRequest &removed = transferSrb(Op::Read, 10, 0, 1);
    EXPECT_FALSE(srbs().submit(removed));
    EXPECT_EQ(removed.srb.SrbStatus, SRB_STATUS_SELECTION_TIMEOUT);
    EXPECT_EQ(srbs().outstanding(), 0u);
}

TEST_F(Io, NoScatterGatherListAnswersBusy)
{
    ASSERT_TRUE(ready());
    // The arguments pick the first call and fail one call. The 2048 in the log line below is the
    // request's length, 4 blocks of 512 bytes.
    harness.failCall(Nolva::StorPort::Routine::GetScatterGatherList, 1, 1);
    HostRequest &r = transferSrb(Op::Read, 10, 0, 4);
    run(r);
    EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_BUSY);
    EXPECT_TRUE(harness.logged("//0/0/os no sg/2048\n"));
    EXPECT_EQ(controller->entriesIn(), 0u);
}

TEST_F(Io, UnhandledFunctionIsInvalid)
{
    ASSERT_TRUE(ready());
    HostRequest &r = srbs().create();
    srbs().setFunction(r, 0x11, 0, 0);
    run(r);
    EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_INVALID_REQUEST);
    EXPECT_TRUE(harness.logged("unhandled srb function 0x11.\n"));
}

// A transfer count above the SRB's length is not believed.
TEST_F(Io, TransferCountAboveTheBufferIsIgnored)
{
    ASSERT_TRUE(ready());
    // The controller reports more bytes than were asked for, so the length must stay at 4 x 512 =
    // 2048.
    controller->injectFault({Fault::OverCount});
    HostRequest &r = transferSrb(Op::Read, 10, 0, 4);
    run(r);
    EXPECT_EQ(r.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(r.srb.DataTransferLength, 2048u);
}

TEST_F(Io, FirmwareErrorsReachTheSrb)
{
    ASSERT_TRUE(ready());
    // Sense key 3 with additional code 0x11 comes from the firmware, and the driver must pass it
    // on with the autosense bit set.
    controller->injectFault({Fault::CheckCondition, 0, 3, 0x11, 0});
    HostRequest &medium = transferSrb(Op::Read, 10, 0, 1);
    run(medium);
    EXPECT_EQ(medium.srb.SrbStatus, SRB_STATUS_ERROR | SRB_STATUS_AUTOSENSE_VALID);
    EXPECT_EQ(medium.srb.ScsiStatus, 2);
    EXPECT_EQ(medium.sense[12], 0x11);
    // Status 8 is the SCSI busy status. It becomes a busy SRB without sense, and the log shows
    // opcode 28 in hex, a 10-byte read.
    controller->injectFault({Fault::Status, 8});
    HostRequest &busy = transferSrb(Op::Read, 10, 0, 1);
    run(busy);
    EXPECT_EQ(busy.srb.SrbStatus, SRB_STATUS_BUSY);
    EXPECT_TRUE(harness.logged("//0/0/bz/CDB[28|0|0]/Total:1"));
}

// The depth follows the observed concurrency: 128 for the first window, then peak + 32 once a
// 400 ms window of the wheel's clock ends, between 20 and 254, set only on change and
// remembered only on success.
TEST_F(Io, QueueDepthFollowsTheWindowOnVirtualTime)
{
    ControllerScenario scenario;
    // With 50 ms per request, a 400 ms window sees about eight rounds of the four reads, enough to
    // observe the peak.
    scenario.completionLatencyUs = 50000; // 50 ms per request
    ASSERT_TRUE(ready(scenario));
    std::vector<ULONG> trace;
    auto note = [&] {
        const ULONG depth = harness.queueDepth(0, 0, 0);
        // A depth of 0 means that none has been set yet. Only changes are stored, so the trace
        // lists the distinct steps in order.
        if (depth == 0)
            return;
        if (trace.empty() || trace.back() != depth)
            trace.push_back(depth);
    };
    // Keep 4 reads outstanding for 1.5 s.
    std::vector<HostRequest *> pool;
    for (int i = 0; i < 4; ++i)
        pool.push_back(&transferSrb(Op::Read, 10, uint64_t(i), 1));
    for (HostRequest *r : pool) {
        // Each completion queues the same request again, which holds the number outstanding at
        // four.
        r->done = [this](HostRequest &again) { srbs().submitLater(again); };
        srbs().submit(*r);
    }
    for (uint64_t t = harness.nowUs(); harness.nowUs() < t + 1500000;) {
        harness.runFor(10);
        note();
    }
    // Without this the reads would keep resubmitting themselves and the wait below could not end.
    for (HostRequest *r : pool)
        r->done = nullptr;
    ASSERT_TRUE(runUntilSrbsDone());
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], 128u);
    EXPECT_EQ(trace.back(), 36u); // peak 4 + 32

    // A refused depth is not remembered: the next completion asks again.
    Ptstor::LunExtension *unit =
            static_cast<Ptstor::LunExtension *>(StorPortGetLogicalUnit(hba(), 0, 0, 0));
    unit->windowEnd = ~0ull; // no window ends in what follows
    unit->targetDepth = 10;
    // Fails just the next call to set the depth, counted from the calls made so far.
    harness.failCall(Nolva::StorPort::Routine::SetDeviceQueueDepth,
                     harness.callCount(Nolva::StorPort::Routine::SetDeviceQueueDepth) + 1, 1);
    run(transferSrb(Op::Read, 10, 0, 1));
    // The port refused, so the record keeps 36, the last depth it accepted.
    EXPECT_EQ(unit->depthSet, 36u);
    unit->targetDepth = 10;
    run(transferSrb(Op::Read, 10, 0, 1));
    // The target of 10 lies below the floor, so 20 is what gets set.
    EXPECT_EQ(unit->depthSet, 20u);
    EXPECT_EQ(harness.queueDepth(0, 0, 0), 20u);
}

TEST_F(Io, StopDiskControlStopsThenStartsTheDevice)
{
    ASSERT_TRUE(ready());
    const auto &seen = controller->startStops();
    const uint8_t device[4] = {5, 1, 0, 0};
    HostRequest &control = srbs().create();
    srbs().setIoControl(control, 0, Ptstor::kControlStopDisk, device, 4);
    run(control);
    // The stop and the start are the driver's own commands, not SRBs of the host, so they get
    // extra time beyond the control's completion.
    harness.runFor(10);
    EXPECT_EQ(control.srb.SrbStatus, SRB_STATUS_SUCCESS);
    ASSERT_EQ(seen.size(), 2u);
    // The first two bytes of the control's data, 5 and 1, form 0x0105 with the low byte first. The
    // start follows the stop for the same device.
    EXPECT_EQ(seen[0], std::make_pair(uint16_t(0x0105), false));
    EXPECT_EQ(seen[1], std::make_pair(uint16_t(0x0105), true));
    EXPECT_TRUE(harness.logged("SCSI_CMD_START_STOP_UNIT Callback STOP\n"));
    EXPECT_TRUE(harness.logged("SCSI_CMD_START_STOP_UNIT Callback START\n"));
    // Both internal commands must have given their records back.
    EXPECT_EQ(hba()->internalFree.count, Ptstor::kInternalRequests);

    // With no free internal record the control still succeeds.
    std::vector<Ptstor::RequestContext *> taken;
    // Empties the free list, so the next control finds no record for its stop command. The records
    // go back afterwards to leave the adapter as it was.
    while (Ptstor::RequestContext *r = hba()->internalFree.popFront())
        taken.push_back(r);
    HostRequest &again = srbs().create();
    srbs().setIoControl(again, 0, Ptstor::kControlStopDisk, device, 4);
    run(again);
    EXPECT_EQ(again.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_TRUE(harness.logged("out of internal request!!\n"));
    for (Ptstor::RequestContext *r : taken)
        hba()->internalFree.pushBack(r);

    const uint8_t query[1] = {0};
    HostRequest &target = srbs().create();
    srbs().setIoControl(target, 0, Ptstor::kControlQueryTarget, query, 1);
    run(target);
    EXPECT_EQ(target.srb.SrbStatus, SRB_STATUS_SUCCESS);
    EXPECT_EQ(target.data[28], 0x7F);
    HostRequest &unknown = srbs().create();
    srbs().setIoControl(unknown, 0, 0x4E420, query, 1);
    run(unknown);
    EXPECT_EQ(unknown.srb.SrbStatus, SRB_STATUS_INVALID_REQUEST);
}

TEST_F(Io, StartStopUnitTracksTheUnit)
{
    ASSERT_TRUE(ready());
    HostRequest &start = srbs().create();
    // A start counts the unit as active even though no read has gone to it; the stop below moves
    // it from the active to the stopped count.
    srbs().setStartStop(start, 1, 0, true);
    run(start);
    EXPECT_TRUE(harness.logged("START_STOP(start) Device ok tid: 1 lun: 0\n"));
    EXPECT_TRUE(harness.logged("Found Os Drive(Start):1\n"));
    EXPECT_EQ(hba()->activeLuns, 1u);
    HostRequest &stop = srbs().create();
    srbs().setStartStop(stop, 1, 0, false);
    run(stop);
    EXPECT_TRUE(harness.logged("START_STOP(stop) Device ok tid: 1 lun: 0\n"));
    EXPECT_EQ(hba()->activeLuns, 0u);
    EXPECT_EQ(hba()->stoppedLuns, 1u);
    EXPECT_FALSE(controller->unit(1, 0)->started);
}

} // namespace
} // namespace PtstorTest
