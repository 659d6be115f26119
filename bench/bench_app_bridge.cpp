/*
 * Times the program's bridge layer without hardware, over back ends that answer with fixed XML.
 * The helpers build the adapter and event documents, and factory wraps them so that the code under
 * test creates its back ends itself. One case drives the static Bridge and a NotificationReceiver
 * through a full event read; the other refreshes a hub of its own. Documents and objects are set
 * up before the timed loops, so only the repeated call is measured.
 */
#include "AbstractBridgeWrapper.h"
#include "AbstractBridgeWrapperPrivate.h"
#include "Bridge.h"
#include "NotificationReceiver.h"
#include "UniversalAdapterWrapper.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A back end answering a fixed adapter list and a fixed Events document.
class FixedBackend : public Nolva::AbstractBridgeWrapperPrivate
{
public:
    FixedBackend(std::string adapters, std::string events)
        : m_adapters(std::move(adapters))
        , m_events(std::move(events))
    {}
    std::string getBridgeVersion() override { return "1.0.0.0"; }
    // The requested list name is ignored: every query gets the adapter list.
    std::optional<std::string> getArrayInfo(const char *) override { return m_adapters; }
    bool selectAdapter(const char *) override { return true; }
    Nolva::SingleInfoAnswer getSingleInfo(const char *, const char *) override { return {}; }
    std::optional<std::string> getCondition(const char *) override { return std::nullopt; }
    std::uint8_t sendCommand(const char *) override { return 0; }
    std::uint8_t sendCommandNoCheck(const char *) override { return 0; }
    // Gives the same events on each call and never runs empty, so every timed read has the full
    // load.
    std::optional<std::string> getEvent() override { return m_events; }
    void broadcastToAdapters(int, int, int, int, int) override {}
    void broadcastPairToAdapters(int, int) override {}
    bool init() override { return true; }
    bool release() override { return true; }

private:
    std::string m_adapters;
    std::string m_events;
};

// Serials carry the family and are unique across back ends, while IDs start at 0 in each one.
// Family 2, id 1 gives serial F2-1 and SubDevice 130.
std::string adapters(int family, int count)
{
    std::string xml = "<Adapters>";
    for (int id = 0; id < count; ++id) {
        xml += "<Adapter><ID>" + std::to_string(id) + "</ID><Serial>F" + std::to_string(family) +
               "-" + std::to_string(id) + "</Serial><SubDevice>" + std::to_string(128 + family) +
               "</SubDevice><Name>Enclosure</Name></Adapter>";
    }
    return xml + "</Adapters>";
}

std::string events(int count)
{
    // Cycled by index, so 1,000 events hold 125 of each class. Event 10 gets class 2 and code 10.
    static const int classes[] = {0, 1, 2, 10, 12, 15, 128, 129};
    std::string xml = "<Events>";
    for (int index = 0; index < count; ++index) {
        xml += "<Event><Index>" + std::to_string(index) +
               "</Index><AdapterID>0</AdapterID>"
               "<Class>" +
               std::to_string(classes[index % 8]) + "</Class><Code>" + std::to_string(index % 40) +
               "</Code><Severity>2</Severity><DeviceID>3</DeviceID>"
               "<TimeStamp>1765700000</TimeStamp><Params><Param>1</Param><Param>2</Param>"
               "</Params></Event>";
    }
    return xml + "</Events>";
}

UniversalAdapterWrapper::Factory factory(std::string adapterList, std::string eventList)
{
    // Captures copies of both texts, so the factory outlives its arguments and can be called
    // repeatedly, each call making a new wrapper with its own back end.
    return [adapterList, eventList] {
        return std::make_unique<Nolva::AbstractBridgeWrapper>(
                std::make_unique<FixedBackend>(adapterList, eventList));
    };
}

// One poller read of a 1,000-event answer: the hub's refresh, the split, the classification
// and the signals.
void BM_PollerRead1000Events(benchmark::State &state)
{
    Bridge::setBackendFactories({factory(adapters(0, 1), events(1000))});
    Bridge::createAdapterWrapper();
    // The serial that adapters(0, 1) gives its only adapter.
    Bridge::selectAdapter(QStringLiteral("F0-0"));
    NotificationReceiver receiver;
    int received = 0;
    QObject::connect(&receiver, &NotificationReceiver::rawEventsReceived,
                     [&received](const QStringList &events, bool) { received += events.size(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(receiver.fetchAllEvents());
    // Each iteration must deliver all 1,000 events. Otherwise the time would belong to a smaller
    // job, and the case reports an error.
    if (received != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("events lost");
    // The wrapper was made through static calls and not as a local object, so leaving the function
    // would not release it.
    Bridge::releaseAdapterWrapper();
}
BENCHMARK(BM_PollerRead1000Events)->Unit(benchmark::kMillisecond);

// One hub refresh over eight back ends with four adapters each, merged list printed.
void BM_HubRefreshEightFamilies(benchmark::State &state)
{
    // Eight families of four give 32 adapters, F0-0 to F7-3, and no events.
    std::vector<UniversalAdapterWrapper::Factory> factories;
    for (int family = 0; family < 8; ++family)
        factories.push_back(factory(adapters(family, 4), "<Events/>"));
    UniversalAdapterWrapper hub(factories);
    for (auto _ : state)
        benchmark::DoNotOptimize(hub.refreshAdapters(true));
}
BENCHMARK(BM_HubRefreshEightFamilies)->Unit(benchmark::kMicrosecond);

} // namespace

// Written out in place of BENCHMARK_MAIN because a QCoreApplication has to exist while the Qt
// objects of the cases run.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows from argv; anything left over is reported and
    // ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
