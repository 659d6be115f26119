/*
 * Times three separate pieces of XML work: cutting an events answer into single events, reading
 * the typed fields of one disk record, and printing an adapters document. The first two go through
 * XmlAnswerReader and Qt's DOM, the last through tinyxml2 and the Nolva helpers. Each case builds
 * its input before the loop, so a figure covers only the operation itself. DoNotOptimize keeps the
 * compiler from dropping results that nobody uses.
 */
#include "EnumTypes.h"
#include "XmlAnswerReader.h"
#include "XmlNodeHelpers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

QString eventsAnswer(int count)
{
    QString xml = QStringLiteral("<Events>");
    for (int i = 0; i < count; ++i) {
        // Each arg call fills the lowest marker left, in all its places, so %1 sets both DeviceID
        // and Name. Event 5 gets DeviceID 1, Name "Array 1", Index 1005, first Param 5 and
        // TimeStamp 1700000005.
        xml += QStringLiteral("<Event><AdapterID>0</AdapterID><Class>1</Class><Code>76</Code>"
                              "<DeviceID>%1</DeviceID><Index>%2</Index><Name>Array %1</Name>"
                              "<Params><Param>%3</Param><Param>0</Param><Param>0</Param>"
                              "<Param>0</Param></Params><Serial>QNTR0</Serial>"
                              "<Severity>2</Severity><TimeStamp>%4</TimeStamp></Event>")
                       .arg(i % 4)
                       .arg(1000 + i)
                       .arg(i % 100)
                       .arg(1700000000 + i);
    }
    return xml + QStringLiteral("</Events>");
}

// The time includes parsing: splitElements takes plain text and builds a new DOM on every call,
// then saves each event back to text.
void BM_SplitEvents(benchmark::State &state)
{
    // The value given by Arg at the registration, here 1000.
    const int count = static_cast<int>(state.range(0));
    const QString answer = eventsAnswer(count);
    for (auto _ : state) {
        const QStringList events = XmlAnswerReader::splitElements(answer, QStringLiteral("Event"));
        benchmark::DoNotOptimize(events.size());
    }
    // The count is per iteration; this flag multiplies it by the iterations and divides by the
    // time. At 2 ms per iteration, 1000 events would show as 500,000 per second.
    state.counters["events/s"] =
            benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SplitEvents)->Arg(1000)->Unit(benchmark::kMillisecond);

// Eighteen flat fields without white space between them, so the root has exactly 18 child nodes.
// Size is above the 32-bit range and is read as qulonglong.
const QString pdRecord = QStringLiteral(
        "<PD><AdapterID>0</AdapterID><BGAPercentage>37</BGAPercentage><BGAStatus>1</BGAStatus>"
        "<CurrentSpeed>3</CurrentSpeed><DeviceType>0</DeviceType><Feature>255</Feature>"
        "<Firmware>SN05</Firmware><ID>3</ID><Model>Nolva Disk 8000</Model><PDBGAType>1</PDBGAType>"
        "<PDSMART>1</PDSMART><PDStatus>2</PDStatus><PackageVDID>1</PackageVDID>"
        "<ParentDeviceType>12</ParentDeviceType><ParentID>0</ParentID><ParentPort>3</ParentPort>"
        "<Serial>ZA1234567</Serial><Size>7814037168</Size></PD>");

// The reads a disk record makes of one PD answer.
void BM_TypedValuesOfPDRecord(benchmark::State &state)
{
    // Parsed once, outside the loop: the case measures lookup and conversion only.
    const XmlAnswerReader reader(pdRecord);
    for (auto _ : state) {
        // Every read below searches from this node again, so its cost grows with the field's
        // place: AdapterID is found at the first node, Size at the 18th. One iteration visits 1 +
        // 2 + ... + 18 = 171 nodes.
        const QDomNode start = reader.rootFirstChild();
        // The tag is a plain literal, so each call also builds a QString from it, and that is part
        // of the measured time.
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "AdapterID", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "BGAPercentage", 0));
        // An enum field takes the longer way through convert: the QVariant holds a string and must
        // first be converted to the enum's meta type.
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<EnumTypes::BGAStatusType>(
                start, "BGAStatus", EnumTypes::BGAStatus_Undefined));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "CurrentSpeed", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<EnumTypes::DeviceType>(
                start, "DeviceType", EnumTypes::Device_Undefined));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<uint>(start, "Feature", 0u));
        // The text is already a QString, so convert returns it without a conversion step.
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<QString>(start, "Firmware", {}));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "ID", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<QString>(start, "Model", {}));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<EnumTypes::PDBGAType>(
                start, "PDBGAType", EnumTypes::PDBGA_Undefined));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<bool>(start, "PDSMART", false));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<EnumTypes::PDStatusType>(
                start, "PDStatus", EnumTypes::PDStatus_Undefined));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "PackageVDID", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<EnumTypes::DeviceType>(
                start, "ParentDeviceType", EnumTypes::Device_Undefined));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "ParentID", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<int>(start, "ParentPort", -1));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<QString>(start, "Serial", {}));
        benchmark::DoNotOptimize(XmlAnswerReader::typedValue<qulonglong>(start, "Size", 0));
    }
}
BENCHMARK(BM_TypedValuesOfPDRecord)->Unit(benchmark::kMicrosecond);

// Builds a document of 64 adapters with 20 fields each, then times only turning it into text.
void BM_PrintAdaptersDocument(benchmark::State &state)
{
    tinyxml2::XMLDocument document;
    // The document owns every element it creates, so the raw pointers stay valid as long as it
    // lives and are not deleted here.
    tinyxml2::XMLElement *adapters = document.NewElement("Adapters");
    document.InsertEndChild(adapters);
    for (int i = 0; i < 64; ++i) {
        tinyxml2::XMLElement *adapter = document.NewElement("Adapter");
        adapters->InsertEndChild(adapter);
        Nolva::appendUInt8Element(document, adapter, "AdapterLinkType", 1);
        Nolva::appendUInt8Element(document, adapter, "AlarmStatus", 1);
        Nolva::appendStringElement(document, adapter, "Alias", "Enclosure " + std::to_string(i));
        Nolva::appendUInt8Element(document, adapter, "AutoRebuild", 1);
        Nolva::appendStringElement(document, adapter, "Bootloader", "1.0.2.7");
        // Needs the 16-bit helper, as 0x8050 does not fit in a byte.
        Nolva::appendUInt16Element(document, adapter, "Device", 0x8050);
        Nolva::appendUInt8Element(document, adapter, "DiskCheckSpeed", 50);
        Nolva::appendStringElement(document, adapter, "Firmware", "2.9.0.14");
        // The cast loses nothing, since i stays below 64.
        Nolva::appendUInt8Element(document, adapter, "ID", static_cast<std::uint8_t>(i));
        Nolva::appendUInt8Element(document, adapter, "InitSpeed", 50);
        Nolva::appendUInt16Element(document, adapter, "MaxPD", 8);
        Nolva::appendUInt8Element(document, adapter, "MigrateSpeed", 50);
        Nolva::appendUInt8Element(document, adapter, "RebuildSpeed", 50);
        Nolva::appendUInt8Element(document, adapter, "SMARTPoll", 1);
        Nolva::appendStringElement(document, adapter, "Serial", "QNTR" + std::to_string(i));
        Nolva::appendUInt16Element(document, adapter, "SubDevice", 1);
        // Both lists become nested elements, so the printer also has to handle a further level
        // below the adapter.
        Nolva::appendIntListElement(document, adapter, "SupportRAIDMode", "RAID",
                                    {0, 1, 5, 6, 16, 255});
        Nolva::appendIntListElement(document, adapter, "SupportStripeSize", "StripeSize",
                                    {32, 64, 128, 256, 512, 1024});
        Nolva::appendUInt8Element(document, adapter, "SyncSpeed", 50);
        Nolva::appendUInt16Element(document, adapter, "Vendor", 0x1b4b);
    }
    for (auto _ : state) {
        // A new string is made and freed in each iteration, so its memory handling counts towards
        // the time.
        const std::string text = Nolva::documentToString(document);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_PrintAdaptersDocument)->Unit(benchmark::kMicrosecond);

} // namespace

// The standard main is enough here: the cases use Qt's strings and DOM, which need no application
// object.
BENCHMARK_MAIN();
