// Start-up with unsent telemetry rows: the program's window is mapped as soon with 10,000 and
// 100,000 rows waiting in its telemetry store as with an empty store (the update and telemetry
// hosts are placeholders here, so the rows never leave). Each size runs three times, alternately,
// each run with its own data folder (XDG_DATA_HOME) whose store was filled through the telemetry
// client's own store before the launch. Prints the median time from launch to the mapped window
// per size and "telemetry-startup <r>x" per size against the empty store (the anchor, measured in
// the same run), with the goal. Not a ctest test. Without a display it runs itself again under
// tests/support/test-env --xvfb.

#include "program_run.h"
#include "under_xvfb.h"

#include "Telemetry.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

// A fresh data folder whose telemetry store holds rows unsent events, as the program finds it
// under $XDG_DATA_HOME; empty on failure.
std::string dataFolderWithRows(int rows)
{
    const char *base = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/nolva-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return {};
    const std::string storeFolder = folder + "/NolvaRAIDManager/Telemetry";
    std::error_code error;
    std::filesystem::create_directories(storeFolder, error);
    std::filesystem::permissions(folder + "/NolvaRAIDManager", std::filesystem::perms::owner_all,
                                 error);
    std::filesystem::permissions(storeFolder, std::filesystem::perms::owner_all, error);
    Telemetry::setKinesisEnabled(true);
    auto store = std::make_shared<Telemetry::TelemetryClientDatabase>();
    if (!store->Open(storeFolder + "/WQT.db"))
        return {};
    for (int i = 0; i < rows; ++i) {
        Json::Value element;
        element["action"] = "ArrayCreated";
        element["raid_level"] = 5;
        element["index"] = i;
        store->queueInsert("WQT", "[" + TelemetryUtils::toJsonString(element) + "]", "");
        if (i % 10000 == 9999)
            store->writeQueued();
    }
    store->writeQueued();
    return folder;
}

// Seconds from launch until the program's window is mapped with the store of folder; negative
// when it never was.
double secondsToWindow(const std::string &dataFolder)
{
    MapWatch watch;
    if (!watch.ok())
        return -1;
    ::setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(NOLVA_PROGRAM);
    if (pid < 0)
        return -1;
    const double seconds = watch.secondsToMappedWindow(pid, start);
    stop(pid);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::runUnderXvfb(NOLVA_TEST_ENV, false, argc, argv))
        return 1;
    const int sizes[] = {0, 10000, 100000};
    constexpr int Runs = 3;
    std::vector<std::string> folders;
    for (int rows : sizes) {
        folders.push_back(dataFolderWithRows(rows));
        if (folders.back().empty()) {
            std::fprintf(stderr, "the store of %d rows could not be written\n", rows);
            return 1;
        }
    }
    std::vector<std::vector<double>> times(std::size(sizes));
    for (int run = 0; run < Runs; ++run) {
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            const double seconds = secondsToWindow(folders[i]);
            if (seconds < 0) {
                std::fprintf(stderr, "the window with %d rows was never mapped\n", sizes[i]);
                return 1;
            }
            times[i].push_back(seconds);
        }
    }
    for (const std::string &folder : folders) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    const double anchor = median(times[0]);
    std::printf("window mapped (median of %d): empty store %.0f ms", Runs, anchor * 1000);
    for (std::size_t i = 1; i < std::size(sizes); ++i)
        std::printf(", %d rows %.0f ms", sizes[i], median(times[i]) * 1000);
    std::printf("\n");
    for (std::size_t i = 1; i < std::size(sizes); ++i)
        std::printf("telemetry-startup %d rows %.2fx (anchor: the empty store, %.0f ms; goal at "
                    "most 1.2x)\n",
                    sizes[i], median(times[i]) / anchor, anchor * 1000);
    return 0;
}
