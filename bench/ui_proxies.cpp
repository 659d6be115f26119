// The event views over a 10,000-event history in the real event list, spread over four
// adapters (2,500 rows each); the views show adapter SN-0. Time per iteration is time per
// operation.
// - setSource: setting the list as source of a fresh sorting view (filter and first sort).
// - sortByDate, sortBySource: one re-sort (each call flips the order).
// - severityFlip: turning the information class off or on again.
// - adapterSwitch: showing another adapter's events.
// - appendPlain, appendLastNth: one new event polled into the list while a sorting view,
//   respectively a last-events view, watches it (the history save is made to fail at once, so
//   the file write stays out of both). appendLastNth carries the counter ratio against
//   appendPlain's time measured in the same run: target at most 3.
// - downloadLog: the export of the shown rows (lines per second); counter ratio against building
//   the same lines in memory from the same proxy rows in the same run: target at most 1.5.

#include "CurrentItemsAggregator.h"
#include "EventItem.h"
#include "EventLastNthProxyModel.h"
#include "EventListModel.h"
#include "EventSortingProxyModel.h"
#include "SettingsManager.h"
#include "StoredForm.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int HistoryRows = 10000;
constexpr int Adapters = 4;

void ensureEnvironment()
{
    static const bool ready = [] {
        static QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("bench_ui_proxies"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return SettingsManager::initialize();
    }();
    (void)ready;
}

// Events of mixed classes and severities, adapters in turn, each with its own time stamp.
QString eventXml(int i)
{
    static const int classes[] = {0, 1, 2, 12};
    static const int codes[] = {2, 2, 0, 1};
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>SN-%1</Serial><Code>%2</Code>"
                          "<DeviceID>%3</DeviceID><Class>%4</Class><Severity>%5</Severity>"
                          "<Index>%6</Index><Name>Data</Name><Params><Param>45</Param></Params>"
                          "<TimeStamp>%7</TimeStamp></Event>")
            .arg(i % Adapters)
            .arg(codes[(i / Adapters) % 4])
            .arg(i % 8)
            .arg(classes[(i / Adapters) % 4])
            .arg(i % 8)
            .arg(i)
            .arg(1600000000 + i * 7);
}

// A fresh event list over the stored history.
std::unique_ptr<Models::EventListModel> makeList(ProxyModels::CurrentItemsAggregator &aggregator)
{
    static const QByteArray history = [] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(Models::StoredForm::StreamVersion);
        for (int i = 0; i < HistoryRows; ++i) {
            Models::EventItem item;
            item.parseXml(eventXml(i));
            item.setAdapterDescription(QStringLiteral("Nolva 12tarn"));
            item.serialize(out);
        }
        return bytes;
    }();
    QFile file(SettingsManager::eventsFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(history);
    file.close();
    return std::make_unique<Models::EventListModel>(&aggregator);
}

struct Views
{
    Views()
    {
        ensureEnvironment();
        list = makeList(aggregator);
        view.setAdapterSN(QStringLiteral("SN-0"));
        view.setSourceModel(list.get());
    }
    ProxyModels::CurrentItemsAggregator aggregator;
    std::unique_ptr<Models::EventListModel> list;
    ProxyModels::EventSortingProxyModel view;
};

void setSource(benchmark::State &state)
{
    ensureEnvironment();
    ProxyModels::CurrentItemsAggregator aggregator;
    const auto list = makeList(aggregator);
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<ProxyModels::EventSortingProxyModel>();
        view->setAdapterSN(QStringLiteral("SN-0"));
        state.ResumeTiming();
        view->setSourceModel(list.get());
        benchmark::DoNotOptimize(view->rowCount());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(setSource)->Unit(benchmark::kMillisecond);

void sortByDate(benchmark::State &state)
{
    Views views;
    for (auto _ : state)
        views.view.sortByEventDate();
}
BENCHMARK(sortByDate)->Unit(benchmark::kMillisecond);

void sortBySource(benchmark::State &state)
{
    Views views;
    for (auto _ : state)
        views.view.sortByEventSource();
}
BENCHMARK(sortBySource)->Unit(benchmark::kMillisecond);

void severityFlip(benchmark::State &state)
{
    Views views;
    bool on = true;
    for (auto _ : state) {
        on = !on;
        views.view.setInfoSeverityFilter(on);
    }
}
BENCHMARK(severityFlip)->Unit(benchmark::kMillisecond);

void adapterSwitch(benchmark::State &state)
{
    Views views;
    int adapter = 0;
    for (auto _ : state) {
        adapter = (adapter + 1) % Adapters;
        views.view.setAdapterSN(QStringLiteral("SN-%1").arg(adapter));
    }
}
BENCHMARK(adapterSwitch)->Unit(benchmark::kMillisecond);

// One list per view kind, each grown by the same events; the time of one poll of one event.
struct AppendRig
{
    AppendRig()
    {
        ensureEnvironment();
        auto adapter = std::make_shared<Models::AdapterItem>();
        adapter->parseXml(
                QStringLiteral("<Adapter><Serial>SN-0</Serial><SubDevice>4</SubDevice></Adapter>"));
        plainList = makeList(aggregator);
        lastList = makeList(aggregator);
        aggregator.setCurrentAdapterItemPtr(adapter);
        plain.setAdapterSN(QStringLiteral("SN-0"));
        plain.setSourceModel(plainList.get());
        last.setAdapterSN(QStringLiteral("SN-0"));
        last.setSourceModel(lastList.get());
        Models::EventListModel::setSaveFaultForTesting(Models::EventListModel::SaveFault::Open);
    }
    ~AppendRig()
    {
        Models::EventListModel::setSaveFaultForTesting(Models::EventListModel::SaveFault::None);
    }

    using Clock = std::chrono::steady_clock;
    static Clock::duration append(Models::EventListModel &list, int i)
    {
        const QStringList raw{eventXml(HistoryRows + i * Adapters)};
        const auto start = Clock::now();
        list.processRAWEvents(raw, false);
        return Clock::now() - start;
    }

    ProxyModels::CurrentItemsAggregator aggregator;
    std::unique_ptr<Models::EventListModel> plainList;
    std::unique_ptr<Models::EventListModel> lastList;
    ProxyModels::EventSortingProxyModel plain;
    ProxyModels::EventLastNthProxyModel last;
};

void appendPlain(benchmark::State &state)
{
    AppendRig rig;
    int i = 0;
    for (auto _ : state)
        AppendRig::append(*rig.plainList, i++);
    if (rig.plain.rowCount() <= HistoryRows / Adapters)
        state.SkipWithError("appended events not shown");
}
BENCHMARK(appendPlain)->Unit(benchmark::kMillisecond);

void appendLastNth(benchmark::State &state)
{
    AppendRig rig;
    AppendRig::Clock::duration measured{};
    AppendRig::Clock::duration baseline{};
    int i = 0;
    for (auto _ : state) {
        measured += AppendRig::append(*rig.lastList, i);
        state.PauseTiming();
        baseline += AppendRig::append(*rig.plainList, i);
        state.ResumeTiming();
        ++i;
    }
    if (rig.last.rowCount() != rig.last.lastNthCount())
        state.SkipWithError("the last-events view is not full");
    state.counters["ratio"] = double(measured.count()) / double(baseline.count());
}
BENCHMARK(appendLastNth)->Unit(benchmark::kMillisecond);

void downloadLog(benchmark::State &state)
{
    Views views;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.log"));
    using Clock = std::chrono::steady_clock;
    Clock::duration measured{};
    Clock::duration baseline{};
    const int rows = views.view.rowCount();
    const int dateRole = views.view.roleForName(QStringLiteral("dateTime"));
    const int descriptionRole = views.view.roleForName(QStringLiteral("description"));
    bool written = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        written = views.view.downloadLog(path) && written;
        measured += Clock::now() - start;

        state.PauseTiming();
        const auto baselineStart = Clock::now();
        const QLocale locale;
        const QString format =
                QStringLiteral("d MMMM yyyy ") + locale.timeFormat(QLocale::ShortFormat);
        QString text;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex at = views.view.index(row, 0);
            if (row > 0)
                text += QLatin1Char('\n');
            text += locale.toString(views.view.data(at, dateRole).toDateTime(), format);
            text += QStringLiteral(",\t");
            text += views.view.data(at, descriptionRole).toString();
        }
        benchmark::DoNotOptimize(text.toUtf8());
        baseline += Clock::now() - baselineStart;
        state.ResumeTiming();
    }
    if (!written)
        state.SkipWithError("export failed");
    state.counters["ratio"] = double(measured.count()) / double(baseline.count());
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(downloadLog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
