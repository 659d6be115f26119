// The idle program over a long run against an empty Qt Quick window of the same Qt
// (empty_qml_window), both launched in the same run, on the default scenario:
// - idle-cpu: the program's CPU use over 60 s, from 10 s after the enclosures are listed (the
//   window is mapped and the device layer's tick threads of both native families run);
// - settled-memory: the program's resident memory at the end of that minute against the empty
//   window's 10 s after it was mapped (an empty window has settled by then);
// - memory-growth: the program's resident memory sampled every 10 s from the end of the idle
//   minute to the end of the run, as a least-squares slope extrapolated to KiB per hour.
// The run lasts NOLVA_BENCH_LONG_SECONDS (default 240 s; the figure named by the goals is over
// 600 s). Prints "idle-cpu <p>% settled-memory <r>x memory-growth <KiB/hour>", each with its
// anchor and goal, then the threads alive through the idle minute by name with their wake-ups
// per minute. Not a ctest test. Without a display it runs itself again under
// tests/support/test-env --xvfb.

#include "program_run.h"
#include "under_xvfb.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace bench;
using namespace std::chrono_literals;

// Threads of the device layer that run once the enclosures are listed.
const char *const DeviceThreads[] = {"hl-tick", "2bay-events"};

struct Figures
{
    bool ok = false;
    double idleCpu = 0;      // percent of one core
    double settledKiB = 0;   // resident memory after the idle minute
    double growthKiBPerHour = 0;
    int samples = 0;
    // Threads alive through the idle minute, by name: how many, and their wake-ups per minute.
    std::map<std::string, std::pair<int, double>> threads;
    int threadCount = 0;
};

// Least-squares slope of (seconds, KiB) pairs, in KiB per second.
double slope(const std::vector<std::pair<double, double>> &points)
{
    const double n = double(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

Figures measureProgram(int runSeconds)
{
    Figures figures;
    MapWatch watch;
    if (!watch.ok())
        return figures;
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(NOLVA_PROGRAM);
    if (pid < 0)
        return figures;
    if (watch.secondsToMappedWindow(pid, start) < 0) {
        stop(pid);
        return figures;
    }
    const auto listed = [pid] {
        for (const char *name : DeviceThreads)
            if (!hasThreadNamed(pid, name))
                return false;
        return true;
    };
    // A program whose threads carry no names is taken as listed 30 s after its window showed.
    const Clock::time_point mapped = Clock::now();
    while (!listed() && Clock::now() - mapped < 30s)
        std::this_thread::sleep_for(100ms);
    if (!listed())
        std::fprintf(stderr, "no device-layer thread seen by name: idle counted from 30 s after "
                             "the window showed\n");
    std::this_thread::sleep_for(10s);
    const auto threadsBefore = threadSamples(pid);
    const double before = cpuSeconds(pid);
    const Clock::time_point idleStart = Clock::now();
    std::this_thread::sleep_for(60s);
    const double idleSeconds = std::chrono::duration<double>(Clock::now() - idleStart).count();
    figures.idleCpu = (cpuSeconds(pid) - before) / idleSeconds * 100.0;
    for (const auto &[id, sample] : threadSamples(pid)) {
        const auto earlier = threadsBefore.find(id);
        if (earlier == threadsBefore.end())
            continue;
        auto &[count, wakeUps] = figures.threads[sample.name];
        ++count;
        wakeUps += double(sample.switches - earlier->second.switches) * 60.0 / idleSeconds;
        ++figures.threadCount;
    }
    figures.settledKiB = residentKiB(pid);

    std::vector<std::pair<double, double>> samples{{0.0, figures.settledKiB}};
    const Clock::time_point growthStart = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(runSeconds)) {
        std::this_thread::sleep_for(10s);
        samples.emplace_back(std::chrono::duration<double>(Clock::now() - growthStart).count(),
                             residentKiB(pid));
    }
    figures.samples = int(samples.size());
    figures.growthKiBPerHour = samples.size() > 1 ? slope(samples) * 3600 : 0;
    stop(pid);
    figures.ok = true;
    return figures;
}

// The empty window's resident memory settle after its window was mapped.
double measureEmptyWindow(std::chrono::seconds settle)
{
    MapWatch watch;
    if (!watch.ok())
        return 0;
    const pid_t pid = launch(NOLVA_EMPTY_WINDOW);
    if (pid < 0)
        return 0;
    double memory = 0;
    if (watch.secondsToMappedWindow(pid, Clock::now()) >= 0) {
        std::this_thread::sleep_for(settle);
        memory = residentKiB(pid);
    }
    stop(pid);
    return memory;
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::runUnderXvfb(NOLVA_TEST_ENV, false, argc, argv))
        return 1;
    const char *length = std::getenv("NOLVA_BENCH_LONG_SECONDS");
    const int runSeconds = length && std::atoi(length) > 0 ? std::atoi(length) : 240;
    const Figures program = measureProgram(runSeconds);
    const double empty = measureEmptyWindow(10s);
    if (!program.ok || empty <= 0) {
        std::fprintf(stderr, "a window was never mapped\n");
        return 1;
    }
    std::printf("run %d s, %d memory samples; program settled %.1f MiB, empty window %.1f MiB\n",
                runSeconds, program.samples, program.settledKiB / 1024, empty / 1024);
    std::printf("idle-cpu %.3f%% (goal below 0.1%%; the empty window's idle: 0%%)\n",
                program.idleCpu);
    std::printf("settled-memory %.2fx (anchor: the empty window, %.1f MiB; goal at most 1.4x)\n",
                program.settledKiB / empty, empty / 1024);
    std::printf("memory-growth %.0f KiB/hour (from %.1f MiB after the idle minute; goal under "
                "1024 KiB/hour)\n",
                program.growthKiBPerHour, program.settledKiB / 1024);
    std::printf("threads %d through the idle minute (goal: at most 35), wake-ups per minute:\n",
                program.threadCount);
    for (const auto &[name, figure] : program.threads)
        std::printf("  %-18s x%-2d %8.0f\n", name.c_str(), figure.first, figure.second);
    return 0;
}
