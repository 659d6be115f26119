// HID-legend enclosures on the simulated HID bus, each figure with a `ratio` counter against a
// baseline measured in the same loop (wall time of the calling thread on both sides: the
// transfers run on the device's task lane).
//
// Protocol GET: one `getFeature` of the RAID state (one SET report, one GET report, the request
// mutex taken, no cross-process mutex open) on a clock whose fixed pauses take no time.
// Baseline: the same two raw transfers through the same HIDEntryPoint. Goal: ratio at most 3.
//
// Documents: the set the GUI reads for a selected enclosure (Adapters list, PackageVDs and PDs)
// from a filled cache. Baseline: the same three documents built from prepared values (element
// names and texts, read once from the generator's output) with the foundation's element helpers
// and printer. Goal: ratio at most 3.
//
// Status refresh: one `refreshStatus` of a ready enclosure; counters for the reports it takes
// and the reports per claim (a SET and a GET each).
#include "AbstractHIDLegendAdapter.h"
#include "Backends.h"
#include "FakeSteadyClock.h"
#include "HIDEntryPoint.h"
#include "HIDLegendReportProtocol.h"
#include "HidLegendConstants.h"
#include "PrivateFolder.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimHidLegendEnclosure.h"
#include "XmlNodeHelpers.h"
#include "ZADUrivuzi2.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Nolva;

namespace {

const std::string kPath = "/sim/hid/bench-legend";

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Simulated buses with one ZADUrivuzi2 enclosure (timers on a clock nobody moves), installed as
// the platform's back ends for the object's life. The cross-process locks live in a folder of
// this process: another benchmark run at the same time opens an enclosure of the same path, and
// a lock it holds would fail this run's exchanges.
class Enclosure
{
public:
    Enclosure()
    {
        monitor = std::make_shared<Sim::SimDeviceMonitor>();
        bus = std::make_shared<Sim::SimHidBus>(monitor);
        disks = std::make_shared<Sim::SimDiskBus>(monitor);
        Platform::Backends backends;
        backends.hidBus = bus;
        backends.diskBus = disks;
        backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(bus, disks);
        backends.deviceMonitor = monitor;
        lockFolder = Platform::privateFolder() + "bench-locks-hidlegend-" + std::to_string(getpid());
        Platform::preparePrivateFolder(lockFolder);
        backends.lockFolder = lockFolder + "/";
        Platform::installBackends(backends);
        Sim::SimHidLegendSetup setup;
        for (Sim::SimHidLegendBay &bay : setup.bays) {
            bay.sectors = 1953525168;
            bay.serial = "BENCH-DISK";
            bay.model = "BENCH MODEL";
            bay.firmware = "FW01";
        }
        enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &enclosureClock, disks,
                                                                 HidLegend::kVendorId,
                                                                 HidLegend::kProductIdZADUrivuzi2);
        Sim::SimHidDeviceSetup device;
        device.path = kPath;
        device.vendorId = HidLegend::kVendorId;
        device.productId = HidLegend::kProductIdZADUrivuzi2;
        device.serialNumber = "ZUBENCH0001";
        device.descriptor = Sim::SimHidLegendEnclosure::reportDescriptor();
        device.responder = enclosure;
        bus->addDevice(device);
    }
    ~Enclosure()
    {
        enclosure.reset();
        bus.reset();
        disks.reset();
        Platform::installBackends({});
        std::error_code ignored;
        std::filesystem::remove_all(lockFolder, ignored);
    }

    std::wstring path() const { return std::wstring(kPath.begin(), kPath.end()); }

    // An adapter with a full cache whose pauses take no time, or none.
    std::shared_ptr<AbstractHIDLegendAdapter> preparedAdapter(const Platform::SteadyClock &clock)
    {
        HIDLegendAdapterSettings settings;
        settings.clock = &clock;
        settings.seed = 1;
        auto adapter = std::make_shared<ZADUrivuzi2::Adapter>(path(), false, settings);
        if (!adapter->startMinimalCacheReset().get())
            return nullptr;
        adapter->completeCache(nullptr);
        return adapter->isFullCacheReady() ? adapter : nullptr;
    }

    Platform::FakeSteadyClock enclosureClock;
    std::shared_ptr<Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Sim::SimHidBus> bus;
    std::shared_ptr<Sim::SimDiskBus> disks;
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
    std::string lockFolder;
};

void HidLegendProtocolGet(benchmark::State &state)
{
    Enclosure enclosure;
    HIDEntryPoint entry(enclosure.path(), 3, 1);
    if (!entry.open(false)) {
        state.SkipWithError("cannot open the simulated enclosure");
        return;
    }
    Platform::FakeSteadyClock clock;
    HIDLegendReportProtocol protocol(entry, clock, Platform::SteadyClock::system());
    const std::vector<std::uint8_t> payload = {1, 0, 0};
    if (protocol.getFeature(2, payload).empty()) {
        state.SkipWithError("the simulated enclosure does not answer the RAID state");
        return;
    }
    // The same request as one raw report, and the GET buffer, as the protocol sends them.
    std::vector<std::uint8_t> request(HIDLegendReportProtocol::kDeviceReportLength + 1, 0);
    const std::vector<std::uint8_t> packet = {1, 2, 2, 1, 0, 0};
    request[1] = static_cast<std::uint8_t>(packet.size() + 2);
    std::copy(packet.begin(), packet.end(), request.begin() + 3);
    const std::vector<std::uint8_t> read(HIDLegendReportProtocol::kDeviceReportLength, 0);

    double getTime = 0;
    double pairTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto answer = protocol.getFeature(2, payload);
        benchmark::DoNotOptimize(answer.data());
        const double got = secondsSince(start);
        start = std::chrono::steady_clock::now();
        auto sent = entry.setFeatureReport(request).get();
        auto raw = entry.getFeatureReport(read).get();
        benchmark::DoNotOptimize(sent);
        benchmark::DoNotOptimize(raw.first.data());
        const double paired = secondsSince(start);
        getTime += got;
        pairTime += paired;
        state.SetIterationTime(got);
    }
    const double count = double(state.iterations());
    state.counters["gets_per_s"] = getTime > 0 ? count / getTime : 0;
    state.counters["baseline_pairs_per_s"] = pairTime > 0 ? count / pairTime : 0;
    state.counters["ratio"] = pairTime > 0 ? getTime / pairTime : 0;
    entry.close();
}
BENCHMARK(HidLegendProtocolGet)->UseManualTime();

// An element's name and text, or its children: the values a generator starts from.
struct Prepared
{
    std::string name;
    std::string text;
    std::vector<Prepared> children;
};

Prepared prepare(const tinyxml2::XMLElement &element)
{
    Prepared prepared{element.Name(), element.GetText() ? element.GetText() : "", {}};
    for (const tinyxml2::XMLElement *child = element.FirstChildElement(); child;
         child = child->NextSiblingElement())
        prepared.children.push_back(prepare(*child));
    return prepared;
}

void build(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent, const Prepared &node)
{
    if (node.children.empty()) {
        appendStringElement(document, parent, node.name.c_str(), node.text);
        return;
    }
    tinyxml2::XMLElement *element = document.NewElement(node.name.c_str());
    parent->InsertEndChild(element);
    for (const Prepared &child : node.children)
        build(document, element, child);
}

std::string buildDocument(const Prepared &root)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement *element = document.NewElement(root.name.c_str());
    document.InsertEndChild(element);
    for (const Prepared &child : root.children)
        build(document, element, child);
    return printDocument(document);
}

std::vector<std::string> documentSet(const ZADUrivuzi2::XMLGenerator &generator,
                                     const std::shared_ptr<AbstractHIDLegendAdapter> &adapter)
{
    return {generator.adaptersXml({adapter}), generator.packageVDsXml(adapter),
            generator.pdsXml(adapter)};
}

void HidLegendDocuments(benchmark::State &state)
{
    Enclosure enclosure;
    Platform::FakeSteadyClock clock;
    const auto adapter = enclosure.preparedAdapter(clock);
    if (!adapter) {
        state.SkipWithError("the simulated enclosure did not fill its cache");
        return;
    }
    const ZADUrivuzi2::XMLGenerator generator;
    std::vector<Prepared> prepared;
    for (const std::string &text : documentSet(generator, adapter)) {
        tinyxml2::XMLDocument document;
        if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS ||
            !document.RootElement()) {
            state.SkipWithError("the generator's document does not parse");
            return;
        }
        prepared.push_back(prepare(*document.RootElement()));
    }

    double generateTime = 0;
    double buildTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto documents = documentSet(generator, adapter);
        benchmark::DoNotOptimize(documents.data());
        const double generated = secondsSince(start);
        start = std::chrono::steady_clock::now();
        for (const Prepared &root : prepared) {
            std::string text = buildDocument(root);
            benchmark::DoNotOptimize(text.data());
        }
        const double built = secondsSince(start);
        generateTime += generated;
        buildTime += built;
        state.SetIterationTime(generated);
    }
    const double count = double(state.iterations());
    state.counters["document_sets_per_s"] = generateTime > 0 ? count / generateTime : 0;
    state.counters["baseline_builds_per_s"] = buildTime > 0 ? count / buildTime : 0;
    state.counters["ratio"] = buildTime > 0 ? generateTime / buildTime : 0;
}
BENCHMARK(HidLegendDocuments)->UseManualTime();

void HidLegendRefreshStatus(benchmark::State &state)
{
    Enclosure enclosure;
    Platform::FakeSteadyClock clock;
    const auto adapter = enclosure.preparedAdapter(clock);
    if (!adapter) {
        state.SkipWithError("the simulated enclosure did not fill its cache");
        return;
    }
    // Every claim's request is one SET report; its answer one GET report unless the device
    // was busy.
    std::size_t reports = 0;
    std::size_t claims = 0;
    for (auto _ : state) {
        state.PauseTiming();
        enclosure.bus->clearCalls();
        state.ResumeTiming();
        bool refreshed = adapter->refreshStatus(nullptr);
        benchmark::DoNotOptimize(refreshed);
        state.PauseTiming();
        for (const Sim::SimHidCall &call : enclosure.bus->calls()) {
            if (call.kind == Sim::SimHidCall::Kind::SetFeature)
                ++claims;
            if (call.kind == Sim::SimHidCall::Kind::GetFeature ||
                call.kind == Sim::SimHidCall::Kind::SetFeature)
                ++reports;
        }
        state.ResumeTiming();
    }
    const double count = double(state.iterations());
    state.counters["reports_per_refresh"] = count > 0 ? double(reports) / count : 0;
    state.counters["reports_per_claim"] = claims > 0 ? double(reports) / double(claims) : 0;
}
BENCHMARK(HidLegendRefreshStatus);

} // namespace

BENCHMARK_MAIN();
