// The bridge's answers on the largest configuration: 8 adapters of 128 disks, 31 four-disk
// RAID 5 arrays and one RAID 1 array migrating to RAID 5, disk 0 with 30 SMART attributes.
// Every case calls the dispatcher as the exports do, so the time per iteration is the time per
// call (for the refresh: per refresh of every adapter).
//
// - GuiRefresh: the list answers of one GUI refresh, "Adapter", "Buzzer", "PackageVD",
//   "VDDistribution" and "PD" for every adapter, at a maximum transfer size of 1 KiB (pages of
//   4 disks, 1 disk group) and 32 KiB (pages of 32 records).
// - PdWithSmart, MigratingPackageVd: the single answers of a disk with 30 SMART attributes and
//   of a migrating array.
// - EventPollSteady: one getEvent poll with nothing new.
// - EventPollBacklog: one getEvent poll that reads a backlog of 300 events in 10 batches, every
//   tenth an array event that reads the array list again.
// - ListAnswer/<info>: every list answer the GUI asks of the controller, "Adapter", "Buzzer",
//   "PackageVD", "VDDistribution" and "PD" of adapter 3, and ListAnswer/Events: one getEvent
//   poll that reports 30 new events (every tenth an array event), on the largest configuration:
//   8 adapters of 128 disks, each with 30 four-disk RAID 5 arrays (disk groups 0 and 1 with a
//   dedicated spare each, group 2 checking), one RAID 1 array migrating to RAID 5, two global
//   spares and one free disk, maximum transfer 32 KiB. The answers are read through the
//   exports of the loaded library with the simulator as the program runs it: its call log off,
//   set through the library's own hook. The counter `ratio` is the answers' time over the time
//   tinyxml2's own XMLPrinter takes to print the same document (parsed once) as often, both
//   measured as CPU time of the thread, alternately in the same loop. An iteration is a batch
//   of answers, then as many prints, so that reading the clock weighs nothing; its time is the
//   batch's answers', and the items are the answers. The events case pushes each poll's events
//   between two answers and reads the clock around each answer. Beside the ratio: its goal
//   (`goal`, at most 2) and the anchor's own figure (`print_us`, one print's CPU time).

#include "Management.h"

#include "ControllerCallLog.h"
#include "SimController.h"

#include "zrbridge.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <dlfcn.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

namespace {

using Nolva::Sim::SimController;

constexpr unsigned Adapters = 8;
constexpr unsigned Disks = 128;
constexpr unsigned FourDiskArrays = 31;
constexpr unsigned MigratingGroup = 31;
constexpr unsigned SmartAttributes = 30;

std::string smartList()
{
    std::string json = "[";
    for (unsigned i = 0; i < SmartAttributes; ++i) {
        json += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(i + 1) +
                ", \"name\": \"Attribute " + std::to_string(i + 1) +
                "\", \"flags\": 3, \"current\": 100, \"worst\": 90, \"raw0\": 1, \"raw1\": 2," +
                " \"threshold\": 10}";
    }
    return json + "]";
}

std::string scenario(unsigned maxTransferKiB)
{
    std::string json = "{\"controller\": {\"adapters\": [";
    for (unsigned a = 0; a < Adapters; ++a) {
        json += (a ? ", " : "") + std::string("{\"serial\": \"BENCH") + std::to_string(a) +
                "\", \"maxPd\": 128, \"maxTransferKiB\": " + std::to_string(maxTransferKiB) +
                ", \"config\": {\"smartPoll\": 1}, \"disks\": [";
        for (unsigned d = 1; d <= Disks; ++d) {
            json += (d > 1 ? ", " : "") + std::string("{\"id\": ") + std::to_string(d) +
                    ", \"sizeKiB\": 3907029168, \"model\": \"BENCH DISK\"" +
                    (d == 1 ? ", \"smart\": " + smartList() : std::string()) + "}";
        }
        json += "], \"arrays\": [";
        for (unsigned g = 0; g < FourDiskArrays; ++g) {
            json += std::string("{\"dgId\": ") + std::to_string(g) + ", \"name\": \"Array" +
                    std::to_string(g) + "\", \"raid\": 5, \"members\": [";
            for (unsigned m = 0; m < 4; ++m)
                json += (m ? ", " : "") + std::to_string(4 * g + m + 1);
            json += "]}, ";
        }
        json += "{\"dgId\": " + std::to_string(MigratingGroup) +
                ", \"name\": \"Moving\", \"raid\": 1, \"members\": [125, 126],"
                " \"task\": {\"kind\": 32, \"progress\": 10, \"state\": 1},"
                " \"target\": {\"raid\": 5, \"members\": [125, 126, 127]}}";
        json += "]}";
    }
    return json + "]}}";
}

// A dispatcher over the benchmark scenario; null (and the benchmark skipped) when the
// scenario is refused.
std::unique_ptr<Management> load(benchmark::State &state, unsigned maxTransferKiB = 32)
{
    SimController &sim = SimController::instance();
    sim.reset();
    sim.setCallLogEnabled(false);
    auto management = std::make_unique<Management>();
    std::string error;
    if (!sim.loadScenarioText(scenario(maxTransferKiB), &error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return management;
}

void GuiRefresh(benchmark::State &state)
{
    const auto management = load(state, static_cast<unsigned>(state.range(0)));
    if (!management)
        return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (unsigned a = 0; a < Adapters; ++a) {
            management->select(std::to_string(a).c_str());
            for (const char *info : {"Adapter", "Buzzer", "PackageVD", "VDDistribution", "PD"}) {
                const char *answer = nullptr;
                management->getArray(info, &answer);
                benchmark::DoNotOptimize(answer);
                bytes += answer ? std::char_traits<char>::length(answer) : 0;
            }
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void Single(benchmark::State &state, const char *info, const char *key, const char *mustHold)
{
    const auto management = load(state);
    if (!management)
        return;
    management->select("3");
    const char *answer = nullptr;
    management->getSingle(info, key, &answer);
    if (!answer || std::string(answer).find(mustHold) == std::string::npos) {
        state.SkipWithError("the answer lacks what the case measures");
        return;
    }
    for (auto _ : state) {
        management->getSingle(info, key, &answer);
        benchmark::DoNotOptimize(answer);
    }
}

void PdWithSmart(benchmark::State &state)
{
    Single(state, "PD", "1", "<ID>30</ID></SMARTID>");
}

void MigratingPackageVd(benchmark::State &state)
{
    Single(state, "PackageVD", "31", "<TargetDisks>");
}

void EventPollSteady(benchmark::State &state)
{
    const auto management = load(state);
    if (!management)
        return;
    management->select("5");
    const char *answer = nullptr;
    management->getEvent(&answer);
    for (auto _ : state) {
        management->getEvent(&answer);
        benchmark::DoNotOptimize(answer);
    }
    if (!answer || std::string(answer) != "<Events />")
        state.SkipWithError("the steady poll found events");
}

void EventPollBacklog(benchmark::State &state)
{
    constexpr unsigned Backlog = 300;
    const auto management = load(state);
    if (!management)
        return;
    SimController &sim = SimController::instance();
    management->select("5");
    const char *answer = nullptr;
    management->getEvent(&answer);
    std::size_t reported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned i = 0; i < Backlog; ++i) {
            SimController::Event event;
            event.eventClass = i % 10 == 0 ? 1 : 2;
            event.code = i % 10 == 0 ? 2 : 9;
            event.deviceId = static_cast<uint16_t>(i % 10 == 0 ? (i / 10) % 32 : 1 + i % Disks);
            sim.pushEvent(5, event);
        }
        state.ResumeTiming();
        management->getEvent(&answer);
        benchmark::DoNotOptimize(answer);
        std::string text(answer ? answer : "");
        for (std::size_t at = text.find("<Event>"); at != std::string::npos;
             at = text.find("<Event>", at + 1))
            ++reported;
    }
    if (reported != static_cast<std::size_t>(state.iterations()) * Backlog)
        state.SkipWithError("the poll missed events");
    state.SetItemsProcessed(static_cast<int64_t>(reported));
}

// The largest configuration: 8 adapters of 128 disks; disks 1-120 in 30 four-disk RAID 5
// arrays, groups 0 and 1 with dedicated spares 124 and 125, group 2 checking at 40 %; a RAID 1
// array on 121 and 122 migrating to RAID 5 on 121-123; global spares 126 and 127; disk 128
// free. Maximum transfer 32 KiB.
constexpr unsigned ListAdapter = 3;
constexpr unsigned ListArrays = 30;

std::string listScenario()
{
    std::string json = "{\"controller\": {\"adapters\": [";
    for (unsigned a = 0; a < Adapters; ++a) {
        json += (a ? ", " : "") + std::string("{\"serial\": \"LIST") + std::to_string(a) +
                "\", \"maxPd\": 128, \"maxTransferKiB\": 32, \"nxpVersion\": [1, 2, 3, 4]," +
                " \"ringing\": " + std::to_string(a % 2) + ", \"disks\": [";
        for (unsigned d = 1; d <= Disks; ++d) {
            json += (d > 1 ? ", " : "") + std::string("{\"id\": ") + std::to_string(d) +
                    ", \"sizeKiB\": 3907029168, \"model\": \"BENCH DISK\"}";
        }
        json += "], \"arrays\": [";
        for (unsigned g = 0; g < ListArrays; ++g) {
            json += std::string("{\"dgId\": ") + std::to_string(g) + ", \"name\": \"Array" +
                    std::to_string(g) + "\", \"raid\": 5, \"members\": [";
            for (unsigned m = 0; m < 4; ++m)
                json += (m ? ", " : "") + std::to_string(4 * g + m + 1);
            json += "]";
            if (g < 2)
                json += ", \"spares\": [" + std::to_string(124 + g) + "]";
            if (g == 2)
                json += ", \"task\": {\"kind\": 2, \"progress\": 40, \"state\": 1}";
            json += "}, ";
        }
        json += "{\"dgId\": " + std::to_string(ListArrays) +
                ", \"name\": \"Moving\", \"raid\": 1, \"members\": [121, 122],"
                " \"task\": {\"kind\": 32, \"progress\": 10, \"state\": 1},"
                " \"target\": {\"raid\": 5, \"members\": [121, 122, 123]}}";
        json += "], \"globalSpares\": [126, 127]}";
    }
    return json + "]}}";
}

// The bridge library as the GUI program loads it: by absolute path, resolved at run time.
class LoadedBridge
{
public:
    LoadedBridge()
        : m_handle(dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle)
            return;
        m_select = reinterpret_cast<SelectAdapterFn>(dlsym(m_handle, "selectAdapter"));
        m_getArray = reinterpret_cast<GetArrayInfoFn>(dlsym(m_handle, "getArrayInfo"));
        m_getEvent = reinterpret_cast<GetEventFn>(dlsym(m_handle, "getEvent"));
    }
    ~LoadedBridge()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    LoadedBridge(const LoadedBridge &) = delete;
    LoadedBridge &operator=(const LoadedBridge &) = delete;

    bool loaded() const { return m_select && m_getArray && m_getEvent; }
    void select(const char *adapter) const { m_select(adapter); }
    const char *list(const char *info) const
    {
        const char *answer = nullptr;
        m_getArray(info, &answer);
        return answer;
    }
    const char *events() const
    {
        const char *answer = nullptr;
        m_getEvent(&answer);
        return answer;
    }

private:
    void *m_handle;
    SelectAdapterFn m_select = nullptr;
    GetArrayInfoFn m_getArray = nullptr;
    GetEventFn m_getEvent = nullptr;
};

// CPU time of the calling thread, in seconds: the machine may be shared, and time spent
// waiting for a CPU is no cost of the answer.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The bridge over the largest configuration with adapter 3 selected, the simulator's call log
// turned off as the program turns it off; false (and the benchmark skipped) when any of it
// fails.
bool prepareList(benchmark::State &state, const LoadedBridge &bridge)
{
    // Loading the library initialises the controller API, which reads the configured
    // scenario: the benchmark's own is loaded after it.
    if (!bridge.loaded()) {
        state.SkipWithError("the bridge library does not load");
        return false;
    }
    SimController &sim = SimController::instance();
    sim.reset();
    if (!Nolva::Sim::setControllerCallLog(false)) {
        state.SkipWithError("the controller's call log cannot be turned off");
        return false;
    }
    std::string error;
    if (!sim.loadScenarioText(listScenario(), &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    bridge.select(std::to_string(ListAdapter).c_str());
    return true;
}

// The parsed `answer` when it holds `mustHold`; skips the benchmark otherwise.
bool parseAnswer(benchmark::State &state, const std::string &answer, const char *mustHold,
                 tinyxml2::XMLDocument &document)
{
    if (answer.find(mustHold) == std::string::npos ||
        document.Parse(answer.c_str()) != tinyxml2::XML_SUCCESS) {
        state.SkipWithError("the answer lacks what the case measures");
        return false;
    }
    return true;
}

void printOnce(const tinyxml2::XMLDocument &document)
{
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    benchmark::DoNotOptimize(printer.CStr());
}

void report(benchmark::State &state, int batch, double answerTime, double printTime,
            std::size_t bytes)
{
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetLabel("batches of " + std::to_string(batch) + " answers");
    state.counters["ratio"] = printTime > 0 ? answerTime / printTime : 0;
    state.counters["goal"] = 2;
    // The anchor: TinyXML's print of the answer, microseconds of thread CPU time each.
    const double prints = double(state.iterations()) * batch;
    state.counters["print_us"] = prints > 0 ? printTime / prints * 1e6 : 0;
    state.counters["bytes"] = double(bytes);
    // Nothing may have been logged: the program runs the controller without its call log.
    if (!SimController::instance().callLog().empty())
        state.SkipWithError("the controller logged calls");
}

void ListAnswer(benchmark::State &state, const char *info, const char *mustHold)
{
    const LoadedBridge bridge;
    if (!prepareList(state, bridge))
        return;
    const char *first = bridge.list(info);
    const std::string answer = first ? first : "";
    tinyxml2::XMLDocument document;
    if (!parseAnswer(state, answer, mustHold, document))
        return;
    // Batches of about 200 us of answers.
    double once = threadSeconds();
    for (int i = 0; i < 10; ++i)
        benchmark::DoNotOptimize(bridge.list(info));
    once = (threadSeconds() - once) / 10;
    const int batch = once > 0 ? std::max(1, int(200e-6 / once)) : 1;

    double answerTime = 0;
    double printTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        for (int i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(bridge.list(info));
        const double answered = threadSeconds();
        for (int i = 0; i < batch; ++i)
            printOnce(document);
        const double printed = threadSeconds();
        answerTime += answered - start;
        printTime += printed - answered;
        state.SetIterationTime(answered - start);
    }
    report(state, batch, answerTime, printTime, answer.size());
}

// One poll's 30 new events: every tenth an array event (class 1, code 2) naming one of the
// arrays, the others disk events (class 2, code 9).
void pushPollEvents(uint8_t adapterId)
{
    constexpr unsigned PerPoll = 30;
    SimController &sim = SimController::instance();
    for (unsigned i = 0; i < PerPoll; ++i) {
        SimController::Event event;
        event.eventClass = i % 10 == 0 ? 1 : 2;
        event.code = i % 10 == 0 ? 2 : 9;
        event.timeStamp = 1700000000 + i;
        event.deviceId = static_cast<uint16_t>(i % 10 == 0 ? i / 10 : 1 + i);
        event.params = {i, 0, 0, 0};
        sim.pushEvent(adapterId, event);
    }
}

void EventsAnswer(benchmark::State &state)
{
    const LoadedBridge bridge;
    if (!prepareList(state, bridge))
        return;
    bridge.events();
    pushPollEvents(ListAdapter);
    const char *first = bridge.events();
    const std::string answer = first ? first : "";
    tinyxml2::XMLDocument document;
    if (!parseAnswer(state, answer, "<Index>30</Index>", document))
        return;
    constexpr int batch = 8;
    double answerTime = 0;
    double printTime = 0;
    for (auto _ : state) {
        double answered = 0;
        for (int i = 0; i < batch; ++i) {
            pushPollEvents(ListAdapter);
            const double start = threadSeconds();
            benchmark::DoNotOptimize(bridge.events());
            answered += threadSeconds() - start;
        }
        const double printing = threadSeconds();
        for (int i = 0; i < batch; ++i)
            printOnce(document);
        printTime += threadSeconds() - printing;
        answerTime += answered;
        state.SetIterationTime(answered);
    }
    report(state, batch, answerTime, printTime, answer.size());
}

} // namespace

BENCHMARK(GuiRefresh)->ArgName("maxTransferKiB")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PdWithSmart)->Unit(benchmark::kMicrosecond);
BENCHMARK(MigratingPackageVd)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventPollSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventPollBacklog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListAnswer, Adapter, "Adapter", "<ID>7</ID>")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListAnswer, Buzzer, "Buzzer", "<AdapterID>7</AdapterID>")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListAnswer, PackageVD, "PackageVD", "<SpareDisks><ID>125</ID></SpareDisks>")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListAnswer, VDDistribution, "VDDistribution", "<ID>30</ID>")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListAnswer, PD, "PD", "<PackageVDID>1</PackageVDID>")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(EventsAnswer)->Name("ListAnswer/Events")->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
