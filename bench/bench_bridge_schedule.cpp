// The schedule store on a db.xml of 32 schedules, through the dispatcher as the exports call
// it; every iteration is one call or one pair of calls. Each call takes the file lock and
// reads db.xml; the add and the remove also save it atomically (write, fsync, rename).
//
// - ScheduleList: the "Schedules" answer of 32 schedules.
// - AddRemovePair: an "AddSchedule" that makes the 32nd schedule and the "RemoveSchedule" of
//   it, on a file that holds 31 others.

#include "Management.h"
#include "ScheduleDataAccess.h"

#include <PrivateFolder.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

const char *const Weekly = "<AddSchedule><AdapterID>0</AdapterID><PackageVDID>0</PackageVDID>"
                           "<VDBGAType>2</VDBGAType><ScheduleType>2</ScheduleType>"
                           "<SettingTime>0930</SettingTime><SettingDate>1</SettingDate>"
                           "<SettingDateSupplement>3</SettingDateSupplement></AddSchedule>";

// A dispatcher whose schedule store lies in a fresh private folder; the draws for new indexes
// come from `nextDraw`, so the index of the next add is known.
class ScheduleBench
{
public:
    explicit ScheduleBench(unsigned schedules)
    {
        std::string folder = Nolva::Platform::privateFolder() + "bench-XXXXXX";
        if (::mkdtemp(folder.data()))
            m_path = folder + "/db.xml";
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
        settings.path = m_path;
        settings.clock = [] { return std::chrono::system_clock::time_point(); };
        settings.random = [this] { return nextDraw; };
        ScheduleDataAccess::setCurrentSettings(settings);
        m_management = std::make_unique<Management>();
        for (nextDraw = 0; nextDraw < schedules; ++nextDraw)
            m_management->command(Weekly);
    }

    ~ScheduleBench()
    {
        m_management.reset();
        ::unlink(m_path.c_str());
        ::unlink((m_path + ".lock").c_str());
        ::rmdir(m_path.substr(0, m_path.rfind('/')).c_str());
    }

    Management &management() { return *m_management; }

    uint32_t nextDraw = 0;

private:
    std::string m_path;
    std::unique_ptr<Management> m_management;
};

void ScheduleList(benchmark::State &state)
{
    ScheduleBench bench(32);
    for (auto _ : state) {
        const char *answer = nullptr;
        bench.management().getArray("Schedule", &answer);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(ScheduleList)->Unit(benchmark::kMicrosecond);

void AddRemovePair(benchmark::State &state)
{
    ScheduleBench bench(31);
    bench.nextDraw = 63;
    // The clock stands at the epoch: millisecond 0, so the new index is 63 << 10.
    const std::string remove =
            "<RemoveSchedule><Index>" + std::to_string(63 << 10) + "</Index></RemoveSchedule>";
    for (auto _ : state) {
        if (bench.management().command(Weekly) != 0 ||
            bench.management().command(remove.c_str()) != 0) {
            state.SkipWithError("the schedule store failed");
            break;
        }
    }
}
BENCHMARK(AddRemovePair)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
