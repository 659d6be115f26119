// Data records: XML reads of an adapter element and of a disk element with 30 SMART entries,
// the stored form of 10 000 event rows each way (records and bytes per second), event
// descriptions over mixed classes, and size texts.
#include "AdapterBridgeData.h"
#include "EventItem.h"
#include "PDBridgeData.h"
#include "RangeModel.h"
#include "StoredForm.h"

#include <QDataStream>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times parsing, storing and text building on single data records with Google Benchmark, with no
// Bridge or back end involved. Each benchmark prepares its input before its timed loop, so the
// loop holds little besides the work under test. Two XML texts feed parseXml, while eventRows and
// history serve both directions of the stored form: one benchmark writes the rows, the other reads
// the same bytes back and checks the count. The last two cycle through small mixed inputs, one per
// iteration.
const QString adapterXml = QStringLiteral(
        "<Adapter><AdapterLinkType>0</AdapterLinkType><AlarmStatus>1</AlarmStatus>"
        "<AutoRebuild>1</AutoRebuild><Bootloader>2.01</Bootloader><Device>4</Device>"
        "<DiskCheckSpeed>10</DiskCheckSpeed><Driver>1.0.4</Driver><Firmware>1.2.3</Firmware>"
        "<ID>0</ID><InitSpeed>30</InitSpeed><LowPowerMode>0</LowPowerMode>"
        "<MaxParityDisks>2</MaxParityDisks><MaxPD>8</MaxPD><MigrateSpeed>40</MigrateSpeed>"
        "<NXPVersion>5.7</NXPVersion><PortCount>8</PortCount><RebuildSpeed>50</RebuildSpeed>"
        "<Revision>1A</Revision><Serial>SN-0001</Serial><SMARTPoll>1</SMARTPoll>"
        "<SubDevice>4</SubDevice><SubVendor>6981</SubVendor><SupportRAIDMode><RAID>0</RAID>"
        "<RAID>1</RAID><RAID>5</RAID><RAID>255</RAID></SupportRAIDMode><SupportStripeSize>"
        "<StripeSize>64</StripeSize><StripeSize>128</StripeSize></SupportStripeSize>"
        "<SyncSpeed>20</SyncSpeed><Vendor>70</Vendor><Alias>Office</Alias>"
        "<Encrypted>0</Encrypted><SupportAlias>1</SupportAlias><SupportMute>1</SupportMute>"
        "</Adapter>");

// Builds one PD element with eight SMART lists: the attribute names as text, then the seven
// numeric lists from the table. The two loops must keep the same bound for the lists to stay
// equally long.
QString diskXml()
{
    const struct
    {
        const char *list;
        const char *item;
    } lists[] = {{"SMARTCurrentValue", "CurrentValue"}, {"SMARTID", "ID"},
                 {"SMARTRawValue0", "RawValue0"},       {"SMARTRawValue1", "RawValue1"},
                 {"SMARTStatusFlags", "StatusFlags"},   {"SMARTThresholdValue", "ThresholdValue"},
                 {"SMARTWorstValue", "WorstValue"}};
    QString xml = QStringLiteral(
            "<PD><AdapterID>0</AdapterID><BGAStatus>0</BGAStatus><DeviceType>0</DeviceType>"
            "<Firmware>FW01</Firmware><ID>3</ID><Model>Disk Model</Model>"
            "<PackageVDID>1</PackageVDID><PDStatus>2</PDStatus><Serial>WD-1</Serial>"
            "<Size>1953514584</Size><Feature>72</Feature><PDSMART>1</PDSMART>");
    xml += QStringLiteral("<SMARTAttributeName>");
    for (int i = 0; i < 30; ++i)
        xml += QStringLiteral("<AttributeName>Attribute %1</AttributeName>").arg(i);
    xml += QStringLiteral("</SMARTAttributeName>");
    for (const auto &list : lists) {
        xml += QStringLiteral("<%1>").arg(QLatin1String(list.list));
        // The first arg fills both %1 marks and the second fills %2, so RawValue0 with i = 3 gives
        // a RawValue0 element holding 21. Values run from 0 to 203.
        for (int i = 0; i < 30; ++i)
            xml += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(list.item)).arg(i * 7);
        xml += QStringLiteral("</%1>").arg(QLatin1String(list.list));
    }
    return xml + QStringLiteral("<SupportSpare>1</SupportSpare></PD>");
}

void readAdapterXml(benchmark::State &state)
{
    // One record is reused, so each pass after the first parses into an object that has already
    // been filled, and construction stays out of the time.
    Models::AdapterBridgeData adapter;
    for (auto _ : state)
        benchmark::DoNotOptimize(adapter.parseXml(adapterXml));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readAdapterXml);

void readDiskXmlWith30SmartEntries(benchmark::State &state)
{
    // Built once outside the loop, since its many arg calls would otherwise be timed along with
    // the parse.
    const QString xml = diskXml();
    Models::PDBridgeData disk;
    for (auto _ : state)
        benchmark::DoNotOptimize(disk.parseXml(xml));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readDiskXmlWith30SmartEntries);

// The rows built, the items reported and the read-back check all use this count, so they stay in
// step when it changes.
constexpr int eventCount = 10000;

// Fields vary by remainders of the index: row 107 gets adapter 2, serial SN-2, class VD, device 3,
// parameter 7 and time stamp 1700000107. Adapter id and serial use the same remainder, so they
// agree.
std::vector<std::unique_ptr<Models::EventItem>> eventRows()
{
    std::vector<std::unique_ptr<Models::EventItem>> rows;
    for (int i = 0; i < eventCount; ++i) {
        auto row = std::make_unique<Models::EventItem>();
        row->setAdapterID(i % 3);
        row->setAdapterSN(QStringLiteral("SN-%1").arg(i % 3));
        row->setEvtClass(i % 2 ? EnumTypes::EvtClass_VD : EnumTypes::EvtClass_HD);
        row->setCode(76);
        row->setDeviceID(i % 8);
        row->setPackageVDName(QStringLiteral("Data"));
        row->setParams({i % 100});
        row->setTimeStamp(1700000000ULL + i);
        row->setAdapterDescription(QStringLiteral("Nolva 12tarn Thunderbolt 3"));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Writes the records back to back with no count or header, so a reader has to go on until the
// stream ends. The version is set before the first record and a reader must set the same one,
// because QDataStream encodes some types differently between versions.
QByteArray history(const std::vector<std::unique_ptr<Models::EventItem>> &rows)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(Models::StoredForm::StreamVersion);
    for (const auto &row : rows)
        row->serialize(out);
    return bytes;
}

void serializeEventRows(benchmark::State &state)
{
    const auto rows = eventRows();
    qint64 bytes = 0;
    for (auto _ : state) {
        // The byte array starts empty on each pass, so its growth is part of the measured time.
        const QByteArray data = history(rows);
        bytes += data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetItemsProcessed(state.iterations() * eventCount);
    // The sum already covers all passes, so it is not multiplied by the iteration count.
    state.SetBytesProcessed(bytes);
}
BENCHMARK(serializeEventRows)->Unit(benchmark::kMillisecond);

void deserializeEventRows(benchmark::State &state)
{
    const QByteArray data = history(eventRows());
    for (auto _ : state) {
        QDataStream in(data);
        in.setVersion(Models::StoredForm::StreamVersion);
        int read = 0;
        while (!in.atEnd()) {
            // A new row per record puts its construction and destruction in the figure too.
            Models::EventItem row;
            // Leaving on a failed read keeps the loop from spinning if the stream never reaches
            // its end; the count then falls short and the check below reports it.
            if (!row.deserialize(in))
                break;
            ++read;
        }
        if (read != eventCount)
            state.SkipWithError("history did not read back");
    }
    state.SetItemsProcessed(state.iterations() * eventCount);
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(deserializeEventRows)->Unit(benchmark::kMillisecond);

void describeMixedEvents(benchmark::State &state)
{
    const struct
    {
        EnumTypes::EvtClassType evtClass;
        int code;
        QList<int> params;
    } kinds[] = {
            {EnumTypes::EvtClass_ADAPTER, 2, {}}, {EnumTypes::EvtClass_VD, 76, {45}},
            {EnumTypes::EvtClass_VD, 256, {5}},   {EnumTypes::EvtClass_HD, 37, {1, 2, 3}},
            {EnumTypes::EvtClass_FLASH, 4, {}},   {EnumTypes::EvtClass_MISC, 24, {30}},
            {EnumTypes::EvtClass_OEM, 4, {}},     {EnumTypes::EvtClass_INTERNAL_BRIDGE, 0, {130}}};
    std::vector<std::unique_ptr<Models::EventItem>> rows;
    for (const auto &kind : kinds) {
        auto row = std::make_unique<Models::EventItem>();
        row->setEvtClass(kind.evtClass);
        row->setCode(kind.code);
        row->setDeviceID(2);
        row->setParams(kind.params);
        row->setPackageVDName(QStringLiteral("Data"));
        rows.push_back(std::move(row));
    }
    size_t i = 0;
    // The index wraps after eight rows, so the reported time is roughly the mean over the mix, not
    // the cost of one kind.
    for (auto _ : state)
        benchmark::DoNotOptimize(rows[i++ % rows.size()]->description());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(describeMixedEvents);

void sizeTexts(benchmark::State &state)
{
    // The 6 in the loop is the length of this array and must change with it.
    const qulonglong sizes[] = {0, 999, 1536, 1500000000ULL, 4000787030016ULL, ~0ULL};
    size_t i = 0;
    for (auto _ : state) {
        // Six is even, so each size always meets the same flag: 0, 1536 and 4000787030016 get
        // true, the other three false.
        benchmark::DoNotOptimize(Models::RangeModel::sizeStr(sizes[i % 6], i % 2 == 0));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sizeTexts);

} // namespace

// The macro's main runs the benchmarks registered above and creates no QCoreApplication, so
// nothing timed here may rely on one.
BENCHMARK_MAIN();
