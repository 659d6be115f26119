// Native event rendering: the "Events" documents of 64 two-bay adapters, each with one pair of
// snapshots in every one of the thirteen kinds, chosen so that every kind yields events (18 per
// adapter). The figure is events per second of renderEventQueues (the converters, the element
// writers and the compact print, one document per adapter, as the aggregator answers).
//
// Baseline, in the same loop: the same elements written from a prepared list of (child name,
// text) with the foundation's element helpers, one document per adapter, and printed. The
// counter `ratio` is the rendering's time over the baseline's (goal: at most 3); both are CPU
// time of the thread. Building the snapshots for each iteration is not timed.
//
// The program's main() is in drives.cpp.

#include "EventConverters.h"
#include "EventStates.h"
#include "XmlNodeHelpers.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Nolva;

// The adapter number runs from 0 to 63 and also serves as time offset, serial suffix and the
// std::uint8_t argument of renderEventQueues, so a count above 256 would make that last one
// repeat.
constexpr int kAdapters = 64;

// CPU time of the calling thread, so time spent waiting for a processor is left out. The origin
// means nothing here; callers subtract two readings. A reading of 2 s and 500000000 ns gives 2.5.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Slot 0 is the same in each result and slot 1 differs by its serial alone, so two calls with
// different serials describe one exchanged disk.
HDDInfoMap disks(const std::string &secondSerial)
{
    return {{0, HDDInfo(7814037168ULL, "FW01", "WD-1", "Model A", 0, 512)},
            {1, HDDInfo(7814037168ULL, "FW01", secondSerial, "Model A", 0, 512)}};
}

// One older and one newer snapshot of every kind; every pair yields events.
EventStateQueues adapterQueues(std::int64_t t)
{
    // Shared by the snapshots that need an unchanged disk map, so that their pairs differ just in
    // the fields meant to change.
    const EventStateMap disksOnline = {{0, 0}, {1, 0}};
    EventStateQueues q;
    // Each pair is pushed older first, at t and then t + 1, so queue order and times agree. Here
    // both entries change, 0 to 1 and 0 to 2; a pair of equal states would leave the renderer
    // nothing to report.
    q[EventKind_Fan].push_back(std::make_unique<FanEventState>(EventStateMap{{0, 0}, {1, 0}}, t));
    q[EventKind_Fan].push_back(
            std::make_unique<FanEventState>(EventStateMap{{0, 1}, {1, 2}}, t + 1));
    q[EventKind_HDD].push_back(std::make_unique<HDDEventState>(disksOnline, t));
    // Slot 0 stays at 0 and slot 1 goes from 0 to 2, so this pair holds one change.
    q[EventKind_HDD].push_back(
            std::make_unique<HDDEventState>(EventStateMap{{0, 0}, {1, 2}}, t + 1));
    q[EventKind_Temperature].push_back(
            std::make_unique<TemperatureEventState>(EventStateMap{{0, 0}}, t));
    q[EventKind_Temperature].push_back(
            std::make_unique<TemperatureEventState>(EventStateMap{{0, 1}}, t + 1));
    q[EventKind_PowerMode].push_back(std::make_unique<PowerModeEventState>(0, t));
    q[EventKind_PowerMode].push_back(std::make_unique<PowerModeEventState>(1, t + 1));
    q[EventKind_Acknowledge].push_back(
            std::make_unique<AcknowledgeEventState>(1, 0, 1, true, 1, 1, 0, 9, 0, t));
    q[EventKind_Acknowledge].push_back(
            std::make_unique<AcknowledgeEventState>(2, 0, 1, true, 1, 1, 0, 9, 0, t + 1));
    q[EventKind_PackageVD].push_back(
            std::make_unique<PackageVDEventState>(0, 0, 1, disksOnline, 9, false, t));
    q[EventKind_PackageVD].push_back(
            std::make_unique<PackageVDEventState>(0, 1, 1, disksOnline, 9, false, t + 1));
    // The two snapshots agree in all but the progress, 9 and then 10, and the time.
    q[EventKind_RebuildProgress].push_back(std::make_unique<PackageVDRebuildProgressEventState>(
            0, 1, 1, disksOnline, 9, false, 9, t));
    q[EventKind_RebuildProgress].push_back(std::make_unique<PackageVDRebuildProgressEventState>(
            0, 1, 1, disksOnline, 9, false, 10, t + 1));
    // Uses the same state class as EventKind_PackageVD, but here the first argument falls from 2
    // to 0 and the third rises from 0 to 1.
    q[EventKind_PackageVDModification].push_back(
            std::make_unique<PackageVDEventState>(2, 0, 0, disksOnline, 9, false, t));
    q[EventKind_PackageVDModification].push_back(
            std::make_unique<PackageVDEventState>(0, 0, 1, disksOnline, 9, false, t + 1));
    const FeatureSupportList features = {{0, 1}, {1, 0}, {2, 1}, {3, 1}};
    // The feature list is the same on both sides; the flag going from false to true is the change.
    q[EventKind_AdapterFeature].push_back(
            std::make_unique<AdapterFeatureEventState>(features, 2, false, t));
    q[EventKind_AdapterFeature].push_back(
            std::make_unique<AdapterFeatureEventState>(features, 2, true, t + 1));
    q[EventKind_ForceUpdateVD].push_back(
            std::make_unique<ForceUpdateVDEventState>(disks("WD-2"), t));
    q[EventKind_ForceUpdateVD].push_back(
            std::make_unique<ForceUpdateVDEventState>(disks("WD-3"), t + 1));
    q[EventKind_ForceUpdatePD].push_back(
            std::make_unique<ForceUpdatePDEventState>(disks("WD-2"), t));
    q[EventKind_ForceUpdatePD].push_back(
            std::make_unique<ForceUpdatePDEventState>(disks("WD-3"), t + 1));
    q[EventKind_AdapterAlias].push_back(std::make_unique<AdapterAliasEventState>("Office", t));
    q[EventKind_AdapterAlias].push_back(std::make_unique<AdapterAliasEventState>("Lab", t + 1));
    q[EventKind_RebuildPowerMode].push_back(
            std::make_unique<RebuildProcessAffectedByPowerModeEventState>(0, 1, t));
    q[EventKind_RebuildPowerMode].push_back(
            std::make_unique<RebuildProcessAffectedByPowerModeEventState>(1, 1, t + 1));
    return q;
}

// Adding 100000 keeps the number at six digits for all adapters, so the serials have equal length:
// adapter 5 gives NOLVA-2BAY-100005.
std::wstring serialOf(int adapter)
{
    return L"NOLVA-2BAY-" + std::to_wstring(100000 + adapter);
}

// One "Event" element as the baseline writes it: its children in order; a Params child keeps
// its Param values.
struct PreparedChild
{
    std::string name;
    std::string text;
    // Filled from the child's own child elements and read by writePrepared just for the child
    // named Params; for other names text is used.
    std::vector<std::string> params;
};
using PreparedEvent = std::vector<PreparedChild>;
using PreparedDocument = std::vector<PreparedEvent>;

// Parses a rendered document back into plain lists, so that the timed baseline has no parsing or
// converting to do. The input must be well formed with a root element, and each Param must hold
// text, because GetText() returns null for an empty element and a std::string cannot be built from
// null.
PreparedDocument prepare(const std::string &document)
{
    tinyxml2::XMLDocument xml;
    xml.Parse(document.c_str());
    PreparedDocument events;
    for (auto *event = xml.RootElement()->FirstChildElement(); event;
         event = event->NextSiblingElement()) {
        PreparedEvent children;
        for (auto *child = event->FirstChildElement(); child; child = child->NextSiblingElement()) {
            // GetText() is null for an empty element and for one that starts with a child element,
            // as Params does; both are stored as empty text.
            PreparedChild prepared{child->Name(), child->GetText() ? child->GetText() : "", {}};
            for (auto *param = child->FirstChildElement(); param;
                 param = param->NextSiblingElement())
                prepared.params.push_back(param->GetText());
            children.push_back(std::move(prepared));
        }
        events.push_back(std::move(children));
    }
    return events;
}

// Rebuilds the document from the lists. The nodes belong to the local XMLDocument and go with it,
// so the result has to be printed to a string before the return.
std::string writePrepared(const PreparedDocument &events)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement *root = document.NewElement("Events");
    document.InsertEndChild(root);
    for (const PreparedEvent &event : events) {
        tinyxml2::XMLElement *element = document.NewElement("Event");
        for (const PreparedChild &child : event) {
            if (child.name == "Params")
                appendStringListElement(document, element, "Params", "Param", child.params);
            else
                appendStringElement(document, element, child.name.c_str(), child.text);
        }
        root->InsertEndChild(element);
    }
    return documentToString(document);
}

// Works in two phases: first it prepares the baseline's input and proves that both sides write the
// same text, then it times them in turn within each iteration.
void EventsRendering(benchmark::State &state)
{
    const PackageVDIdentity packageVD;
    std::vector<PreparedDocument> prepared;
    std::size_t eventsPerIteration = 0;
    for (int a = 0; a < kAdapters; ++a) {
        // The same times, serials and numbers are used again in the timed loop, so each prepared
        // list matches the document rendered there.
        EventStateQueues queues = adapterQueues(1700000000 + a);
        const std::string document =
                renderEventQueues(queues, serialOf(a), std::uint8_t(a), packageVD);
        prepared.push_back(prepare(document));
        // Counts Event elements over all documents; at 18 per adapter this comes to 64 * 18 =
        // 1152.
        eventsPerIteration += prepared.back().size();
        // The ratio is meaningful only if both sides produce identical text. A difference ends the
        // benchmark here, before any timing.
        if (writePrepared(prepared.back()) != document) {
            state.SkipWithError("baseline document differs from the rendering");
            return;
        }
    }

    double renderTime = 0;
    double baselineTime = 0;
    std::vector<EventStateQueues> adapters(kAdapters);
    for (auto _ : state) {
        // Fresh queues give each rendering full pairs to work on. The assignment also destroys the
        // previous iteration's snapshots, so that cost stays outside the timed span too.
        for (int a = 0; a < kAdapters; ++a)
            adapters[a] = adapterQueues(1700000000 + a);
        // Three clock readings bound two adjacent spans: start to rendered is the rendering,
        // rendered to written is the baseline.
        const double start = threadSeconds();
        for (int a = 0; a < kAdapters; ++a) {
            const std::string document =
                    renderEventQueues(adapters[a], serialOf(a), std::uint8_t(a), packageVD);
            // Keeps the compiler from dropping a document that nothing else reads.
            benchmark::DoNotOptimize(document.data());
        }
        const double rendered = threadSeconds();
        for (int a = 0; a < kAdapters; ++a) {
            const std::string document = writePrepared(prepared[a]);
            benchmark::DoNotOptimize(document.data());
        }
        const double written = threadSeconds();
        renderTime += rendered - start;
        baselineTime += written - rendered;
        // Reports the rendering alone, so neither the building of snapshots nor the baseline
        // enters the benchmark's time.
        state.SetIterationTime(rendered - start);
    }
    // Both rates use the same event total, for example 11520 after 10 iterations of 1152, so they
    // differ by time alone.
    const double events = double(eventsPerIteration) * double(state.iterations());
    // The clock may not have advanced, or no iteration may have run; the counters then read 0
    // instead of dividing by zero.
    state.counters["events_per_s"] = renderTime > 0 ? events / renderTime : 0;
    state.counters["baseline_events_per_s"] = baselineTime > 0 ? events / baselineTime : 0;
    state.counters["ratio"] = baselineTime > 0 ? renderTime / baselineTime : 0;
}
// UseManualTime makes the library take the time given to SetIterationTime, also when it chooses
// the number of iterations.
BENCHMARK(EventsRendering)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
