// Drive collection over the simulated disk bus: collectDrives for one vendor and product id
// with 64 disks of that enclosure present (three walks of the bus, an availability check per
// disk, one key read per drive for the sort, nine fields each).
//
// Baseline, in the same loop: one walk of the bus for the same ids and one key read per disk.
// The counter `ratio` is the collection's time over the baseline's (goal: at most 3); both are
// CPU time of the thread.
//
// This file holds the program's main() (BENCHMARK_MAIN) for bench_events_drives; the events
// benchmarks in events_drives.cpp register their own cases and define no main().

#include "Backends.h"
#include "DiskInterfaceEnumeration.h"
#include "DriveCollection.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "WinDriveEntryPoint.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

using namespace Nolva;

constexpr int kDisks = 64;
constexpr uint16_t kVendorId = 0x1A2B;
constexpr uint16_t kProductId = 0x3C4D;

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::shared_ptr<Sim::SimDiskBus> installDisks()
{
    auto monitor = std::make_shared<Sim::SimDeviceMonitor>();
    auto disks = std::make_shared<Sim::SimDiskBus>(monitor);
    for (int i = 0; i < kDisks; ++i) {
        Sim::SimDiskSetup setup;
        // Added in reverse order, so the sort has work to do.
        const std::string index = std::to_string(100 + kDisks - 1 - i);
        setup.path = "/sim/disks/enclosure-" + index;
        setup.parentInstanceId = Sim::SimDiskBus::usbInstanceId(kVendorId, kProductId, "E" + index);
        setup.number = -1;
        setup.size = 4ull << 40;
        setup.strings = {"NOLVA   ", "Array           ", "0001", "SN" + index};
        setup.busType = 7;
        disks->addDisk(setup);
    }
    Platform::Backends backends;
    auto hid = std::make_shared<Sim::SimHidBus>(monitor);
    backends.hidBus = hid;
    backends.diskBus = disks;
    backends.deviceMonitor = monitor;
    backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(hid, disks);
    Platform::installBackends(backends);
    return disks;
}

void DrivesCollection(benchmark::State &state)
{
    auto disks = installDisks();
    if (collectDrives(kVendorId, kProductId, 1, 1).size() != kDisks) {
        state.SkipWithError("the collection does not list every disk");
        return;
    }
    double collectTime = 0;
    double baselineTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        DriveList drives = collectDrives(kVendorId, kProductId, 1, 1);
        benchmark::DoNotOptimize(drives.data());
        const double collected = threadSeconds();
        for (const DiskPathPair &pair : enumerateUSBDiskPairs(kVendorId, kProductId)) {
            const WinDriveEntryPoint drive(pair.diskPath, pair.parentPath, 1, 1);
            DriveKey key = driveKeyOf(drive);
            benchmark::DoNotOptimize(key);
        }
        const double read = threadSeconds();
        collectTime += collected - start;
        baselineTime += read - collected;
        state.SetIterationTime(collected - start);
        // The call log would grow without bound.
        disks->clearCalls();
    }
    state.counters["disks"] = kDisks;
    state.counters["collections_per_s"] =
            collectTime > 0 ? double(state.iterations()) / collectTime : 0;
    state.counters["ratio"] = baselineTime > 0 ? collectTime / baselineTime : 0;
    Platform::installBackends({});
}
BENCHMARK(DrivesCollection)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
