// The data layer's list models over a fake back end behind the real Bridge front and hub.
//
// - PDListFetch/Unchanged: one disk-list fetch of an adapter with 128 disks (each with 30 SMART
//   attributes) whose list and single answers equal what the rows hold: one list answer and 128
//   single answers are read, nothing is replaced and nothing is signalled.
// - PDListFetch/Changed: the same fetch where every answer differs from the last one (two sets of
//   answers alternate), so all 128 rows are replaced by position with one change notification.
// The time per iteration is the time per fetch, in milliseconds.
// - PDRefresh8x128/Unchanged, /Changed: the disk lists of 8 adapters with 128 disks each, one
//   model per adapter, each fetched with its adapter selected. Counters: ms_8x128, the GUI
//   thread's CPU time of the 8 fetches (goal_ms: 20); ratio against baseline_ms, the CPU time of
//   one QXmlStreamReader pass over the same 8 list and 1,024 single answers, measured in the
//   same run.
// - eventsDatLoad, eventsDatSave: events.dat of 10,000 rows read and written whole (rows/s).
// - eventsPollIntoHistory: one poll of 1,000 new events into a 10,000-row history; counter ratio
//   against reading those 1,000 elements into event rows plus one save of the 11,000-row history,
//   measured in the same run (goal: at most 3).
// - eventDescriptionMixed: EventItem::description over mixed classes; counter ratio against the
//   same descriptions given their text tables, measured in the same run (goal: at most 2).

#include "AbstractBridgeWrapper.h"
#include "AbstractBridgeWrapperPrivate.h"
#include "AdapterItem.h"
#include "Bridge.h"
#include "CurrentItemsAggregator.h"
#include "EventItem.h"
#include "EventListModel.h"
#include "PDListModel.h"
#include "RangeModel.h"
#include "SettingsManager.h"
#include "StoredForm.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

constexpr int Disks = 128;
constexpr int SmartAttributes = 30;

std::string smartList(const char *list, const char *item, int value)
{
    std::string xml = std::string("<") + list + ">";
    for (int i = 0; i < SmartAttributes; ++i)
        xml += std::string("<") + item + ">" + std::to_string(value + i) + "</" + item + ">";
    return xml + "</" + list + ">";
}

std::string diskXml(int adapter, int id, int status)
{
    return "<PD><AdapterID>0</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
           "<DeviceType>1</DeviceType><Firmware>FW01</Firmware><ID>" +
           std::to_string(id) + "</ID><Model>NVD-1000</Model><PackageVDID>" +
           std::to_string(id / 4) + "</PackageVDID><PDBGAType>0</PDBGAType><PDCache>1</PDCache>" +
           "<Feature>72</Feature><SMART>1</SMART><PDStatus>" + std::to_string(status) +
           "</PDStatus><Serial>DISK" + std::to_string(adapter) + "-" + std::to_string(id) +
           "</Serial><Size>1000000000</Size>" +
           smartList("SMARTAttributeName", "AttributeName", 0) +
           smartList("SMARTCurrentValue", "CurrentValue", 100) + smartList("SMARTID", "ID", 1) +
           smartList("SMARTRawValue0", "RawValue0", 0) +
           smartList("SMARTRawValue1", "RawValue1", 0) +
           smartList("SMARTStatusFlags", "StatusFlags", 3) +
           smartList("SMARTThresholdValue", "ThresholdValue", 10) +
           smartList("SMARTWorstValue", "WorstValue", 90) +
           "<SupportBGAControl>1</SupportBGAControl><SupportSMARTStatus>1</SupportSMARTStatus>"
           "</PD>";
}

constexpr int Adapters = 8;

std::string adapterSerial(int adapter)
{
    return "BENCH" + std::to_string(adapter);
}

// Eight adapters with 128 disks each; `variant` picks one of two answer sets that differ in every
// disk. The selected adapter answers the disk queries.
class DiskBackend : public Nolva::AbstractBridgeWrapperPrivate
{
public:
    DiskBackend()
    {
        for (int adapter = 0; adapter < Adapters; ++adapter) {
            for (int variant = 0; variant < 2; ++variant) {
                std::string list = "<PDs>";
                for (int id = 0; id < Disks; ++id) {
                    const std::string disk = diskXml(adapter, id, variant == 0 ? 2 : 6);
                    list += disk;
                    singles[adapter][variant][std::to_string(id)] = disk;
                }
                lists[adapter][variant] = list + "</PDs>";
            }
        }
    }

    std::string getBridgeVersion() override { return "1.0.0.0"; }
    std::optional<std::string> getArrayInfo(const char *type) override
    {
        if (std::string(type) == "Adapter") {
            std::string adapters = "<Adapters>";
            for (int adapter = 0; adapter < Adapters; ++adapter)
                adapters += "<Adapter><ID>" + std::to_string(adapter) + "</ID><Serial>" +
                            adapterSerial(adapter) + "</Serial><SubDevice>4</SubDevice></Adapter>";
            return adapters + "</Adapters>";
        }
        if (std::string(type) == "PD")
            return lists[selected][variant];
        return std::nullopt;
    }
    bool selectAdapter(const char *serial) override
    {
        for (int adapter = 0; adapter < Adapters; ++adapter) {
            if (adapterSerial(adapter) == serial) {
                selected = adapter;
                return true;
            }
        }
        return false;
    }
    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id) override
    {
        if (std::string(type) != "PD")
            return {};
        const auto found = singles[selected][variant].find(id);
        if (found == singles[selected][variant].end())
            return {};
        return {true, found->second};
    }
    std::optional<std::string> getCondition(const char *) override { return std::nullopt; }
    std::uint8_t sendCommand(const char *) override { return 0; }
    std::uint8_t sendCommandNoCheck(const char *) override { return 0; }
    std::optional<std::string> getEvent() override { return std::string("<Events/>"); }
    void broadcastToAdapters(int, int, int, int, int) override {}
    void broadcastPairToAdapters(int, int) override {}
    bool init() override { return true; }
    bool release() override { return true; }

    int variant = 0;
    int selected = 0;

    // The answers of adapter's disk list and of its disks, as the Bridge front gives them.
    QStringList answers(int adapter) const
    {
        QStringList texts{QString::fromStdString(lists[adapter][variant])};
        for (int id = 0; id < Disks; ++id)
            texts.append(QString::fromStdString(singles[adapter][variant].at(std::to_string(id))));
        return texts;
    }

private:
    std::string lists[Adapters][2];
    std::map<std::string, std::string> singles[Adapters][2];
};

DiskBackend *backend = nullptr;

void installBackend()
{
    Bridge::setBackendFactories({[] {
        auto fake = std::make_unique<DiskBackend>();
        backend = fake.get();
        return std::make_unique<Nolva::AbstractBridgeWrapper>(std::move(fake));
    }});
    Bridge::adapterWrapper();
    Bridge::selectAdapter(QString::fromStdString(adapterSerial(0)));
}

void PDListFetch(benchmark::State &state, bool changed)
{
    Bridge::selectAdapter(QString::fromStdString(adapterSerial(0)));
    backend->variant = 0;
    Models::PDListModel model;
    model.fetchAll();
    for (auto _ : state) {
        if (changed)
            backend->variant = 1 - backend->variant;
        benchmark::DoNotOptimize(model.fetchAll());
    }
    if (model.count() != Disks)
        state.SkipWithError("the disk list did not fill");
    state.SetItemsProcessed(state.iterations() * Disks);
}
BENCHMARK_CAPTURE(PDListFetch, Unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PDListFetch, Changed, true)->Unit(benchmark::kMillisecond);

using CpuClock = std::chrono::nanoseconds;

CpuClock threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Every token of every answer, as a plain reader sees them.
int streamTokens(const QStringList &answers)
{
    int tokens = 0;
    for (const QString &answer : answers) {
        QXmlStreamReader reader(answer);
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
    }
    return tokens;
}

void selectBenchAdapter(int adapter)
{
    Bridge::selectAdapter(QString::fromStdString(adapterSerial(adapter)));
}

void PDRefresh8x128(benchmark::State &state, bool changed)
{
    backend->variant = 0;
    std::vector<std::unique_ptr<Models::PDListModel>> models;
    for (int adapter = 0; adapter < Adapters; ++adapter) {
        selectBenchAdapter(adapter);
        models.push_back(std::make_unique<Models::PDListModel>());
        models.back()->fetchAll();
    }
    CpuClock refresh{};
    CpuClock baseline{};
    for (auto _ : state) {
        if (changed)
            backend->variant = 1 - backend->variant;
        for (int adapter = 0; adapter < Adapters; ++adapter) {
            state.PauseTiming();
            selectBenchAdapter(adapter);
            const QStringList answers = backend->answers(adapter);
            state.ResumeTiming();
            const CpuClock start = threadCpuTime();
            benchmark::DoNotOptimize(models[adapter]->fetchAll());
            refresh += threadCpuTime() - start;
            state.PauseTiming();
            const CpuClock baselineStart = threadCpuTime();
            benchmark::DoNotOptimize(streamTokens(answers));
            baseline += threadCpuTime() - baselineStart;
            state.ResumeTiming();
        }
    }
    for (int adapter = 0; adapter < Adapters; ++adapter) {
        const auto &rows = models[adapter]->items();
        const QString serial = QStringLiteral("DISK%1-%2").arg(adapter).arg(Disks - 1);
        if (rows.size() != Disks || !rows.last() || rows.last()->serial() != serial ||
            rows.last()->pdStatus() != (backend->variant == 0 ? 2 : 6))
            state.SkipWithError("a disk list does not show its adapter's answers");
    }
    const double iterations = double(state.iterations());
    const double refreshMs = double(refresh.count()) / 1e6 / iterations;
    const double baselineMs = double(baseline.count()) / 1e6 / iterations;
    state.counters["ms_8x128"] = refreshMs;
    state.counters["baseline_ms"] = baselineMs;
    state.counters["ratio"] = refreshMs / baselineMs;
    state.counters["goal_ms"] = 20;
    state.SetItemsProcessed(state.iterations() * Adapters * Disks);
}
BENCHMARK_CAPTURE(PDRefresh8x128, Unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PDRefresh8x128, Changed, true)->Unit(benchmark::kMillisecond);

// A private data folder for events.dat, the settings, and a silent message handler (the shipped
// sinks write nothing; the poll logs one line per event). After main made the application.
void ensureEnvironment()
{
    static const bool ready = [] {
        static QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("bench_list_models"));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return SettingsManager::initialize();
    }();
    (void)ready;
}

// An event of a described kind: adapter, array, disk and miscellaneous events in turn, each with
// its own time stamp so that none repeats a stored one.
QString eventXml(int i)
{
    static const int classes[] = {0, 1, 2, 12};
    static const int codes[] = {2, 2, 0, 1};
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>SN-%1</Serial><Code>%2</Code>"
                          "<DeviceID>%3</DeviceID><Class>%4</Class><Severity>2</Severity>"
                          "<Index>%5</Index><Name>Data</Name><Params><Param>45</Param></Params>"
                          "<TimeStamp>%6</TimeStamp></Event>")
            .arg(i % 3)
            .arg(codes[i % 4])
            .arg(i % 8)
            .arg(classes[i % 4])
            .arg(i)
            .arg(1600000000 + i);
}

QStringList rawEvents(int first, int count)
{
    QStringList raw;
    raw.reserve(count);
    for (int i = first; i < first + count; ++i)
        raw.append(eventXml(i));
    return raw;
}

// The stored history of rows events.
QByteArray historyBytes(int rows)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(Models::StoredForm::StreamVersion);
    for (int i = 0; i < rows; ++i) {
        Models::EventItem item;
        item.parseXml(eventXml(i));
        item.setAdapterDescription(QStringLiteral("Nolva 12tarn"));
        item.serialize(out);
    }
    return bytes;
}

void writeHistory(const QByteArray &bytes)
{
    QFile file(SettingsManager::eventsFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

constexpr int historyRows = 10000;
constexpr int pollEvents = 1000;

void eventsDatLoad(benchmark::State &state)
{
    ensureEnvironment();
    writeHistory(historyBytes(historyRows));
    Models::EventListModel model(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.loadEvents());
    if (model.rowCount() != historyRows)
        state.SkipWithError("history not loaded whole");
    state.SetItemsProcessed(state.iterations() * historyRows);
}
BENCHMARK(eventsDatLoad)->Unit(benchmark::kMillisecond);

void eventsDatSave(benchmark::State &state)
{
    ensureEnvironment();
    writeHistory(historyBytes(historyRows));
    Models::EventListModel model(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.saveEvents());
    state.SetItemsProcessed(state.iterations() * historyRows);
}
BENCHMARK(eventsDatSave)->Unit(benchmark::kMillisecond);

// One poll of 1,000 new events into a 10,000-row history (parse, checks, signals, insert,
// save). Baseline, in the same run: reading the 1,000 elements into event rows plus one save of
// the 11,000-row history. ratio = poll / baseline.
void eventsPollIntoHistory(benchmark::State &state)
{
    ensureEnvironment();
    const QByteArray history = historyBytes(historyRows);
    const QStringList raw = rawEvents(historyRows, pollEvents);
    ProxyModels::CurrentItemsAggregator aggregator;
    auto adapter = std::make_shared<Models::AdapterItem>();
    adapter->parseXml(QStringLiteral("<Adapter><Serial>SN-0</Serial><SubDevice>4</SubDevice>"
                                     "</Adapter>"));
    using Clock = std::chrono::steady_clock;
    Clock::duration poll{};
    Clock::duration baseline{};
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeHistory(history);
        auto model = std::make_unique<Models::EventListModel>(&aggregator);
        aggregator.setCurrentAdapterItemPtr(adapter);
        state.ResumeTiming();

        const auto pollStart = Clock::now();
        model->processRAWEvents(raw, false);
        poll += Clock::now() - pollStart;

        state.PauseTiming();
        stored = model->rowCount();
        const auto baselineStart = Clock::now();
        QVector<Models::EventItem::Ptr> rows;
        rows.reserve(raw.size());
        for (const QString &text : raw) {
            auto item = std::make_shared<Models::EventItem>();
            item->parseXml(text);
            rows.append(std::move(item));
        }
        model->saveEvents();
        baseline += Clock::now() - baselineStart;
        model.reset();
        state.ResumeTiming();
    }
    if (stored != historyRows + pollEvents)
        state.SkipWithError("the poll was not stored whole");
    state.counters["ratio"] = double(poll.count()) / double(baseline.count());
    state.SetItemsProcessed(state.iterations() * pollEvents);
}
BENCHMARK(eventsPollIntoHistory)->Unit(benchmark::kMillisecond);

// EventItem::description over mixed classes, each table looked up per call (cached per
// language). Baseline, in the same run: the same descriptions given their text tables.
// ratio = description / baseline.
void eventDescriptionMixed(benchmark::State &state)
{
    ensureEnvironment();
    QVector<Models::EventItem::Ptr> rows;
    QVector<QMap<int, QString>> tables;
    const QList<QPair<int, int>> kinds = {{0, 2},  {0, 512}, {1, 2},   {1, 76}, {1, 256}, {2, 0},
                                          {10, 0}, {12, 24}, {12, 10}, {15, 4}, {128, 0}, {129, 0}};
    for (int i = 0; i < kinds.size(); ++i) {
        auto item = std::make_shared<Models::EventItem>();
        item->setEvtClass(EnumTypes::EvtClassType(kinds.at(i).first));
        item->setCode(kinds.at(i).second);
        item->setDeviceID(i);
        item->setParams({5, 30});
        item->setPackageVDName(i % 2 ? QStringLiteral("Data2") : QString());
        rows.append(item);
        tables.append(Models::RangeModel::eventDescriptions(item->evtClass()));
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration measured{};
    Clock::duration baseline{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const Models::EventItem::Ptr &row : qAsConst(rows))
            benchmark::DoNotOptimize(row->description());
        measured += Clock::now() - start;
        state.PauseTiming();
        const auto baselineStart = Clock::now();
        for (int i = 0; i < rows.size(); ++i)
            benchmark::DoNotOptimize(rows.at(i)->description(tables.at(i)));
        baseline += Clock::now() - baselineStart;
        state.ResumeTiming();
    }
    state.counters["ratio"] = double(measured.count()) / double(baseline.count());
    state.SetItemsProcessed(state.iterations() * rows.size());
}
BENCHMARK(eventDescriptionMixed);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    installBackend();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
