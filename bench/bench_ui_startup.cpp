// Start-up and idle cost of the program's window against an empty Qt Quick window of the same Qt
// (empty_qml_window), launched alternately: the time until the window is mapped, the resident
// memory 3 s later, and the program's CPU use over 10 s of idle on the default scenario.
// Without a display it runs itself again under tests/support/test-env --xvfb.
// Prints "startup <r>x memory <r>x idle-cpu <p>%" at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
const char *const Title = "Nolva RAID Manager";

pid_t launch(const char *program)
{
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

void stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

bool mapped()
{
    const std::string command =
            std::string("xwininfo -name '") + Title + "' 2>/dev/null | grep -q IsViewable";
    return std::system(command.c_str()) == 0;
}

// Seconds until the window is mapped; negative when it never is within 60 s.
double secondsToMappedWindow(pid_t pid)
{
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(60)) {
        if (mapped())
            return std::chrono::duration<double>(Clock::now() - start).count();
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

// Resident memory in KiB.
double residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

// User and system CPU time in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

struct Run
{
    double startup = -1;
    double memory = 0;
    double idleCpu = 0;
};

Run measure(const char *program, bool idle)
{
    Run run;
    const pid_t pid = launch(program);
    if (pid < 0)
        return run;
    run.startup = secondsToMappedWindow(pid);
    if (run.startup >= 0) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        run.memory = residentKiB(pid);
        if (idle) {
            const double before = cpuSeconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            run.idleCpu = (cpuSeconds(pid) - before) / 10.0 * 100.0;
        }
    }
    stop(pid);
    return run;
}

double startupRatio = 0, memoryRatio = 0, idleCpu = 0;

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
        startupRatio = program.startup / empty.startup;
        memoryRatio = program.memory / empty.memory;
        idleCpu = program.idleCpu;
    }
    state.counters["ratio"] = startupRatio;
    state.counters["memory_ratio"] = memoryRatio;
    state.counters["idle_cpu_percent"] = idleCpu;
}
BENCHMARK(BM_UiStartup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("NOLVA_BENCH_UNDER_XVFB")) {
        ::setenv("NOLVA_BENCH_UNDER_XVFB", "1", 1);
        std::string self(4096, '\0');
        const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
        if (length <= 0)
            return 1;
        self.resize(std::size_t(length));
        char xvfb[] = "--xvfb";
        char *args[] = {const_cast<char *>(NOLVA_TEST_ENV), xvfb, self.data(), nullptr};
        ::execv(NOLVA_TEST_ENV, args);
        std::perror("test-env");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("startup %.2fx memory %.2fx idle-cpu %.2f%%\n", startupRatio, memoryRatio, idleCpu);
    return 0;
}
