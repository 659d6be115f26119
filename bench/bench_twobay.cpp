// Two-bay enclosures on the simulated HID bus, each figure with a `ratio` counter against a
// baseline measured in the same loop (thread CPU time is not used: the transfers run on the
// device's task lane, so both sides are wall time of the calling thread); a figure with a goal
// prints it as `goal_ratio`.
//
// Exchange: one `exchange` of a status read (02 01 00, one byte, busy filter) with the
// adapter's lock held, the cross-process lock taken and released, on a clock on which the settle
// pause takes no time (minimum settle). Baseline: a bare set-and-get pair of the same request
// through the same HIDEntryPoint. Goal: ratio at most 3.
//
// Events: the aggregator's `update` plus `getEvent` for each of eight adapters with a full cache
// and nothing pending, the periodic job's and the event poller's work per adapter. Baseline: the
// cached reads the snapshots are made of, read directly from the adapter.
//
// Documents: the set the GUI reads for a selected enclosure (Adapter list, PackageVD, PD and
// VDDistribution lists) from a filled cache. Baseline: printing the same four documents, parsed
// once, with the foundation's printer, whose text the generator's documents match byte for byte
// (a parsed empty text prints as an empty element, so the texts differ by those few bytes).
// Goal: ratio at most 2.
#include "Abstract2BayAdapter.h"
#include "Abstract2BayAdapterPrivate.h"
#include "Abstract2BayEventAggregator.h"
#include "Backends.h"
#include "FakeSteadyClock.h"
#include "HidLegendConstants.h"
#include "PrivateFolder.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimTwoBayEnclosure.h"
#include "TwoBayFamilies.h"
#include "XmlNodeHelpers.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Nolva;

namespace {

constexpr int kAdapters = 8;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A Wendrel adapter whose transfers may take long: the fake clock moves while a transfer is
// awaited, faster than real time, and a loaded machine must not turn a slow answer into a
// failed one. Only the bounds change; a healthy transfer costs the same.
class PatientWendrel : public Wendrel::AdapterPrivate
{
public:
    using Wendrel::AdapterPrivate::AdapterPrivate;
    std::chrono::milliseconds sendTimeout() const override { return std::chrono::seconds(60); }
    std::chrono::milliseconds answerTimeout() const override { return std::chrono::seconds(60); }
};

// Simulated buses with count Wendrel enclosures (timers on a clock nobody moves), installed as
// the platform's back ends for the object's life. The cross-process locks live in a folder of
// this process: another benchmark run at the same time opens enclosures of the same paths, and
// a lock it holds would fail this run's exchanges.
class Enclosures
{
public:
    explicit Enclosures(int count)
    {
        monitor = std::make_shared<Sim::SimDeviceMonitor>();
        bus = std::make_shared<Sim::SimHidBus>(monitor);
        disks = std::make_shared<Sim::SimDiskBus>(monitor);
        Platform::Backends backends;
        backends.hidBus = bus;
        backends.diskBus = disks;
        backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(bus, disks);
        backends.deviceMonitor = monitor;
        lockFolder = Platform::privateFolder() + "bench-locks-twobay-" + std::to_string(getpid());
        Platform::preparePrivateFolder(lockFolder);
        backends.lockFolder = lockFolder + "/";
        Platform::installBackends(backends);
        for (int i = 0; i < count; ++i) {
            const std::string path = "/sim/hid/bench-wendrel-" + std::to_string(i);
            const std::string serial = "WDBENCH" + std::to_string(1000 + i);
            Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel);
            setup.bridgeSerial = serial;
            auto enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                    setup,
                    [this, path](const std::vector<uint8_t> &report) {
                        return bus->pushInput(path, report);
                    },
                    disks, HidLegend::kVendorId, TwoBay::kProductIdWendrel, &enclosureClock);
            Sim::SimHidDeviceSetup device;
            device.path = path;
            device.vendorId = HidLegend::kVendorId;
            device.productId = TwoBay::kProductIdWendrel;
            device.serialNumber = serial;
            device.descriptor = Sim::SimTwoBayEnclosure::reportDescriptor(true);
            device.responder = enclosure;
            bus->addDevice(device);
            enclosures.push_back(enclosure);
            paths.push_back(std::wstring(path.begin(), path.end()));
        }
    }
    ~Enclosures()
    {
        enclosures.clear();
        bus.reset();
        disks.reset();
        Platform::installBackends({});
        std::error_code ignored;
        std::filesystem::remove_all(lockFolder, ignored);
    }

    // Adapters with a full cache, on clock.
    std::vector<std::shared_ptr<Abstract2BayAdapter>>
    preparedAdapters(const Platform::SteadyClock &clock)
    {
        std::vector<std::shared_ptr<Abstract2BayAdapter>> adapters;
        for (const std::wstring &path : paths) {
            auto adapter = std::make_shared<Abstract2BayAdapter>(
                    std::make_unique<PatientWendrel>(path, true, clock));
            if (!adapter->startMinimalCacheReset().get() && !adapter->startFullCacheReset().get())
                return {};
            adapter->completeCache(nullptr);
            if (!adapter->isFullCacheReady())
                return {};
            adapters.push_back(adapter);
        }
        return adapters;
    }

    std::string lockFolder;
    Platform::FakeSteadyClock enclosureClock;
    std::shared_ptr<Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Sim::SimHidBus> bus;
    std::shared_ptr<Sim::SimDiskBus> disks;
    std::vector<std::shared_ptr<Sim::SimTwoBayEnclosure>> enclosures;
    std::vector<std::wstring> paths;
};

void TwoBayExchange(benchmark::State &state)
{
    Enclosures enclosures(1);
    Platform::FakeSteadyClock clock;
    PatientWendrel device(enclosures.paths[0], false, clock);
    const std::vector<std::uint8_t> request = {0x02, 0x01, 0x00};
    {
        std::unique_lock<std::shared_mutex> hold(device.lock);
        if (device.exchange(request, 1, false, true).size() != 1) {
            state.SkipWithError("the simulated enclosure does not answer the status read");
            return;
        }
    }
    double exchangeTime = 0;
    double pairTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            std::unique_lock<std::shared_mutex> hold(device.lock);
            auto answer = device.exchange(request, 1, false, true);
            benchmark::DoNotOptimize(answer.data());
        }
        const double exchanged = secondsSince(start);
        start = std::chrono::steady_clock::now();
        auto sent = device.setFeatureReport(request).get();
        auto answer = device.getFeatureReport(request).get();
        benchmark::DoNotOptimize(sent);
        benchmark::DoNotOptimize(answer.first.data());
        const double paired = secondsSince(start);
        exchangeTime += exchanged;
        pairTime += paired;
        state.SetIterationTime(exchanged);
    }
    const double count = double(state.iterations());
    state.counters["exchanges_per_s"] = exchangeTime > 0 ? count / exchangeTime : 0;
    state.counters["baseline_pairs_per_s"] = pairTime > 0 ? count / pairTime : 0;
    state.counters["ratio"] = pairTime > 0 ? exchangeTime / pairTime : 0;
    state.counters["goal_ratio"] = 3;
}
BENCHMARK(TwoBayExchange)->UseManualTime();

template <typename T>
void keep(T value)
{
    benchmark::DoNotOptimize(value);
}

// The cached values that the aggregator's snapshots read.
void readSnapshotFields(const Abstract2BayAdapter &adapter)
{
    keep(adapter.fanStates(true));
    keep(adapter.hddStatesFresh(true));
    keep(adapter.temperatureStates(true));
    keep(adapter.powerMode(true));
    keep(adapter.raidSetupRequest());
    keep(adapter.raidSetupVolumeCounts());
    keep(adapter.acknowledgeMatchesRequest());
    keep(adapter.acknowledgeMode(true));
    keep(adapter.packageVDState(true));
    keep(adapter.raidMode(true));
    keep(adapter.hddStates());
    keep(adapter.nxpVersionFirstByte(true));
    keep(adapter.isEncrypted());
    keep(adapter.linkType(true));
    keep(adapter.diskDetails());
    keep(adapter.alias(true));
}

void TwoBayEvents(benchmark::State &state)
{
    Enclosures enclosures(kAdapters);
    Platform::FakeSteadyClock clock;
    const auto adapters = enclosures.preparedAdapters(clock);
    if (adapters.empty()) {
        state.SkipWithError("the simulated enclosures did not fill their caches");
        return;
    }
    Abstract2BayEventAggregator aggregator(std::make_unique<Wendrel::Constants>(), clock);
    for (const auto &adapter : adapters)
        aggregator.getEvent(adapter, 1);

    double eventTime = 0;
    double readTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const auto &adapter : adapters) {
            aggregator.update(adapter);
            auto answer = aggregator.getEvent(adapter, 1);
            benchmark::DoNotOptimize(answer.events.data());
        }
        const double updated = secondsSince(start);
        start = std::chrono::steady_clock::now();
        for (const auto &adapter : adapters)
            readSnapshotFields(*adapter);
        const double read = secondsSince(start);
        eventTime += updated;
        readTime += read;
        state.SetIterationTime(updated);
    }
    const double count = double(state.iterations()) * kAdapters;
    state.counters["adapter_updates_per_s"] = eventTime > 0 ? count / eventTime : 0;
    state.counters["baseline_reads_per_s"] = readTime > 0 ? count / readTime : 0;
    state.counters["ratio"] = readTime > 0 ? eventTime / readTime : 0;
}
BENCHMARK(TwoBayEvents)->UseManualTime();

std::vector<std::string> documentSet(const Wendrel::XMLGenerator &generator,
                                     const std::shared_ptr<Abstract2BayAdapter> &adapter)
{
    return {generator.adaptersXml({adapter}), generator.packageVDsXml(adapter),
            generator.pdsXml(adapter), generator.vdDistributionsXml(adapter)};
}

void TwoBayDocuments(benchmark::State &state)
{
    Enclosures enclosures(1);
    Platform::FakeSteadyClock clock;
    const auto adapters = enclosures.preparedAdapters(clock);
    if (adapters.empty()) {
        state.SkipWithError("the simulated enclosure did not fill its cache");
        return;
    }
    const Wendrel::XMLGenerator generator;
    const std::vector<std::string> expected = documentSet(generator, adapters[0]);
    std::vector<std::unique_ptr<tinyxml2::XMLDocument>> parsed;
    for (const std::string &text : expected) {
        parsed.push_back(std::make_unique<tinyxml2::XMLDocument>());
        if (parsed.back()->Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS ||
            !parsed.back()->RootElement()) {
            state.SkipWithError("the generator's document does not parse");
            return;
        }
    }

    double generateTime = 0;
    double printTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto documents = documentSet(generator, adapters[0]);
        benchmark::DoNotOptimize(documents.data());
        const double generated = secondsSince(start);
        start = std::chrono::steady_clock::now();
        for (const auto &document : parsed) {
            std::string text = printDocument(*document);
            benchmark::DoNotOptimize(text.data());
        }
        const double printed = secondsSince(start);
        generateTime += generated;
        printTime += printed;
        state.SetIterationTime(generated);
    }
    const double count = double(state.iterations());
    state.counters["document_sets_per_s"] = generateTime > 0 ? count / generateTime : 0;
    state.counters["baseline_prints_per_s"] = printTime > 0 ? count / printTime : 0;
    state.counters["ratio"] = printTime > 0 ? generateTime / printTime : 0;
    state.counters["goal_ratio"] = 2;
}
BENCHMARK(TwoBayDocuments)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
