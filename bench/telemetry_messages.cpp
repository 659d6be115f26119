// Usage records to messages: addAction per second for one device-connected record and for a list
// of 16, over a client binding that only counts, with the host values read through the host
// facts from a fixture tree (a 4 KiB DMI table). The list's counter `ratio` is the time of one
// list of 16 over the time of 16 single calls, measured side by side in the same loop: it is at
// most 1 when a list costs no more than its records sent one by one. memoryDescription per
// second over the same table; its `ratio` is the whole read (catalogue, file, walk) over the walk
// of an already read table.

#include "DeviceConnectedData.h"
#include "HostFacts.h"
#include "HostInfo.h"
#include "Manager.h"
#include "SettingsManager.h"
#include "SteadyClock.h"

#include <QCoreApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// CPU time of the calling thread only, so time spent waiting or used by other threads does not
// enter the ratios. Seconds and nanoseconds are joined into one value: 2 s and 500000000 ns give
// 2.5.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Appends one SMBIOS structure: the formatted area, each string with its terminating zero, then
// one more zero that closes the string set. The second byte of the area must equal the length of
// the area (15 for the baseboard, 48 for the processor), because a walker uses it to find the
// strings; nothing here checks it.
void put(HostInfo::Bytes &table, std::initializer_list<uint8_t> area,
         std::initializer_list<const char *> strings)
{
    table.insert(table.end(), area.begin(), area.end());
    for (const char *text : strings) {
        table.insert(table.end(), text, text + std::char_traits<char>::length(text));
        table.push_back(0);
    }
    // A structure without strings still ends in two zero bytes; this adds the first of them.
    if (strings.size() == 0)
        table.push_back(0);
    table.push_back(0);
}

// Baseboard, processor, 16 memory devices of 8 GiB DDR4 at 2400 MHz, then OEM-string structures
// up to 4 KiB, then the end marker.
HostInfo::Bytes dmiTable()
{
    HostInfo::Bytes table;
    put(table, {2, 15, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0}, {"Nolva", "Bench Board", "1.0"});
    std::initializer_list<uint8_t> cpu = {4, 48, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          2, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put(table, cpu, {"Socket 0", "Bench CPU @ 3.00GHz"});
    // Handles run from 2 to 17. The size bytes 0x00, 0x20 are little-endian 0x2000, or 8192 MiB,
    // and the speed bytes 0x60, 0x09 are 0x0960, or 2400. The 1 after the size points to the first
    // string, "DIMM".
    for (uint8_t i = 0; i < 16; ++i)
        put(table,
            {17, 40,   uint8_t(2 + i), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0, 0, 1, 0, 26, 0,
             0,  0x60, 0x09,           0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0,  0},
            {"DIMM"});
    // The structures before this loop take 852 bytes and each one added here takes 38, so the loop
    // stops after 84 of them at 4044 bytes. The 64 bytes held back leave room for the last one to
    // pass the limit and for the 6-byte end marker: the table ends at 4050 bytes, under 4 KiB.
    while (table.size() < 4096 - 64)
        put(table, {11, 5, 0x40, 0, 1}, {"Bench OEM string of some length"});
    put(table, {127, 4, 0xFF, 0xFF}, {});
    return table;
}

struct Fixture
{
    std::string root;
    HostInfo::Bytes table;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<Telemetry::Manager> manager;
    long sent = 0;

    Fixture()
    {
        char pattern[] = "/tmp/nolva-bench-telemetry.XXXXXX";
        root = ::mkdtemp(pattern) ? pattern : "";
        // Parents come before their children, since mkdir creates a single level.
        for (const char *folder : {"/config", "/data", "/sys", "/sys/firmware", "/sys/firmware/dmi",
                                   "/sys/firmware/dmi/tables", "/proc", "/proc/self"})
            ::mkdir((root + folder).c_str(), 0700);
        // Kept in memory as well as on disk, so that MemoryDescription can time the walk without
        // reading the file.
        table = dmiTable();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(root + "/sys/firmware/dmi/tables/DMI", std::ios::binary)
                .write(reinterpret_cast<const char *>(table.data()), std::streamsize(table.size()));
        std::ofstream(root + "/proc/cpuinfo") << "model name\t: Bench CPU\n";
        std::ofstream(root + "/proc/self/mountinfo") << "22 1 0:31 / / rw - overlay overlay rw\n";
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);

        Nolva::Platform::HostFactRoots roots;
        roots.sys = root + "/sys";
        roots.proc = root + "/proc";
        roots.disks = [] { return std::vector<Nolva::Platform::HostDisk>(); };
        // Installed before the manager is built, so host values it asks for through the facts come
        // from the fixture tree.
        Nolva::Platform::installHostFacts(Nolva::Platform::makeLinuxHostFacts(roots));

        // QCoreApplication keeps references to argc and argv, so they must outlive it; locals of
        // the constructor would not.
        static int argc = 1;
        static char name[] = "bench_telemetry_messages";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        // The debug line of every message would measure the terminal.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // The names must be set before the default-constructed QSettings below, which derives its
        // storage location from them.
        QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.9.0.0"));
        QCoreApplication::setOrganizationName(QStringLiteral("nolva"));
        SettingsManager::initialize();
        QSettings().setValue(QStringLiteral("TelemetrySettings/Enabled"), true);

        // Starts from the system environment and replaces the client calls with local ones that
        // return at once, so the benchmarks time the building of messages and not their storage or
        // upload.
        Telemetry::ManagerEnvironment env = Telemetry::ManagerEnvironment::system();
        env.client.initialize = [](const std::string &, const std::string &, const std::string &) {
            return std::string();
        };
        // Captures this, so the manager must not call it after the fixture is gone.
        env.client.sendEvent = [this](const std::string &, const std::string &event) {
            sent += long(event.size() > 0);
            return std::string();
        };
        // Calls done before returning, on the caller's thread, so no background work overlaps the
        // timing.
        env.client.flushInBackground = [](std::function<void(const std::string &)> done) {
            done(std::string());
        };
        env.client.isKinesisEnabled = [] { return true; };
        env.client.machineGuid = [] { return std::string("3f2a6c1e-0000-4000-8000-00000000abcd"); };
        manager = std::make_unique<Telemetry::Manager>(nullptr, env);
    }
    ~Fixture()
    {
        // The manager goes first, while the application object and the host facts still exist.
        manager.reset();
        Nolva::Platform::installHostFacts(nullptr);
        if (!root.empty())
            std::system(("rm -rf '" + root + "'").c_str());
    }
};

Fixture &fixture()
{
    // Built on the first call, which each benchmark makes before its loop, so the setup is not
    // timed.
    static Fixture *made = new Fixture();
    return *made;
}

// The index sets the serial number and the last argument: 3 gives SN-3 and 1, 4 gives SN-4 and 0.
Telemetry::ActionData::Ptr deviceRecord(int i)
{
    return std::make_shared<Telemetry::DeviceConnectedData>(QStringLiteral("SN-%1").arg(i), 130,
                                                            i % 2);
}

void AddActionOne(benchmark::State &state)
{
    Fixture &f = fixture();
    const Telemetry::ActionData::Ptr record = deviceRecord(0);
    for (auto _ : state) {
        if (!f.manager->addAction(record)) {
            state.SkipWithError("record not sent");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Each iteration sends the same 16 records twice, first as a list and then singly, so both times
// come from the same conditions.
void AddActionList16(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<Telemetry::ActionData::Ptr> list;
    for (int i = 0; i < 16; ++i)
        list.push_back(deviceRecord(i));
    double listTime = 0;
    double singleTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const bool listed = f.manager->addAction(list);
        const double middle = threadSeconds();
        bool single = true;
        // addAction stands before && so that a failed record does not stop the later ones from
        // being sent.
        for (const Telemetry::ActionData::Ptr &record : list)
            single = f.manager->addAction(record) && single;
        const double end = threadSeconds();
        if (!listed || !single) {
            state.SkipWithError("records not sent");
            return;
        }
        listTime += middle - start;
        singleTime += end - middle;
        // Only the list call is reported; the single calls serve the ratio alone.
        state.SetIterationTime(middle - start);
    }
    // One item is one list of 16, not one record.
    state.SetItemsProcessed(state.iterations());
    state.counters["ratio"] = singleTime > 0 ? listTime / singleTime : 0;
}

void MemoryDescription(benchmark::State &state)
{
    Fixture &f = fixture();
    double wholeTime = 0;
    double walkTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const std::string text = HostInfo::memoryDescription();
        const double middle = threadSeconds();
        const std::string walked = HostInfo::memoryText(HostInfo::parseSmbiosStructures(f.table));
        const double end = threadSeconds();
        // Equal texts show that both timed paths described the same table, so their times can be
        // compared.
        if (text.empty() || text != walked) {
            state.SkipWithError("memory not described");
            return;
        }
        wholeTime += middle - start;
        walkTime += end - middle;
        state.SetIterationTime(middle - start);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(f.table.size()) + "-byte table");
    // A whole read of 30 us against a walk of 20 us gives 1.5; the part above 1 is the cost of
    // finding and reading the table.
    state.counters["ratio"] = walkTime > 0 ? wholeTime / walkTime : 0;
}

} // namespace

BENCHMARK(AddActionOne)->Unit(benchmark::kMicrosecond);
// Manual time is needed here: the library's own timer would also count the 16 single calls.
BENCHMARK(AddActionList16)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MemoryDescription)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
