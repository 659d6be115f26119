// The controller data walks behind the "PD" and "PackageVD" list answers, on the largest
// configuration: 8 adapters of 128 disks in 32 four-disk arrays, at a maximum transfer size
// of 1 KiB (pages of 4 disks, 1 disk group) and 32 KiB (pages of 32 records). One iteration
// is one list answer's walk over one adapter, the adapters taken in turn, so the time per
// iteration is the time per call.

#include "APIDGInfoData.h"
#include "APIPdInfoData.h"
#include "APIVDInfoData.h"

#include "SimController.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr unsigned Adapters = 8;
constexpr unsigned Disks = 128;
constexpr unsigned Arrays = 32;

std::string scenario(unsigned maxTransferKiB)
{
    std::string json = "{\"controller\": {\"adapters\": [";
    for (unsigned a = 0; a < Adapters; ++a) {
        json += (a ? ", " : "") + std::string("{\"serial\": \"BENCH") + std::to_string(a) +
                "\", \"maxTransferKiB\": " + std::to_string(maxTransferKiB) + ", \"disks\": [";
        for (unsigned d = 0; d < Disks; ++d) {
            json += (d ? ", " : "") + std::string("{\"id\": ") + std::to_string(d) +
                    ", \"sizeKiB\": 3907029168, \"model\": \"BENCH DISK\"}";
        }
        json += "], \"arrays\": [";
        for (unsigned g = 0; g < Arrays; ++g) {
            json += (g ? ", " : "") + std::string("{\"dgId\": ") + std::to_string(g) +
                    ", \"name\": \"Array" + std::to_string(g) + "\", \"raid\": 5, \"members\": [";
            for (unsigned m = 0; m < 4; ++m)
                json += (m ? ", " : "") + std::to_string(4 * g + m);
            json += "]}";
        }
        json += "]}";
    }
    return json + "]}}";
}

bool load(benchmark::State &state)
{
    Nolva::Sim::SimController &sim = Nolva::Sim::SimController::instance();
    sim.reset();
    sim.setCallLogEnabled(false);
    std::string error;
    if (!sim.loadScenarioText(scenario(static_cast<unsigned>(state.range(0))), &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

// The "PD" list: every disk record of the adapter.
void PdListWalk(benchmark::State &state)
{
    if (!load(state))
        return;
    int64_t records = 0;
    uint8_t adapter = 0;
    for (auto _ : state) {
        APIPdInfoData disks;
        for (disks.requestAll(adapter); !disks.isEnd(); disks.moveToNext()) {
            bool found = false;
            const HdInfoRecord *record = disks.find(disks.currentKey(), found);
            benchmark::DoNotOptimize(record->bytes[ZrApi::HdInfo::Capacity]);
            ++records;
        }
        adapter = static_cast<uint8_t>((adapter + 1) % Adapters);
    }
    if (records != state.iterations() * Disks)
        state.SkipWithError("the walk missed disks");
    state.SetItemsProcessed(records);
}

// The "PackageVD" list: every disk group, and for each the lookup of its first array.
void PackageVdListWalk(benchmark::State &state)
{
    if (!load(state))
        return;
    int64_t arrays = 0;
    uint8_t adapter = 0;
    for (auto _ : state) {
        APIDGInfoData groups;
        APIVDInfoData lookups;
        lookups.requestOne(adapter);
        for (groups.requestAll(adapter); !groups.isEnd(); groups.moveToNext()) {
            bool found = false;
            const DgInfoRecord *group = groups.find(groups.currentKey(), found);
            const uint16_t arrayId = ZrApi::get16(group->data(), ZrApi::DgInfo::LdIds);
            const LdInfoRecord *array = lookups.find(arrayId, found);
            benchmark::DoNotOptimize(array->bytes[ZrApi::LdInfo::Capacity]);
            arrays += found;
        }
        adapter = static_cast<uint8_t>((adapter + 1) % Adapters);
    }
    if (arrays != state.iterations() * Arrays)
        state.SkipWithError("the walk missed arrays");
    state.SetItemsProcessed(arrays);
}

} // namespace

BENCHMARK(PdListWalk)->ArgName("maxTransferKiB")->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(PackageVdListWalk)
        ->ArgName("maxTransferKiB")
        ->Arg(1)
        ->Arg(32)
        ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
