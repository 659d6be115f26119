// A Device settings save on one HID-legend enclosure beside a slow one and beside one that streams
// event packets, all three of one family under the hub, on the simulated HID bus and the system
// clock, each with a `ratio` counter against the same save with neither, measured in the same
// loop. Both sides are wall time of the calling thread.
//
// The save is the hub's AdapterConfig with a new name: the name limit read, the name written,
// the name read back (five reports and the device's pause after a table write).
//
// HidLegendSaveBesideASlowEnclosure: every feature call of the slow enclosure answers 900 ms late
// (under the 1 s time-out, so none of its requests fails); its one-second event fetch and the
// aggregator's reads keep it busy, and the save starts while one of its calls is under way.
// HidLegendSaveBesideAStreamingEnclosure: the streaming enclosure answers every read with an event
// packet, so that its event fetch takes the protocol's bound of event packets each tick and its
// other requests meet event packets until their own bound; each of its calls takes 2 ms, as a USB
// control transfer does, and the save starts while one is under way. Baselines: the same save
// while those enclosures answer at once and as they should. Goal: ratio at most 1.5 each (the other
// enclosure costs the save nothing worth a wait).
#include "AbstractBridgeWrapper.h"
#include "Backends.h"
#include "HidLegendConstants.h"
#include "PrivateFolder.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SimHidLegendEnclosure.h"
#include "UniversalAdapterWrapper.h"
#include "ZADUrivuzi2.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

constexpr const char *kSavedPath = "/sim/hid/bench-save-legend";
constexpr const char *kSavedSerial = "HL-BENCH-SAVE";
constexpr const char *kSlowPath = "/sim/hid/bench-slow-legend";
constexpr const char *kSlowSerial = "HL-BENCH-SLOW";
constexpr const char *kStreamingPath = "/sim/hid/bench-streaming-legend";
constexpr const char *kStreamingSerial = "HL-BENCH-STREAM";
constexpr std::chrono::milliseconds kSlowCall{900};
constexpr std::chrono::milliseconds kStreamingCall{2};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string saveRequest(const std::string &alias)
{
    return "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>" + alias +
           "</Alias><AutoRebuild>0</AutoRebuild><DiskCheckSpeed>1</DiskCheckSpeed>"
           "<InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed><RebuildSpeed>1</RebuildSpeed>"
           "<SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed></AdapterConfig>";
}

// Polls condition every millisecond for at most limit; whether it held.
bool within(std::chrono::milliseconds limit, const std::function<bool()> &condition)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The simulated buses with the three enclosures, installed as the platform's back ends, and the
// hub over their family, for the object's life. The cross-process locks live in a folder of this
// process.
class HubWithThreeEnclosures
{
public:
    HubWithThreeEnclosures()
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
        lockFolder = Platform::privateFolder() + "bench-locks-slow-" + std::to_string(getpid());
        Platform::preparePrivateFolder(lockFolder);
        backends.lockFolder = lockFolder + "/";
        Platform::installBackends(backends);
        saved = plug(kSavedPath, kSavedSerial);
        slow = plug(kSlowPath, kSlowSerial);
        streaming = plug(kStreamingPath, kStreamingSerial);
        hub = std::make_unique<UniversalAdapterWrapper>(
                std::vector<UniversalAdapterWrapper::Factory>{[] {
                    return std::make_unique<AbstractBridgeWrapper>(
                            std::make_unique<ZADUrivuzi2::BridgeWrapperPrivate>());
                }});
    }
    ~HubWithThreeEnclosures()
    {
        slowDown(false);
        stream(false);
        hub.reset();
        saved.reset();
        slow.reset();
        streaming.reset();
        bus.reset();
        disks.reset();
        Platform::installBackends({});
        std::error_code ignored;
        std::filesystem::remove_all(lockFolder, ignored);
    }

    // The three enclosures listed, the saved one selected and a save on it carried out.
    bool ready()
    {
        for (int tries = 0; tries < 400; ++tries) {
            const std::string list = hub->refreshAdapters(true).value_or("");
            if (list.find(kSavedSerial) != std::string::npos &&
                list.find(kSlowSerial) != std::string::npos &&
                list.find(kStreamingSerial) != std::string::npos &&
                hub->selectAdapter(kSavedSerial) && save())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    bool save()
    {
        named = !named;
        return hub->sendCommand(saveRequest(named ? "Studio" : "Archive").c_str()) == 0;
    }

    void slowDown(bool on) { bus->delayFeatureCalls(kSlowPath, on ? kSlowCall : 0ms); }
    void stream(bool on)
    {
        Sim::SimHidLegendFaults faults;
        faults.endlessEvents = on;
        streaming->setFaults(faults);
        bus->delayFeatureCalls(kStreamingPath, on ? kStreamingCall : 0ms);
    }
    // Whether a feature call of the enclosure at path is under way, or none, within limit.
    bool callUnderWay(const char *path, bool underWay, std::chrono::milliseconds limit)
    {
        return within(limit, [&] { return (bus->overlap(path).now > 0) == underWay; });
    }

private:
    std::shared_ptr<Sim::SimHidLegendEnclosure> plug(const std::string &path,
                                                     const std::string &serial)
    {
        Sim::SimHidLegendSetup setup;
        setup.raidMode = 3;
        setup.lastArrayMode = 3;
        setup.rebuildSteps = 0;
        setup.unitSerial = serial;
        for (Sim::SimHidLegendBay &bay : setup.bays) {
            bay.sectors = 1953525168;
            bay.serial = serial + "-disk";
            bay.model = "BENCH MODEL";
            bay.firmware = "FW01";
        }
        auto enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(
                setup, nullptr, disks, HidLegend::kVendorId, HidLegend::kProductIdZADUrivuzi2);
        Sim::SimHidDeviceSetup device;
        device.path = path;
        device.vendorId = HidLegend::kVendorId;
        device.productId = HidLegend::kProductIdZADUrivuzi2;
        device.serialNumber = serial;
        device.descriptor = Sim::SimHidLegendEnclosure::reportDescriptor();
        device.responder = enclosure;
        bus->addDevice(device);
        return enclosure;
    }

    std::string lockFolder;
    std::shared_ptr<Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Sim::SimHidBus> bus;
    std::shared_ptr<Sim::SimDiskBus> disks;
    std::shared_ptr<Sim::SimHidLegendEnclosure> saved;
    std::shared_ptr<Sim::SimHidLegendEnclosure> slow;
    std::shared_ptr<Sim::SimHidLegendEnclosure> streaming;
    std::unique_ptr<UniversalAdapterWrapper> hub;
    bool named = false;
};

// Per iteration: the other enclosure at path set to work (other(true)) and, once it has a call
// under way, one save; then the other enclosure set to answer as it should (other(false)) and,
// once it has no call under way, the same save.
void saveBesideAndAlone(benchmark::State &state, HubWithThreeEnclosures &setup, const char *path,
                        const std::function<void(bool)> &other)
{
    double besideTime = 0;
    double aloneTime = 0;
    for (auto _ : state) {
        other(true);
        if (!setup.callUnderWay(path, true, 10s)) {
            state.SkipWithError("the other enclosure makes no calls");
            return;
        }
        auto start = std::chrono::steady_clock::now();
        const bool savedBeside = setup.save();
        const double beside = secondsSince(start);
        other(false);
        if (!setup.callUnderWay(path, false, 10s)) {
            state.SkipWithError("the other enclosure's calls do not end");
            return;
        }
        start = std::chrono::steady_clock::now();
        const bool savedAlone = setup.save();
        const double alone = secondsSince(start);
        if (!savedBeside || !savedAlone) {
            state.SkipWithError("the save was not carried out");
            return;
        }
        besideTime += beside;
        aloneTime += alone;
        state.SetIterationTime(beside);
    }
    const double count = double(state.iterations());
    state.counters["beside_ms"] = count > 0 ? 1000 * besideTime / count : 0;
    state.counters["baseline_alone_ms"] = count > 0 ? 1000 * aloneTime / count : 0;
    state.counters["ratio"] = aloneTime > 0 ? besideTime / aloneTime : 0;
    state.counters["goal_ratio"] = 1.5;
}

void HidLegendSaveBesideASlowEnclosure(benchmark::State &state)
{
    HubWithThreeEnclosures setup;
    if (!setup.ready()) {
        state.SkipWithError("the simulated enclosures were not listed and saved");
        return;
    }
    saveBesideAndAlone(state, setup, kSlowPath, [&](bool on) { setup.slowDown(on); });
}

void HidLegendSaveBesideAStreamingEnclosure(benchmark::State &state)
{
    HubWithThreeEnclosures setup;
    if (!setup.ready()) {
        state.SkipWithError("the simulated enclosures were not listed and saved");
        return;
    }
    saveBesideAndAlone(state, setup, kStreamingPath, [&](bool on) { setup.stream(on); });
}

// The iterations are fixed: each takes seconds of the other enclosure's calls, and a count chosen
// by time would run for minutes.
BENCHMARK(HidLegendSaveBesideASlowEnclosure)
        ->UseManualTime()
        ->Iterations(12)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(HidLegendSaveBesideAStreamingEnclosure)
        ->UseManualTime()
        ->Iterations(12)
        ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
