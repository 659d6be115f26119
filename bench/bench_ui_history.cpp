// The event history at scale, through the program's window: ui_history_probe (the program with a
// report of its steps on stdout) is started on the default scenario with a saved history of
// NOLVA_BENCH_HISTORY_EVENTS events (default 100,000, all of the enclosure shown first, so that
// every one is a row of its Notifications page) and, alternately, with none, three times each.
// Per run: the time until the window is mapped, the time until the main screen is drawn, the
// resident memory 3 s after the enclosures are drawn, three openings of the Notifications page and
// five date sorts of it. Prints a table of the runs, then, against the empty history of the same
// run, each with its goal:
//   history-startup <r>x       window mapped, history against none (goal at most 1.2x)
//   history-content <r>x       main screen drawn, history against none (goal at most 1.2x)
//   history-memory <B>/event   resident memory over the empty history's, per event (goal 300)
//   notifications-open <ms>    page opening, call to swapped frame (goal under 150 ms)
//   notifications-sort <ms>    date sort, call to swapped frame (goal under 50 ms)
// Not a ctest test. Runs itself again under tests/support/test-env --xvfb (private settings
// folders, where the history is written).

#include "program_run.h"
#include "under_xvfb.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace bench;

// The enclosure the default scenario shows first, and its product name.
constexpr char Serial[] = "NV8T23A00117";
constexpr char Product[] = "NV8T";

// The stored form of event rows: big-endian numbers, texts as a byte count and UTF-16 units.
class Writer
{
public:
    void i32(int32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.push_back(char((uint32_t(v) >> shift) & 0xff));
    }
    void i64(int64_t v)
    {
        i32(int32_t(uint64_t(v) >> 32));
        i32(int32_t(uint64_t(v) & 0xffffffffu));
    }
    void text(const std::string &latin1)
    {
        i32(int32_t(latin1.size() * 2));
        for (const char c : latin1) {
            m_bytes.push_back('\0');
            m_bytes.push_back(c);
        }
    }
    void list(const std::vector<int> &values)
    {
        i32(int32_t(values.size()));
        for (const int v : values)
            i32(v);
    }
    const std::string &bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A mix of the event kinds an enclosure reports: array, disk, adapter and rate-change events of
// the three severity classes, oldest first, one a minute up to now.
std::string history(int count)
{
    struct Kind
    {
        int evtClass, code, severity;
        std::vector<int> params;
    };
    const Kind kinds[] = {{1, 2, 2, {}},  {2, 3, 3, {}},  {0, 2, 2, {}},  {1, 76, 2, {45}},
                          {12, 24, 2, {30}}, {2, 5, 6, {}}, {1, 3, 5, {}}, {0, 512, 7, {}}};
    const int64_t now = int64_t(std::time(nullptr));
    Writer out;
    for (int i = 0; i < count; ++i) {
        const Kind &kind = kinds[i % (sizeof kinds / sizeof *kinds)];
        out.text("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");
        out.i32(1);
        out.i32(0);                      // adapterID
        out.text(Serial);                // adapterSN
        out.i32(kind.code);              // code
        out.i32(i % 8);                  // deviceID
        out.i32(kind.evtClass);          // evtClass
        out.i32(kind.severity);          // evtSeverity
        out.i32(i);                      // id
        out.text(i % 3 ? "Data" : "");   // packageVDName
        out.list(kind.params);           // params
        out.i32(-1);                     // raidAfterMigration
        out.i32(-1);                     // raidBeforeMigration
        out.i32(0);                      // senseDataLength
        out.list({});                    // senseDatas
        out.i64(now - int64_t(count - i) * 60); // timeStamp
        out.text(Product);               // adapterDescription
    }
    return out.bytes();
}

std::string eventsFile()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    return std::string(data ? data : "") + "/nolva/Nolva RAID Manager/events.dat";
}

bool writeHistory(const std::string &bytes)
{
    const std::string path = eventsFile();
    const std::string folder = path.substr(0, path.rfind('/'));
    ::mkdir(folder.substr(0, folder.rfind('/')).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    if (bytes.empty())
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

struct Run
{
    bool ok = false;
    double mapped = -1; // s
    double content = -1; // s
    double rssKiB = 0;
    int rows = -1;
    std::vector<double> open, openCpu, sort, sortCpu; // ms
};

Run measure()
{
    Run run;
    MapWatch watch;
    if (!watch.ok())
        return run;
    ReportingProgram probe(NOLVA_HISTORY_PROBE);
    if (!probe.started())
        return run;
    // The map notification arrives before the probe's first line: the probe draws after mapping.
    run.mapped = watch.secondsToMappedWindow(probe.pid(), probe.start());
    if (run.mapped < 0)
        return run;
    bool done = false;
    probe.readLines(
            [&](const std::string &text, double now) {
                std::istringstream line(text);
                std::string word;
                line >> word;
                double wall = 0, cpu = 0;
                if (word == "content" && run.content < 0) {
                    run.content = now;
                } else if (word == "rss") {
                    line >> run.rssKiB;
                } else if (word == "open" && (line >> wall >> cpu >> run.rows)) {
                    run.open.push_back(wall);
                    run.openCpu.push_back(cpu);
                } else if (word == "sort" && (line >> wall >> cpu)) {
                    run.sort.push_back(wall);
                    run.sortCpu.push_back(cpu);
                } else if (word == "done") {
                    done = true;
                }
                return !done;
            },
            std::chrono::seconds(180));
    run.ok = done && run.content >= 0 && !run.open.empty() && !run.sort.empty();
    return run;
}

// The median of one figure over runs; per-run lists are pooled.
template <typename F>
double pooled(const std::vector<Run> &runs, F figure)
{
    std::vector<double> values;
    for (const Run &run : runs)
        for (const double v : figure(run))
            values.push_back(v);
    return median(values);
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::runUnderXvfb(NOLVA_TEST_ENV, true, argc, argv))
        return 1;
    const char *wanted = std::getenv("NOLVA_BENCH_HISTORY_EVENTS");
    const int events = wanted ? std::max(1, std::atoi(wanted)) : 100000;
    const std::string filled = history(events);
    constexpr int Runs = 3;
    std::vector<Run> emptyRuns, filledRuns;
    std::printf("%-4s %8s %9s %10s %9s %8s %9s %9s %9s\n", "run", "events", "mapped ms",
                "content ms", "rss MiB", "rows", "open ms", "open cpu", "sort ms");
    for (int i = 0; i < Runs; ++i) {
        for (const bool full : {false, true}) {
            if (!writeHistory(full ? filled : std::string())) {
                std::fprintf(stderr, "could not write %s\n", eventsFile().c_str());
                return 1;
            }
            const Run run = measure();
            if (!run.ok) {
                std::fprintf(stderr, "the probe did not finish its steps\n");
                return 1;
            }
            (full ? filledRuns : emptyRuns).push_back(run);
            std::printf("%-4d %8d %9.1f %10.1f %9.1f %8d %9.1f %9.1f %9.1f\n", i + 1,
                        full ? events : 0, run.mapped * 1000, run.content * 1000,
                        run.rssKiB / 1024, run.rows, median(run.open), median(run.openCpu),
                        median(run.sort));
            std::fflush(stdout);
        }
    }
    const auto one = [](double Run::*field) {
        return [field](const Run &run) { return std::vector<double>{run.*field}; };
    };
    const auto many = [](std::vector<double> Run::*field) {
        return [field](const Run &run) { return run.*field; };
    };
    const double mappedEmpty = pooled(emptyRuns, one(&Run::mapped));
    const double mappedFull = pooled(filledRuns, one(&Run::mapped));
    const double contentEmpty = pooled(emptyRuns, one(&Run::content));
    const double contentFull = pooled(filledRuns, one(&Run::content));
    const double rssEmpty = pooled(emptyRuns, one(&Run::rssKiB));
    const double rssFull = pooled(filledRuns, one(&Run::rssKiB));
    const double openEmpty = pooled(emptyRuns, many(&Run::open));
    const double openFull = pooled(filledRuns, many(&Run::open));
    const double openCpuFull = pooled(filledRuns, many(&Run::openCpu));
    const double sortEmpty = pooled(emptyRuns, many(&Run::sort));
    const double sortFull = pooled(filledRuns, many(&Run::sort));
    const double sortCpuFull = pooled(filledRuns, many(&Run::sortCpu));
    std::printf("history-startup %.2fx (window mapped at %.0f ms, %.0f ms without history; goal "
                "at most 1.2x)\n",
                mappedFull / mappedEmpty, mappedFull * 1000, mappedEmpty * 1000);
    std::printf("history-content %.2fx (main screen drawn at %.0f ms, %.0f ms without history; "
                "goal at most 1.2x)\n",
                contentFull / contentEmpty, contentFull * 1000, contentEmpty * 1000);
    std::printf("history-memory %.0f bytes/event (%.1f MiB with %d events, %.1f MiB without; "
                "goal at most 300)\n",
                (rssFull - rssEmpty) * 1024 / events, rssFull / 1024, events, rssEmpty / 1024);
    std::printf("notifications-open %.0f ms = %.2fx (%.0f ms without history; GUI-thread CPU "
                "%.0f ms; goal under 150 ms)\n",
                openFull, openFull / openEmpty, openEmpty, openCpuFull);
    std::printf("notifications-sort %.0f ms = %.2fx (%.0f ms without history; GUI-thread CPU "
                "%.0f ms; goal under 50 ms)\n",
                sortFull, sortFull / sortEmpty, sortEmpty, sortCpuFull);
    return 0;
}
