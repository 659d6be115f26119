// Device transport over the simulated HID bus: feature round trips through HIDEntryPoint
// against direct bus calls (their ratio is the cost of the task machinery), input reports
// through the reader thread and queue, and report-descriptor parses.
#include "Backends.h"
#include "HIDEntryPoint.h"
#include "HidDescriptorParser.h"
#include "HidDevice.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimHidBus.h"

#include <benchmark/benchmark.h>

using namespace Nolva;

namespace {

const std::vector<uint8_t> kDescriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
                                          0x95, 0x40, 0xB1, 0x02, 0x95, 0x10, 0x81, 0x02, 0xC0};
// Registered with the bus in narrow form; the HIDEntryPoint benchmarks widen it char by char,
// which is correct only while it stays plain ASCII.
const std::string kPath = "/sim/hid/bench-device";

// Replaces the process-wide back ends, so it has to run before a HIDEntryPoint is opened. The
// device is added before the installation, so the path can be opened as soon as this returns.
std::shared_ptr<Sim::SimHidBus> installBus()
{
    auto monitor = std::make_shared<Sim::SimDeviceMonitor>();
    auto bus = std::make_shared<Sim::SimHidBus>(monitor);
    Sim::SimHidDeviceSetup setup;
    setup.path = kPath;
    setup.vendorId = 0x1234;
    setup.productId = 0x5678;
    setup.serialNumber = "BENCH";
    setup.descriptor = kDescriptor;
    bus->addDevice(setup);
    Platform::Backends backends;
    backends.hidBus = bus;
    backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(bus);
    backends.deviceMonitor = monitor;
    Platform::installBackends(backends);
    return bus;
}

void BM_FeatureRoundTripEntryPoint(benchmark::State &state)
{
    auto bus = installBus();
    HIDEntryPoint entry(std::wstring(kPath.begin(), kPath.end()), 3, 1);
    if (!entry.open(false)) {
        state.SkipWithError("cannot open the simulated device");
        return;
    }
    const std::vector<uint8_t> request = {0, 0x01, 0x02};
    for (auto _ : state) {
        // Waiting on each answer keeps one request in flight at a time, so the figure is the
        // latency of a full round trip, not the throughput of queued requests.
        auto answer = entry.getFeatureReport(request).get();
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations());
    // The entry is closed while the simulated back ends are still installed; they are taken away
    // only afterwards.
    entry.close();
    Platform::installBackends({});
}
// Wall time, because CPU time of the calling thread would leave out work done on other threads
// while it waits.
BENCHMARK(BM_FeatureRoundTripEntryPoint)->UseRealTime();

void BM_FeatureRoundTripDirect(benchmark::State &state)
{
    auto bus = installBus();
    Platform::OpenRequest request;
    request.read = request.write = true;
    auto device = std::dynamic_pointer_cast<Platform::HidDevice>(bus->open(kPath, request).handle);
    std::vector<uint8_t> buffer(256, 0);
    for (auto _ : state) {
        // The same buffer carries the request in and the answer out, so the leading request bytes
        // are written again before each call.
        buffer[0] = 0;
        buffer[1] = 0x01;
        auto result = device->getFeature(buffer.data(), 65);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    Platform::installBackends({});
}
BENCHMARK(BM_FeatureRoundTripDirect)->UseRealTime();

void BM_InputReportsThroughReader(benchmark::State &state)
{
    auto bus = installBus();
    HIDEntryPoint entry(std::wstring(kPath.begin(), kPath.end()), 3, 1);
    if (!entry.open(true)) {
        state.SkipWithError("cannot open the simulated device");
        return;
    }
    const std::vector<uint8_t> report(16, 0x5A);
    const int batch = 64;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            bus->pushInput(kPath, report);
        // Pops until all 64 pushed reports have arrived, spinning whenever the queue is
        // momentarily empty. The loop relies on no report being dropped, since only a successful
        // pop advances the count.
        HIDInputReportProvider::InputReport received;
        for (int got = 0; got < batch;)
            got += entry.popInputReport(received) ? 1 : 0;
    }
    // An item is one report, not one batch: 1,000 iterations count as 64,000 items.
    state.SetItemsProcessed(state.iterations() * batch);
    entry.close();
    Platform::installBackends({});
}
BENCHMARK(BM_InputReportsThroughReader)->UseRealTime();

void BM_DescriptorParse(benchmark::State &state)
{
    for (auto _ : state) {
        auto caps = Platform::parseHidReportDescriptor(kDescriptor.data(), kDescriptor.size());
        benchmark::DoNotOptimize(caps);
    }
    state.SetItemsProcessed(state.iterations());
}
// Parsing runs wholly on the calling thread, so the default CPU time suits it.
BENCHMARK(BM_DescriptorParse);

} // namespace

BENCHMARK_MAIN();
