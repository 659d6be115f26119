// Start-up and idle cost of the program's window against an empty Qt Quick window of the same Qt
// (empty_qml_window), launched alternately, five times each: the time from launch until the
// window is mapped on the X server, the resident memory 3 s later, and the program's CPU use over
// 10 s of idle from 10 s after the window showed, on the default scenario. Prints a table of the
// runs (with the program's resident memory also at the end of the idle period, once the device
// layer and the main screen are surely loaded), then the ratios of the medians:
// "startup <r>x memory <r>x idle-cpu <p>%". Then the program as ui_startup_probe, which reports
// its frames on stdout, five times: the time from launch until a frame with the main screen was
// drawn, against the empty window's time to its mapped window (goal: at most 1.5x), and the time
// until a frame with the enclosures listed, also counted from the first frame with content (goal:
// within 1 s of it; the first family ready lists its enclosures without waiting for those slowed
// by the waits their device protocols ask for, the pause before each HID-legend feature report
// of an enclosure's start-up exchanges and the settle time of the two-bay status commands):
// "content <r>x enclosures <s>". The same launches alternate with the empty window's, which
// reports its own first swapped frame as the probe does (on the GUI thread, after the swap): the
// median of each pair's ratio and the ratio of the medians, "first frame <r>x pairs, <r>x
// medians". The probe also tells when every enclosure of the scenario is
// listed and the longest time its GUI thread did not answer until then, from the moment its
// main window exists (a timer's lateness): "all enclosures <s> s, longest GUI wait <ms> ms",
// medians over the launches that listed them all (goal: no wait over 100 ms), and the longest
// wait from the first frame with content on.
// Without a display it runs itself again under tests/support/test-env --xvfb.

#include "program_run.h"
#include "under_xvfb.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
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

// Seconds from launch until the probe printed "content", "enclosures" and "all enclosures",
// and the longest GUI wait it reported in ms; negative when it ended first or did not print
// within 60 s.
struct Frames
{
    double content = -1;
    double enclosures = -1;
    double allEnclosures = -1;
    double longestWaitMs = -1;
    double longestWaitAfterContentMs = -1;
};

// Seconds from launch until the empty window printed "first frame"; negative when it ended
// first or did not print within 60 s.
double measureEmptyFirstFrame()
{
    double seconds = -1;
    ReportingProgram empty(NOLVA_EMPTY_WINDOW, "--say-first-frame");
    empty.readLines(
            [&seconds](const std::string &line, double now) {
                if (line != "first frame")
                    return true;
                seconds = now;
                return false;
            },
            std::chrono::seconds(60));
    return seconds;
}

Frames measureFrames(const char *program)
{
    Frames frames;
    ReportingProgram probe(program);
    probe.readLines(
            [&frames](const std::string &line, double now) {
                static const std::string wait = "longest wait ";
                static const std::string waitAfterContent = "longest wait after content ";
                if (line == "content" && frames.content < 0)
                    frames.content = now;
                else if (line == "enclosures" && frames.enclosures < 0)
                    frames.enclosures = now;
                else if (line == "all enclosures" && frames.allEnclosures < 0)
                    frames.allEnclosures = now;
                else if (line.rfind(waitAfterContent, 0) == 0)
                    frames.longestWaitAfterContentMs =
                            std::stod(line.substr(waitAfterContent.size()));
                else if (line.rfind(wait, 0) == 0)
                    frames.longestWaitMs = std::stod(line.substr(wait.size()));
                return frames.enclosures < 0 || frames.longestWaitAfterContentMs < 0;
            },
            std::chrono::seconds(60));
    return frames;
}

constexpr int Runs = 5;
std::vector<Run> programRuns, emptyRuns;
std::vector<Frames> frameRuns;
// The empty window's first swapped frame of the launch before each probe run, in seconds.
std::vector<double> emptyFirstFrames;
double firstFramePairs = 0, firstFrameMedians = 0, emptyFirstFrame = 0, programFirstFrame = 0;
double startupRatio = 0, memoryRatio = 0, idleCpu = 0, settledMemoryRatio = 0;
double contentRatio = 0, enclosuresSeconds = 0, enclosuresAfterContent = 0;
double allEnclosuresSeconds = 0, longestWaitMs = 0, longestWaitAfterContentMs = 0;
int neverAll = 0;
constexpr double WaitGoalMs = 100;
constexpr double ContentGoal = 1.5;
constexpr double EnclosuresGoalSeconds = 1.0;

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

// The first frames the user sees: the main screen, then the enclosures, against the empty
// window's first swapped frame, launched in turn with the probe, and against its mapped window
// of the runs above.
void BM_UiFirstFrames(benchmark::State &state)
{
    for (auto _ : state) {
        const double empty = measureEmptyFirstFrame();
        const Frames frames = measureFrames(NOLVA_STARTUP_PROBE);
        if (empty < 0) {
            state.SkipWithError("the empty window never swapped a frame");
            return;
        }
        if (frames.content < 0 || frames.enclosures < 0) {
            state.SkipWithError("the probe never drew its main screen and enclosures");
            return;
        }
        state.SetIterationTime(frames.content);
        emptyFirstFrames.push_back(empty);
        frameRuns.push_back(frames);
    }
    std::vector<double> pairs;
    for (std::size_t i = 0; i < frameRuns.size(); ++i)
        pairs.push_back(frameRuns[i].content / emptyFirstFrames[i]);
    firstFramePairs = median(pairs);
    std::vector<double> content, enclosures, afterContent, empty, all, waits, waitsAfterContent;
    neverAll = 0;
    for (const Frames &frames : frameRuns) {
        content.push_back(frames.content);
        enclosures.push_back(frames.enclosures);
        afterContent.push_back(frames.enclosures - frames.content);
        if (frames.longestWaitAfterContentMs < 0) {
            ++neverAll;
            continue;
        }
        all.push_back(frames.allEnclosures);
        waits.push_back(frames.longestWaitMs);
        waitsAfterContent.push_back(frames.longestWaitAfterContentMs);
    }
    allEnclosuresSeconds = median(all);
    longestWaitMs = median(waits);
    longestWaitAfterContentMs = median(waitsAfterContent);
    for (const Run &run : emptyRuns)
        empty.push_back(run.startup);
    const double emptyStartup = median(empty);
    contentRatio = emptyStartup > 0 ? median(content) / emptyStartup : 0;
    emptyFirstFrame = median(emptyFirstFrames);
    programFirstFrame = median(content);
    firstFrameMedians = emptyFirstFrame > 0 ? programFirstFrame / emptyFirstFrame : 0;
    state.counters["first_frame_pairs_ratio"] = firstFramePairs;
    state.counters["first_frame_medians_ratio"] = firstFrameMedians;
    enclosuresSeconds = median(enclosures);
    enclosuresAfterContent = median(afterContent);
    state.counters["content_ratio"] = contentRatio;
    state.counters["enclosures_s"] = enclosuresSeconds;
    state.counters["enclosures_after_content_s"] = enclosuresAfterContent;
    state.counters["all_enclosures_s"] = allEnclosuresSeconds;
    state.counters["longest_gui_wait_ms"] = longestWaitMs;
    state.counters["longest_gui_wait_after_content_ms"] = longestWaitAfterContentMs;
}
BENCHMARK(BM_UiFirstFrames)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);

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
    std::printf("%-4s %15s %11s %14s %18s %12s %20s\n", "run", "empty frame ms", "content ms",
                "enclosures ms", "all enclosures ms", "GUI wait ms", "after content ms");
    for (std::size_t i = 0; i < frameRuns.size() && i < emptyFirstFrames.size(); ++i)
        std::printf("%-4zu %15.1f %11.1f %14.1f %18.1f %12.1f %20.1f\n", i + 1,
                    emptyFirstFrames[i] * 1000, frameRuns[i].content * 1000,
                    frameRuns[i].enclosures * 1000, frameRuns[i].allEnclosures * 1000,
                    frameRuns[i].longestWaitMs, frameRuns[i].longestWaitAfterContentMs);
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
    std::printf("first frame %.2fx pairs, %.2fx medians (empty window %.1f ms, program %.1f ms)\n",
                firstFramePairs, firstFrameMedians, emptyFirstFrame * 1000,
                programFirstFrame * 1000);
    std::printf("content %.2fx against the empty window's mapped window (goal at most %.1fx)\n",
                contentRatio, ContentGoal);
    std::printf("enclosures %.2f s after the first frame with content (goal: within %.1f s; the "
                "families slowed by the HID-legend report pauses and the two-bay command settle "
                "times list theirs as they come)\n",
                enclosuresAfterContent, EnclosuresGoalSeconds);
    std::printf("all enclosures %.2f s, longest GUI wait %.1f ms (goal: at most %.0f ms)\n",
                allEnclosuresSeconds, longestWaitMs, WaitGoalMs);
    std::printf("longest GUI wait after the first frame with content %.1f ms (the first frame's "
                "own work left out)\n",
                longestWaitAfterContentMs);
    if (neverAll > 0)
        std::printf("every enclosure was never listed in %d of %zu launches (left out above)\n",
                    neverAll, frameRuns.size());
    std::printf("startup %.2fx memory %.2fx idle-cpu %.2f%% content %.2fx enclosures %.2f\n",
                startupRatio, memoryRatio, idleCpu, contentRatio, enclosuresSeconds);
    return 0;
}
