// The ptstor host path against the bare message rings, on one core with a zero-latency
// simulated controller and null logical units (bench mode: no logs, counters only).
//   BM_BareRing/<d>: prebuilt no-data frames, one post call per batch of d.
//   BM_HostPathRead|Write/<d>: batches of d 4 KiB SRBs from the SRB host, HwBuildIo to
//   RequestComplete.
//   BM_Combining|CombiningRandom/<k>: 4 KiB writes at depth 32 with a fixed service time and
//   combining on; k = 1 announces combined commands (capability bit 7).
#include "Harness.h"
#include "HbaExtension.h"
#include "PcieController.h"
#include "Ptstor.h"
#include "SrbHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using Nolva::Sim::ControllerScenario;
using Nolva::Sim::PcieController;
using Nolva::StorPort::Harness;
using Nolva::StorPort::SrbHost;

// The key under which Rig::start stores the Settings value before the driver is started.
const char16_t kParameters[] = u"\\Registry\\Machine\\System\\CurrentControlSet\\Services\\ptstor"
                               u"\\Parameters";

// The controller is declared after the harness and so destroyed before it, which matters because
// it is built on the harness's address map and attached to it.
struct Rig
{
    Harness harness;
    std::unique_ptr<PcieController> controller;
    // Null until start() has started the harness; it points to the harness's device extension and
    // is not freed here.
    Ptstor::HbaExtension *hba = nullptr;

    // Registry value and device have to be in place before harness.start runs DriverEntry. Returns
    // false when the driver does not start or the adapter is not ready within the limit given to
    // runUntil; the rig must not be used then. The scenario is a copy, so the handshake latency
    // and units set here override the caller's without changing its object.
    bool start(ControllerScenario scenario, uint32_t settings)
    {
        harness.setBenchMode(true);
        harness.setRegistryDword(kParameters, u"Settings", settings);
        scenario.handshakeLatencyUs = 0;
        scenario.luns = {{0, 0, 1ull << 32, ControllerScenario::Lun::Null}};
        controller = std::make_unique<PcieController>(scenario, harness.addressMap());
        const auto config = controller->configSpace();
        harness.attachDevice(controller.get(), &config, controller->bars());
        if (!harness.start(&DriverEntry, false))
            return false;
        hba = static_cast<Ptstor::HbaExtension *>(harness.deviceExtension());
        return harness.runUntil([&] { return hba->state == Ptstor::kAdapterReady; }, 20000);
    }
};

// The completion is a plain function without captures, so its count lives in a global, which
// BM_BareRing resets on each run.
uint64_t g_bare = 0;
void countBare(Ptstor::HbaExtension *, Ptstor::RequestContext *)
{
    ++g_bare;
}

void BM_BareRing(benchmark::State &state)
{
    const int depth = int(state.range(0));
    Rig rig;
    ControllerScenario scenario;
    scenario.completionLatencyUs = 0;
    if (!rig.start(scenario, 0)) {
        state.SkipWithError("adapter not ready");
        return;
    }
    // The records are filled once and posted again for each batch, so the loop measures posting
    // and completing rather than building requests.
    std::vector<Ptstor::RequestContext *> records;
    for (int i = 0; i < depth; ++i) {
        Harness::DmaBuffer memory = rig.harness.allocateDma(sizeof(Ptstor::RequestContext));
        auto *r = reinterpret_cast<Ptstor::RequestContext *>(memory.data);
        r->hba = rig.hba;
        // Completing a record does no more than raise g_bare, which is also what the loop waits
        // on.
        r->completion = &countBare;
        r->framePhysical = memory.physical;
        r->tag = Ptstor::TagPool::kNone;
        r->frame.commandFlags = Ptstor::kFrameNoData;
        r->frame.cdbLength = 16;
        r->frame.fromSrb = 1;
        r->frame.cdb[0] = 0x00; // TEST UNIT READY
        records.push_back(r);
    }
    g_bare = 0;
    const uint64_t inboundBefore = rig.controller->inboundPointerWrites();
    const uint64_t outboundBefore = rig.controller->outboundPointerWrites();
    uint64_t batches = 0;
    for (auto _ : state) {
        // The count keeps growing across batches, so the goal is relative: with g_bare at 64 and a
        // depth of 32 the batch is done at 96.
        const uint64_t target = g_bare + uint64_t(depth);
        // The whole batch is queued before the single SendPending call, all under the StartIo
        // lock, so one call finds all the records pending.
        rig.harness.withLock(StartIoLock, [&] {
            for (Ptstor::RequestContext *r : records)
                rig.hba->pending.pushBack(r);
            Ptstor::SendPending(rig.hba, 0);
        });
        // The same records are pushed again in the next iteration, so all of them must have
        // completed first.
        if (!rig.harness.runUntil([&] { return g_bare >= target; }, 1000)) {
            state.SkipWithError("batch did not complete");
            return;
        }
        ++batches;
    }
    state.SetItemsProcessed(int64_t(g_bare));
    // Averaged over finished batches: a value of 1 means a single pointer write announced the
    // whole batch, whatever its depth.
    state.counters["inbound writes/batch"] =
            double(rig.controller->inboundPointerWrites() - inboundBefore) / double(batches);
    state.counters["outbound writes/batch"] =
            double(rig.controller->outboundPointerWrites() - outboundBefore) / double(batches);
    // Checked after the loop to keep it out of the timing; a fault turns the run into an error
    // instead of a figure.
    if (rig.harness.addressMap().dmaFaults() || rig.harness.guardTripped())
        state.SkipWithError("DMA fault or scheduler guard");
}

// Same depths and zero latency as BM_BareRing, but through the SRB host, so the difference between
// the two is the cost of the host path.
void hostPath(benchmark::State &state, SrbHost::Op op)
{
    const int depth = int(state.range(0));
    Rig rig;
    ControllerScenario scenario;
    scenario.completionLatencyUs = 0;
    if (!rig.start(scenario, 0)) {
        state.SkipWithError("adapter not ready");
        return;
    }
    SrbHost host(rig.harness);
    std::vector<SrbHost::Request *> batch;
    for (int i = 0; i < depth; ++i) {
        SrbHost::Request &r = host.create(4096, 0);
        // Each request covers 8 blocks for its 4096 bytes, laid end to end: request 3 starts at
        // block 24.
        host.setTransfer(r, op, 10, 0, 0, uint64_t(i) * 8, 8);
        batch.push_back(&r);
    }
    const uint64_t inboundBefore = rig.controller->inboundPointerWrites();
    const uint64_t outboundBefore = rig.controller->outboundPointerWrites();
    const unsigned interruptsBefore = rig.harness.interruptCalls();
    const unsigned dpcsBefore = rig.harness.dpcCalls();
    const uint64_t completedBefore = host.completedCount();
    uint64_t batches = 0;
    for (auto _ : state) {
        for (SrbHost::Request *r : batch)
            host.submit(*r);
        // The batch reuses its requests, so none may be outstanding when the next round submits
        // them.
        if (!rig.harness.runUntil([&] { return host.outstanding() == 0; }, 1000)) {
            state.SkipWithError("batch did not complete");
            return;
        }
        ++batches;
    }
    const double ios = double(host.completedCount() - completedBefore);
    state.SetItemsProcessed(int64_t(ios));
    state.counters["inbound writes/IO"] =
            double(rig.controller->inboundPointerWrites() - inboundBefore) / ios;
    state.counters["outbound writes/batch"] =
            double(rig.controller->outboundPointerWrites() - outboundBefore) / double(batches);
    // Falls below 1 when one interrupt serves several completions: one interrupt for a batch of 32
    // gives about 0.03.
    state.counters["interrupts/completion"] =
            double(rig.harness.interruptCalls() - interruptsBefore) / ios;
    state.counters["DPCs/completion"] = double(rig.harness.dpcCalls() - dpcsBefore) / ios;
    if (rig.harness.addressMap().dmaFaults() || rig.harness.guardTripped() || host.faults() ||
        rig.controller->frameErrors())
        state.SkipWithError("DMA, frame or SRB fault, or scheduler guard");
}

void BM_HostPathRead(benchmark::State &state)
{
    hostPath(state, SrbHost::Op::Read);
}
void BM_HostPathWrite(benchmark::State &state)
{
    hostPath(state, SrbHost::Op::Write);
}

// Keeps 32 writes in flight in a closed loop: each completion places and resubmits its own
// request, and an iteration just waits for 1024 more completions.
void combining(benchmark::State &state, bool sequential)
{
    constexpr int kDepth = 32;
    constexpr uint64_t kServiceUs = 50;
    constexpr uint64_t kPerIteration = 1024;
    const bool vendor = state.range(0) != 0;
    Rig rig;
    ControllerScenario scenario;
    scenario.completionLatencyUs = kServiceUs;
    // Bit 7 is 0x80, so the value is 0x4080 with combined commands announced and 0x4000 without.
    scenario.capability = uint16_t(0x4000 | (vendor ? 0x80 : 0));
    if (!rig.start(scenario, 1)) {
        state.SkipWithError("adapter not ready");
        return;
    }
    SrbHost host(rig.harness);
    // A fixed seed gives the random case the same addresses in each run.
    std::mt19937_64 rng(7);
    uint64_t nextLba = 0;
    uint64_t submitted = 0;
    double heldUs = 0;
    auto place = [&](SrbHost::Request &r) {
        // Sequential writes go to 0, 8, 16 and so on, each adjoining the last. Random ones land on
        // a multiple of 8 below 8388608, so they never overlap in part but seldom adjoin.
        const uint64_t lba = sequential ? nextLba : (rng() % (1u << 20)) * 8;
        nextLba += 8;
        host.setTransfer(r, SrbHost::Op::Write, 10, 0, 0, lba, 8);
    };
    std::vector<SrbHost::Request *> pool;
    bool running = true;
    for (int i = 0; i < kDepth; ++i) {
        SrbHost::Request &r = host.create(4096, 0);
        // The callback captures locals by reference, so it must not run after this function has
        // returned.
        r.done = [&](SrbHost::Request &again) {
            // Time beyond the fixed service time: a write finished 58 us after its submission adds
            // 8.
            heldUs += double(rig.harness.nowUs() - again.submittedUs) - double(kServiceUs);
            if (!running)
                return;
            place(again);
            host.submitLater(again);
            ++submitted;
        };
        pool.push_back(&r);
    }
    // Read before the first submissions, so the frames that carry the initial 32 writes are
    // counted.
    const uint64_t framesBefore = rig.controller->entriesIn();
    for (SrbHost::Request *r : pool) {
        place(*r);
        host.submit(*r);
        ++submitted;
    }
    const uint64_t completedBefore = host.completedCount();
    for (auto _ : state) {
        // The target starts from the actual count, and completions may overshoot it, so the totals
        // below use the real number rather than iterations times 1024.
        const uint64_t target = host.completedCount() + kPerIteration;
        if (!rig.harness.runUntil([&] { return host.completedCount() >= target; }, 100000)) {
            state.SkipWithError("writes did not complete");
            return;
        }
    }
    // Must come before the drain: while this is true each completion submits another write and the
    // outstanding count would not reach 0.
    running = false;
    // Lets the writes still in flight finish, so that frames already counted are matched by their
    // SRBs.
    rig.harness.runUntil([&] { return host.outstanding() == 0; }, 100000);
    const double srbs = double(host.completedCount() - completedBefore);
    const double frames = double(rig.controller->entriesIn() - framesBefore);
    state.SetItemsProcessed(int64_t(srbs));
    // 1 means nothing was merged; 4 means a frame carried four writes on average.
    state.counters["SRBs/frame"] = srbs / frames;
    // A total over the whole run, not a mean per write, so it grows with the number of iterations.
    state.counters["merged KiB"] = double(rig.hba->combine.mergedBytes) / 1024.0;
    state.counters["vendor share"] = double(rig.hba->combine.vendorRequests) / srbs;
    state.counters["hold us"] = heldUs / srbs;
    if (rig.harness.addressMap().dmaFaults() || rig.harness.guardTripped() || host.faults() ||
        rig.controller->frameErrors())
        state.SkipWithError("DMA, frame or SRB fault, or scheduler guard");
}

void BM_Combining(benchmark::State &state)
{
    combining(state, true);
}
void BM_CombiningRandom(benchmark::State &state)
{
    combining(state, false);
}

// The argument is the batch depth here and for the host path; for the two combining cases it is
// the switch for the capability bit.
BENCHMARK(BM_BareRing)->Arg(1)->Arg(32)->Arg(256);
BENCHMARK(BM_HostPathRead)->Arg(1)->Arg(32)->Arg(256);
BENCHMARK(BM_HostPathWrite)->Arg(1)->Arg(32)->Arg(256);
BENCHMARK(BM_Combining)->Arg(0)->Arg(1);
BENCHMARK(BM_CombiningRandom)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
