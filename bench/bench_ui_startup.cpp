// Start-up and idle cost of the program's window against an empty Qt Quick window of the same Qt
// (empty_qml_window), launched alternately, five times each: the time from launch until the
// window is mapped on the X server, the resident memory 3 s later, and the program's CPU use over
// 10 s of idle from 10 s after the window showed, on the default scenario. Prints a table of the
// runs (with the program's resident memory also at the end of the idle period, once the device
// layer and the main screen are surely loaded), then the ratios of the medians:
// "startup <r>x memory <r>x idle-cpu <p>%".
// Without a display it runs itself again under tests/support/test-env --xvfb.

#include "program_run.h"
#include "under_xvfb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace bench;

struct Run
{
    double startup = -1;
    double memory = 0;
    double idleCpu = 0;
    // Resident memory at the end of the idle period, when the start-up's work is surely over.
    double settledMemory = 0;
};

Run measure(const char *program, bool idle)
{
    Run run;
    MapWatch watch;
    if (!watch.ok())
        return run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(program);
    if (pid < 0)
        return run;
    run.startup = watch.secondsToMappedWindow(pid, start);
    if (run.startup >= 0) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        run.memory = residentKiB(pid);
        if (idle) {
            // Idle from 10 s after the window showed: the start-up's deferred work is over.
            std::this_thread::sleep_for(std::chrono::seconds(7));
            const double before = cpuSeconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            run.idleCpu = (cpuSeconds(pid) - before) / 10.0 * 100.0;
            run.settledMemory = residentKiB(pid);
        }
    }
    stop(pid);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

constexpr int Runs = 5;
std::vector<Run> programRuns, emptyRuns;
double startupRatio = 0, memoryRatio = 0, idleCpu = 0, settledMemoryRatio = 0;

void BM_UiStartup(benchmark::State &state)
{
    for (auto _ : state) {
        const Run program = measure(NOLVA_PROGRAM, true);
        const Run empty = measure(NOLVA_EMPTY_WINDOW, false);
        if (program.startup < 0 || empty.startup < 0 || empty.memory <= 0) {
            state.SkipWithError("a window was never mapped");
            return;
        }
        state.SetIterationTime(program.startup);
        programRuns.push_back(program);
        emptyRuns.push_back(empty);
    }
    const auto column = [](const std::vector<Run> &runs, double Run::*field) {
        std::vector<double> values;
        for (const Run &run : runs)
            values.push_back(run.*field);
        return median(values);
    };
    startupRatio = column(programRuns, &Run::startup) / column(emptyRuns, &Run::startup);
    memoryRatio = column(programRuns, &Run::memory) / column(emptyRuns, &Run::memory);
    idleCpu = column(programRuns, &Run::idleCpu);
    settledMemoryRatio = column(programRuns, &Run::settledMemory) / column(emptyRuns, &Run::memory);
    state.counters["ratio"] = startupRatio;
    state.counters["memory_ratio"] = memoryRatio;
    state.counters["idle_cpu_percent"] = idleCpu;
    state.counters["settled_memory_ratio"] = settledMemoryRatio;
}
BENCHMARK(BM_UiStartup)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);

void printTable()
{
    std::printf("%-4s %11s %11s %12s %12s %12s %11s\n", "run", "program ms", "empty ms",
                "program MiB", "settled MiB", "empty MiB", "idle-cpu %");
    for (std::size_t i = 0; i < programRuns.size() && i < emptyRuns.size(); ++i) {
        std::printf("%-4zu %11.1f %11.1f %12.1f %12.1f %12.1f %11.2f\n", i + 1,
                    programRuns[i].startup * 1000, emptyRuns[i].startup * 1000,
                    programRuns[i].memory / 1024, programRuns[i].settledMemory / 1024,
                    emptyRuns[i].memory / 1024, programRuns[i].idleCpu);
    }
    std::printf("settled memory %.2fx (the program's at the end of its idle period)\n",
                settledMemoryRatio);
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::runUnderXvfb(NOLVA_TEST_ENV, false, argc, argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    std::printf("startup %.2fx memory %.2fx idle-cpu %.2f%%\n", startupRatio, memoryRatio, idleCpu);
    return 0;
}
