// One hung two-bay enclosure beside another, under the hub, on the simulated HID bus and the
// system clock, with a `ratio` counter against a baseline measured in the same loop.
//
// HubCallBesideAHungEnclosure: a hub call on the other enclosure (a Wendrel enclosure: its
// selection, which lists every family) while a transfer that outlived its caller holds the lane
// of an Eskvin enclosure, whose listing reads its LED records from the device. Baseline: the
// same call with the lane free. Both sides are wall time of the calling thread. Goal: ratio at
// most 1.5 (the hung enclosure costs the others nothing worth a wait).
#include "AbstractBridgeWrapper.h"
#include "Backends.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "PrivateFolder.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimTwoBayEnclosure.h"
#include "TwoBayFamilies.h"
#include "UniversalAdapterWrapper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Nolva;

namespace {

constexpr const char *kHungPath = "/sim/hid/bench-hung-eskvin";
constexpr const char *kHungSerial = "ES-BENCH-HUNG";
constexpr const char *kOtherPath = "/sim/hid/bench-other-wendrel";
constexpr const char *kOtherSerial = "WD-BENCH-OTHER";

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::wstring wide(const char *text)
{
    const std::string narrow(text);
    return std::wstring(narrow.begin(), narrow.end());
}

// The simulated buses with the two enclosures, installed as the platform's back ends, and the
// hub over the Eskvin and Wendrel families, for the object's life. The cross-process locks live
// in a folder of this process.
class HubBesideAHungEnclosure
{
public:
    HubBesideAHungEnclosure()
    {
        monitor = std::make_shared<Sim::SimDeviceMonitor>();
        bus = std::make_shared<Sim::SimHidBus>(monitor);
        disks = std::make_shared<Sim::SimDiskBus>(monitor);
        bus->setCallLogEnabled(false);
        Platform::Backends backends;
        backends.hidBus = bus;
        backends.diskBus = disks;
        backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(bus, disks);
        backends.deviceMonitor = monitor;
        lockFolder = Platform::privateFolder() + "bench-locks-hung-" + std::to_string(getpid());
        Platform::preparePrivateFolder(lockFolder);
        backends.lockFolder = lockFolder + "/";
        Platform::installBackends(backends);
        plug(kHungPath, kHungSerial, Sim::SimTwoBayFamily::Eskvin, TwoBay::kParentVendorId,
             TwoBay::kProductIdEskvin);
        plug(kOtherPath, kOtherSerial, Sim::SimTwoBayFamily::Wendrel, HidLegend::kVendorId,
             TwoBay::kProductIdWendrel);
        hub = std::make_unique<UniversalAdapterWrapper>(
                std::vector<UniversalAdapterWrapper::Factory>{
                        [] {
                            return std::make_unique<AbstractBridgeWrapper>(
                                    std::make_unique<Eskvin::BridgeWrapperPrivate>());
                        },
                        [] {
                            return std::make_unique<AbstractBridgeWrapper>(
                                    std::make_unique<Wendrel::BridgeWrapperPrivate>());
                        }});
        probe = std::make_unique<HIDEntryPoint>(wide(kHungPath), 3, 1);
    }
    ~HubBesideAHungEnclosure()
    {
        bus->hangFeatureCalls(kHungPath, false);
        probe.reset();
        hub.reset();
        enclosures.clear();
        bus.reset();
        disks.reset();
        Platform::installBackends({});
        std::error_code ignored;
        std::filesystem::remove_all(lockFolder, ignored);
    }

    // Both enclosures listed with what the hub shows of them.
    bool ready()
    {
        for (int tries = 0; tries < 200; ++tries) {
            const std::string list = hub->refreshAdapters(true).value_or("");
            if (list.find(kHungSerial) != std::string::npos &&
                list.find("<CommandVersion>") != std::string::npos &&
                list.find(kOtherSerial) != std::string::npos && probe->open(false))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // A transfer of the Eskvin enclosure's that the device does not answer; it holds the lane
    // until release.
    std::future<std::pair<std::vector<uint8_t>, bool>> hold()
    {
        bus->hangFeatureCalls(kHungPath, true);
        auto held = probe->getFeatureReport({0x03, 0x04});
        while (bus->overlap(kHungPath).now == 0)
            std::this_thread::yield();
        return held;
    }
    void release(std::future<std::pair<std::vector<uint8_t>, bool>> &held)
    {
        bus->hangFeatureCalls(kHungPath, false);
        held.wait();
    }

    bool callOther() { return hub->selectAdapter(kOtherSerial); }

private:
    void plug(const std::string &path, const std::string &serial, Sim::SimTwoBayFamily family,
              std::uint16_t vendorId, std::uint16_t productId)
    {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(family);
        setup.bridgeSerial = serial;
        std::weak_ptr<Sim::SimHidBus> weakBus = bus;
        auto enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                setup,
                [weakBus, path](const std::vector<uint8_t> &report) {
                    const auto held = weakBus.lock();
                    return held && held->pushInput(path, report);
                },
                disks, vendorId, productId);
        Sim::SimHidDeviceSetup device;
        device.path = path;
        device.vendorId = vendorId;
        device.productId = productId;
        device.serialNumber = serial;
        device.descriptor = Sim::SimTwoBayEnclosure::reportDescriptor(true);
        device.responder = enclosure;
        bus->addDevice(device);
        enclosures.push_back(enclosure);
    }

    std::string lockFolder;
    std::shared_ptr<Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Sim::SimHidBus> bus;
    std::shared_ptr<Sim::SimDiskBus> disks;
    std::vector<std::shared_ptr<Sim::SimTwoBayEnclosure>> enclosures;
    std::unique_ptr<UniversalAdapterWrapper> hub;
    std::unique_ptr<HIDEntryPoint> probe;
};

void HubCallBesideAHungEnclosure(benchmark::State &state)
{
    HubBesideAHungEnclosure setup;
    if (!setup.ready()) {
        state.SkipWithError("the simulated enclosures were not listed");
        return;
    }
    double hungTime = 0;
    double freeTime = 0;
    for (auto _ : state) {
        auto held = setup.hold();
        auto start = std::chrono::steady_clock::now();
        const bool hungCall = setup.callOther();
        const double hung = secondsSince(start);
        setup.release(held);
        start = std::chrono::steady_clock::now();
        const bool freeCall = setup.callOther();
        const double free = secondsSince(start);
        if (!hungCall || !freeCall) {
            state.SkipWithError("the other enclosure could not be selected");
            return;
        }
        hungTime += hung;
        freeTime += free;
        state.SetIterationTime(hung);
    }
    const double count = double(state.iterations());
    state.counters["hung_ms"] = count > 0 ? 1000 * hungTime / count : 0;
    state.counters["baseline_free_ms"] = count > 0 ? 1000 * freeTime / count : 0;
    state.counters["ratio"] = freeTime > 0 ? hungTime / freeTime : 0;
    state.counters["goal_ratio"] = 1.5;
}
// The iterations are fixed: the hung side is the timed one, and were it fast, the untimed free
// side would make an iteration count chosen by time run for minutes.
BENCHMARK(HubCallBesideAHungEnclosure)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
