// Message rings of the ptstor miniport against the simulated controller with (almost) no
// latency: frames posted and drained per second for batches of 1, 32 and 256, register writes
// per batch each way, and interrupts per completion.
#include "Harness.h"
#include "HbaExtension.h"
#include "PcieController.h"
#include "Ptstor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Nolva::StorPort::Harness;
using Nolva::StorPort::RegisterAccess;

uint64_t g_completions = 0;

void countCompletion(Ptstor::HbaExtension *, Ptstor::RequestContext *)
{
    ++g_completions;
}

void BM_PostAndDrain(benchmark::State &state)
{
    const int batch = int(state.range(0));
    Harness harness;
    Nolva::Sim::ControllerScenario scenario;
    scenario.handshakeLatencyUs = 0;
    // One virtual microsecond per completion: the virtual clock must move, or the harness's
    // runaway guard stops a long run of small batches.
    scenario.completionLatencyUs = 1;
    Nolva::Sim::PcieController controller(scenario, harness.addressMap());
    const auto config = controller.configSpace();
    harness.attachDevice(&controller, &config, controller.bars());
    auto *hba = static_cast<Ptstor::HbaExtension *>(nullptr);
    if (harness.start(&DriverEntry, false)) {
        hba = static_cast<Ptstor::HbaExtension *>(harness.deviceExtension());
        harness.runUntil([&] { return hba->state == Ptstor::kAdapterReady; }, 20000);
    }
    if (!hba || hba->state != Ptstor::kAdapterReady) {
        state.SkipWithError("adapter not ready");
        return;
    }

    std::vector<Ptstor::RequestContext *> records;
    for (int i = 0; i < batch; ++i) {
        Harness::DmaBuffer memory = harness.allocateDma(sizeof(Ptstor::RequestContext));
        auto *r = reinterpret_cast<Ptstor::RequestContext *>(memory.data);
        r->hba = hba;
        r->completion = &countCompletion;
        r->framePhysical = memory.physical;
        r->tag = Ptstor::TagPool::kNone;
        r->frame.commandFlags = Ptstor::kFrameNoData;
        r->frame.cdbLength = 16;
        r->frame.fromSrb = 1;
        records.push_back(r);
    }

    const uint32_t writePointer = hba->regs.inboundWritePointer;
    const uint32_t readPointer = hba->regs.outboundReadPointer;
    uint64_t inboundWrites = 0, outboundWrites = 0, batches = 0;
    g_completions = 0;
    const unsigned interruptsBefore = harness.interruptCalls();
    for (auto _ : state) {
        harness.clearRegisterLog();
        const uint64_t target = g_completions + uint64_t(batch);
        harness.withLock(StartIoLock, [&] {
            for (Ptstor::RequestContext *r : records)
                hba->pending.pushBack(r);
            Ptstor::SendPending(hba, 0);
        });
        // A batch left unfinished still holds its records on the driver's lists: queueing
        // them again would corrupt those lists.
        if (!harness.runUntil([&] { return g_completions >= target; }, 1000)) {
            state.SkipWithError("batch did not complete");
            break;
        }
        for (const RegisterAccess &a : harness.registerLog()) {
            if (a.kind != RegisterAccess::Write)
                continue;
            inboundWrites += a.offset == writePointer;
            outboundWrites += a.offset == readPointer;
        }
        ++batches;
    }
    if (state.error_occurred())
        return;
    state.SetItemsProcessed(int64_t(g_completions));
    state.counters["frames/s"] =
            benchmark::Counter(double(g_completions), benchmark::Counter::kIsRate);
    state.counters["inbound writes/batch"] = double(inboundWrites) / double(batches);
    state.counters["outbound writes/batch"] = double(outboundWrites) / double(batches);
    state.counters["interrupts/completion"] =
            double(harness.interruptCalls() - interruptsBefore) / double(g_completions);
    if (harness.addressMap().dmaFaults() || harness.guardTripped())
        state.SkipWithError("DMA fault or scheduler guard");
}

BENCHMARK(BM_PostAndDrain)->Arg(1)->Arg(32)->Arg(256);

} // namespace

BENCHMARK_MAIN();
